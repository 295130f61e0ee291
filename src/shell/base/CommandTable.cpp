// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/CommandTable.h"

#include "shell/base/CommandCatalog.h"

namespace t7 {

// Makes one QAction per command id and keeps its state in step with the handler and rule set for
// it. A triggered action goes through Trigger, which updates the command, runs its handler and
// then updates the whole table, since a handler may change what other rules look at. SetHandler
// and SetUpdateRule update their command at once.
CommandTable::CommandTable(QObject* parent) : QObject(parent) {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        auto* action = new QAction(this);
        const auto id = CommandId(i);
        connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
        m_actions[i] = action;
    }
    CommandCatalog::ApplyTo(*this);
}

void CommandTable::SetHandler(CommandId id, std::function<void()> handler) {
    m_entries[size_t(id)].handler = std::move(handler);
    Update(id);
}

void CommandTable::SetUpdateRule(CommandId id, std::function<CommandState()> rule) {
    m_entries[size_t(id)].rule = std::move(rule);
    Update(id);
}

bool CommandTable::Trigger(CommandId id) {
    // The action may be stale since the last update, so the rule is asked again before its enabled
    // state is trusted.
    Update(id);
    const Entry& entry = m_entries[size_t(id)];
    if (!entry.handler || !Action(id)->isEnabled())
        return false;
    const auto handler = entry.handler; // the handler may replace its own entry
    handler();
    UpdateAll();
    return true;
}

void CommandTable::UpdateAll() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        Update(CommandId(i));
}

void CommandTable::Update(CommandId id) {
    const Entry& entry = m_entries[size_t(id)];
    QAction* action = Action(id);
    CommandState state;
    if (entry.rule)
        state = entry.rule();
    // A state starts out enabled, so a handler without a rule is enough; a rule without a handler
    // is not.
    action->setEnabled(entry.handler && state.enabled);
    if (state.checked) {
        // Setting the check mark emits toggled, not triggered, so it does not run the handler.
        action->setCheckable(true);
        action->setChecked(*state.checked);
    }
    if (state.text && action->text() != *state.text)
        action->setText(*state.text);
}

QString CommandTable::Prompt(CommandId id) const {
    return Action(id)->statusTip();
}

QString CommandTable::ToolTip(CommandId id) const {
    return CommandCatalog::Translated(CommandCatalog::Of(id).toolTip);
}

} // namespace t7
