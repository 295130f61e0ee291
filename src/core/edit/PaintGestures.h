// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/CubeHit.h"
#include "core/edit/PaintFaces.h"
#include "core/edit/PaintStroke.h"
#include "core/edit/TileBrush.h"
#include "core/text/UiText.h"

#include <optional>
#include <string>

namespace t7 {

class MapGrid;

// What the paint tool makes of the mouse in the map view, given the face under the pointer: a
// left press paints it and starts a stroke that each move continues, Shift with a left press
// paints the straight run of lids from the lid painted last, and a right click takes a face's
// tile as the current one (the eyedropper). The edits it returns are made in turn as one undo
// step, "Paint".
class PaintGestures {
public:
    static constexpr const char* StepName = T7_TRANSLATE_NOOP("t7::EditHistory", "Paint");

    // A left press, over face or over nothing. With line, when face is a lid of the layer of
    // the lid painted last, the run of lids between them is painted and no stroke starts;
    // otherwise a stroke starts, of the kind of the first face it meets.
    MapEdit Press(const MapGrid& grid, const std::optional<CubeHit>& face, bool line,
                  const TileBrush& brush, const PaintFaces::HiddenLayers& hidden);
    // The pointer moved over face while the button is down: the stroke paints it when it is
    // of the stroke's kind and not yet painted.
    MapEdit Move(const MapGrid& grid, const CubeHit& face, const TileBrush& brush,
                 const PaintFaces::HiddenLayers& hidden);
    // The button went up: the stroke ends.
    void Release();
    bool Stroking() const { return m_pressed; }

    // The lid a Shift press draws its run from: the last lid painted.
    const std::optional<CubeHit>& LastLid() const { return m_lastLid; }

    // The eyedropper: takes face's tile and turn from grid into brush and returns what the
    // status bar says ("Picked lid tile N", "Picked side tile N"); nothing, with brush unchanged,
    // when the face is not drawn or lies in a hidden layer.
    static std::optional<UiText> Pick(const MapGrid& grid, const CubeHit& face,
                                      const PaintFaces::HiddenLayers& hidden, TileBrush& brush);

private:
    bool m_pressed = false;
    std::optional<PaintStroke> m_stroke; // from the first face the pointer meets
    std::optional<CubeHit> m_lastLid;
};

} // namespace t7
