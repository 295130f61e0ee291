// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/CommandIds.h"

#include <QString>

namespace t7 {

class CommandTable;

// The fixed description of every command: menu text, keys, status prompt, tooltip and picture.
class CommandCatalog {
public:
    struct Entry {
        CommandId id;
        const char* name; // the action's objectName
        // The texts, marked for translation: Translated gives them in the user's language.
        const char* text;      // menu text with its mnemonic, no shortcut
        const char* shortcuts; // "; "-separated portable key texts, the first one shown; or ""
        const char* prompt;    // status-bar prompt
        const char* toolTip;
        const char* themeIcon; // desktop icon theme name, or nullptr
        const char* icon;      // our own picture in the resources, or nullptr
    };

    // The texts of the entries are marked for translation under this context.
    static constexpr const char* TranslationContext = "t7::CommandCatalog";

    static const Entry& Of(CommandId id);
    // An entry's text, prompt or tooltip in the user's language.
    static QString Translated(const char* text);

    // Registers the frame's resources (icons, help pages, the application icon); safe to repeat.
    static void LoadResources();

    // Gives every action of table its text, shortcuts, prompt, tooltip (with its first key),
    // "What's This?" text and icon (the theme's picture where one is named and present, ours
    // otherwise).
    static void ApplyTo(CommandTable& table);
};

} // namespace t7
