// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWindowUi.h"

#include "core/document/CommandIds.h"
#include "core/document/MapDocument.h"
#include "fixtures/ModelFile.h"
#include "fixtures/StyleFixtures.h"
#include "fixtures/TempFolder.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/CExportDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/document/ExportCommand.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace t7 {
namespace {

// A document with the fixture style and three cubes in a row at (10..12, 20, 5) with an object
// on the first, its commands, and a fake UI that plays the Export dialog through its widgets.
class ExportCommandTest : public ::testing::Test {
protected:
    // Each cube gets a lid and four sides, the five faces the triangle counts below build on. The
    // object stands in the middle of the first cube's square: 64 * 10 + 32 = 672 and 64 * 20 + 32
    // = 1312. RegisterCommands puts FileExport into the table, so the tests can trigger it.
    void SetUp() override {
        ASSERT_TRUE(StyleFixtures::Load(doc.style).empty());
        Block b;
        b.lid = StyleFixtures::LidYellow;
        b.top = b.bottom = b.left = b.right = StyleFixtures::SideRed;
        for (int x = 10; x <= 12; ++x)
            doc.map.grid.At(x, 20, 5) = b;
        MapObject object;
        object.x = 64 * 10 + 32;
        object.y = 64 * 20 + 32;
        object.z = 64 * 5 + 16;
        doc.map.objects.push_back(object);
        doc.RegisterCommands(commands);
    }

    // Answers the file dialog with name in the folder and plays the Export dialog: chooses the
    // part and the objects by clicking, then OK.
    void Answer(const std::string& name, bool wholeMap, bool objects) {
        // The lambda runs later, inside Trigger, so it holds its own copy of name. It also records
        // what the command asked for, for the test to compare afterwards.
        ui->savePath = [this, name](const std::string& filter, const std::string& initial) {
            filters.push_back(filter);
            initialPaths.push_back(initial);
            return std::optional<std::string>(folder.File(name));
        };
        ui->exportDialog = [this, wholeMap, objects](CExportDlg& dialog) {
            auto* part = dialog.findChild<QRadioButton*>(wholeMap ? "wholeMap" : "selection");
            auto* withObjects = dialog.findChild<QCheckBox*>("objects");
            EXPECT_TRUE(part && withObjects);
            // Read while the dialog is still open, because the test can only look once Trigger has
            // returned.
            selectionEnabled = dialog.findChild<QRadioButton*>("selection")->isEnabled();
            // A disabled radio button ignores the click, so the part chosen before stays chosen.
            QTest::mouseClick(part, Qt::LeftButton);
            // A click toggles the box, so it is clicked only when its state differs from the
            // wanted one; the dialog's starting state does not matter.
            if (withObjects->isChecked() != objects)
                QTest::mouseClick(withObjects, Qt::LeftButton);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result() == QDialog::Accepted;
        };
    }

    size_t Triangles(const std::string& name) {
        ModelFile model;
        std::string why;
        EXPECT_TRUE(ModelFile::Read(folder.File(name), model, why)) << why;
        return model.Triangles();
    }

    TempFolder folder;
    CommandTable commands;
    // Must stay above doc: members are initialised in order of declaration, and doc's initialiser
    // takes this pointer.
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    std::vector<std::string> filters, initialPaths;
    bool selectionEnabled = false;
};

TEST_F(ExportCommandTest, FileExportWritesTheWholeMapOrTheSelectionAsTheToolWould) {
    struct Case {
        const char* file;
        bool wholeMap, objects;
        size_t triangles;
    };
    // A cube gives 5 faces of 2 triangles, 10 in all, and the object adds 2. Faces where
    // neighbouring cubes touch count too, so the whole map with its object has 3 * 10 + 2 = 32.
    const Case cases[] = {
        {"all.glb", true, true, 3 * 10 + 2},
        {"all.gltf", true, false, 3 * 10},
        {"part.obj", false, true, 10 + 2}, // the selection holds the first cube
        {"part.glb", false, false, 10},
    };
    // Low corner, then high corner, both inclusive: x = 10 is inside, while the cubes at 11 and 12
    // are outside.
    doc.selection.Set({0, 0, 0, 10, 255, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Answer(c.file, c.wholeMap, c.objects);
        // The counter runs on over the cases, so each one compares with its value just before the
        // export.
        const int windows = ui->progressWindows;
        ASSERT_TRUE(commands.Trigger(CommandId::FileExport));
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
        EXPECT_TRUE(selectionEnabled);
        EXPECT_EQ(ui->progressWindows, windows + 1) << "behind the progress window";
        EXPECT_EQ(Triangles(c.file), c.triangles);
    }
    EXPECT_EQ(filters.front(), ExportCommand::ModelFilter);
    EXPECT_EQ(initialPaths.front(), "untitled.glb");
    // Comparing the whole folder also shows that no stray file remains. Only the .obj export
    // writes companions, a .mtl and a .png; the .gltf stands alone.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"all.glb", "all.gltf", "part.obj",
                                                       "part.mtl", "part.png", "part.glb"}));
}

TEST_F(ExportCommandTest, ASelectionOffTheMapCannotBeChosen) {
    doc.selection.Set({300, 300, 0, 310, 310, 5});
    Answer("m.glb", false, false);
    // The capture copies the callback set by Answer before the assignment replaces it, so the
    // usual clicks still follow the extra check.
    ui->exportDialog = [play = ui->exportDialog](CExportDlg& dialog) {
        // Asked for anyway, the dialog keeps the whole map.
        dialog.SetWholeMap(false);
        EXPECT_TRUE(dialog.WholeMap());
        return play(dialog);
    };
    ASSERT_TRUE(commands.Trigger(CommandId::FileExport));
    EXPECT_FALSE(selectionEnabled);
    // The click on the disabled selection button changed nothing, so all three cubes are written,
    // without the object.
    EXPECT_EQ(Triangles("m.glb"), 3u * 10);
}

// The cases share one document and folder, and callbacks and selection carry over from one to the
// next, so each setUp sets whatever its case depends on.
TEST_F(ExportCommandTest, CancelsChangeNothingAndFailuresAreSaid) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* message; // nullptr: nothing said
    };
    const Case cases[] = {
        {"the file dialog cancelled", [this] { ui->savePath = nullptr; }, nullptr},
        {"the Export dialog cancelled",
         [this] {
             // Answer supplies the path first; then only the dialog's callback is replaced, so the
             // cancel comes after a file name was given.
             Answer("m.glb", true, true);
             ui->exportDialog = [](CExportDlg&) { return false; };
         },
         nullptr},
        {"a name of no model format", [this] { Answer("m.stl", true, true); },
         ExportCommand::BadName},
        {"a folder that does not exist", [this] { Answer("none/m.glb", true, true); },
         "There was an error exporting the map!\n"},
        {"nothing in the selection",
         [this] {
             // This box lies on the map but holds no cube, so the part can be chosen and the
             // export itself fails.
             doc.selection.Set({100, 100, 0, 101, 101, 5});
             Answer("m.glb", false, true);
         },
         "There was an error exporting the map!\nno face is drawn in the box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->messages.clear();
        c.setUp();
        // Trigger returns true even when the export is cancelled or fails; the outcome shows only
        // in the messages and the folder.
        ASSERT_TRUE(commands.Trigger(CommandId::FileExport));
        EXPECT_TRUE(folder.Entries().empty());
        if (!c.message) {
            EXPECT_TRUE(ui->messages.empty());
            continue;
        }
        ASSERT_EQ(ui->messages.size(), 1u);
        // rfind from position 0 matches only at the start, so a reason may follow the expected
        // text.
        EXPECT_EQ(ui->messages[0].text.rfind(c.message, 0), 0u) << ui->messages[0].text;
        EXPECT_TRUE(ui->messages[0].beep);
        EXPECT_EQ(ui->messages[0].icon, DocumentUi::Icon::Warning);
    }
}

// Only an extension of the file name itself is replaced: the dot in the folder v1.2 stays, and a
// name without an extension gets .glb appended.
TEST(ExportCommand, TheFileDialogStartsBesideTheMap) {
    EXPECT_EQ(ExportCommand::InitialPath(""), "untitled.glb");
    EXPECT_EQ(ExportCommand::InitialPath("/maps/city.cmp"), "/maps/city.glb");
    EXPECT_EQ(ExportCommand::InitialPath("/maps/v1.2/city.T7"), "/maps/v1.2/city.glb");
    EXPECT_EQ(ExportCommand::InitialPath("/maps/city"), "/maps/city.glb");
}

} // namespace
} // namespace t7
