// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace t7 {

// The editor's 400 x 157 title picture (a dusk city of cubes under the program's name), shown
// by the splash screen and the About box.
class TitlePicture {
public:
    static constexpr int Width = 400;
    static constexpr int Height = 157;

    // The picture, drawn on first use. Needs a QGuiApplication (for the fonts).
    static QImage Image();
};

} // namespace t7
