// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/DrawnRegion.h"

#include "core/edit/CameraLens.h"
#include "core/edit/MapRegion.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <array>

namespace t7 {

DrawnRegion::Extent DrawnRegion::InMap(const ViewState& view) {
    const MapRegion region = MapRegion::FromView(view);
    // Columns x0 .. x0 + columns - 1; rows y0 down to y0 - rows + 1.
    Extent e;
    e.firstColumn = std::max(region.x0, 0);
    e.endColumn = std::min(region.x0 + region.columns, MapGrid::Width);
    e.firstRow = std::max(region.y0 - region.rows + 1, 0);
    e.endRow = std::min(region.y0 + 1, MapGrid::Height);
    return e;
}

bool DrawnRegion::AnythingDrawable(const ViewState& view, double aspect) {
    const Extent e = InMap(view);
    if (e.Empty())
        return false;
    // The part on the map in world coordinates, as drawing places it, from the lowest layer's
    // bottom to half a cube above the lids of layer 0, where objects still show.
    const MapRegion region = MapRegion::FromView(view);
    const MapRegion::Box box = region.OutlineBox(
        CubeBox{e.firstColumn, e.firstRow, 0, e.endColumn - 1, e.endRow - 1, MapGrid::Layers - 1});
    const double xs[2] = {box.xMin, box.xMax};
    const double ys[2] = {box.yMin, box.yMax};
    const double zs[2] = {box.zBottom, 0.5};

    // The lids face up (+Z): the eye sees a layer's lids only from above their plane, and every
    // lid plane lies above the lowest layer's. A plane through the eye is seen edge-on: nothing
    // of it shows either.
    const bool fromBelow = CameraLens::EyeHeightAboveLids(view, MapGrid::Layers - 1) < 1e-9;
    // For each of the six clip planes: whether every corner lies beyond it.
    std::array<bool, 6> allOutside;
    allOutside.fill(true);
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                const auto [cx, cy, cz, w] =
                    CameraLens::ToClip(CameraLens::ToEye(view, {x, y, z}), aspect);
                const bool outside[6] = {cx<-w, cx> w, cy<-w, cy> w, cz<-w, cz> w};
                for (size_t i = 0; i < allOutside.size(); ++i)
                    allOutside[i] = allOutside[i] && outside[i];
            }
    return !fromBelow &&
           std::none_of(allOutside.begin(), allOutside.end(), [](bool b) { return b; });
}

const char* DrawnRegion::NothingMessageFor(const ViewState& view, double aspect) {
    ViewState reset = view;
    reset.ResetView();
    return AnythingDrawable(reset, aspect) ? NothingMessage : OffTheMapMessage;
}

} // namespace t7
