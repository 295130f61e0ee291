// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CMapProblemsWnd.h"

#include "FrameTestSupport.h"

#include "core/check/CheckMap.h"
#include "core/map/CityMap.h"
#include "sample/SampleStyle.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

using C = CommandId;

// Places the object in the middle of a cube at 64 units to a cube, with z at the layer's multiple
// of 64: column 3 gives x = 224, layer 5 gives z = 320. Column 400 gives 25632, beyond the map but
// still within uint16_t, so the bad position survives the cast.
MapObject Object(int column, int row, int layer, uint8_t type) {
    MapObject o;
    o.x = uint16_t(64 * column + 32);
    o.y = uint16_t(64 * row + 32);
    o.z = uint16_t(64 * layer);
    o.type = type;
    return o;
}

// The main window on a map of the sample style with a lid tile the style lacks, an object
// outside the map and a duplicate object; the Map Problems window opened by Tools > Check Map.
class MapProblemsWndTest : public ::testing::Test {
protected:
    // The order matters: the style and map files must be on disk before OpenFile, and the frame
    // must exist before the command that opens the Map Problems window.
    void SetUp() override {
        test::ResetSettings();
        ASSERT_TRUE(dir.isValid());
        const std::string stylePath = dir.filePath("STYLE001.gry").toStdString();
        ASSERT_TRUE(SampleStyle::Build().WriteFile(stylePath));
        CityMap map;
        map.styleNumber = SampleStyle::StyleNumber;
        map.grid.At(10, 20, 5).lid = 250;
        // Object 1 is at column 400 of 256, and object 2 repeats object 0, so the check names the
        // later of the two as the duplicate.
        map.objects = {Object(3, 4, 5, 1), Object(400, 4, 5, 1), Object(3, 4, 5, 1)};
        mapPath = dir.filePath("city.t7");
        ASSERT_TRUE(map.WriteQuick(mapPath.toStdString(), std::span<const uint8_t>()));

        auto scripted = std::make_unique<test::ScriptedDocumentUi>();
        doc = std::make_unique<CT7WinDoc>(std::move(scripted));
        doc->RegisterCommands(commands);
        frame = std::make_unique<CMainFrame>(*doc, commands);
        doc->SetMainWindow(frame.get());
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        ASSERT_TRUE(doc->Document().OpenFile(mapPath.toStdString()));
        ASSERT_TRUE(commands.Trigger(C::ToolsCheckMap));
        window = frame->Tools().Problems();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        list = window->findChild<QTreeView*>("problemList");
        count = window->findChild<QLabel*>("problemCount");
        fix = window->findChild<QPushButton*>("fixButton");
        ASSERT_TRUE(list && count && fix);
    }
    // The frame refers to the document, so it goes first. A test may have destroyed it already;
    // resetting an empty unique_ptr does nothing.
    void TearDown() override {
        doc->Document().SetModified(false);
        frame.reset();
        doc.reset();
    }

    // The rows as "CODE: PLACE: MESSAGE", as the window shows them.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const QAbstractItemModel* model = list->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            // Column 0, the severity, is left out, so that a row compares equal to
            // MapProblem::Line().
            auto cell = [&](int column) {
                return model->index(r, column).data().toString().toStdString();
            };
            rows.push_back(cell(1) + ": " + cell(2) + ": " + cell(3));
        }
        return rows;
    }
    // What a check of the document's map finds now.
    std::vector<std::string> Expected() const {
        std::vector<std::string> lines;
        // The check runs afresh on the live map, so a list that has fallen behind differs from it.
        for (const MapProblem& p : CheckMap(doc->map, doc->style))
            lines.push_back(p.Line());
        return lines;
    }
    void MakeCurrent(int row) { list->setCurrentIndex(list->model()->index(row, 0)); }

    QTemporaryDir dir;
    QString mapPath;
    CommandTable commands;
    std::unique_ptr<CT7WinDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    // Not owned here. These point into the frame's windows and must not be used after frame is
    // reset.
    CMapProblemsWnd* window = nullptr;
    QTreeView* list = nullptr;
    QLabel* count = nullptr;
    QPushButton* fix = nullptr;
};

TEST_F(MapProblemsWndTest, ShowsARowPerProblemAndTheCount) {
    EXPECT_EQ(window->windowTitle(), "Map Problems");
    EXPECT_EQ(window->windowType(), Qt::Tool);
    // The object's position follows from Object(400, 4, 5, 1): 64 * 400 + 32 = 25632, 64 * 4 + 32
    // = 288 and 64 * 5 = 320. The limits are 256 cubes across and 6 layers high, times 64.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "lid-tile-missing: 10,20,5: The style has no lid tile 250: its lid "
                          "tiles are numbered 0 to " +
                              std::to_string(doc->style.lidTileCount - 1) + ".",
                          "object-outside-map: object 1: The object stands outside the map, at "
                          "25632,288,320: x and y must be below 16384 and z below 384.",
                          "duplicate-object: object 2: The object is the same in all 14 bytes "
                          "as object 0.",
                      }));
    const QAbstractItemModel* model = list->model();
    EXPECT_EQ(model->index(0, 0).data().toString(), "Error");
    EXPECT_EQ(model->index(2, 0).data().toString(), "Warning");
    EXPECT_FALSE(model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Message");
    EXPECT_EQ(count->text(), "2 errors, 1 warning");
    // The window takes its turn on F6 after the other tool windows.
    EXPECT_EQ(frame->Tools().Windows().back(), window);
}

TEST_F(MapProblemsWndTest, EnterAndDoubleClickTakeTheViewToTheProblem) {
    CT7WinView& view = *frame->View();
    MakeCurrent(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(doc->selection.Get(), Selection(10, 20, 5, 10, 20, 5));
    EXPECT_EQ(view.state.cameraX, 10.0f);
    // The camera's y is the row plus the rows drawn: with 14 drawn, row 20 would give 34.
    EXPECT_EQ(view.state.cameraY, float(20 + view.state.rowsDrawn));
    EXPECT_EQ(view.state.editMode, EditMode::Map);

    // An object's row: Object Edit Mode, and the view at the object (outside the map: at the
    // nearest column inside it).
    const QRect cell = list->visualRect(list->model()->index(1, 2));
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(view.state.editMode, EditMode::Object);
    // x is 25632 / 64 = 400 and is held to the last column, 255; y is inside the map, so row 4
    // stays.
    EXPECT_EQ(view.state.cameraX, 255.0f);
    EXPECT_EQ(view.state.cameraY, float(4 + view.state.rowsDrawn));
    EXPECT_TRUE(commands.Action(C::ObjectEditMode)->isChecked());
}

TEST_F(MapProblemsWndTest, FixDeletesTheObjectAsOneUndoStep) {
    MakeCurrent(0);
    EXPECT_FALSE(fix->isEnabled()) << "a cube's problem has no fix";
    MakeCurrent(2);
    ASSERT_TRUE(fix->isEnabled());
    QTest::mouseClick(fix, Qt::LeftButton);
    ASSERT_EQ(doc->map.objects.size(), 2u);
    EXPECT_EQ(doc->Document().UndoName(), "Fix Problem");
    EXPECT_EQ(Rows(), Expected());
    EXPECT_EQ(count->text(), "2 errors, 0 warnings");

    // Undo brings the duplicate back, and the row with it.
    ASSERT_TRUE(commands.Trigger(C::EditUndo));
    // After an undo the list may catch up only once events run, so this waits for the row count.
    QTRY_COMPARE(list->model()->rowCount(), 3);
    EXPECT_EQ(Rows(), Expected());
    MakeCurrent(1);
    // Row 1 is the object outside the map. Deleting object 1 moves the duplicate down to index 1,
    // so its row must be renumbered, not merely kept.
    QTest::mouseClick(fix, Qt::LeftButton);
    ASSERT_TRUE(commands.Trigger(C::EditUndo));
    ASSERT_TRUE(commands.Trigger(C::EditRedo));
    QTRY_COMPARE(list->model()->rowCount(), 2);
    EXPECT_EQ(Rows(), Expected());
    EXPECT_EQ(Rows().back().substr(0, 16), "duplicate-object");
}

TEST_F(MapProblemsWndTest, FollowsEveryChangeWhileShownAndCatchesUpWhenShownAgain) {
    MapEdit edit;
    // The slope adds one warning to the three problems, giving four rows. The box is a single
    // cube, so its only block is at index 0.
    edit.ChangeBlocks(doc->map.grid, CubeBox::Cube(1, 1, 1))[0].SetSlope(50);
    ASSERT_TRUE(doc->Document().Apply(edit, "Cube Edit"));
    QTRY_COMPARE(list->model()->rowCount(), 4);
    EXPECT_EQ(Rows(), Expected());
    EXPECT_EQ(count->text(), "2 errors, 2 warnings");

    // Hidden, it does no work; shown again, it has caught up.
    window->hide();
    MapEdit more;
    more.ChangeBlocks(doc->map.grid, CubeBox::Cube(2, 2, 2))[0].lid = 251;
    ASSERT_TRUE(doc->Document().Apply(more, "Cube Edit"));
    // Time for events to run, so that an update made while hidden would show in the count below.
    QTest::qWait(20);
    EXPECT_EQ(list->model()->rowCount(), 4);
    ASSERT_TRUE(commands.Trigger(C::ToolsCheckMap));
    // No waiting here: the command must bring the list up to date before it returns.
    EXPECT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(Rows(), Expected());

    // A load replaces everything.
    const QString clean = test::WriteMapWithStyle(dir.path(), "clean.t7");
    // The edits left the map modified; with the mark cleared there are no unsaved changes in the
    // way of opening another file.
    doc->Document().SetModified(false);
    ASSERT_TRUE(doc->Document().OpenFile(clean.toStdString()));
    QTRY_COMPARE(list->model()->rowCount(), 0);
    EXPECT_EQ(count->text(), "No problems found.");
    EXPECT_FALSE(fix->isEnabled());
}

TEST_F(MapProblemsWndTest, KeepsItsPlacementUnderItsName) {
    window->move(window->pos() + QPoint(30, 20));
    // The settings are read only once the frame is gone, and visible must be true because the
    // window was open until then.
    frame.reset();
    const auto state = AppSettings::ReadWindowState("Map Problems");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->visible);
}

} // namespace
} // namespace t7
