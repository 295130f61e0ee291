#pragma once

#include "core/document/DocumentUi.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace t7 {

// The document's dialogs as Qt windows: file dialogs, message boxes, the beep, the wait cursor,
// the progress window, the New Map dialog and the information texts.
class QtDocumentUi : public DocumentUi {
public:
    // owner: returns the window the dialogs belong to (may return null).
    explicit QtDocumentUi(std::function<QWidget*()> owner);
    ~QtDocumentUi() override;

    // Qt name filters from "description|pattern|...||" pairs: the description keeps its text
    // before any parenthesis and gets the patterns (";" lists become spaces, "*.*" becomes "*").
    static QStringList DialogFilters(const std::string& pairs);

    std::optional<std::string> AskOpenPath(const std::string& filter,
                                           const std::string& defaultSuffix,
                                           const std::string& initialPath) override;
    std::optional<std::string> AskSavePath(const std::string& filter,
                                           const std::string& initialPath) override;
    void Beep() override;
    void ShowMessage(const std::string& text, Icon icon) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    void ShowInformation(int textId) override;
    void RunNewMapDialog(const CZantStyle& style, NewMapValues& values) override;
    std::unique_ptr<ProgressSink> OpenProgress() override;
    void BeginWait() override;
    void EndWait() override;

protected:
    QWidget* Owner() const;

private:
    class ModalScope;

    std::function<QWidget*()> m_owner;
    int m_waitDepth = 0;
    bool m_cursorShown = false;
};

} // namespace t7
