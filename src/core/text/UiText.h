// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Marks a text the user sees for the translation tools, which read it as Qt's QT_TRANSLATE_NOOP:
// the text under context (a string literal, by custom the name of the class that builds it). In
// core it is the English text itself; the shell translates it where it shows it.
#define T7_TRANSLATE_NOOP(context, text) text
// A UiText of the text under context, marked for the translation tools in the same way.
#define T7_TR(context, text) ::t7::UiText(context, text)

namespace t7 {

// A text the user sees that core builds: an English source text marked with T7_TR,
// its context, and the values of its places %1 to %9, each itself a text. The shell shows it
// translated; English() is the text untranslated, for the command line and the tests.
class UiText {
public:
    // Gives the translation of source under context, or source itself when there is none.
    using Translator = std::function<std::string(const char* context, const char* source)>;

    UiText() = default;
    // context and source must live as long as the text: string literals marked for translation.
    UiText(const char* context, const char* source) : m_context(context), m_source(source) {}
    // A text shown as it stands, never translated: a file name, a number, a system's message.
    static UiText Verbatim(std::string text);

    // Fills the next place not yet filled (%1 first) with value; returns the text.
    UiText& Arg(UiText value);
    UiText& Arg(std::string value) { return Arg(Verbatim(std::move(value))); }
    UiText& Arg(const char* value) { return Arg(Verbatim(value)); }
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
    UiText& Arg(Number value) {
        return Arg(std::to_string(value));
    }

    const char* Context() const { return m_context; }
    // The English source, or the verbatim text.
    std::string_view Source() const;
    bool IsVerbatim() const { return m_context == nullptr; }
    bool IsEmpty() const { return Source().empty(); }

    // The text with translate applied to it and to every value put in; each %N is replaced in one
    // pass, so a value that itself holds "%2" stays as it is.
    std::string Render(const Translator& translate) const;
    std::string English() const;

    // pattern with each %N (N from 1 to 9) replaced by values[N - 1]; a place without a value,
    // and a % not followed by 1 to 9, stay as they are.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

    friend bool operator==(const UiText& a, const UiText& b) { return a.English() == b.English(); }

private:
    const char* m_context = nullptr; // null for a verbatim text
    const char* m_source = "";
    std::string m_verbatim;
    std::vector<UiText> m_args;
};

} // namespace t7
