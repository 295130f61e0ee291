// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace t7 {

// Splits the words of a t7map command by the rules every command shares: an option is
// "--name VALUE" or "--name=VALUE", or "--name" alone for a switch; "-h" or "--help" asks for
// the command's help; "--" ends the options; "-" and every word after "--" are operands, and so
// is any word not starting with "-".
class CommandArguments {
public:
    struct OptionRule {
        std::string name; // with its dashes: "--style"
        bool takesValue;
    };
    struct Option {
        std::string name;
        std::string value; // empty for a switch
    };

    // False, with problem saying why, for an unknown option, a missing value or a value given
    // to a switch. Asking for help succeeds whatever else the words hold.
    bool Parse(const std::vector<std::string>& words, const std::vector<OptionRule>& rules,
               std::string& problem);

    bool HelpAsked() const { return m_help; }
    // The options in the order given.
    const std::vector<Option>& Options() const { return m_options; }
    const std::vector<std::string>& Operands() const { return m_operands; }

private:
    bool m_help = false;
    std::vector<Option> m_options;
    std::vector<std::string> m_operands;
};

} // namespace t7
