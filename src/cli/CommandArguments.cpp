// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandArguments.h"

#include <algorithm>

namespace t7 {

namespace {

// Sorts a command's words into options and operands in one pass from left to right, after a first
// search for a help word before any "--". Parse resets all three results first, so an object can
// be used again; a failed call leaves what it had gathered up to the bad word.
bool IsHelp(const std::string& word) {
    return word == "--help" || word == "-h";
}

} // namespace

bool CommandArguments::Parse(const std::vector<std::string>& words,
                             const std::vector<OptionRule>& rules, std::string& problem) {
    m_options.clear();
    m_operands.clear();
    const auto endOfOptions = std::find(words.begin(), words.end(), "--");
    m_help = std::any_of(words.begin(), endOfOptions, IsHelp);
    if (m_help)
        return true;

    for (auto at = words.begin(); at != words.end(); ++at) {
        const std::string& word = *at;
        if (at == endOfOptions) {
            m_operands.insert(m_operands.end(), at + 1, words.end());
            break;
        }
        if (word == "-" || !word.starts_with("-")) {
            m_operands.push_back(word);
            continue;
        }
        // Only a word with two dashes is split at "=": "--size=3x4" gives the name "--size".
        // Otherwise npos makes substr take the whole word.
        const size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, equals);
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const OptionRule& r) { return r.name == name; });
        if (rule == rules.end()) {
            problem = "unknown option " + name;
            return false;
        }
        Option option{name, {}};
        if (!rule->takesValue) {
            if (equals != std::string::npos) {
                problem = name + " takes no value";
                return false;
            }
        } else if (equals != std::string::npos) {
            option.value = word.substr(equals + 1);
        } else if (at + 1 != words.end() && at + 1 != endOfOptions) {
            // The next word is taken even if it starts with "-", so "--distance -5" works; only
            // the "--" that ends the options is refused.
            option.value = *++at;
        } else {
            problem = name + " needs a value";
            return false;
        }
        m_options.push_back(std::move(option));
    }
    return true;
}

} // namespace t7
