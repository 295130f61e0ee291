// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"

#include <cstdint>
#include <functional>

namespace t7 {

class CGLContext;
class CityMap;
class CZantStyle;
class ClipVolume;
struct ViewState;

// Finds the cube face or the object under a point of the map view by drawing the renderer's
// region in selection mode: the answer is the last face or object drawn under the point, so an
// upper layer wins over a lower one whatever their depth.
class MapPicker {
public:
    struct CubeHit {
        int x = 0; // 0..255
        int y = 0; // 0..255
        int z = 0; // 0..5
        CubeFace face = CubeFace::Lid;
    };

    // Called once for every car in a pick whose index has no car record in the style. May be
    // empty.
    void SetWarningBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // point is in client pixels, origin top-left, of context's client area. Makes context
    // current; leaves the matrices, culling and render mode as they were. False when no face is
    // under the point (hidden layers are never hit).
    bool PickCube(CGLContext& context, const CityMap& map, const ViewState& view, int pointX,
                  int pointY, CubeHit& hit);
    // The same for objects and cars, whatever layer they are on; index is into map.objects.
    bool PickObject(CGLContext& context, const CityMap& map, const CZantStyle& style,
                    const ViewState& view, int pointX, int pointY, int& index);

private:
    // Draws named geometry inside the view volume it is given and returns how many names it
    // pushed; called with selection mode and the pick matrices in force.
    using NamedDraw = std::function<size_t(const ClipVolume& clip, bool firstAttempt)>;
    // Runs a pick and gives the name of its last hit; false when nothing was hit.
    static bool RunPick(CGLContext& context, const ViewState& view, int pointX, int pointY,
                        const NamedDraw& draw, uint32_t& name);

    std::function<void()> m_beep;
};

} // namespace t7
