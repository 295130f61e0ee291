// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/MapClipboard.h"

#include "core/edit/ClipboardPaste.h"
#include "core/format/ClipboardBlock.h"
#include "core/format/ClipboardStyleTag.h"
#include "core/format/RegularFile.h"
#include "core/map/MapPaths.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/base/Translations.h"
#include "shell/document/CT7WinDoc.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <limits>
#include <memory>
#include <new>
#include <span>

namespace t7 {

namespace {

// Moves blocks of cubes between the map and the system clipboard. Copy serialises the selection
// into one format and puts a style tag in a second one beside it; Paste checks the block, compares
// the tag with the current style and applies the result as one edit. Both sides identify a style
// by the digest of its file, which StyleDigest caches between calls. Each step that fails reports
// its message and returns before the map is changed.
QString FormatName() {
    return QString::fromLatin1(ClipboardBlock::FormatName);
}

QString StyleTagFormatName() {
    return QString::fromLatin1(ClipboardStyleTag::FormatName);
}

// The SHA-256 of the style file at path in hexadecimal, empty when it cannot be read. The last
// one is kept while the file's size and time stay the same: a copy or paste hashes a file of
// megabytes at most once.
std::string StyleDigest(const std::string& path) {
    struct Known {
        std::string path;
        qint64 size = -1;
        QDateTime modified;
        std::string digest;
    };
    // One entry serves all calls, so a different path replaces the previous one. It starts with an
    // empty path, which cannot match because empty paths have already returned.
    static Known known;
    if (path.empty())
        return {};
    const QFileInfo info(PathText::ToQt(path));
    if (known.path == path && known.size == info.size() && known.modified == info.lastModified())
        return known.digest;
    std::vector<uint8_t> bytes;
    // A failed read leaves the cached entry alone, and the next call tries the file again.
    if (!RegularFile::ReadAll(path, std::numeric_limits<size_t>::max(), bytes, nullptr))
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    known = {path, info.size(), info.lastModified(), digest.toStdString()};
    return known.digest;
}

} // namespace

void MapClipboard::RegisterCommands(CommandTable& commands, CT7WinDoc& doc) {
    // Neither command has a rule of its own: the handlers check the selection and the clipboard
    // when they run and tell the user what is missing.
    commands.SetUpdateRule(CommandId::EditCopy, nullptr);
    commands.SetUpdateRule(CommandId::EditPaste, nullptr);
    commands.SetHandler(CommandId::EditCopy, [&doc] {
        Copy(doc.map.grid, doc.selection.Get(), doc.Ui(), StyleTag(doc.Document().StylePath()));
    });
    commands.SetHandler(CommandId::EditPaste, [&doc] { Paste(doc, doc.selection.Get()); });
}

void MapClipboard::UnregisterCommands(CommandTable& commands) {
    commands.SetHandler(CommandId::EditCopy, nullptr);
    commands.SetHandler(CommandId::EditPaste, nullptr);
}

// These texts are marked under ClipboardPaste's context, so this class's own tr would not find
// their translations.
QString MapClipboard::PasteMessage(const char* text) {
    return QCoreApplication::translate(ClipboardPaste::TranslationContext, text);
}

void MapClipboard::Report(const QString& text, bool beep, WindowUi& ui) {
    if (beep)
        ui.Beep();
    ui.ShowMessage(text.toStdString(), DocumentUi::Icon::Warning);
}

std::vector<uint8_t> MapClipboard::StyleTag(const std::string& stylePath) {
    const std::string digest = StyleDigest(stylePath);
    // Without a digest there is no tag, and Copy then offers the cubes alone.
    if (digest.empty())
        return {};
    // Cuts the folder off the path: where the prefix is "styles/", "styles/a.sty" is recorded as
    // "a.sty".
    return ClipboardStyleTag{stylePath.substr(FolderPrefix(stylePath).size()), digest}.Encode();
}

bool MapClipboard::Copy(const MapGrid& grid, const Selection& selection, WindowUi& ui,
                        const std::vector<uint8_t>& styleTag) {
    // The size doubles as the test for an empty copy: 0 means there is nothing to serialise.
    const size_t size = ClipboardBlock::SerialisedSize(selection);
    if (size == 0) {
        Report(tr(NoSelectionToCopy), true, ui);
        return false;
    }

    std::unique_ptr<QMimeData> data;
    try {
        // The buffer starts uninitialised, so Serialise has to fill all size bytes of it.
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        ClipboardBlock::Serialise(
            grid, selection, std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), size));
        data = std::make_unique<QMimeData>();
        data->setData(FormatName(), bytes);
        if (!styleTag.empty())
            data->setData(StyleTagFormatName(),
                          QByteArray(reinterpret_cast<const char*>(styleTag.data()),
                                     qsizetype(styleTag.size())));
    } catch (const std::bad_alloc&) {
        // The clipboard has not been touched yet, so its earlier content survives a failed
        // allocation.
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
    // Success needs all three: we own the clipboard, it has content, and that content includes our
    // format.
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
    // A copy of our own, which has to outlive data, since the span points into it. It also means
    // that the bytes checked below are the bytes pasted, even if the clipboard changes while the
    // question is open.
    const QByteArray bytes = mime->data(FormatName());
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        size_t(bytes.size()));
    // Must come before Edit, which is given the same bytes and selection and is reached only when
    // this check passes.
    const ClipboardPaste::Result result = ClipboardPaste::Check(data, selection);
    if (result != ClipboardPaste::Result::Pasted) {
        Report(PasteMessage(ClipboardPaste::Message(result)), false, ui);
        return false;
    }
    // Blocks of another style would show this style's pictures: the user decides.
    const QByteArray tag = mime->data(StyleTagFormatName());
    // A clipboard without the tag format gives an empty span here. The tag is read before the
    // question is shown, so mime is not used after the user has been kept waiting.
    const auto question = ClipboardPaste::StyleQuestion(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(tag.constData()),
                                 size_t(tag.size())),
        StyleDigest(doc.Document().StylePath()));
    if (question && !ui.AskYesNo(Translated(*question).toStdString()))
        return false;
    // The grid is read after the answer, so the edit is built against the map as it is at that
    // moment.
    return doc.Document().Apply(ClipboardPaste::Edit(data, selection, doc.map.grid),
                                QT_TRANSLATE_NOOP("t7::EditHistory", "Paste"));
}

} // namespace t7
