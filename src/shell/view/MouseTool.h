// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

#include <optional>

class QMouseEvent;

namespace t7 {

// The mouse work of one edit mode in the map view. The view hands the tool of the current mode
// the presses, moves and releases it does not keep for itself (the middle button moves or turns
// the camera in every mode), in the view's coordinates.
class MouseTool {
public:
    virtual ~MouseTool() = default;

    // Each returns whether the tool took the event; one it leaves goes on to the view's parent.
    virtual bool MousePress(QMouseEvent* event) = 0;
    virtual bool MouseMove(QMouseEvent* event) = 0;
    virtual bool MouseRelease(QMouseEvent* event) = 0;

    // The pointer the view shows while the tool's mode is on; nothing for the ordinary one.
    virtual std::optional<QCursor> Pointer() const { return std::nullopt; }
};

} // namespace t7
