// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/DocumentUi.h"

#include <ostream>
#include <string>

namespace t7 {

// Passes every call on to another DocumentUi and copies each warning message it shows, as one
// line, to a text stream.
class EchoingDocumentUi final : public DocumentUi {
public:
    // inner and out must outlive the object; prefix starts every copied line.
    EchoingDocumentUi(DocumentUi& inner, std::ostream& out, std::string prefix);

    // Whether a warning has been copied.
    bool Echoed() const { return m_echoed; }

    std::optional<std::string> AskOpenPath(const std::string& filter,
                                           const std::string& defaultSuffix,
                                           const std::string& initialPath) override;
    std::optional<std::string> AskSavePath(const std::string& filter,
                                           const std::string& initialPath) override;
    std::string Shown(const UiText& text) const override { return m_inner.Shown(text); }
    void Beep() override;
    void ShowMessage(const std::string& text, Icon icon) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    ChangedFileAnswer AskOverwriteChanged(const std::string& text) override;
    bool AskReload(const std::string& text) override;
    void ShowInformation(int textId) override;
    bool RunNewMapDialog(const CZantStyle& style, NewMapValues& values) override;
    std::unique_ptr<ProgressSink> OpenProgress() override;
    void BeginWait() override;
    void EndWait() override;

private:
    DocumentUi& m_inner;
    std::ostream& m_out;
    std::string m_prefix;
    bool m_echoed = false;
};

} // namespace t7
