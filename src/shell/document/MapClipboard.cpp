// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/MapClipboard.h"

#include "core/edit/ClipboardPaste.h"
#include "core/format/ClipboardBlock.h"
#include "shell/base/CommandTable.h"
#include "shell/document/CT7WinDoc.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>
#include <new>
#include <span>

namespace t7 {

namespace {

QString FormatName() {
    return QString::fromLatin1(ClipboardBlock::FormatName);
}

} // namespace

void MapClipboard::RegisterCommands(CommandTable& commands, CT7WinDoc& doc) {
    commands.SetUpdateRule(CommandId::EditCopy, nullptr);
    commands.SetUpdateRule(CommandId::EditPaste, nullptr);
    commands.SetHandler(CommandId::EditCopy,
                        [&doc] { Copy(doc.map.grid, doc.selection.Get(), doc.Ui()); });
    commands.SetHandler(CommandId::EditPaste, [&doc] { Paste(doc, doc.selection.Get()); });
}

void MapClipboard::UnregisterCommands(CommandTable& commands) {
    commands.SetHandler(CommandId::EditCopy, nullptr);
    commands.SetHandler(CommandId::EditPaste, nullptr);
}

QString MapClipboard::PasteMessage(const char* text) {
    return QCoreApplication::translate(ClipboardPaste::TranslationContext, text);
}

void MapClipboard::Report(const QString& text, bool beep, WindowUi& ui) {
    if (beep)
        ui.Beep();
    ui.ShowMessage(text.toStdString(), DocumentUi::Icon::Warning);
}

bool MapClipboard::Copy(const MapGrid& grid, const Selection& selection, WindowUi& ui) {
    const size_t size = ClipboardBlock::SerialisedSize(selection);
    if (size == 0) {
        Report(tr(NoSelectionToCopy), true, ui);
        return false;
    }

    std::unique_ptr<QMimeData> data;
    try {
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        ClipboardBlock::Serialise(
            grid, selection, std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), size));
        data = std::make_unique<QMimeData>();
        data->setData(FormatName(), bytes);
    } catch (const std::bad_alloc&) {
        Report(tr(CannotAllocate), true, ui);
        return false;
    }

    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        Report(tr(CannotOpen), true, ui);
        return false;
    }
    // Setting new data replaces every format at once, so emptying cannot fail on its own here.
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    // The window system may refuse us the clipboard; then what is there is not ours.
    const QMimeData* now = clipboard->mimeData(QClipboard::Clipboard);
    if (!clipboard->ownsClipboard() || !now || !now->hasFormat(FormatName())) {
        Report(tr(CannotSet), false, ui);
        return false;
    }
    return true;
}

bool MapClipboard::Paste(CT7WinDoc& doc, const Selection& selection) {
    WindowUi& ui = doc.Ui();
    if (selection.IsEmpty()) {
        Report(PasteMessage(ClipboardPaste::NoSelectionToPaste), false, ui);
        return false;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        Report(tr(CannotOpen), true, ui);
        return false;
    }
    const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
    if (!mime || !mime->hasFormat(FormatName())) {
        Report(tr(NoMapData), false, ui);
        return false;
    }
    const QByteArray bytes = mime->data(FormatName());
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        size_t(bytes.size()));
    const ClipboardPaste::Result result = ClipboardPaste::Check(data, selection);
    if (result != ClipboardPaste::Result::Pasted) {
        Report(PasteMessage(ClipboardPaste::Message(result)), false, ui);
        return false;
    }
    return doc.Document().Apply(ClipboardPaste::Edit(data, selection, doc.map.grid),
                                QT_TRANSLATE_NOOP("t7::EditHistory", "Paste"));
}

} // namespace t7
