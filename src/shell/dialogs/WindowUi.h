// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/DocumentUi.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QPrinter;
class QWidget;

namespace t7 {

class CAutoSlopeDlg;
class CExportDlg;
class CDibImage32;
class ObjectDlgBase;

// Everything the windows show the user or ask of them on top of the document's questions: the
// texture picker, the Car and Object dialogs, the Auto Slope and Export dialogs, the object
// menu, printing and the recovery question.
class WindowUi : public DocumentUi {
public:
    using TileImages = std::vector<std::unique_ptr<CDibImage32>>;
    // The style's two tile sets: the lids' and the sides'.
    enum class TileSet { Lid, Side };
    enum class RecoverAnswer { Recover, Discard, Later };

    // Runs the texture picker over parent on images[0..count), the tiles of set, current (-1
    // for none) chosen at first; the chosen index (-1 for none), or nothing when the picker is
    // cancelled.
    virtual std::optional<int> PickTexture(const TileImages& images, int count, int current,
                                           TileSet set, QWidget* parent) = 0;
    // Runs a Car or Object dialog; true when it was closed with OK, its values then read back.
    virtual bool RunObjectDialog(ObjectDlgBase& dialog) = 0;
    // Runs the Auto Slope dialog; true when it was closed with OK, its choices then read back.
    virtual bool RunAutoSlopeDialog(CAutoSlopeDlg& dialog) = 0;
    // Runs the Export dialog; true when it was closed with OK, its choices then read back.
    virtual bool RunExportDialog(CExportDlg& dialog) = 0;
    // Shows menu at globalPos (screen pixels) until it closes; an item chosen triggers its
    // action.
    virtual void PopUpMenu(QMenu& menu, QPoint globalPos) = 0;
    // The Print (or, with preview, the Print Preview) dialog of the printer that PrintSetup sets
    // up; paint puts the page on the printer each time it is to be printed or previewed.
    // jobName names the print job (the map's file name).
    virtual void Print(bool preview, const std::string& jobName,
                       const std::function<void(QPrinter& printer)>& paint) = 0;
    virtual void PrintSetup() = 0;
    // The question about a recovery copy, with Recover, Discard and Later buttons; closing the
    // box counts as Later.
    virtual RecoverAnswer AskRecover(const std::string& text) = 0;

    // The warning beep, then an OK box with text.
    void Warn(const std::string& text) {
        Beep();
        ShowMessage(text, Icon::Warning);
    }
};

} // namespace t7
