// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/ToolWindows.h"

#include "shell/base/CommandTable.h"
#include "shell/base/ToolWindowPlacement.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CFindTilesDlg.h"
#include "shell/view/CMapProblemsWnd.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/CTilesWnd.h"

#include <QEvent>

#include <array>
#include <utility>

namespace t7 {

namespace {

// The View menu's commands of the first four windows.
constexpr std::array<CommandId, 4> ToggleCommands{CommandId::ViewMiniMap, CommandId::ViewCubeEditor,
                                                  CommandId::ViewSelector, CommandId::ViewTiles};
// Indexed by Tool, as ToggleCommands is: the constructor looks up entry t and then makes Tool(t).
// A name in the wrong position would bring back the wrong window.
constexpr std::array<const char*, 6> PlacementNames{
    CMiniMapWnd::PlacementName, CCubeEditDlg::PlacementName,    CSelectorDlg::PlacementName,
    CTilesWnd::PlacementName,   CMapProblemsWnd::PlacementName, CFindTilesDlg::PlacementName};

} // namespace

// Ties the menu commands to windows that are made only when first needed, then makes those that
// were left open. The handlers capture this, so the destructor has to take them back.
ToolWindows::ToolWindows(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget& owner)
    : m_doc(doc), m_view(view), m_commands(commands), m_owner(owner) {
    for (size_t t = 0; t < ToggleCommands.size(); ++t) {
        const auto tool = Tool(t);
        const CommandId id = ToggleCommands[t];
        m_commands.SetHandler(id, [this, id, tool] { Toggle(id, tool); });
        m_commands.SetUpdateRule(id, [this, tool] {
            CommandState s;
            // Asks Made, not Make: updating the menu must not create a window. One that does not
            // exist yet counts as unchecked.
            const QWidget* window = Made(tool);
            s.checked = window && window->isVisible();
            return s;
        });
    }
    // Check Map opens the Map Problems window, Find and Replace Tiles its own, or brings it to the
    // front.
    for (const auto& [id, tool] : {std::pair{CommandId::ToolsCheckMap, ProblemsTool},
                                   std::pair{CommandId::EditFindReplaceTiles, FindTilesTool}})
        m_commands.SetHandler(id, [this, tool = tool] {
            // Make returns the existing window if there is one, so repeating the command never
            // builds a second. Unlike Toggle, this command never hides the window.
            QWidget* window = Make(tool);
            window->show();
            window->raise();
            window->activateWindow();
        });
    // A window that was left open comes back with the main window, as it was.
    for (int t = 0; t < ToolCount; ++t)
        if (ToolWindowPlacement::ShownAtStart(QString::fromLatin1(PlacementNames[size_t(t)])))
            Make(Tool(t));
    // Make installs the event filter only after a window is constructed, so a window that shows
    // itself in its constructor goes unnoticed by eventFilter. This call sets the marks for such
    // windows.
    m_commands.UpdateAll();
}

ToolWindows::~ToolWindows() {
    // The table may outlive the windows: take back everything that points into them.
    for (CommandId id : ToggleCommands) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
    m_commands.SetHandler(CommandId::ToolsCheckMap, nullptr);
    m_commands.SetHandler(CommandId::EditFindReplaceTiles, nullptr);
    for (QWidget* window : MadeWindows())
        window->removeEventFilter(this);
    // Deleting a child widget takes it off its parent's list. A window parented to the owner is
    // therefore deleted just once, provided this destructor runs before the owner deletes its
    // children.
    m_miniMap.reset();
    m_cubeEdit.reset();
    m_selector.reset();
    m_tiles.reset();
    m_problems.reset();
    m_findTiles.reset();
}

// Looks a window up without creating it; null means it has not been made yet. The switch has no
// default, so a compiler can warn when a new Tool value has no case.
QWidget* ToolWindows::Made(Tool tool) const {
    switch (tool) {
    case MiniMapTool:
        return m_miniMap.get();
    case CubeEditTool:
        return m_cubeEdit.get();
    case SelectorTool:
        return m_selector.get();
    case TilesTool:
        return m_tiles.get();
    case ProblemsTool:
        return m_problems.get();
    case FindTilesTool:
    case ToolCount:
        break;
    }
    return m_findTiles.get();
}

// Returns the tool's window, creating it on the first request; later calls get the same one, even
// while it is hidden. A new tool needs a case both here and in Made, which fetches the result
// below.
QWidget* ToolWindows::Make(Tool tool) {
    if (QWidget* made = Made(tool))
        return made;
    switch (tool) {
    case MiniMapTool:
        m_miniMap = std::make_unique<CMiniMapWnd>(m_doc, m_view, &m_owner);
        break;
    case CubeEditTool:
        m_cubeEdit = std::make_unique<CCubeEditDlg>(m_doc, &m_owner);
        break;
    case SelectorTool:
        m_selector = std::make_unique<CSelectorDlg>(m_doc.selection, &m_owner);
        // Connects the dialog straight to the view, so a jump does not pass through this class. Qt
        // drops the connection when either side is destroyed.
        connect(m_selector.get(), &CSelectorDlg::JumpRequested, &m_view, &CT7WinView::JumpTo);
        break;
    case TilesTool:
        m_tiles = std::make_unique<CTilesWnd>(m_doc, &m_owner);
        break;
    case ProblemsTool:
        m_problems = std::make_unique<CMapProblemsWnd>(m_doc, m_view, m_commands, &m_owner);
        break;
    case FindTilesTool:
    case ToolCount:
        m_findTiles = std::make_unique<CFindTilesDlg>(m_doc, &m_owner);
        connect(m_findTiles.get(), &CFindTilesDlg::JumpRequested, &m_view, &CT7WinView::JumpTo);
        break;
    }
    QWidget* window = Made(tool);
    // Reached once per window, as an existing one returns at the top. From here on eventFilter
    // sees its Show and Hide events.
    window->installEventFilter(this);
    return window;
}

// Never returns null, but the first call builds the window. The other typed accessors below work
// the same way; use Made to look without creating.
CMiniMapWnd* ToolWindows::MiniMap() {
    Make(MiniMapTool);
    return m_miniMap.get();
}

CCubeEditDlg* ToolWindows::CubeEdit() {
    Make(CubeEditTool);
    return m_cubeEdit.get();
}

CSelectorDlg* ToolWindows::Selector() {
    Make(SelectorTool);
    return m_selector.get();
}

CTilesWnd* ToolWindows::Tiles() {
    Make(TilesTool);
    return m_tiles.get();
}

CMapProblemsWnd* ToolWindows::Problems() {
    Make(ProblemsTool);
    return m_problems.get();
}

CFindTilesDlg* ToolWindows::FindTiles() {
    Make(FindTilesTool);
    return m_findTiles.get();
}

// Creates whichever of these windows do not exist yet; MadeWindows creates none.
std::vector<QWidget*> ToolWindows::Windows() {
    return {MiniMap(), CubeEdit(), Selector(), Tiles(), Problems()};
}

std::vector<QWidget*> ToolWindows::MadeWindows() const {
    std::vector<QWidget*> made;
    for (int t = 0; t < FindTilesTool; ++t)
        if (QWidget* window = Made(Tool(t)))
            made.push_back(window);
    return made;
}

void ToolWindows::Toggle(CommandId id, Tool tool) {
    m_offer.Offer(id, m_doc.Ui());
    QWidget* window = Make(tool);
    // No menu update is needed here: the change of visibility sends a Show or Hide event, and
    // eventFilter refreshes the marks. Qt counts a covered or minimized window as visible, so the
    // command hides it and does not bring it forward.
    window->setVisible(!window->isVisible());
}

// Keeps the menu marks right however a window's visibility changes. Qt has already switched
// isVisible() when these events arrive, so the update rules read the new state.
bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
    // A tool window closed by its own close box or Esc, or restored visible, moves its mark.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_commands.UpdateAll();
    // The base class returns false, so the event still reaches the window; returning true would
    // swallow it.
    return QObject::eventFilter(watched, event);
}

} // namespace t7
