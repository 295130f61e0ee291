// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace t7 {

// The information texts offered the first time a feature is used, each stored as "KEY:body":
// the key names the text in the settings store, the body is what the window shows.
class InfoTexts {
public:
    enum Id : int {
        Welcome = 61449,
        SaveAs = 61450,
        MiniMap = 61451,
        Selector = 61452,
        CubeEdit = 61453,
        ObjectEdit = 61454,
    };

    struct Parts {
        std::string key;
        std::string body;
    };

    // The bodies are marked for translation under this context; the window shows them translated.
    static constexpr const char* TranslationContext = "t7::InfoTexts";

    // The whole "KEY:body" text of id, or null when no text has that id.
    static const char* Text(int id);

    // Splits text at its first colon; nullopt when there is none. The body keeps any further
    // colons.
    static std::optional<Parts> Split(std::string_view text);

    // Whether a text is shown, given the value stored under its key (empty when absent): any
    // non-empty value suppresses it.
    static bool ShouldShow(std::string_view storedValue) { return storedValue.empty(); }

    // The value stored under a key when the user asks not to see the text again.
    static constexpr const char* SuppressValue = "Y";
};

} // namespace t7
