// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's pictures draw their letters and marks in the palette's text colour.
#include "shell/base/PaletteSvgIconEngine.h"
#include "shell/app/HelpWindow.h"
#include "shell/base/CommandCatalog.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

namespace t7 {
namespace {

constexpr int Side = 64; // four pixels to one of the pictures' units

// Copies the application's current palette, so roles not set here and the whole Disabled group
// keep the colours they had.
QPalette PaletteWithText(QColor window, QColor text) {
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

class PaletteSvgIconEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded before a test asks for a picture under ":/icons/".
        CommandCatalog::LoadResources();
        m_saved = QApplication::palette();
    }
    // The palette belongs to the whole application, so a test's colours would otherwise carry over
    // into the tests after it.
    void TearDown() override { QApplication::setPalette(m_saved); }

    // The fixed ratio of 1.0 makes the image 64 by 64 pixels whatever the screen's density, which
    // the pixel positions in the tests depend on.
    static QImage Draw(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
        return icon.pixmap(QSize(Side, Side), 1.0, mode)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }

private:
    QPalette m_saved;
};

TEST_F(PaletteSvgIconEngineTest, LettersAndMarksTakeThePalettesTextColour) {
    const QIcon icon = PaletteSvgIconEngine::Icon(":/icons/rotate-z-plus.svg");
    ASSERT_FALSE(icon.isNull());
    // The middle of the Z's top stroke (5.2..9.8, 5.2), of the plus's upright (13.5, 11.5..15.5)
    // and of the bottom of the blue arc about (7.5, 7.5), in pixels.
    const QPoint letter(30, 21);
    // At four pixels to a unit, 13.5 gives 54 both ways, since the upright's middle is (11.5 +
    // 15.5) / 2 = 13.5. The letter's point is (5.2 + 9.8) / 2 * 4 = 30 and 5.2 * 4 = 20.8, rounded
    // to 21.
    const QPoint plus(54, 54);
    // 54 / 4 = 13.5, which is six units below the arc's centre at 7.5.
    const QPoint arc(30, 54);
    const QColor blue(0x34, 0x65, 0xa4);

    const struct {
        const char* name;
        QColor window;
        QColor text;
    } cases[] = {
        {"light", QColor(239, 239, 239), QColor(0, 0, 0)},
        {"dark", QColor(53, 53, 53), QColor(240, 240, 240)},
        {"dark amber", QColor(30, 30, 30), QColor(255, 200, 90)},
    };
    for (const auto& c : cases) {
        // The icon was made before the loop, so this passes only if the colour is taken when
        // drawing and no picture drawn with an earlier palette is handed out again.
        QApplication::setPalette(PaletteWithText(c.window, c.text));
        // The same icon, drawn again with the new palette.
        const QImage image = Draw(icon);
        EXPECT_EQ(image.pixelColor(letter), c.text) << c.name;
        EXPECT_EQ(image.pixelColor(plus), c.text) << c.name;
        EXPECT_EQ(image.pixelColor(arc), blue) << c.name << ": other colours stay";
        EXPECT_EQ(image.pixelColor(0, Side - 1).alpha(), 0) << c.name << ": background clear";
    }
}

TEST_F(PaletteSvgIconEngineTest, DisabledLooksGreyedAndSelectedTakesHighlightedText) {
    QPalette dark = PaletteWithText(QColor(53, 53, 53), QColor(240, 240, 240));
    dark.setColor(QPalette::Active, QPalette::HighlightedText, QColor(255, 255, 0));
    QApplication::setPalette(dark);
    const QIcon icon = PaletteSvgIconEngine::Icon(":/icons/rotate-z-plus.svg");
    const QImage normal = Draw(icon);
    const QImage disabled = Draw(icon, QIcon::Disabled);
    const QColor arc = disabled.pixelColor(30, 54);
    EXPECT_NE(arc, normal.pixelColor(30, 54));
    // The plain blue (52, 101, 164) has a saturation of (164 - 52) / 164 * 255, about 174, so a
    // value below 60 is clearly greyed.
    EXPECT_LT(arc.hsvSaturation(), 60) << "the blue arc greyed";
    EXPECT_GT(disabled.pixelColor(30, 21).alpha(), 0) << "the letter still there";
    EXPECT_EQ(Draw(icon, QIcon::Selected).pixelColor(30, 21), QColor(255, 255, 0));
}

TEST_F(PaletteSvgIconEngineTest, SharpAtTwiceTheDensityAndNullForAMissingFile) {
    const QIcon icon = PaletteSvgIconEngine::Icon(":/icons/rotate-z-plus.svg");
    // The size is in logical pixels: 16 at a ratio of 2.0 must give 32 real ones.
    const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_TRUE(PaletteSvgIconEngine::Icon(":/icons/no-such-picture.svg").isNull());
}

TEST_F(PaletteSvgIconEngineTest, TheHelpPagesPicturesFollowThePalette) {
    // How many of the picture's pixels are close to colour.
    auto pixelsNear = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds one for a match. Half-transparent edge pixels are left out, and a channel
                // of 240 is matched by values from 217 up.
                n += c.alpha() == 255 && std::abs(c.red() - colour.red()) < 24 &&
                     std::abs(c.green() - colour.green()) < 24 &&
                     std::abs(c.blue() - colour.blue()) < 24;
            }
        return n;
    };
    const QColor light(240, 240, 240);
    const QUrl picture("qrc:/icons/rotate-x-plus.svg");
    HelpWindow help;
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTextBrowser* browser = help.Browser();
    auto shown = [&] {
        // Asks the document anew on every call, because an image kept from before the palette
        // change would not show the redrawing.
        return browser->document()->resource(QTextDocument::ImageResource, picture).value<QImage>();
    };
    ASSERT_FALSE(shown().isNull()) << "the page shows the picture";
    // A count of zero here means that light pixels found later come from the new palette.
    EXPECT_EQ(pixelsNear(shown(), light), 0);

    QApplication::setPalette(PaletteWithText(QColor(53, 53, 53), light));
    // Lets the events that follow the palette change be handled before the picture is read again.
    QApplication::processEvents();
    EXPECT_GT(pixelsNear(shown(), light), 4) << "drawn again, the X and the plus light";
}

} // namespace
} // namespace t7
