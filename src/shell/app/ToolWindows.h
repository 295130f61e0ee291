// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/base/InformationOffer.h"

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace t7 {

class CCubeEditDlg;
class CFindTilesDlg;
class CMapProblemsWnd;
class CMiniMapWnd;
class CSelectorDlg;
class CTilesWnd;
class CT7WinDoc;
class CT7WinView;
class CommandTable;

// The map view's tool windows, Mini Map, Cube Edit, Selector, Tiles and Map Problems, and the
// Find and Replace Tiles window, each a window of owner (the main window) that follows the
// document and the selection itself, with the View menu commands that show and hide the first
// four, Tools > Check Map, which opens Map Problems, and Edit > Find and Replace Tiles. Each is
// made when it is first wanted: at start-up when its saved placement shows it, otherwise when its
// command shows it or it is asked for. They are made after the view, so that after an edit or
// a new selection the view's frame is asked for before they refresh.
class ToolWindows : public QObject {
    Q_OBJECT
public:
    // Makes the windows whose saved placement shows them, and registers the commands of all of
    // them in commands. doc, view, commands and owner must outlive the object.
    ToolWindows(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget& owner);
    // Takes the commands back, then deletes the windows in the order above (each made saves its
    // placement).
    ~ToolWindows() override;

    // Each window, made if it was not yet.
    CMiniMapWnd* MiniMap();
    CCubeEditDlg* CubeEdit();
    CSelectorDlg* Selector();
    CTilesWnd* Tiles();
    CMapProblemsWnd* Problems();
    CFindTilesDlg* FindTiles();
    // The tool windows but Find and Replace Tiles, in the order F6 visits them, made if they were
    // not yet.
    std::vector<QWidget*> Windows();
    // Those made so far, in that order: the others have never been shown.
    std::vector<QWidget*> MadeWindows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first four in the order of their View menu commands.
    enum Tool {
        MiniMapTool,
        CubeEditTool,
        SelectorTool,
        TilesTool,
        ProblemsTool,
        FindTilesTool,
        ToolCount
    };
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
    std::unique_ptr<CTilesWnd> m_tiles;
    std::unique_ptr<CMapProblemsWnd> m_problems;
    std::unique_ptr<CFindTilesDlg> m_findTiles;
    InformationOffer m_offer;
};

} // namespace t7
