// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cubeedit/CCubePreviewWnd.h"

#include "core/document/ViewUpdate.h"
#include "core/style/CZantStyle.h"
#include "fixtures/StyleFixtures.h"
#include "shell/cubeedit/MultipleTexturesPicture.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/dialogs/CTextureListBox.h"
#include "shell/dialogs/QtDocumentUi.h"
#include "shell/document/CT7WinDoc.h"

#include "FakeWindowUi.h"
#include "ModalWatcher.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace t7 {
namespace {

using F = StyleFixtures;

constexpr int Side = 200;
constexpr QPoint Centre(Side / 2, Side / 2);
// Off both screen axes, so no arrow crosses it, and inside whichever face is turned to the front.
constexpr QPoint OnFrontFace(Side / 2 + 25, Side / 2 + 25);
// Half the on-screen side of the front face at angles 0: 0.5 / 2.5 / tan(22.5 degrees) of the
// half height.
const double FrontHalf = 0.5 / 2.5 / std::tan(22.5 * M_PI / 180.0) * (Side / 2.0);

QColor Colour(uint8_t c) {
    const auto rgb = F::Rgb(c);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// Whether colour appears within radius pixels of p (lines on pixel boundaries may fall on
// either side).
bool NearbyHas(const QImage& frame, QPoint p, QColor colour, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (frame.rect().contains(p + QPoint(dx, dy)) &&
                Near(frame.pixelColor(p + QPoint(dx, dy)), colour))
                return true;
    return false;
}

// Where a point of the front face's square lies on its image: u, v run 0..1 left to right and
// top to bottom on the screen; the answer is the texel column and the row counted from the top,
// both 0..1.
using FaceMapping = std::function<QPointF(double u, double v)>;
const FaceMapping Upright = [](double u, double v) { return QPointF(u, v); };

// The share of sample points on the front face's square (a face turned straight to the viewer)
// whose colour is the texel of image that mapping puts there.
double ShareShowingImage(const QImage& frame, const CDibImage& image,
                         const FaceMapping& mapping = Upright) {
    const double x0 = Side / 2.0 - FrontHalf;
    const double span = 2.0 * FrontHalf;
    int samples = 0;
    int matches = 0;
    for (int sy = int(x0) + 3; sy < int(x0 + span) - 3; sy += 2) {
        for (int sx = int(x0) + 3; sx < int(x0 + span) - 3; sx += 2) {
            if (std::abs(sx - Side / 2) < 3 || std::abs(sy - Side / 2) < 3)
                continue; // arrows
            const QPointF texel = mapping((sx + 0.5 - x0) / span, (sy + 0.5 - x0) / span);
            const int column = std::clamp(int(texel.x() * image.Width()), 0, image.Width() - 1);
            const int row = std::clamp(int(texel.y() * image.Height()), 0, image.Height() - 1);
            const uint32_t value = image.GetPixelValue(column, image.Height() - 1 - row);
            const QColor expected(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF),
                                  int(value & 0xFF));
            ++samples;
            if (Near(frame.pixelColor(sx, sy), expected))
                ++matches;
        }
    }
    return samples ? double(matches) / samples : 0.0;
}

struct PickerCall {
    const std::vector<std::unique_ptr<CDibImage32>>* images = nullptr;
    int count = -1;
    int current = -1;
};

class CubePreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(F::Load(style).empty());
        ui->pickTexture = [this](const auto& images, int count, int current) {
            calls.push_back({&images, count, current});
            return answer;
        };
        preview = std::make_unique<CCubePreviewWnd>();
        preview->SetStyle(&style);
        preview->SetDocument(&doc);
        preview->resize(Side, Side);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    }

    QImage Frame() { return preview->Picture(); }

    void RightClick(QPoint p) { QTest::mouseClick(preview.get(), Qt::RightButton, {}, p); }

    // Puts the real pointer at p (widget coordinates unless global) and sends the move.
    void MoveTo(QPoint p, bool global = false) {
        const QPoint g = global ? p : preview->mapToGlobal(p);
        QCursor::setPos(preview->screen(), g);
        QMouseEvent move(QEvent::MouseMove, QPointF(preview->mapFromGlobal(g)), QPointF(g),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview.get(), &move);
    }

    CZantStyle style;
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};    // its dialogs run the texture picker
    std::unique_ptr<CCubePreviewWnd> preview;
    std::vector<PickerCall> calls;
    std::optional<int> answer;
};

// ---- Picture --------------------------------------------------------------------------------

struct FrontFaceCase {
    const char* name;
    double angleX;
    double angleY;
    int slope;
    CubeFace face;
    uint8_t Block::*tile;
};

// Each face turned to the front shows its own tile byte and is the face picked there; every
// other face carries a different tile, so a face read from the wrong byte shows.
TEST_F(CubePreviewTest, FaceTurnedToTheFrontShowsItsTileAndIsPicked) {
    const FrontFaceCase cases[] = {
        {"lid", 0, 0, 0, CubeFace::Lid, &Block::lid},
        {"left", 0, 90, 0, CubeFace::LeftSide, &Block::left},
        {"right", 0, -90, 0, CubeFace::RightSide, &Block::right},
        {"top", 90, 0, 0, CubeFace::TopSide, &Block::top},
        {"bottom", -90, 0, 0, CubeFace::BottomSide, &Block::bottom},
        // Rising north over the one cube, the south side has no height and the lid faces south.
        {"lid sloped towards the south", -90, 0, 41, CubeFace::Lid, &Block::lid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block block;
        block.lid = F::LidCyan;
        block.left = block.right = block.top = block.bottom = F::SideBlue;
        block.SetSlope(c.slope);
        const bool lid = c.face == CubeFace::Lid;
        block.*c.tile = lid ? uint8_t(F::LidYellow) : uint8_t(F::SideRed);
        preview->workingBlock = block;
        preview->SetAngles(c.angleX, c.angleY);

        const QImage frame = Frame();
        EXPECT_TRUE(Near(frame.pixelColor(OnFrontFace), Colour(lid ? F::Yellow : F::Red)))
            << frame.pixelColor(OnFrontFace).name().toStdString();
        EXPECT_EQ(preview->PickFace(OnFrontFace), c.face);
        EXPECT_EQ(preview->PickFace(Centre), c.face);
        EXPECT_EQ(preview->workingBlock, block) << "drawing and picking change no tile";
    }
}

TEST_F(CubePreviewTest, AxisArrowsPassThroughLidTopAndRightFaces) {
    preview->workingBlock.lid = F::LidGrey + 1;
    const QImage frame = Frame();
    // Green runs up beyond the top edge, blue right beyond the right edge, both ending one unit
    // from the centre; red points at the viewer and shows its head across the lid.
    const int beyond = int(FrontHalf) + 12;
    EXPECT_TRUE(NearbyHas(frame, Centre + QPoint(0, -beyond), QColor(0, 255, 0)));
    EXPECT_TRUE(NearbyHas(frame, Centre + QPoint(beyond, 0), QColor(0, 0, 255)));
    EXPECT_TRUE(NearbyHas(frame, Centre + QPoint(10, 0), QColor(255, 0, 0)));
    // Nothing leaves the cube downwards or to the left.
    EXPECT_TRUE(Near(frame.pixelColor(Centre + QPoint(0, beyond)), Qt::black));
    EXPECT_TRUE(Near(frame.pixelColor(Centre + QPoint(-beyond, 0)), Qt::black));
}

// A face with nothing to show is a white outline with nothing filled in.
TEST_F(CubePreviewTest, FaceWithoutImageIsWhiteWireOutline) {
    struct Case {
        const char* name;
        uint8_t lid;
        bool withStyle;
    };
    const Case cases[] = {
        {"tile 0 (empty cube)", 0, true},
        {"tile beyond the style's lids", 200, true},
        {"no style", F::LidYellow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preview->workingBlock = Block{};
        preview->workingBlock.lid = c.lid;
        preview->SetStyle(c.withStyle ? &style : nullptr);
        const QImage frame = Frame();
        const int row = OnFrontFace.y();
        const int left = int(std::lround(Side / 2.0 - FrontHalf));
        const int right = int(std::lround(Side / 2.0 + FrontHalf));
        EXPECT_TRUE(NearbyHas(frame, QPoint(left, row), Qt::white));
        EXPECT_TRUE(NearbyHas(frame, QPoint(right, row), Qt::white));
        EXPECT_TRUE(Near(frame.pixelColor(OnFrontFace), Qt::black));
        EXPECT_TRUE(Near(frame.pixelColor(left + 6, row), Qt::black));
    }
}

// A mixed lid shows the picture upright and flat whatever the block's slope and rotation.
TEST_F(CubePreviewTest, MixedLidShowsMultipleTexturesPictureFlatAndUpright) {
    const CDibImage24 picture = MultipleTexturesPicture::Build();
    Block block;
    block.lid = F::LidYellow;
    block.SetSlope(41);
    block.SetLidRotation(2);
    preview->workingBlock = block;
    preview->previewFaceMixed[size_t(CubeFace::Lid)] = 1;
    EXPECT_GT(ShareShowingImage(Frame(), picture), 0.9);

    preview->previewFaceMixed[size_t(CubeFace::Lid)] = 0;
    block.SetSlope(0);
    block.SetLidRotation(0);
    block.lid = F::LidQuadrants;
    preview->workingBlock = block;
    EXPECT_GT(ShareShowingImage(Frame(), *style.LidTile(F::LidQuadrants)), 0.9)
        << "an unmixed lid shows its own tile";
}

// A mixed side shows the picture where its tile would be, flips and all.
TEST_F(CubePreviewTest, MixedSideShowsTheMultipleTexturesPicture) {
    // Turned by 90 degrees about y the left face looks at the viewer with the cube's up to the
    // right of the screen and north at the top: image columns run down the screen and image
    // rows from right to left (mirrored top to bottom when flipped).
    const FaceMapping leftFace = [](double u, double v) { return QPointF(v, 1.0 - u); };
    const FaceMapping leftFaceFlipped = [](double u, double v) {
        return QPointF(1.0 - v, 1.0 - u);
    };
    const CDibImage24 picture = MultipleTexturesPicture::Build();
    preview->SetAngles(0, 90);
    preview->workingBlock.left = F::SideQuadrants;
    EXPECT_GT(ShareShowingImage(Frame(), *style.SideTile(F::SideQuadrants), leftFace), 0.9);

    preview->previewFaceMixed[size_t(CubeFace::LeftSide)] = 1;
    EXPECT_GT(ShareShowingImage(Frame(), picture, leftFace), 0.9);
    preview->workingBlock.SetFlipLeftRight(true);
    EXPECT_GT(ShareShowingImage(Frame(), picture, leftFaceFlipped), 0.9);
}

// The style's tiles are kept as textures between pictures; the Multiple Textures picture, drawn
// anew each time, must not land in one of them (here the lid's, drawn just before the side).
TEST_F(CubePreviewTest, MixedFacePictureLeavesTheKeptTilesAlone) {
    Block block;
    block.lid = F::LidQuadrants;
    block.left = F::SideQuadrants;
    preview->workingBlock = block;
    ASSERT_GT(ShareShowingImage(Frame(), *style.LidTile(F::LidQuadrants)), 0.9);
    preview->previewFaceMixed[size_t(CubeFace::LeftSide)] = 1;
    Frame();
    preview->previewFaceMixed[size_t(CubeFace::LeftSide)] = 0;
    EXPECT_GT(ShareShowingImage(Frame(), *style.LidTile(F::LidQuadrants)), 0.9);
}

// A style read anew into the same object, as a map load does, is drawn with its new images once
// the document says so; the widget's old picture is not kept.
TEST_F(CubePreviewTest, StyleReloadedInPlaceIsDrawnAfterTheDocumentsUpdate) {
    preview->workingBlock.lid = F::LidYellow;
    ASSERT_TRUE(Near(Frame().pixelColor(OnFrontFace), Colour(F::Yellow)));
    std::swap(style.lidTiles[F::LidYellow], style.lidTiles[F::LidCyan]);
    emit doc.ViewsNeedUpdate(ViewUpdate::Everything());
    EXPECT_TRUE(Near(Frame().pixelColor(OnFrontFace), Colour(F::Cyan)));
}

// What is on the screen is the picture, at the widget's size whatever its shape, the cube in
// the middle, scaled to the height.
TEST_F(CubePreviewTest, WidgetShowsThePictureAtItsSize) {
    preview->workingBlock.lid = F::LidYellow;
    for (const QSize size : {QSize(Side, Side), QSize(260, 120), QSize(90, 300)}) {
        SCOPED_TRACE(size.width());
        preview->resize(size);
        QApplication::processEvents();
        const QImage picture = Frame();
        ASSERT_EQ(picture.size(), size);
        const QPoint middle(size.width() / 2, size.height() / 2);
        const int quarter = int(FrontHalf * size.height() / Side / 2);
        EXPECT_TRUE(Near(picture.pixelColor(middle + QPoint(quarter, quarter)), Colour(F::Yellow)));
        EXPECT_TRUE(Near(picture.pixelColor(2, 2), Qt::black));
        EXPECT_EQ(preview->PickFace(middle + QPoint(quarter, quarter)), CubeFace::Lid);
        const QImage shown = preview->grab().toImage().convertToFormat(picture.format());
        EXPECT_EQ(shown, picture);
    }
}

// Run again with QT_SCALE_FACTOR=2: the picture has the widget's device pixels, and clicks in
// widget coordinates find the faces drawn there.
TEST_F(CubePreviewTest, ScaledWidgetDrawsAtDevicePixels) {
    const double ratio = preview->devicePixelRatioF();
    if (ratio == 1.0)
        GTEST_SKIP() << "needs a device pixel ratio other than 1 (QT_SCALE_FACTOR=2)";
    preview->workingBlock.lid = F::LidYellow;
    preview->SetAngles(0, 90);
    preview->workingBlock.left = F::SideRed;
    const QImage picture = Frame();
    EXPECT_EQ(picture.size(), QSize(Side, Side) * ratio);
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);
    const QPoint device(int(OnFrontFace.x() * ratio), int(OnFrontFace.y() * ratio));
    EXPECT_TRUE(Near(picture.pixelColor(device), Colour(F::Red)));
    EXPECT_EQ(preview->PickFace(OnFrontFace), CubeFace::LeftSide);
    const QPixmap shown = preview->grab();
    EXPECT_EQ(shown.size(), picture.size());
    EXPECT_EQ(shown.toImage().convertToFormat(picture.format()), picture);
}

// Run again where no GL context can be made (QT_XCB_GL_INTEGRATION=none): the preview is
// grey, picks nothing and still turns.
TEST_F(CubePreviewTest, WithoutGLShowsGreyAndPicksNothing) {
    if (QOpenGLContext probe; probe.create())
        GTEST_SKIP() << "needs a display without GL (QT_XCB_GL_INTEGRATION=none)";
    preview->workingBlock.lid = F::LidYellow;
    EXPECT_TRUE(Frame().isNull());
    const QImage shown = preview->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(Side, Side));
    const QColor grey = shown.pixelColor(Centre);
    EXPECT_EQ(shown.pixelColor(OnFrontFace), grey);
    EXPECT_EQ(shown.pixelColor(2, 2), grey);
    EXPECT_NE(grey, QColor(Qt::black));
    EXPECT_EQ(preview->PickFace(OnFrontFace), std::nullopt);
    RightClick(OnFrontFace);
    EXPECT_TRUE(calls.empty());
    QTest::mousePress(preview.get(), Qt::LeftButton, {}, Centre);
    MoveTo(Centre + QPoint(-10, 0));
    QTest::mouseRelease(preview.get(), Qt::LeftButton, {}, Centre + QPoint(-10, 0));
    EXPECT_DOUBLE_EQ(preview->AngleY(), 10.0);
}

TEST(MultipleTexturesPictureTest, RedBandsAroundWhiteBandWithDarkLettering) {
    const CDibImage24 picture = MultipleTexturesPicture::Build();
    ASSERT_EQ(picture.Width(), 64);
    ASSERT_EQ(picture.Height(), 64);
    ASSERT_EQ(picture.BitsPerPixel(), 24);
    auto at = [&](int x, int yFromTop) { return picture.GetPixelValue(x, 63 - yFromTop); };
    auto reddish = [](uint32_t v) {
        return ((v >> 16) & 0xFF) > 100 && ((v >> 16) & 0xFF) > 2 * (v & 0xFF);
    };
    EXPECT_TRUE(reddish(at(10, 0)));
    EXPECT_TRUE(reddish(at(10, 63)));
    EXPECT_EQ(at(0, 32), 0xFFFFFFu);
    int dark = 0;
    for (int y = MultipleTexturesPicture::BandTop; y <= MultipleTexturesPicture::BandBottom; ++y)
        for (int x = 0; x < 64; ++x)
            dark += at(x, y) == 0 ? 1 : 0;
    EXPECT_GT(dark, 80) << "the words are drawn";
}

// ---- Choosing a texture ---------------------------------------------------------------------

TEST_F(CubePreviewTest, RightClickOnFaceStoresPickedTileAndClearsMixedFlag) {
    struct Case {
        const char* name;
        double angleX;
        double angleY;
        CubeFace face;
        uint8_t Block::*tile;
        int chosen;
        uint8_t stored;
    };
    const Case cases[] = {
        {"lid", 0, 0, CubeFace::Lid, &Block::lid, 3, 3},
        {"left, low 8 bits", 0, 90, CubeFace::LeftSide, &Block::left, 300, 44},
        {"top, nothing chosen", 90, 0, CubeFace::TopSide, &Block::top, -1, 255},
        {"bottom", -90, 0, CubeFace::BottomSide, &Block::bottom, 2, 2},
        {"right", 0, -90, CubeFace::RightSide, &Block::right, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        ui->pickedSets.clear();
        Block block;
        block.lid = F::LidMagenta;
        block.left = F::SideGreen;
        block.right = F::SideBlue;
        block.top = 0; // a wire outline opens the picker as any face does
        block.bottom = F::SideRed;
        preview->workingBlock = block;
        preview->previewFaceMixed.fill(1);
        preview->SetAngles(c.angleX, c.angleY);
        answer = c.chosen;

        RightClick(OnFrontFace);

        ASSERT_EQ(calls.size(), 1u);
        const bool lid = c.face == CubeFace::Lid;
        EXPECT_EQ(calls[0].images, lid ? &style.lidTiles : &style.sideTiles);
        EXPECT_EQ(calls[0].count, lid ? style.lidTileCount : style.sideTileCount);
        EXPECT_EQ(ui->pickedSets, std::vector<WindowUi::TileSet>{lid ? WindowUi::TileSet::Lid
                                                                     : WindowUi::TileSet::Side});
        EXPECT_EQ(calls[0].current, block.*c.tile);
        Block expected = block;
        expected.*c.tile = c.stored;
        EXPECT_EQ(preview->workingBlock, expected);
        for (const CubeFace f : AllCubeFaces)
            EXPECT_EQ(preview->previewFaceMixed[size_t(f)], f == c.face ? 0 : 1) << int(f);
    }
}

TEST_F(CubePreviewTest, CancelledPickerChangesNothing) {
    Block block;
    block.lid = F::LidCyan;
    preview->workingBlock = block;
    preview->previewFaceMixed[size_t(CubeFace::Lid)] = 1;
    answer.reset();
    RightClick(OnFrontFace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(preview->workingBlock, block);
    EXPECT_EQ(preview->previewFaceMixed[size_t(CubeFace::Lid)], 1);
}

TEST_F(CubePreviewTest, RightClickOutsideTheCubeOpensNothing) {
    preview->workingBlock.lid = F::LidCyan;
    for (const QPoint p : {QPoint(5, 5), QPoint(Side - 3, Side / 2 + 30), QPoint(Side / 2, 3)}) {
        EXPECT_EQ(preview->PickFace(p), std::nullopt);
        RightClick(p);
    }
    EXPECT_TRUE(calls.empty());
}

// Picking leaves the drawing state as it was: the next picture drawn is the same.
TEST_F(CubePreviewTest, PickingLeavesTheFrameUnchanged) {
    preview->workingBlock.lid = F::LidQuadrants;
    preview->SetAngles(20, -30);
    const QImage before = Frame();
    preview->PickFace(Centre);
    preview->PickFace(QPoint(1, 1));
    preview->SetStyle(&style); // draws anew
    EXPECT_EQ(Frame(), before);
}

TEST_F(CubePreviewTest, WithoutHookTheTextureDialogRunsOnTheFaceTileSet) {
    doc.SetUi(std::make_unique<QtDocumentUi>([] { return nullptr; }));
    preview->workingBlock.lid = F::LidCyan;
    int initial = -2;
    int count = -1;
    ModalWatcher<CTextureDlg> watcher([&](CTextureDlg* dialog) {
        initial = dialog->ListBox()->Selected();
        count = dialog->ListBox()->Count();
        dialog->ListBox()->Select(F::LidMagenta);
        dialog->accept();
    });
    RightClick(OnFrontFace);
    EXPECT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(initial, F::LidCyan);
    EXPECT_EQ(count, style.lidTileCount);
    EXPECT_EQ(preview->workingBlock.lid, F::LidMagenta);
}

// ---- Turning --------------------------------------------------------------------------------

TEST_F(CubePreviewTest, LeftDragTurnsOneDegreePerPixelAndWrapsAtScreenEdges) {
    const QRect screen = preview->screen()->geometry();
    QTest::mousePress(preview.get(), Qt::LeftButton, {}, Centre);
    MoveTo(Centre + QPoint(-10, 5));
    EXPECT_DOUBLE_EQ(preview->AngleY(), 10.0);
    EXPECT_DOUBLE_EQ(preview->AngleX(), -5.0);

    // Into the right edge zone: the pointer goes to the left side, the cube does not turn.
    const int y = preview->mapToGlobal(Centre).y();
    MoveTo(QPoint(screen.left() + screen.width() - 3, y), true);
    EXPECT_EQ(QCursor::pos().x(), screen.left() + 6);
    EXPECT_DOUBLE_EQ(preview->AngleY(), 10.0);
    EXPECT_DOUBLE_EQ(preview->AngleX(), -5.0);
    // Turning goes on from there.
    MoveTo(QPoint(screen.left() + 16, y + 2), true);
    EXPECT_DOUBLE_EQ(preview->AngleY(), 0.0);
    EXPECT_DOUBLE_EQ(preview->AngleX(), -7.0);

    // The remaining edges, in the order they are tested.
    struct Edge {
        QPoint to;
        QPoint landing;
    };
    const int x = screen.left() + 200;
    const Edge edges[] = {
        {QPoint(screen.left() + 2, y), QPoint(screen.left() + screen.width() - 6, y)},
        {QPoint(x, screen.top() + screen.height() - 2), QPoint(x, screen.top() + 6)},
        {QPoint(x, screen.top() + 4), QPoint(x, screen.top() + screen.height() - 6)},
        {QPoint(screen.left() + screen.width() - 1, screen.top() + 1),
         QPoint(screen.left() + 6, screen.top() + 1)},
    };
    for (const auto& e : edges) {
        MoveTo(e.to, true);
        EXPECT_EQ(QCursor::pos(), e.landing) << e.to.x() << "," << e.to.y();
    }
    EXPECT_DOUBLE_EQ(preview->AngleY(), 0.0);
    EXPECT_DOUBLE_EQ(preview->AngleX(), -7.0);

    QTest::mouseRelease(preview.get(), Qt::LeftButton, {}, Centre);
    MoveTo(Centre + QPoint(30, 30));
    EXPECT_DOUBLE_EQ(preview->AngleY(), 0.0) << "no turn after the button is up";
    EXPECT_DOUBLE_EQ(preview->AngleZ(), 0.0);
}

TEST_F(CubePreviewTest, DragTurnsWhatIsDrawn) {
    preview->workingBlock.lid = F::LidYellow;
    preview->workingBlock.left = F::SideRed;
    QTest::mousePress(preview.get(), Qt::LeftButton, {}, Centre);
    for (int step = 1; step <= 9; ++step)
        MoveTo(Centre - QPoint(10 * step, 0));
    QTest::mouseRelease(preview.get(), Qt::LeftButton, {}, Centre - QPoint(90, 0));
    EXPECT_DOUBLE_EQ(preview->AngleY(), 90.0);
    EXPECT_TRUE(Near(Frame().pixelColor(OnFrontFace), Colour(F::Red)));
    EXPECT_EQ(preview->PickFace(OnFrontFace), CubeFace::LeftSide);
}

} // namespace
} // namespace t7
