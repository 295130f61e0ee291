// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CT7WinView.h"

#include "fixtures/StyleFixtures.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/MapEditTool.h"

#include "FakeWindowUi.h"
#include "ViewPoints.h"

#include <QRubberBand>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace t7 {

// Found by argument lookup, so failures show the box, not its bytes.
static void PrintTo(const Selection& s, std::ostream* os) {
    *os << "(" << s.x0 << ", " << s.y0 << ", " << s.z0 << ")-(" << s.x1 << ", " << s.y1 << ", "
        << s.z1 << ")";
}

namespace {

constexpr QSize ViewSize{320, 240};

// Ground lids on layer 1 over the whole start-up region (columns 123..132, rows 114..123) but for
// a hole at (131, 121); a one-storey building on layer 0 at (124, 118) with a lid and four red
// sides.
constexpr int HoleX = 131, HoleY = 121;
constexpr int BuildingX = 124, BuildingY = 118;

// Binds the shared helper to ViewSize, so points are right only while the view keeps that size.
// The offset dx runs along x in cube widths from the lid's centre: 0 is the centre, 0.5 the east
// edge.
QPoint LidPoint(int x, int y, int z, double dx = 0.0) {
    return test::LidPoint(ViewSize, x, y, z, dx);
}

// Halfway across the building's east side, which leans out from its lid towards the centre.
QPoint BuildingRightSide() {
    // Layers count downwards, so the side of a layer 0 block runs from the lid height of layer 0
    // to that of layer 1. Taking both at the east edge gives the side's upper and lower ends on
    // screen, and the point midway between them in x lies on the side itself.
    const QPoint top = LidPoint(BuildingX, BuildingY, 0, 0.5);
    const QPoint bottom = LidPoint(BuildingX, BuildingY, 1, 0.5);
    return QPoint((top.x() + bottom.x()) / 2, top.y());
}

// Holds a document, a shown view and two signal spies over a small known map. Members are
// destroyed in reverse order of declaration: the spies go first, then the view, then the document
// and the command table the view was built with. Keep that order when adding members.
class SelectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings outlast a test and the view takes its tint choice from them when constructed,
        // so stored values have to go before the view is made below.
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        AppSettings::Open()->remove(QString::fromLatin1(CT7WinView::TintSelectionKey));
        // An empty result means the style loaded. A fatal failure in SetUp keeps the test body
        // from running, so no test works on a half-built fixture.
        ASSERT_TRUE(StyleFixtures::Load(doc.style).empty());
        // The formula gives lids 1 to 5, never 0, and neighbours along a row or a column differ.
        // For (126, 116) it is 1 + (126 + 232) % 5 = 4, which differs from the 3 that the texture
        // test stores there. The hole is left as the new document has it.
        for (int y = 114; y <= 123; ++y)
            for (int x = 123; x <= 132; ++x)
                if (x != HoleX || y != HoleY)
                    doc.map.grid.At(x, y, 1).lid = uint8_t(1 + (x + 2 * y) % 5);
        // The ground lid under the building at layer 1 is set as well, so a pick here has two lids
        // in line and must return the nearer one.
        Block& building = doc.map.grid.At(BuildingX, BuildingY, 0);
        building.lid = StyleFixtures::LidMagenta;
        building.left = building.right = building.top = building.bottom = StyleFixtures::SideRed;

        doc.RegisterCommands(commands);
        view = std::make_unique<CT7WinView>(doc, commands);
        view->resize(ViewSize);
        view->show();
        // Mouse events and frame grabs need a window that is really on screen, so wait for it
        // before going on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_EQ(view->devicePixelRatioF(), 1.0) << "LidPoint assumes logical = device pixels";
        // The spies are made last so that signals raised while the document and view are set up
        // are not counted. Tests can then compare counts from zero.
        selectionChanges = std::make_unique<QSignalSpy>(&doc.selection, &SelectionHolder::Changed);
        updates = std::make_unique<QSignalSpy>(&doc, &CT7WinDoc::ViewsNeedUpdate);
    }

    // Sends a whole gesture, with one move halfway and one at the end. With equal points it
    // amounts to a click, as the Click cases use it.
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.get(), (from + to) / 2);
        QTest::mouseMove(view.get(), to);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }

    void RightClick(QPoint at) { QTest::mouseClick(view.get(), Qt::RightButton, {}, at); }

    const Selection& Sel() const { return doc.selection.Get(); }

    CommandTable commands;
    // The raw pointer stays usable for setting picker answers after ownership has passed to doc.
    // It must be declared before doc, whose initialiser reads it.
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    std::unique_ptr<CT7WinView> view;
    std::unique_ptr<QSignalSpy> selectionChanges;
    std::unique_ptr<QSignalSpy> updates;
};

// ---- Picking --------------------------------------------------------------------------------

TEST_F(SelectionViewTest, PickCubeFindsTheFaceUnderAClientPoint) {
    // The expected cube and face for a point; x, y and z are column, row and layer.
    struct Case {
        const char* name;
        QPoint point;
        int x, y, z;
        CubeFace face;
    };
    const Case cases[] = {
        {"GroundLid", LidPoint(126, 116, 1), 126, 116, 1, CubeFace::Lid},
        {"OtherGroundLid", LidPoint(130, 122, 1), 130, 122, 1, CubeFace::Lid},
        {"BuildingLidHidesTheGroundBelow", LidPoint(BuildingX, BuildingY, 0), BuildingX, BuildingY,
         0, CubeFace::Lid},
        {"BuildingEastSide", BuildingRightSide(), BuildingX, BuildingY, 0, CubeFace::RightSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CubeHit> hit = view->Viewport().PickCube(c.point);
        // Fatal on a miss, because the checks below dereference the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->x, c.x);
        EXPECT_EQ(hit->y, c.y);
        EXPECT_EQ(hit->z, c.z);
        EXPECT_EQ(hit->face, c.face);
    }
    // Two ways to miss: a gap inside the region, and a point near the window's corner where only
    // background shows.
    EXPECT_FALSE(view->Viewport().PickCube(LidPoint(HoleX, HoleY, 1)));
    EXPECT_FALSE(view->Viewport().PickCube(QPoint(1, 1)));
}

TEST_F(SelectionViewTest, PickObjectFindsTheSpriteUnderAClientPoint) {
    // Each is drawn centred on its cube, a quarter of a cube above layer 0.
    MapObject object;
    // Positions are in 64ths of a cube, and adding 32 puts the object at the cube's centre: 127 *
    // 64 + 32 = 8160.
    object.x = uint16_t(127 * 64 + 32);
    object.y = uint16_t(119 * 64 + 32);
    object.type = 2; // a 16 x 16 image: a quarter of a cube square
    // Two copies, of which the first is then moved to column 130. Index 0 is thus the eastern one
    // and index 1 the western, so the expected results tell the list index apart from the order on
    // screen.
    doc.map.objects = {object, object};
    doc.map.objects[0].x = uint16_t(130 * 64 + 32);
    EXPECT_EQ(view->Viewport().PickObject(LidPoint(127, 119, 0)), std::optional<int>(1));
    EXPECT_EQ(view->Viewport().PickObject(LidPoint(130, 119, 0)), std::optional<int>(0));
    // There is a ground lid at this point but no sprite, and object picking must not fall back to
    // cubes.
    EXPECT_EQ(view->Viewport().PickObject(LidPoint(126, 116, 1)), std::nullopt);
}

// ---- Dragging -------------------------------------------------------------------------------

struct DragCase {
    // Also becomes the test's name suffix, so it must be unique and hold only characters valid in
    // a test name.
    const char* name;
    // The table below is filled during static initialisation, before there is a view, so its
    // points have to come from ViewSize alone.
    QPoint from, to;
    // Both corners are inclusive. Columns and rows come from the cubes at the screen rectangle's
    // top-left and bottom-right, while layers are sorted separately. In BuildingAtBottomRight the
    // top-left hit is (123, 115, 1) and the bottom-right one (124, 118, 0), which gives (123, 115,
    // 0)-(124, 118, 1).
    Selection expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionDragTest : public SelectionViewTest,
                          public ::testing::WithParamInterface<DragCase> {};

TEST_P(SelectionDragTest, SelectsTheBoxBetweenTheCorners) {
    const DragCase& c = GetParam();
    Drag(c.from, c.to);
    EXPECT_EQ(Sel(), c.expected);
    // One notification for the whole gesture, however many moves it had.
    EXPECT_EQ(selectionChanges->count(), 1);
}

// Ground corners: (126, 116) top-left, (130, 122) bottom-right.
const DragCase kDrags[] = {
    {"ClickOnGround", LidPoint(126, 116, 1), LidPoint(126, 116, 1), {126, 116, 1, 126, 116, 1}},
    {"ClickOnBuildingLid",
     LidPoint(BuildingX, BuildingY, 0),
     LidPoint(BuildingX, BuildingY, 0),
     {BuildingX, BuildingY, 0, BuildingX, BuildingY, 0}},
    {"ClickOnBuildingSide",
     BuildingRightSide(),
     BuildingRightSide(),
     {BuildingX, BuildingY, 0, BuildingX, BuildingY, 0}},
    {"TopLeftToBottomRight",
     LidPoint(126, 116, 1),
     LidPoint(130, 122, 1),
     {126, 116, 1, 130, 122, 1}},
    {"BottomRightToTopLeft",
     LidPoint(130, 122, 1),
     LidPoint(126, 116, 1),
     {126, 116, 1, 130, 122, 1}},
    // The corners are ordered per axis, not as points.
    {"BottomLeftToTopRight",
     QPoint(LidPoint(126, 116, 1).x(), LidPoint(130, 122, 1).y()),
     QPoint(LidPoint(130, 122, 1).x(), LidPoint(126, 116, 1).y()),
     {126, 116, 1, 130, 122, 1}},
    // The building's lid is layer 0 and the ground layer 1, whichever corner hits which.
    {"BuildingAtTopLeft",
     LidPoint(BuildingX, BuildingY, 0),
     LidPoint(129, 121, 1),
     {BuildingX, BuildingY, 0, 129, 121, 1}},
    {"BuildingAtBottomRight",
     LidPoint(BuildingX, BuildingY, 0),
     LidPoint(123, 115, 1),
     {123, 115, 0, BuildingX, BuildingY, 1}},
};

INSTANTIATE_TEST_SUITE_P(Drags, SelectionDragTest, ::testing::ValuesIn(kDrags),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SelectionViewTest, DragWithACornerOverBackgroundChangesNothing) {
    // A box far from the region on screen, so any selection made by the drags would show up as a
    // difference.
    const Selection before{1, 2, 3, 4, 5, 4};
    doc.selection.Set(before);
    // Drops whatever the Set above raised, leaving the count to the drags.
    selectionChanges->clear();
    Drag(QPoint(1, 100), LidPoint(130, 122, 1));            // the top-left corner misses
    Drag(LidPoint(126, 116, 1), LidPoint(HoleX, HoleY, 1)); // the bottom-right one does
    // Both corners miss here, as the press and the release are over the hole.
    Drag(LidPoint(HoleX, HoleY, 1), LidPoint(HoleX, HoleY, 1));
    EXPECT_EQ(Sel(), before);
    EXPECT_EQ(selectionChanges->count(), 0);
}

TEST_F(SelectionViewTest, DragInAViewTurnedHalfwayGivesAnEmptyBox) {
    view->state.rotationZ = 180.0f;
    // Turned about the region's centre, the top-left point shows what was bottom-right.
    Drag(LidPoint(126, 116, 1), LidPoint(129, 121, 1));
    // The half turn is about the centre of cube (128, 118), so a column x shows 256 - x and a row
    // y shows 236 - y. Point (126, 116) therefore hits (130, 120), and (129, 121) hits (127, 115).
    // Columns and rows are not sorted afterwards, so the start lies beyond the end.
    EXPECT_EQ(Sel(), (Selection{130, 120, 1, 127, 115, 1}));
    EXPECT_TRUE(Sel().IsEmpty());
    // An empty box is still stored and announced, so listeners must cope with one.
    EXPECT_EQ(selectionChanges->count(), 1);
}

TEST_F(SelectionViewTest, RubberBandFollowsTheDragAndGoesOnRelease) {
    auto* tool = dynamic_cast<MapEditTool*>(view->Tool(EditMode::Map));
    ASSERT_NE(tool, nullptr);
    QRubberBand* band = tool->SelectionBand();
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->isVisible());
    // The drag runs up and to the left, so the band has to order the corners itself. Both points
    // must lie over cubes, or the release would not change the selection.
    const QPoint from(200, 180), to(100, 60);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
    EXPECT_FALSE(band->isVisible()) << "no band before the pointer moves";
    QTest::mouseMove(view.get(), to);
    EXPECT_TRUE(band->isVisible());
    // A window of its own over the view's native window: in screen coordinates.
    EXPECT_TRUE(band->isWindow());
    // A QRect built from two points includes both: this one is 101 wide (100 to 200) and 121 high
    // (60 to 180).
    EXPECT_EQ(band->geometry(), QRect(view->mapToGlobal(to), view->mapToGlobal(from)));
    EXPECT_EQ(selectionChanges->count(), 0) << "nothing is picked before the release";
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    EXPECT_FALSE(band->isVisible());
    EXPECT_EQ(selectionChanges->count(), 1);
}

TEST_F(SelectionViewTest, OnlyMapEditModeSelectsWithTheMouse) {
    const Selection before = Sel();
    for (EditMode mode : {EditMode::Object, EditMode::Route}) {
        SCOPED_TRACE(int(mode));
        view->state.editMode = mode;
        Drag(LidPoint(126, 116, 1), LidPoint(130, 122, 1));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, LidPoint(126, 116, 1));
        EXPECT_EQ(Sel(), before);
    }
    // A press in another mode starts no drag that a release in map mode could finish.
    view->state.editMode = EditMode::Route;
    // The mode changes between press and release, so the map tool sees a release without having
    // seen its press.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, LidPoint(126, 116, 1));
    view->state.editMode = EditMode::Map;
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, LidPoint(126, 116, 1));
    EXPECT_EQ(Sel(), before);
    EXPECT_EQ(selectionChanges->count(), 0);
}

// ---- Selection commands and the Selector's setters -----------------------------------------

TEST_F(SelectionViewTest, MoveCommandsMoveNotifyAndGreyAtTheEdge) {
    // Triggering goes through the same actions whose enabled state is checked, so both the move
    // and the greying are covered.
    QAction* down = commands.Action(CommandId::SelectionDown);
    QAction* lower = commands.Action(CommandId::LowerSelection);
    QAction* raise = commands.Action(CommandId::RaiseSelection);
    EXPECT_FALSE(lower->isEnabled()) << "the start-up selection reaches layer 5";
    EXPECT_FALSE(raise->isEnabled()) << "and layer 0";
    EXPECT_TRUE(down->isEnabled());

    // The axis argument is 0 for columns, 1 for rows and 2 for layers. These three calls leave one
    // row free below the box, since 255 is the last, and two layers beneath it.
    doc.selection.SetStart(1, 250);
    doc.selection.SetEnd(1, 254);
    doc.selection.SetEnd(2, 3);
    EXPECT_EQ(Sel(), (Selection{128, 250, 0, 128, 254, 3}));
    // Each setter call notifies once.
    EXPECT_EQ(selectionChanges->count(), 3);
    EXPECT_TRUE(lower->isEnabled()) << "the setters keep the update rules current";

    down->trigger();
    EXPECT_EQ(Sel(), (Selection{128, 251, 0, 128, 255, 3}));
    EXPECT_EQ(selectionChanges->count(), 4);
    // The end row is now 255, so another step would leave the map.
    EXPECT_FALSE(down->isEnabled());
    // Triggering a greyed command by its id reports false and moves nothing.
    EXPECT_FALSE(commands.Trigger(CommandId::SelectionDown));
    EXPECT_EQ(Sel().y1, 255);

    // Lowering adds one to both layers, 0..3 becoming 1..4, and moving left takes one from both
    // columns. With layer 0 free again, raising becomes possible, while the rows still touch the
    // edge.
    lower->trigger();
    commands.Action(CommandId::SelectionLeft)->trigger();
    EXPECT_EQ(Sel(), (Selection{127, 251, 1, 127, 255, 4}));
    EXPECT_TRUE(raise->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    EXPECT_EQ(selectionChanges->count(), 6);
}

// ---- Right-click texture change -------------------------------------------------------------

struct PickerCall {
    // The address identifies which tile list was passed. It is only compared, never followed.
    const std::vector<std::unique_ptr<CDibImage32>>* images = nullptr;
    int count = -1;
    int initial = -2;
};

struct TextureCase {
    const char* name;
    QPoint point;
    int x, y, z;
    // A pointer to member naming the byte of the block that stores this face's tile, so one test
    // body can serve lids and sides.
    uint8_t Block::*byte;
    // Decides which tile list, count and tile set the picker is expected to receive.
    bool lidTiles;
};

void PrintTo(const TextureCase& c, std::ostream* os) {
    *os << c.name;
}

class FaceTextureTest : public SelectionViewTest,
                        public ::testing::WithParamInterface<TextureCase> {
protected:
    // The picker records how it was called and answers with choice (nullopt: Cancel).
    void Answer(std::optional<int> choice) {
        // The choice is captured by value because Answer has returned by the time a click runs the
        // picker.
        ui->pickTexture = [this, choice](const std::vector<std::unique_ptr<CDibImage32>>& images,
                                         int count, int current) {
            calls.push_back({&images, count, current});
            return choice;
        };
    }

    std::vector<PickerCall> calls;
};

TEST_P(FaceTextureTest, OkStoresTheLowByteOfTheChoiceInThatFaceOnly) {
    const TextureCase& c = GetParam();
    doc.selection.Set({0, 0, 0, 3, 3, 5}); // elsewhere: the selection plays no part
    selectionChanges->clear();
    // A full copy of the grid with just one byte changed. Comparing it with the document later
    // proves that the other faces and cubes were left alone.
    MapGrid expected = doc.map.grid;
    Block& target = expected.At(c.x, c.y, c.z);
    // Must be read before the next line overwrites it, as the picker is expected to open on the
    // old tile.
    const int current = target.*c.byte;
    target.*c.byte = 3;
    // 259 does not fit in a byte, and its low eight bits are 3, the value put into the expected
    // grid.
    Answer(256 + 3);

    RightClick(c.point);

    ASSERT_EQ(calls.size(), 1u);
    const CZantStyle& style = doc.style;
    // Compares addresses, so the picker has to get the style's own list and not an equal copy.
    EXPECT_EQ(calls[0].images, c.lidTiles ? &style.lidTiles : &style.sideTiles);
    EXPECT_EQ(calls[0].count, c.lidTiles ? style.lidTileCount : style.sideTileCount);
    EXPECT_EQ(ui->pickedSets, std::vector<WindowUi::TileSet>{c.lidTiles ? WindowUi::TileSet::Lid
                                                                        : WindowUi::TileSet::Side});
    EXPECT_EQ(calls[0].initial, current);
    EXPECT_TRUE(doc.map.grid == expected);
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(updates->count(), 1) << "all views were updated";
    EXPECT_EQ(Sel(), (Selection{0, 0, 0, 3, 3, 5}));
    EXPECT_EQ(selectionChanges->count(), 0);
}

TEST_P(FaceTextureTest, CancelChangesNothing) {
    const TextureCase& c = GetParam();
    const MapGrid before = doc.map.grid;
    Answer(std::nullopt);
    RightClick(c.point);
    // Shows that the picker did open, so the unchanged grid results from the cancelled choice and
    // not from a missed click.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(doc.map.grid == before);
    EXPECT_FALSE(doc.Document().IsModified());
    EXPECT_EQ(updates->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceTextureTest,
    ::testing::Values(TextureCase{"GroundLid", LidPoint(126, 116, 1), 126, 116, 1, &Block::lid,
                                  true},
                      TextureCase{"BuildingLid", LidPoint(BuildingX, BuildingY, 0), BuildingX,
                                  BuildingY, 0, &Block::lid, true},
                      TextureCase{"BuildingEastSide", BuildingRightSide(), BuildingX, BuildingY, 0,
                                  &Block::right, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Tint Selection off, the selected cubes show as they are inside their outline; the choice is
// kept for the next start.
TEST_F(SelectionViewTest, TintSelectionOffShowsTheSelectedCubesAsTheyAre) {
    doc.selection.Set({BuildingX, BuildingY, 0, BuildingX, BuildingY, 0});
    const QPoint lid = LidPoint(BuildingX, BuildingY, 0);
    // The plain colour of the building's lid, which the frame must show exactly once the tint is
    // off.
    const QRgb magenta = qRgb(252, 0, 252);
    // With the key removed in SetUp, the tint starts switched on.
    ASSERT_TRUE(commands.Action(CommandId::ViewTintSelection)->isChecked());
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_NE(view->Viewport().GrabFrame().pixel(lid) & 0xFFFFFF, magenta & 0xFFFFFF);

    commands.Trigger(CommandId::ViewTintSelection);
    EXPECT_FALSE(commands.Action(CommandId::ViewTintSelection)->isChecked());
    EXPECT_EQ(view->Viewport().GrabFrame().pixel(lid) & 0xFFFFFF, magenta & 0xFFFFFF);
    EXPECT_EQ(
        AppSettings::Open()->value(QString::fromLatin1(CT7WinView::TintSelectionKey)).toString(),
        "0");

    // The first view goes before the second is built on the same document and commands, so the
    // choice can reach the new view only through the settings.
    view.reset();
    CT7WinView again(doc, commands);
    EXPECT_FALSE(again.state.tintSelection);
    // The command now acts on the second view, switching its tint back on and storing that.
    commands.Trigger(CommandId::ViewTintSelection);
    EXPECT_EQ(
        AppSettings::Open()->value(QString::fromLatin1(CT7WinView::TintSelectionKey)).toString(),
        "1");
}

TEST_F(SelectionViewTest, RightClickOutsideEveryCubeOrInRouteModeOpensNoPicker) {
    int calls = 0;
    // Answers with the current tile instead of cancelling, so an unwanted call is counted and also
    // goes through the accept path.
    ui->pickTexture = [&](const auto&, int, int current) {
        ++calls;
        return std::optional<int>(current);
    };
    RightClick(LidPoint(HoleX, HoleY, 1));
    view->state.editMode = EditMode::Route;
    // The same point opens the picker in the GroundLid case, so here it is the mode alone that
    // prevents it.
    RightClick(LidPoint(126, 116, 1));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(doc.Document().IsModified());
}

} // namespace
} // namespace t7
