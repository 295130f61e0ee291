// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/UiText.h"

#include <utility>

namespace t7 {

// The null m_context is what makes the text verbatim, since IsVerbatim tests nothing else.
UiText UiText::Verbatim(std::string text) {
    UiText verbatim;
    verbatim.m_verbatim = std::move(text);
    return verbatim;
}

UiText& UiText::Arg(UiText value) {
    m_args.push_back(std::move(value));
    return *this;
}

std::string_view UiText::Source() const {
    return IsVerbatim() ? std::string_view(m_verbatim) : std::string_view(m_source);
}

// Recursive: each value is rendered with the same translator before Fill puts it into the
// translated pattern. An empty translator, as English passes, leaves the source text.
std::string UiText::Render(const Translator& translate) const {
    if (IsVerbatim())
        return m_verbatim;
    std::vector<std::string> values;
    values.reserve(m_args.size());
    for (const UiText& arg : m_args)
        values.push_back(arg.Render(translate));
    return Fill(translate ? translate(m_context, m_source) : std::string(m_source), values);
}

std::string UiText::English() const {
    return Render(nullptr);
}

std::string UiText::Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // "%12" is place 1 followed by a plain 2. With two values, "%3" gives n = 2, which is out
        // of range, so the % is copied and the 3 follows on the next turn.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = size_t(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace t7
