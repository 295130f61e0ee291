// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace t7 {

class CT7WinDoc;
class CT7WinView;
class CommandTable;
class HelpWindow;
class ToolWindows;

// The editor's main window: menus, the two dockable toolbars, the status bar and the map view,
// with the toolbar layout remembered between runs.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int MaxRecentFiles = 4;

    // Builds the bars and menus from commands, creates the view as the central widget and the
    // view's tool windows, restores the saved toolbar layout, centres itself on the screen and
    // starts the splash screen. doc and commands must outlive the frame.
    CMainFrame(CT7WinDoc& doc, CommandTable& commands, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CT7WinView* View() const { return m_view; }
    // The Mini Map, Cube Edit and Selector windows.
    ToolWindows& Tools() const { return *m_tools; }
    QToolBar* MainToolBar() const { return m_mainToolBar; }
    QToolBar* MiscToolBar() const { return m_miscToolBar; }
    // The help window, or null until Help Topics first opens it.
    HelpWindow* Help() const;
    // The lock-key panes of the status bar: "CAP", "NUM", "SCRL".
    QLabel* LockIndicator(int index) const { return m_lockIndicators[size_t(index)]; }
    // The status bar's pane that names what lies under the pointer in the view.
    QLabel* PointerPane() const { return m_pointerPane; }

    // Writes the toolbar layout to section "Toolbars"; RestoreDockState applies it and ignores
    // data that is missing or malformed (returns whether a layout was applied).
    void SaveDockState();
    bool RestoreDockState();
    // Writes size, place and maximised state to section "MainWindow", entry "Geometry";
    // RestoreWindowGeometry applies them, refusing data that is malformed or lies wholly off
    // every screen (returns whether they were applied). Closing the window saves them.
    void SaveWindowGeometry();
    bool RestoreWindowGeometry();

    // "T7Win" for a map without a path, else "name - T7Win", with the modified mark.
    void UpdateTitle();
    // What the status bar shows while no command's tip is shown: text, or "Ready" when it is
    // empty.
    void SetStandingMessage(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBars();
    void CreateStatusBar();
    QString IdleText() const;
    void RegisterCommands();
    void UpdateRecentFiles();
    void UpdateLockIndicators();
    void ShowHelp();
    // The windows F6 hands the keyboard round, in order: this one, then the tool windows.
    std::vector<QWidget*> Panes();
    // Activates the next (previous) open pane after the active window and focuses its first
    // control, the map view in this window.
    void CyclePane(bool forward);
    void CentreOnScreen();
    // Nine tenths of the screen, at most 1024 x 768, centred.
    void PlaceByDefault();
    // Whether window is one of this frame's own (a tool window or dialog made on it).
    bool IsToolWindow(const QWidget* window) const;

    CT7WinDoc& m_doc;
    CommandTable& m_commands;
    CT7WinView* m_view = nullptr;
    std::unique_ptr<ToolWindows> m_tools;
    QToolBar* m_mainToolBar = nullptr;
    QToolBar* m_miscToolBar = nullptr;
    QPointer<HelpWindow> m_help;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::array<QAction*, MaxRecentFiles> m_recentActions{};
    std::array<QLabel*, 3> m_lockIndicators{};
    QLabel* m_pointerPane = nullptr;
    QString m_standingMessage;
};

} // namespace t7
