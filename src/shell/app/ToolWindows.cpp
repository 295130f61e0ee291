// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/ToolWindows.h"

#include "shell/base/CommandTable.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMapProblemsWnd.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CT7WinView.h"

#include <QEvent>

#include <array>
#include <utility>

namespace t7 {

namespace {

constexpr std::array<CommandId, 3> ToggleCommands{CommandId::ViewMiniMap, CommandId::ViewCubeEditor,
                                                  CommandId::ViewSelector};

} // namespace

ToolWindows::ToolWindows(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands, QWidget& owner)
    : m_doc(doc), m_commands(commands), m_miniMap(std::make_unique<CMiniMapWnd>(doc, view, &owner)),
      m_cubeEdit(std::make_unique<CCubeEditDlg>(doc, &owner)),
      m_selector(std::make_unique<CSelectorDlg>(doc.selection, &owner)),
      m_problems(std::make_unique<CMapProblemsWnd>(doc, view, commands, &owner)) {
    connect(m_selector.get(), &CSelectorDlg::JumpRequested, &view, &CT7WinView::JumpTo);
    const std::vector<QWidget*> windows = Windows();
    for (size_t i = 0; i < ToggleCommands.size(); ++i) {
        QWidget* window = windows[i];
        const CommandId id = ToggleCommands[i];
        window->installEventFilter(this);
        m_commands.SetHandler(id, [this, id, window] { Toggle(id, window); });
        m_commands.SetUpdateRule(id, [window] {
            CommandState s;
            s.checked = window->isVisible();
            return s;
        });
    }
    // Check Map opens the Map Problems window, or brings it to the front.
    m_commands.SetHandler(CommandId::ToolsCheckMap, [this] {
        m_problems->show();
        m_problems->raise();
        m_problems->activateWindow();
    });
    m_commands.UpdateAll();
}

ToolWindows::~ToolWindows() {
    // The table may outlive the windows: take back everything that points into them.
    for (CommandId id : ToggleCommands) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
    m_commands.SetHandler(CommandId::ToolsCheckMap, nullptr);
    for (QWidget* window : Windows())
        window->removeEventFilter(this);
    m_miniMap.reset();
    m_cubeEdit.reset();
    m_selector.reset();
    m_problems.reset();
}

std::vector<QWidget*> ToolWindows::Windows() const {
    return {m_miniMap.get(), m_cubeEdit.get(), m_selector.get(), m_problems.get()};
}

void ToolWindows::Toggle(CommandId id, QWidget* window) {
    m_offer.Offer(id, m_doc.Ui());
    window->setVisible(!window->isVisible());
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
    // A tool window closed by its own close box or Esc, or restored visible, moves its mark.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_commands.UpdateAll();
    return QObject::eventFilter(watched, event);
}

} // namespace t7
