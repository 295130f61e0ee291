// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/MapProblems.h"
#include "shell/base/ToolWindowPlacement.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace t7 {

class CT7WinDoc;
class CT7WinView;
class CommandTable;
class MapProblemsModel;
struct ViewUpdate;

// The Map Problems tool window: one row per problem of the document's map against its style, a
// count line, and a Fix button. While shown it is brought up to date after every change of the
// map or the style, checking again only what the change touched; Enter or a double click on a
// row takes the view there.
class CMapProblemsWnd : public QDialog {
    Q_OBJECT
public:
    // The name its placement is saved under.
    static constexpr const char* PlacementName = "Map Problems";

    // A hidden tool window owned by owner (the main window), at the place saved under
    // "Map Problems" (shown if it was visible then); saves its placement there when it goes.
    // doc, view and commands must outlive it.
    CMapProblemsWnd(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget* owner);
    ~CMapProblemsWnd() override;

    // Brings the rows up to date now, when a change is waiting.
    void Refresh();
    // Makes row's problem the view's business: a cube becomes the selection and the view moves
    // to it; for an object the view switches to Object Edit Mode and moves to it.
    void JumpTo(int row);
    // Makes row's fix, one undo step "Fix Problem"; false when it has none.
    bool Fix(int row);

    const MapProblems& Problems() const { return m_problems; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A change of the map or the style: checked at once when shown, else when next shown.
    void Follow(const ViewUpdate& change);
    void CurrentChanged();

    CT7WinDoc& m_doc;
    CT7WinView& m_view;
    CommandTable& m_commands;
    MapProblems m_problems;
    MapProblemsModel* m_model = nullptr;
    QTreeView* m_list = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_fix = nullptr;
    // Brings the rows up to date once the change's own work (the view's frame among it) is done.
    QTimer m_refresh;
    ToolWindowPlacement m_placement;
};

} // namespace t7
