// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <vector>

class QWidget;

namespace t7::test {

// Does to shown top-level windows what a reparenting window manager does under X11: puts each
// into a frame window with a border of 1 pixel and a title bar of 20, honouring the window's
// gravity (a window placed by its client area keeps it; one placed by its frame gets its frame
// there and its client area moved in), and tells the window where it ended up. Lets a test
// running on a bare X server see the frame offsets that real desktops add. Frames go when the
// object goes; windows still inside are put back on the screen first.
class WindowManagerFrames {
public:
    static constexpr int Border = 1;
    static constexpr int TitleBar = 20;

    WindowManagerFrames();
    ~WindowManagerFrames();
    WindowManagerFrames(const WindowManagerFrames&) = delete;
    WindowManagerFrames& operator=(const WindowManagerFrames&) = delete;

    // Whether the display can do it (an X11 display).
    bool Available() const;
    // Frames window, which must be shown and exposed, and waits until Qt knows the frame.
    // Returns whether the window's frame is known to Qt afterwards.
    bool Frame(QWidget& window);

private:
    std::vector<unsigned long> m_frames;
};

} // namespace t7::test
