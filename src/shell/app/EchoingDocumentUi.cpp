// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/EchoingDocumentUi.h"

#include <utility>

namespace t7 {

// Wraps another DocumentUi so that its warnings also reach a text stream. Questions, dialogs,
// progress and wait calls go straight to the inner object, and its answers come back unchanged.
// ShowMessage alone adds a step: it writes a warning to the stream, notes in m_echoed that it did
// so, and then forwards the message. A caller can ask Echoed() afterwards to avoid reporting the
// same failure twice.
EchoingDocumentUi::EchoingDocumentUi(DocumentUi& inner, std::ostream& out, std::string prefix)
    : m_inner(inner), m_out(out), m_prefix(std::move(prefix)) {}

std::optional<std::string> EchoingDocumentUi::AskOpenPath(const std::string& filter,
                                                          const std::string& defaultSuffix,
                                                          const std::string& initialPath) {
    return m_inner.AskOpenPath(filter, defaultSuffix, initialPath);
}

std::optional<std::string> EchoingDocumentUi::AskSavePath(const std::string& filter,
                                                          const std::string& initialPath) {
    return m_inner.AskSavePath(filter, initialPath);
}

void EchoingDocumentUi::Beep() {
    m_inner.Beep();
}

void EchoingDocumentUi::ShowMessage(const std::string& text, Icon icon) {
    if (icon == Icon::Warning) {
        // A box's lines become one line of text.
        std::string line = text;
        // Works on a copy, as the inner object still needs the line breaks. Each break becomes one
        // space, so "A\n\nB" is written as "A  B".
        for (char& c : line)
            if (c == '\n')
                c = ' ';
        // std::endl flushes, so the line is out even if the call below blocks until the user
        // answers.
        m_out << m_prefix << line << std::endl;
        // Never set back to false: it covers the object's whole life, not just the last message.
        m_echoed = true;
    }
    m_inner.ShowMessage(text, icon);
}

bool EchoingDocumentUi::AskYesNo(const std::string& text) {
    return m_inner.AskYesNo(text);
}

DocumentUi::Answer EchoingDocumentUi::AskYesNoCancel(const std::string& text) {
    return m_inner.AskYesNoCancel(text);
}

DocumentUi::ChangedFileAnswer EchoingDocumentUi::AskOverwriteChanged(const std::string& text) {
    return m_inner.AskOverwriteChanged(text);
}

bool EchoingDocumentUi::AskReload(const std::string& text) {
    return m_inner.AskReload(text);
}

void EchoingDocumentUi::ShowInformation(int textId) {
    m_inner.ShowInformation(textId);
}

bool EchoingDocumentUi::RunNewMapDialog(const CZantStyle& style, NewMapValues& values) {
    return m_inner.RunNewMapDialog(style, values);
}

std::unique_ptr<ProgressSink> EchoingDocumentUi::OpenProgress() {
    return m_inner.OpenProgress();
}

void EchoingDocumentUi::BeginWait() {
    m_inner.BeginWait();
}

void EchoingDocumentUi::EndWait() {
    m_inner.EndWait();
}

} // namespace t7
