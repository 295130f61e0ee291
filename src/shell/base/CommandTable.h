// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/CommandIds.h"

#include <QAction>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace t7 {

// What an update rule says about a command right now.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked; // set for commands that show a check mark
    std::optional<QString> text; // set for commands whose menu text changes
};

// One QAction per command, created once with its text, shortcuts, prompt, tooltip and icon; each
// command has a handler and an optional update rule. A command with no handler is greyed.
class CommandTable : public QObject {
    Q_OBJECT
public:
    explicit CommandTable(QObject* parent = nullptr);

    QAction* Action(CommandId id) const { return m_actions[size_t(id)]; }

    void SetHandler(CommandId id, std::function<void()> handler);
    void SetUpdateRule(CommandId id, std::function<CommandState()> rule);

    // Runs the handler if the command is enabled after its update rule; returns whether it ran.
    bool Trigger(CommandId id);

    // Evaluates every update rule (called whenever state changes and before a menu shows).
    void UpdateAll();

    // The status-bar prompt of a command, and its tooltip's name (the tooltip shown adds the
    // command's key).
    QString Prompt(CommandId id) const;
    QString ToolTip(CommandId id) const;

private:
    void Update(CommandId id);

    struct Entry {
        std::function<void()> handler;
        std::function<CommandState()> rule;
    };
    std::array<QAction*, size_t(CommandId::Count)> m_actions{};
    std::array<Entry, size_t(CommandId::Count)> m_entries{};
};

} // namespace t7
