// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/dialogs/WindowUi.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

namespace t7 {

// The dialogs of the document and the windows as Qt windows: file dialogs, message boxes, the
// beep, the wait cursor, the progress window, the New Map, texture, Car and Object dialogs, the
// information texts, the object menu, the print dialogs with their printer, the questions about
// files changed by another program and the recovery question.
class QtDocumentUi : public WindowUi {
    Q_DECLARE_TR_FUNCTIONS(t7::QtDocumentUi)

public:
    // owner: returns the window the dialogs belong to (may return null).
    explicit QtDocumentUi(std::function<QWidget*()> owner);
    ~QtDocumentUi() override;

    // Qt name filters from "description|pattern|...||" pairs: the description keeps its text
    // before any parenthesis, translated under the context "t7::FileFilters", and gets the
    // patterns (";" lists become spaces, "*.*" becomes "*").
    static QStringList DialogFilters(const std::string& pairs);

    std::optional<std::string> AskOpenPath(const std::string& filter,
                                           const std::string& defaultSuffix,
                                           const std::string& initialPath) override;
    std::optional<std::string> AskSavePath(const std::string& filter,
                                           const std::string& initialPath) override;
    // The text in the user's language.
    std::string Shown(const UiText& text) const override;
    void Beep() override;
    void ShowMessage(const std::string& text, Icon icon) override;
    void ShowDetailedMessage(const std::string& text, const std::string& details,
                             Icon icon) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    ChangedFileAnswer AskOverwriteChanged(const std::string& text) override;
    bool AskReload(const std::string& text) override;
    void ShowInformation(int textId) override;
    bool RunNewMapDialog(const CZantStyle& style, NewMapValues& values) override;
    // The progress window shows only once the operation has lasted ProgressDelayMs (see
    // SetProgressDelay): a save of a few milliseconds shows none.
    std::unique_ptr<ProgressSink> OpenProgress() override;
    static constexpr int64_t ProgressDelayMs = 300;
    // Replaces ProgressDelayMs for the progress windows opened from now on; 0 shows them at once.
    void SetProgressDelay(int64_t ms) { m_progressDelayMs = ms; }
    void BeginWait() override;
    void EndWait() override;

    std::optional<int> PickTexture(const TileImages& images, int count, int current, TileSet set,
                                   QWidget* parent) override;
    bool RunObjectDialog(ObjectDlgBase& dialog) override;
    bool RunAutoSlopeDialog(CAutoSlopeDlg& dialog) override;
    bool RunExportDialog(CExportDlg& dialog) override;
    void PopUpMenu(QMenu& menu, QPoint globalPos) override;
    void Print(bool preview, const std::string& jobName,
               const std::function<void(QPrinter& printer)>& paint) override;
    void PrintSetup() override;
    RecoverAnswer AskRecover(const std::string& text) override;

protected:
    QWidget* Owner() const;

private:
    class ModalScope;

    QPrinter& Printer();

    std::function<QWidget*()> m_owner;
    std::unique_ptr<QPrinter> m_printer; // made on first use
    int m_waitDepth = 0;
    bool m_cursorShown = false;
    int64_t m_progressDelayMs = ProgressDelayMs;
};

} // namespace t7
