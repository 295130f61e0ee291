// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeHit.h"

#include <cstdint>
#include <functional>
#include <optional>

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
    // Called once for every car in a pick whose index has no car record in the style. May be
    // empty.
    void SetWarningBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // The face under a point in client pixels, origin top-left, of context's client area;
    // nothing when no face is there (hidden layers are never hit). Makes context current;
    // leaves the matrices, culling and render mode as they were.
    std::optional<CubeHit> PickCube(CGLContext& context, const CityMap& map, const ViewState& view,
                                    int pointX, int pointY);
    // The same for objects and cars, whatever layer they are on: the index into map.objects.
    std::optional<int> PickObject(CGLContext& context, const CityMap& map, const CZantStyle& style,
                                  const ViewState& view, int pointX, int pointY);

private:
    // Draws named geometry inside the view volume it is given and returns how many names it
    // pushed; called with selection mode and the pick matrices in force.
    using NamedDraw = std::function<size_t(const ClipVolume& clip, bool firstAttempt)>;
    // Runs a pick: the name of its last hit, or nothing when nothing was hit.
    static std::optional<uint32_t> RunPick(CGLContext& context, const ViewState& view, int pointX,
                                           int pointY, const NamedDraw& draw);

    std::function<void()> m_beep;
};

} // namespace t7
