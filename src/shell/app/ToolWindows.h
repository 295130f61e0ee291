// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/base/InformationOffer.h"

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace t7 {

class CCubeEditDlg;
class CMapProblemsWnd;
class CMiniMapWnd;
class CSelectorDlg;
class CT7WinDoc;
class CT7WinView;
class CommandTable;

// The map view's tool windows, Mini Map, Cube Edit, Selector and Map Problems, each a window of
// owner (the main window) that follows the document and the selection itself, with the View menu
// commands that show and hide the first three and Tools > Check Map, which opens the last. Each
// is made when it is first wanted: at start-up when its saved placement shows it, otherwise when
// its command shows it or it is asked for. They are made after the view, so that after an edit or
// a new selection the view's frame is asked for before they refresh.
class ToolWindows : public QObject {
    Q_OBJECT
public:
    // Makes the windows whose saved placement shows them, and registers the commands of all four
    // in commands. doc, view, commands and owner must outlive the object.
    ToolWindows(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget& owner);
    // Takes the commands back, then deletes the Mini Map, Cube Edit, Selector and Map Problems
    // windows in that order (each made saves its placement).
    ~ToolWindows() override;

    // Each window, made if it was not yet.
    CMiniMapWnd* MiniMap();
    CCubeEditDlg* CubeEdit();
    CSelectorDlg* Selector();
    CMapProblemsWnd* Problems();
    // The four, in the order F6 visits them, made if they were not yet.
    std::vector<QWidget*> Windows();
    // Those made so far, in that order: the others have never been shown.
    std::vector<QWidget*> MadeWindows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Tool { MiniMapTool, CubeEditTool, SelectorTool, ProblemsTool, ToolCount };
    QWidget* Made(Tool tool) const;
    // Makes the window of tool when it does not exist yet.
    QWidget* Make(Tool tool);
    void Toggle(CommandId id, Tool tool);

    CT7WinDoc& m_doc;
    CT7WinView& m_view;
    CommandTable& m_commands;
    QWidget& m_owner;
    std::unique_ptr<CMiniMapWnd> m_miniMap;
    std::unique_ptr<CCubeEditDlg> m_cubeEdit;
    std::unique_ptr<CSelectorDlg> m_selector;
    std::unique_ptr<CMapProblemsWnd> m_problems;
    InformationOffer m_offer;
};

} // namespace t7
