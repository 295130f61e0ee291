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
// commands that show and hide the first three and Tools > Check Map, which opens the last. They are
// made after the view, so that after an edit or a new selection the view's frame is asked for
// before they refresh.
class ToolWindows : public QObject {
    Q_OBJECT
public:
    // Makes the windows, hidden unless their saved placement says otherwise, and registers
    // their commands in commands. doc, view, commands and owner must outlive the object.
    ToolWindows(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget& owner);
    // Takes the commands back, then deletes the Mini Map, Cube Edit, Selector and Map Problems
    // windows in that order (each saves its placement).
    ~ToolWindows() override;

    CMiniMapWnd* MiniMap() const { return m_miniMap.get(); }
    CCubeEditDlg* CubeEdit() const { return m_cubeEdit.get(); }
    CSelectorDlg* Selector() const { return m_selector.get(); }
    CMapProblemsWnd* Problems() const { return m_problems.get(); }
    // The four, in the order F6 visits them.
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
    std::unique_ptr<CMapProblemsWnd> m_problems;
    InformationOffer m_offer;
};

} // namespace t7
