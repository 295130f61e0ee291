// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CTextureDlg.h"

#include "ModalWatcher.h"
#include "shell/base/AppSettings.h"
#include "shell/dialogs/CTextureListBox.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <optional>
#include <vector>

namespace t7 {
namespace {

using Images = std::vector<std::unique_ptr<CDibImage32>>;

constexpr uint32_t Red = 0xFFFF0000;

// Each channel steps by its own odd factor and wraps at 256, so the first 256 indices give
// different colours. Index 0 gives red 40, green 20, blue 60, which is 0xFF28143C; index 1 gives
// 0xFF5D6F61. Alpha is 0xFF throughout.
uint32_t ColourOf(int i) {
    return 0xFF000000u | uint32_t((i * 53 + 40) & 0xFF) << 16 |
           uint32_t((i * 91 + 20) & 0xFF) << 8 | uint32_t((i * 37 + 60) & 0xFF);
}

std::unique_ptr<CDibImage32> Solid(int w, int h, uint32_t colour) {
    auto image = std::make_unique<CDibImage32>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->SetPixelValue(x, y, colour);
    return image;
}

// The 64 by 64 size matters to callers: the row count test divides the viewport height by 64.
Images SolidTiles(int n) {
    Images images;
    for (int i = 0; i < n; ++i)
        images.push_back(Solid(64, 64, ColourOf(i)));
    return images;
}

// Drops alpha, so expected colours have to be masked with 0xFFFFFF before they are compared with
// the result.
QRgb At(const QImage& image, QPoint p) {
    return image.pixel(p) & 0xFFFFFF;
}

// The dialog's placement is kept in the settings between instances. Removing it both before and
// after each test keeps one test's size and position from reaching the next, or a later run.
class TextureDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetPlacement(); }
    void TearDown() override { ForgetPlacement(); }
    static void ForgetPlacement() {
        AppSettings::Open()->remove(QStringLiteral("WindowStates/Texture Dialog"));
    }
    // visualRect() answers in viewport coordinates, so the event goes to the viewport and not to
    // the list itself. Nothing is scrolled here: the item must already be in view for its centre
    // to be hit.
    static void Click(CTextureListBox* list, int item, bool twice = false) {
        const QPoint at = list->visualRect(list->model()->index(item, 0)).center();
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Looks the button up by its object name, not by its caption.
    static QPushButton* Button(QDialog* dialog, const char* name) {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(TextureDlgTest, ListsTheImagesInCellsOfTheLargestSize) {
    Images images;
    images.push_back(Solid(20, 30, ColourOf(0)));
    images.push_back(Solid(40, 10, ColourOf(1)));
    // A null entry still takes up an index, so the count below is 4 and the last picture stays
    // item 3.
    images.push_back(nullptr);
    images.push_back(Solid(5, 5, ColourOf(3)));

    CTextureDlg dialog(images, int(images.size()), CTextureDlg::LidTitle());
    CTextureListBox* list = dialog.ListBox();
    EXPECT_EQ(list->Count(), 4);
    // Width and height are maximised separately: 40 comes from the 40 by 10 picture and 30 from
    // the 20 by 30 one. No single picture has that size.
    EXPECT_EQ(list->ItemSize(), QSize(40, 30));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(list->visualRect(list->model()->index(3, 0)).size(), QSize(40, 30));

    struct CountCase {
        int count;
        int items;
    };
    // The count is limited to what the vector holds: 10 gives 4 items, and a negative count gives
    // none.
    for (const CountCase c : {CountCase{2, 2}, CountCase{10, 4}, CountCase{-3, 0}}) {
        CTextureDlg part(images, c.count, CTextureDlg::LidTitle());
        EXPECT_EQ(part.ListBox()->Count(), c.items) << c.count;
    }
}

TEST_F(TextureDlgTest, EmptySetGivesNothingToChoose) {
    const Images none;
    CTextureDlg dialog(none, 0, CTextureDlg::LidTitle());
    EXPECT_EQ(dialog.ListBox()->Count(), 0);
    EXPECT_EQ(dialog.ListBox()->ItemSize(), QSize(1, 1));
    // With no items even index 0 is out of range, so accepting must turn it into -1.
    dialog.selection = 0;
    // exec() blocks until the dialog closes, so the callback that closes it has to be set up
    // first.
    ModalWatcher<CTextureDlg> watcher([](CTextureDlg* d) { d->accept(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selection, -1);
}

struct ChooseCase {
    const char* name;
    int initial;
    // What the list shows on opening. It differs from initial when that index is out of range.
    int initiallySelected;
    int click;     // -1: none
    bool twice;    // a double-click
    bool ok;       // else Cancel
    int selection; // afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChooseCase.
void PrintTo(const ChooseCase& c, std::ostream* os) {
    *os << c.name;
}

class TextureDlgChoose : public TextureDlgTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(TextureDlgChoose, ReturnsTheSelectedPicture) {
    const ChooseCase& c = GetParam();
    const Images images = SolidTiles(12);
    CTextureDlg dialog(images, 12, CTextureDlg::LidTitle());
    dialog.selection = c.initial;
    // Starts false, so the check after exec() also fails if the callback never ran.
    bool stillOpen = false;
    ModalWatcher<CTextureDlg> watcher([&](CTextureDlg* d) {
        EXPECT_EQ(d->ListBox()->Selected(), c.initiallySelected);
        if (c.click >= 0)
            Click(d->ListBox(), c.click, c.twice);
        // Taken after the click on the list and before the one on the button, which shows that a
        // double-click alone does not close the dialog.
        stillOpen = d->isVisible();
        QTest::mouseClick(Button(d, c.ok ? "ok" : "cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), c.ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.selection, c.selection);
}

// There are 12 tiles, so index 12 is one past the last. The cancel case selects item 5 in the
// list, yet the caller's value must stay 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureDlgChoose,
    ::testing::Values(ChooseCase{"NoneGivenNoneChosen", -1, -1, -1, false, true, -1},
                      ChooseCase{"InitialKept", 3, 3, -1, false, true, 3},
                      ChooseCase{"PastTheEndSelectsNothing", 12, -1, -1, false, true, -1},
                      ChooseCase{"ClickChooses", 3, 3, 5, false, true, 5},
                      ChooseCase{"DoubleClickOnlySelects", 3, 3, 7, true, true, 7},
                      ChooseCase{"CancelLeavesTheSelection", 3, 3, 5, false, false, 3}),
    [](const ::testing::TestParamInfo<ChooseCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST_F(TextureDlgTest, ScrollsToTheInitialSelection) {
    const Images images = SolidTiles(300);
    CTextureDlg dialog(images, 300, CTextureDlg::LidTitle());
    dialog.selection = 280;
    bool visible = false;
    ModalWatcher<CTextureDlg> watcher([&](CTextureDlg* d) {
        CTextureListBox* list = d->ListBox();
        const QRect item = list->visualRect(list->model()->index(280, 0));
        // The whole cell has to lie inside the viewport; a partly visible one fails.
        visible = list->viewport()->rect().contains(item);
        d->reject();
    });
    dialog.exec();
    EXPECT_TRUE(visible);
}

TEST_F(TextureDlgTest, DrawsPicturesCentredAndFramesTheSelection) {
    Images images;
    images.push_back(Solid(64, 64, ColourOf(0)));
    images.push_back(Solid(20, 30, ColourOf(1)));
    // Top row red (the last stored row), the rest transparent: black, or green with no alpha.
    images.push_back(Solid(64, 64, 0x00000000));
    for (int x = 0; x < 64; ++x)
        images[2]->SetPixelValue(x, 0, Red);
    images[2]->SetPixelValue(10, 10, 0x0000FF00);

    CTextureDlg dialog(images, 3, CTextureDlg::LidTitle());
    dialog.selection = 0;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CTextureListBox* list = dialog.ListBox();
    auto cell = [&](int i) { return list->visualRect(list->model()->index(i, 0)).topLeft(); };
    // Grabbing the viewport keeps the picture's coordinates the same as those of visualRect().
    QImage shot = list->viewport()->grab().toImage();

    const QRgb a = ColourOf(0) & 0xFFFFFF;
    const QRgb frame = CTextureListBox::FrameColour & 0xFFFFFF;
    const QPoint c0 = cell(0);
    // Dots alternate with the white background along both outlines, each combined by XOR.
    EXPECT_EQ(At(shot, c0), a ^ frame);
    // XOR with white inverts the picture: 0x28143C becomes 0xD7EBC3.
    EXPECT_EQ(At(shot, c0 + QPoint(1, 0)), a ^ 0xFFFFFF);
    // The second outline runs 4 pixels inside the first. The point (2, 2) lies between them and
    // keeps the plain picture colour.
    EXPECT_EQ(At(shot, c0 + QPoint(4, 4)), a ^ frame);
    EXPECT_EQ(At(shot, c0 + QPoint(5, 4)), a ^ 0xFFFFFF);
    EXPECT_EQ(At(shot, c0 + QPoint(0, 2)), a ^ frame);
    EXPECT_EQ(At(shot, c0 + QPoint(2, 2)), a);
    EXPECT_EQ(At(shot, c0 + QPoint(32, 32)), a);

    const QRgb b = ColourOf(1) & 0xFFFFFF;
    const QPoint c1 = cell(1);
    // The 20 by 30 picture is centred in a 64 by 64 cell: left is (64 - 20) / 2 = 22 and top is
    // (64 - 30) / 2 = 17, so its last pixel is (41, 46). The four points after that lie just
    // outside each edge.
    EXPECT_EQ(At(shot, c1 + QPoint(22, 17)), b);
    EXPECT_EQ(At(shot, c1 + QPoint(41, 46)), b);
    EXPECT_NE(At(shot, c1 + QPoint(21, 17)), b);
    EXPECT_NE(At(shot, c1 + QPoint(22, 16)), b);
    EXPECT_NE(At(shot, c1 + QPoint(42, 46)), b);
    EXPECT_NE(At(shot, c1 + QPoint(41, 47)), b);

    const QPoint c2 = cell(2);
    EXPECT_EQ(At(shot, c2 + QPoint(30, 0)), Red & 0xFFFFFF);
    // Alpha is ignored when drawing: a pixel of 0x00000000 comes out black instead of showing the
    // white background, and 0x0000FF00 comes out green.
    EXPECT_EQ(At(shot, c2 + QPoint(30, 1)), 0u);
    EXPECT_EQ(At(shot, c2 + QPoint(10, 10)), 0x00FF00u);

    // Choosing another picture takes the frames with it.
    Click(list, 2);
    // The earlier grab is a snapshot, so the new selection needs a fresh one.
    shot = list->viewport()->grab().toImage();
    EXPECT_EQ(At(shot, c0), a);
    EXPECT_EQ(At(shot, c0 + QPoint(4, 4)), a);
    EXPECT_EQ(At(shot, c2 + QPoint(30, 0)), (Red & 0xFFFFFF) ^ frame);
    // The picture is black here, and XOR with 0 leaves the frame colour itself.
    EXPECT_EQ(At(shot, c2 + QPoint(4, 4)), frame);
}

TEST_F(TextureDlgTest, LayoutAndMinimumSizeFollowTheScrollBarSize) {
    const Images images = SolidTiles(20);
    CTextureDlg dialog(images, 20, CTextureDlg::LidTitle());
    // The extent depends on the style, so the expected geometry is written in multiples of it. An
    // extent of 16 would give a minimum of 256 by 128.
    const int a = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    const int b = a;
    EXPECT_EQ(dialog.minimumSize(), QSize(16 * a, 8 * b));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    dialog.resize(521, 410);
    QPushButton* ok = Button(&dialog, "ok");
    QPushButton* cancel = Button(&dialog, "cancel");
    // Half of the odd width 521 is rounded down to 260. OK ends one margin left of that middle and
    // Cancel starts one margin right of it.
    EXPECT_EQ(ok->pos(), QPoint(260 - a - ok->width(), 410 - b - ok->height()));
    EXPECT_EQ(cancel->pos(), QPoint(260 + a, 410 - b - cancel->height()));
    // The three vertical margins are above the list, between list and buttons, and below the
    // buttons.
    EXPECT_EQ(dialog.ListBox()->geometry(),
              QRect(a, b, 521 - 2 * a, 410 - cancel->height() - 3 * b));

    dialog.resize(10, 10);
    EXPECT_EQ(dialog.size(), QSize(16 * a, 8 * b));
}

// How many items the first column of the list holds.
int RowsShown(CTextureListBox* list) {
    // Items run down a column before starting the next, so the leading items that share item 0's
    // left edge make up the first column. The bound on Count() ends the loop when everything fits
    // in one column; an empty list gives 0.
    const int left = list->visualRect(list->model()->index(0, 0)).left();
    int rows = 0;
    while (rows < list->Count() && list->visualRect(list->model()->index(rows, 0)).left() == left)
        ++rows;
    return rows;
}

TEST_F(TextureDlgTest, FillsItsHeightWithRowsWhenMadeTaller) {
    const Images images = SolidTiles(300);
    CTextureDlg dialog(images, 300, CTextureDlg::LidTitle());
    dialog.resize(420, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CTextureListBox* list = dialog.ListBox();
    for (const int height : {300, 620, 450, 900}) {
        // Taller and back: the first column holds as many rows as the list's height takes.
        dialog.resize(420, height);
        // Lets pending layout work finish before the rows are measured.
        QApplication::processEvents();
        // Only whole rows count: a viewport 250 pixels high would take 3 rows, with 58 pixels left
        // over.
        const int expected = list->viewport()->height() / 64;
        EXPECT_EQ(RowsShown(list), expected) << height;
    }
}

TEST_F(TextureDlgTest, TooltipsAndTheLabelUnderTheListGiveTheTileNumber) {
    const Images images = SolidTiles(40);
    CTextureDlg dialog(images, 40, CTextureDlg::LidTitle());
    dialog.selection = 12;
    dialog.resize(420, 330);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CTextureListBox* list = dialog.ListBox();
    QLabel* number = dialog.TileNumber();
    EXPECT_EQ(number->text(), "Tile 12");
    EXPECT_TRUE(number->isVisible());
    // Under the list, left of OK, clear of both.
    const QRect ok = Button(&dialog, "ok")->geometry();
    EXPECT_GE(number->y(), list->geometry().bottom());
    EXPECT_LE(number->geometry().right(), ok.left());
    EXPECT_GE(number->width(), number->fontMetrics().horizontalAdvance("Tile 12"));

    // The tooltip of the picture under a point, as the list shows it.
    for (const int item : {0, 7, 39}) {
        // The item must be in view first, or its centre would lie outside the viewport that
        // receives the event.
        list->scrollTo(list->model()->index(item, 0));
        const QPoint shown = list->visualRect(list->model()->index(item, 0)).center();
        // Sending the help event directly avoids depending on the real pointer and the hover
        // delay.
        QHelpEvent help(QEvent::ToolTip, shown, list->viewport()->mapToGlobal(shown));
        QApplication::sendEvent(list->viewport(), &help);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); })) << item;
        EXPECT_EQ(QToolTip::text(), QString("Tile %1").arg(item)) << item;
        QToolTip::hideText();
    }

    // The label follows the selection, by mouse and by key, and empties with none.
    Click(list, 30);
    EXPECT_EQ(number->text(), "Tile 30");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(number->text(), "Tile 31");
    list->Select(-1);
    EXPECT_EQ(number->text(), "");

    // Narrower, the number alone, and nothing rather than a number cut off.
    list->Select(5);
    const QString word = CTextureListBox::TileText(5);
    // Narrows the dialog 4 pixels at a time. At every width the text must be one of the three
    // forms and fit the label, and the full wording must be used whenever there is room for it.
    for (int width = dialog.width(); width >= dialog.minimumWidth(); width -= 4) {
        dialog.resize(width, 330);
        const QString shown = number->text();
        EXPECT_TRUE(shown == word || shown == "5" || shown.isEmpty()) << shown.toStdString();
        EXPECT_LE(number->fontMetrics().horizontalAdvance(shown), number->width()) << width;
        if (number->width() >= number->fontMetrics().horizontalAdvance(word)) {
            EXPECT_EQ(shown, word) << width;
        }
    }
}

TEST_F(TextureDlgTest, ReopensWhereAndAsLargeAsItWasClosed) {
    const Images images = SolidTiles(20);
    struct Round {
        // Where the round leaves the dialog, and so where the next one must open. An empty
        // rectangle means no move, for the last round, which only checks the reopening.
        QRect moveTo;
        bool ok;
    };
    const Round rounds[] = {{QRect(150, 120, 480, 330), false},
                            {QRect(60, 70, 400, 300), true},
                            {QRect(0, 0, 0, 0), false}};
    std::optional<QRect> previous;
    for (const Round& round : rounds) {
        std::optional<QRect> opened;
        // A new dialog each round, so the placement can only come from what was stored on closing.
        // The rounds close by both reject and accept, and both must store it.
        CTextureDlg dialog(images, 20, CTextureDlg::LidTitle());
        ModalWatcher<CTextureDlg> watcher([&](CTextureDlg* d) {
            opened = QRect(d->pos(), d->size());
            if (!round.moveTo.isEmpty()) {
                d->move(round.moveTo.topLeft());
                d->resize(round.moveTo.size());
                // Gives the window system time to deliver the move and resize before the dialog
                // closes.
                QTest::qWait(20);
            }
            if (round.ok)
                d->accept();
            else
                d->reject();
        });
        dialog.exec();
        ASSERT_TRUE(opened);
        // The first round has no earlier placement, so only its size is checked, not its position.
        if (previous)
            EXPECT_EQ(*opened, *previous);
        else
            EXPECT_EQ(opened->size(), QSize(366, 296)) << "no stored placement: template size";
        previous = round.moveTo;
    }
}

} // namespace
} // namespace t7
