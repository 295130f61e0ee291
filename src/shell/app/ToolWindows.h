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
class CMiniMapWnd;
class CSelectorDlg;
class CTilesWnd;
class CT7WinDoc;
class CT7WinView;
class CommandTable;

// The map view's tool windows, Mini Map, Cube Edit, Selector and Tiles, each a window of owner
// (the main window) that follows the document and the selection itself, with the View menu
// commands that show and hide them, and the Find and Replace Tiles window that Edit opens. They
// are made after the view, so that after an edit or a new selection the view's frame is asked
// for before they refresh.
class ToolWindows : public QObject {
    Q_OBJECT
public:
    // Makes the windows, hidden unless their saved placement says otherwise, and registers
    // their commands in commands. doc, view, commands and owner must outlive the object.
    ToolWindows(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget& owner);
    // Takes the commands back, then deletes the Mini Map, Cube Edit, Selector, Tiles and Find
    // and Replace Tiles windows in that order (each saves its placement).
    ~ToolWindows() override;

    CMiniMapWnd* MiniMap() const { return m_miniMap.get(); }
    CCubeEditDlg* CubeEdit() const { return m_cubeEdit.get(); }
    CSelectorDlg* Selector() const { return m_selector.get(); }
    CTilesWnd* Tiles() const { return m_tiles.get(); }
    CFindTilesDlg* FindTiles() const { return m_findTiles.get(); }
    // The four tool windows, in the order F6 visits them.
    std::vector<QWidget*> Windows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggle(CommandId id, QWidget* window);

    CT7WinDoc& m_doc;
    CommandTable& m_commands;
    std::unique_ptr<CMiniMapWnd> m_miniMap;
    std::unique_ptr<CCubeEditDlg> m_cubeEdit;
    std::unique_ptr<CSelectorDlg> m_selector;
    std::unique_ptr<CTilesWnd> m_tiles;
    std::unique_ptr<CFindTilesDlg> m_findTiles;
    InformationOffer m_offer;
};

} // namespace t7
