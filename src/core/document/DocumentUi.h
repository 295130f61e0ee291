// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/NewMapFill.h"
#include "core/map/ProgressSink.h"
#include "core/text/UiText.h"

#include <memory>
#include <optional>
#include <string>

namespace t7 {

class CZantStyle;

// Everything the document shows the user or asks of them: file dialogs, message boxes, beeps,
// the wait cursor, the progress window, the New Map dialog and the information texts.
class DocumentUi {
public:
    enum class Icon { Warning, Information };
    enum class Answer { Yes, No, Cancel };
    // The answers to a save over a file another program has changed.
    enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };

    // The three values the New Map dialog edits.
    struct NewMapValues {
        int blocks = NewMapDefaultBlocks;
        int floorLevel = NewMapDefaultFloorLevel;
        int tile = NewMapDefaultTile;
    };

    virtual ~DocumentUi() = default;

    // filter: "description|pattern|...||" pairs. defaultSuffix has no dot and may be empty.
    // Returns the chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> AskOpenPath(const std::string& filter,
                                                   const std::string& defaultSuffix,
                                                   const std::string& initialPath) = 0;
    // A save dialog that confirms before an existing file is overwritten and appends nothing to
    // the typed name.
    virtual std::optional<std::string> AskSavePath(const std::string& filter,
                                                   const std::string& initialPath) = 0;

    // A text built in core as the user reads it: translated into the user's language by a real
    // user interface, English by default.
    virtual std::string Shown(const UiText& text) const { return text.English(); }

    virtual void Beep() = 0;
    // An OK-only message box.
    virtual void ShowMessage(const std::string& text, Icon icon) = 0;
    // An OK-only message box whose longer details the user can open; by default the details
    // follow the text in one box.
    virtual void ShowDetailedMessage(const std::string& text, const std::string& details,
                                     Icon icon) {
        ShowMessage(text + "\n\n" + details, icon);
    }
    // A question with Yes and No buttons and a question icon; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A question with Yes, No and Cancel buttons; closing the box counts as Cancel.
    virtual Answer AskYesNoCancel(const std::string& text) = 0;

    // The question before a save over a file another program has changed, with Overwrite,
    // Save As... and Cancel buttons; closing the box counts as Cancel.
    virtual ChangedFileAnswer AskOverwriteChanged(const std::string& text) = 0;
    // The question about a map file another program has changed, with Reload and Keep Mine
    // buttons; true for Reload, and closing the box counts as Keep Mine.
    virtual bool AskReload(const std::string& text) = 0;

    // Offers information text textId (61449..61454) unless the user has suppressed it.
    virtual void ShowInformation(int textId) = 0;
    // Runs the New Map dialog on style, values holding the starting values; true when it was
    // closed with OK, values then holding the ones chosen. Cancel, Escape and the close box give
    // false and leave values as they were.
    virtual bool RunNewMapDialog(const CZantStyle& style, NewMapValues& values) = 0;

    // Shows the progress window of a long operation until the returned object is destroyed;
    // null when no window could be made.
    virtual std::unique_ptr<ProgressSink> OpenProgress() = 0;

    // The wait cursor, nested: shown from the first BeginWait to the matching last EndWait.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

} // namespace t7
