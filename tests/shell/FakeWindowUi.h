// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/dialogs/CAutoSlopeDlg.h"
#include "shell/dialogs/CExportDlg.h"
#include "shell/dialogs/WindowUi.h"

#include <QPoint>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace t7::test {

// Stands in for every dialog, message, menu and beep of the document and its windows: keeps what
// would have been shown and answers as the test has set it up, so that no modal window blocks a
// test. Unset answers cancel: no path, No or Cancel, no texture, no OK, no menu item, Keep Mine,
// Later.
class FakeWindowUi : public WindowUi {
public:
    struct Message {
        std::string text;
        Icon icon = Icon::Warning;
        bool beep = false; // the beep came since the message before
    };
    std::vector<Message> messages;
    // The answers of open dialogs, in turn (unset: cancelled).
    std::deque<std::string> openPaths;
    std::vector<int> infos;
    int beeps = 0;
    // Called after a message or an information text has been kept.
    std::function<void()> onMessage;
    std::function<void()> onInformation;

    std::function<std::optional<int>(const TileImages& images, int count, int current)> pickTexture;
    std::vector<TileSet> pickedSets; // the tiles each texture picker was to show
    std::function<bool(ObjectDlgBase& dialog)> objectDialog;
    std::function<bool(CAutoSlopeDlg& dialog)> autoSlopeDialog;
    std::function<bool(CExportDlg& dialog)> exportDialog;
    // The save dialog's answer to each question (filter, initial path); unset: cancelled.
    std::function<std::optional<std::string>(const std::string& filter,
                                             const std::string& initialPath)>
        savePath;
    // How many progress windows were asked for.
    int progressWindows = 0;
    // May trigger one of the menu's actions, as a click would.
    std::function<void(QMenu& menu, QPoint globalPos)> popUpMenu;
    std::vector<bool> prints; // whether each Print was a preview
    std::vector<std::string> printJobs;
    int printSetups = 0;
    // The questions about files changed by another program, and their answers (unset: Cancel,
    // Keep Mine).
    std::vector<std::string> overwriteQuestions, reloadQuestions;
    std::function<ChangedFileAnswer(const std::string& text)> overwrite;
    std::function<bool(const std::string& text)> reload;
    // The recovery questions asked, and how to answer them (unset: Later).
    std::vector<std::string> recoverQuestions;
    std::function<RecoverAnswer(const std::string& text)> recover;

    std::optional<std::string> AskOpenPath(const std::string&, const std::string&,
                                           const std::string&) override {
        if (openPaths.empty())
            return std::nullopt;
        std::string path = openPaths.front();
        openPaths.pop_front();
        return path;
    }
    std::optional<std::string> AskSavePath(const std::string& filter,
                                           const std::string& initialPath) override {
        return savePath ? savePath(filter, initialPath) : std::nullopt;
    }
    void Beep() override {
        ++beeps;
        m_beeped = true;
    }
    void ShowMessage(const std::string& text, Icon icon) override {
        messages.push_back({text, icon, m_beeped});
        m_beeped = false;
        if (onMessage)
            onMessage();
    }
    // The yes/no questions asked, and how to answer them (unset: No).
    std::vector<std::string> yesNoQuestions;
    std::function<bool(const std::string& text)> answerYesNo;
    bool AskYesNo(const std::string& text) override {
        yesNoQuestions.push_back(text);
        return answerYesNo && answerYesNo(text);
    }
    Answer AskYesNoCancel(const std::string&) override { return Answer::Cancel; }
    ChangedFileAnswer AskOverwriteChanged(const std::string& text) override {
        overwriteQuestions.push_back(text);
        return overwrite ? overwrite(text) : ChangedFileAnswer::Cancel;
    }
    bool AskReload(const std::string& text) override {
        reloadQuestions.push_back(text);
        return reload && reload(text);
    }
    void ShowInformation(int textId) override {
        infos.push_back(textId);
        if (onInformation)
            onInformation();
    }
    // The New Map dialog is closed with OK on its starting values unless set otherwise.
    bool newMapAccepted = true;
    bool RunNewMapDialog(const CZantStyle&, NewMapValues&) override { return newMapAccepted; }
    std::unique_ptr<ProgressSink> OpenProgress() override {
        ++progressWindows;
        return nullptr;
    }
    void BeginWait() override {}
    void EndWait() override {}

    std::optional<int> PickTexture(const TileImages& images, int count, int current, TileSet set,
                                   QWidget*) override {
        pickedSets.push_back(set);
        return pickTexture ? pickTexture(images, count, current) : std::nullopt;
    }
    bool RunObjectDialog(ObjectDlgBase& dialog) override {
        return objectDialog && objectDialog(dialog);
    }
    bool RunAutoSlopeDialog(CAutoSlopeDlg& dialog) override {
        return autoSlopeDialog && autoSlopeDialog(dialog);
    }
    bool RunExportDialog(CExportDlg& dialog) override {
        return exportDialog && exportDialog(dialog);
    }
    void PopUpMenu(QMenu& menu, QPoint globalPos) override {
        if (popUpMenu)
            popUpMenu(menu, globalPos);
    }
    void Print(bool preview, const std::string& jobName,
               const std::function<void(QPrinter&)>&) override {
        prints.push_back(preview);
        printJobs.push_back(jobName);
    }
    void PrintSetup() override { ++printSetups; }
    RecoverAnswer AskRecover(const std::string& text) override {
        recoverQuestions.push_back(text);
        return recover ? recover(text) : RecoverAnswer::Later;
    }

private:
    bool m_beeped = false;
};

} // namespace t7::test
