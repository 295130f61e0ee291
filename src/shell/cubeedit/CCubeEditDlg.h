// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeEditMerge.h"
#include "core/edit/CubeFace.h"
#include "shell/base/ToolWindowPlacement.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace t7 {

class CCubePreviewWnd;
class CT7WinDoc;

// The Cube Edit tool window, in which the properties of every selected cube are edited at once.
class CCubeEditDlg : public QDialog {
    Q_OBJECT
public:
    // The name its placement is saved under.
    static constexpr const char* PlacementName = "Cube Edit";

    // A hidden modeless window owned by owner (the main window), at the place saved under
    // "Cube Edit" (shown if it was visible then); saves its placement there when it goes. It
    // refreshes itself whenever doc's map or its selection changes.
    CCubeEditDlg(CT7WinDoc& doc, QWidget* owner);
    ~CCubeEditDlg() override;

    // Loads the controls and the preview from the document's selection, discarding edits not
    // yet applied.
    void Refresh();
    // Writes the controls to every selected block as one edit of the document, which updates
    // every window; refreshes (once) also when the edit did not fit.
    void Apply();

    CCubePreviewWnd& Preview() const { return *m_preview; }

    // The side of the tile pictures on the face strip's buttons.
    static constexpr int FaceIconSide = 24;
    // The name of face on its button, marked for translation: "Lid", "Top", "Bottom", "Left",
    // "Right".
    static const char* FaceName(CubeFace face);
    // The tool tip of face's button, marked for translation.
    static const char* FaceTip(CubeFace face);
    // A face button's text: its name over the face's tile number in block, or "[--]" when the
    // tile differs across the selection.
    static QString FaceText(CubeFace face, const Block& block, bool mixed);
    // The merge behind the controls, as the last Refresh or Apply left it.
    const CubeEditMerge& Merge() const { return m_merge; }

private:
    void ShowControls(const CubeEditMerge::Controls& controls);
    // The face strip beside the preview: a button per face that picks its tile as a right click
    // on the preview's face does, and All Sides, which picks one tile for the four sides.
    void AddFaceStrip();
    // The strip shows the preview's working block.
    void ShowFaces();
    CubeEditMerge::Controls ReadControls() const;

    struct Controls;
    std::unique_ptr<Controls> m_c;
    CT7WinDoc& m_doc;
    CCubePreviewWnd* m_preview = nullptr; // child of the preview area
    CubeEditMerge m_merge;
    uint64_t m_refreshes = 0; // how many times Refresh ran
    ToolWindowPlacement m_placement;
};

} // namespace t7
