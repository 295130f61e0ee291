// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapDocument.h"

#include "core/document/DocumentEvents.h"
#include "core/document/DocumentUi.h"
#include "core/document/MapReplaceEdit.h"
#include "core/document/NewMapFill.h"
#include "core/document/StyleMessages.h"
#include "core/format/AtomicFile.h"
#include "core/format/CompressedLayout.h"
#include "core/format/RegularFile.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <system_error>

namespace t7 {

namespace {

// The names of the file filters, marked for the translation tools.
[[maybe_unused]] constexpr const char* FilterNames[] = {
    T7_TRANSLATE_NOOP("t7::FileFilters", "Zant map files"),
    T7_TRANSLATE_NOOP("t7::FileFilters", "T7 map files"),
    T7_TRANSLATE_NOOP("t7::FileFilters", "Style Files"),
    T7_TRANSLATE_NOOP("t7::FileFilters", "All Files"),
};

// The full form of path, a relative one taken from the current folder, without "." and ".."
// steps; an empty path, or any path while the current folder cannot be told, stays as it is.
std::string AbsolutePath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    // The overload with an error code reports failure without throwing. The clean-up works on the
    // text of the path alone, so "/maps/a/../b.cmp" becomes "/maps/b.cmp" without a look at the
    // disk, and symbolic links are not followed.
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

// Keeps the low 32 bits of the count, which wraps after about 49.7 days, so only the difference of
// two readings means anything. The steady clock does not jump when the system time is set.
uint32_t SteadyMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Shows the wait cursor for as long as it lives.
class WaitScope {
public:
    explicit WaitScope(DocumentUi& ui) : m_ui(ui) { m_ui.BeginWait(); }
    ~WaitScope() { m_ui.EndWait(); }
    // A copy would call EndWait a second time for a single BeginWait and upset the nesting.
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    DocumentUi& m_ui;
};

// Counts a file operation in progress for as long as it lives.
class FileWorkScope {
public:
    // A count and not a flag, because operations nest: CheckFileOnDisk holds one scope while the
    // Reload it calls takes another. While the count is above zero, CheckFileOnDisk returns at
    // once, so a check that arrives during a dialog asks nothing.
    explicit FileWorkScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~FileWorkScope() { --m_depth; }
    FileWorkScope(const FileWorkScope&) = delete;
    FileWorkScope& operator=(const FileWorkScope&) = delete;

private:
    int& m_depth;
};

} // namespace

// events may be null, so each notification below tests it first. ui is kept as a pointer and must
// outlive the document.
MapDocument::MapDocument(CityMap& map, CZantStyle& style, DocumentUi& ui, DocumentEvents* events)
    : m_map(map), m_style(style), m_ui(&ui), m_events(events), m_clock(SteadyMilliseconds) {}

std::string MapDocument::Title() const {
    if (m_path.empty())
        return NewMapName;
    const std::string name = m_path.substr(FolderPrefix(m_path).size());
    // A path that ends in its folder part leaves no name, and the whole path is shown instead.
    return name.empty() ? m_path : name;
}

// Moves the clean step of the history along with the mark. With false, the present step becomes
// the clean one; with true, no step is clean, so no undo or redo can make the map look saved.
void MapDocument::SetModified(bool modified) {
    if (modified)
        m_history.ForgetClean();
    else
        m_history.SetClean();
    Mark(modified);
}

// Changes the mark alone and leaves the clean step where it is, which lets Undo come back to a
// saved state. Listeners hear only of a real change.
void MapDocument::Mark(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    if (m_events)
        m_events->ModifiedChanged();
}

// Cleans a list from outside: empty names and repeats are dropped, the first of equal names keeps
// its place, and the rest past the limit is ignored. "a", "", "b", "a" becomes "a", "b". No event
// is sent.
void MapDocument::SetRecentFiles(std::vector<std::string> files) {
    m_recent.clear();
    for (auto& file : files) {
        if (m_recent.size() == size_t(RecentFileCount))
            break;
        if (!file.empty() && std::find(m_recent.begin(), m_recent.end(), file) == m_recent.end())
            m_recent.push_back(std::move(file));
    }
}

void MapDocument::SetPath(const std::string& path) {
    if (path != m_path) {
        m_path = path;
        if (m_events)
            m_events->PathChanged();
    }
    // Done even when the path is unchanged, so that saving a file again brings it back to the top
    // of the list. An empty path stands for an unnamed map and is not listed.
    if (!path.empty())
        AddRecent(path);
}

// Erasing before inserting keeps each path in the list once: adding c to a, b, c gives c, a, b.
// path must not refer to an element of m_recent, since the erase would shift the text under it.
void MapDocument::AddRecent(const std::string& path) {
    const auto old = m_recent;
    m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), path), m_recent.end());
    m_recent.insert(m_recent.begin(), path);
    if (m_recent.size() > size_t(RecentFileCount))
        m_recent.resize(RecentFileCount);
    if (m_recent != old && m_events)
        m_events->RecentFilesChanged();
}

void MapDocument::UpdateAllViews(const ViewUpdate& update) {
    if (m_events)
        m_events->ViewsNeedUpdate(update);
}

// A change in progress is finished first, so that it becomes its own undo step below this one.
bool MapDocument::Apply(MapEdit edit, std::string name) {
    FinishSteps();
    edit.Pack();
    if (!edit.ApplyTo(m_map))
        return false;
    ++m_generation;
    // Taken before the edit is moved into the history, after which it can no longer be read here.
    const ViewUpdate update = ViewUpdate::Of(edit);
    m_history.Push(std::move(edit), std::move(name));
    // Mark and not SetModified: the clean step must survive, or undoing this edit could not clear
    // the mark.
    Mark(true);
    UpdateAllViews(update);
    return true;
}

// Makes one small part of a longer change, such as one of many moves, on the map at once, but
// gathers the parts in m_steps so that FinishSteps can push them as a single undo step. The name
// of the first part serves for all. Views are not told here; FinishSteps sends them one update for
// the whole.
bool MapDocument::ApplyStep(MapEdit step, std::string name) {
    if (step.IsEmpty())
        return true;
    if (!step.ApplyTo(m_map))
        return false;
    ++m_generation;
    if (m_stepping) {
        m_steps.Append(std::move(step));
    } else {
        m_steps = std::move(step);
        m_stepName = std::move(name);
        m_stepping = true;
    }
    Mark(true);
    return true;
}

// Closes the change gathered by ApplyStep. Apply, Undo and Redo call it first, so that the history
// holds everything made on the map before they touch it.
void MapDocument::FinishSteps() {
    if (!m_stepping)
        return;
    m_stepping = false;
    m_steps.Pack();
    const ViewUpdate update = ViewUpdate::Of(m_steps);
    if (m_steps.IsEmpty()) {
        // The steps came back to where they started.
        Mark(!m_history.IsClean());
    } else {
        m_history.Push(std::move(m_steps), std::move(m_stepName));
    }
    // The edit may have been moved from, so it is given a fresh value before the next ApplyStep.
    m_steps = MapEdit();
    m_stepName.clear();
    UpdateAllViews(update);
}

// The reference points into the history and holds only until the history next changes. A change
// still in progress is not included.
const MapEdit& MapDocument::LastEdit() const {
    static const MapEdit none;
    const MapEdit* last = m_history.UndoEdit();
    return last ? *last : none;
}

bool MapDocument::Undo() {
    FinishSteps();
    if (!m_history.CanUndo())
        return false;
    // Read before the move, because afterwards UndoEdit names the step below or is null.
    const ViewUpdate update = ViewUpdate::Of(*m_history.UndoEdit());
    const bool done = m_history.Undo(m_map);
    return AfterHistoryMove(done, update);
}

bool MapDocument::Redo() {
    FinishSteps();
    if (!m_history.CanRedo())
        return false;
    const ViewUpdate update = ViewUpdate::Of(*m_history.RedoEdit());
    const bool done = m_history.Redo(m_map);
    return AfterHistoryMove(done, update);
}

bool MapDocument::AfterHistoryMove(bool done, const ViewUpdate& update) {
    if (!done) {
        // The map no longer is what the steps were made on: none of them can be trusted.
        m_history.Clear();
        // Clear has just declared the present map clean, so this must come after it; otherwise the
        // history would take a map of unknown state for the saved one.
        m_history.ForgetClean();
        Mark(true);
        return false;
    }
    ++m_generation;
    // Saved at step 5, an undo to step 4 sets the mark, and a redo to step 5 takes it off again.
    Mark(!m_history.IsClean());
    UpdateAllViews(update);
    return true;
}

// A change in progress counts although the history does not hold it yet, since Undo finishes it
// first and then takes it back.
bool MapDocument::CanUndo() const {
    return (m_stepping && !m_steps.IsEmpty()) || m_history.CanUndo();
}

bool MapDocument::CanRedo() const {
    // Finishing a change in progress drops the steps taken back.
    return !(m_stepping && !m_steps.IsEmpty()) && m_history.CanRedo();
}

const std::string& MapDocument::UndoName() const {
    return m_stepping && !m_steps.IsEmpty() ? m_stepName : m_history.UndoName();
}

const std::string& MapDocument::RedoName() const {
    static const std::string none;
    return CanRedo() ? m_history.RedoName() : none;
}

// Called once the map is replaced or about to be, as recorded edits would not fit another map. The
// modified mark is left alone; callers settle it with SetModified.
void MapDocument::ForgetEdits() {
    m_history.Clear();
    m_steps = MapEdit();
    m_stepName.clear();
    m_stepping = false;
    ++m_generation;
}

// Both questions come before anything is touched, so a cancel at either leaves the present map,
// its path and its history as they were.
bool MapDocument::FileNew() {
    if (!SaveModified())
        return false;
    const std::optional<DocumentUi::NewMapValues> values = AskNewMap();
    if (!values)
        return false;
    MakeNewMap(*values);
    // The style stays as it was.
    UpdateAllViews({false, true, CubeBox::WholeGrid(), true});
    return true;
}

bool MapDocument::FileOpen() {
    const auto path = m_ui->AskOpenPath(MapFilter, "", "");
    if (!path || path->empty())
        return false;
    return OpenFile(*path);
}

bool MapDocument::OpenFile(const std::string& given) {
    if (!SaveModified())
        return false;
    FileWorkScope work(m_fileWork);
    // The full path keeps its meaning in the title, the recent list and the style memory even if
    // the current folder changes later.
    const std::string path = AbsolutePath(given);
    // Its bytes are read for their hash only once they have made a map: a huge file that is no
    // map costs no more than before.
    const auto before = FileIdentity::StatOf(path);
    const bool ok = OpenDocument(path);
    if (ok) {
        SetPath(path);
        SetModified(false);
        SetFileOnDisk(FileIdentity::AfterRead(path, before));
    }
    // A failed open has made a new map, which the views must show as well.
    UpdateAllViews();
    return ok;
}

bool MapDocument::OpenRecentFile(int index) {
    if (index < 0 || size_t(index) >= m_recent.size())
        return false;
    const std::string path = m_recent[size_t(index)]; // the list changes on success
    return OpenFile(path);
}

// Only a file that differs from the one last read or written brings up the question. One that has
// gone is simply written again.
bool MapDocument::FileSave() {
    if (m_path.empty())
        return FileSaveAs();
    if (m_file && m_file->Compare(m_path) == FileIdentity::Change::Changed) {
        switch (m_ui->AskOverwriteChanged(
            m_ui->Shown(T7_TR("t7::MapDocument", "%1 has been changed by another program since it "
                                                 "was opened here. Overwrite it?")
                            .Arg(m_path)))) {
        case DocumentUi::ChangedFileAnswer::Overwrite:
            break;
        case DocumentUi::ChangedFileAnswer::SaveAs:
            return FileSaveAs();
        case DocumentUi::ChangedFileAnswer::Cancel:
            return false;
        }
    }
    return SaveTo(m_path);
}

// The result matters to SaveModified: a cancelled dialog or a failed save gives false and so keeps
// the unsaved map from being dropped. Declining the style copy, or a copy that fails, does not
// undo the save and still gives true.
bool MapDocument::FileSaveAs() {
    m_ui->ShowInformation(SaveAsInfoText);
    const auto path = m_ui->AskSavePath(MapFilter, m_path);
    if (!path || path->empty() || !SaveTo(*path))
        return false;
    OfferStyleCopy(*path);
    return true;
}

// Path, mark and file identity change only once the file is written, so a failed save leaves the
// document as it was. The identity is taken after the write, or the next check would take this
// save for another program's change.
bool MapDocument::SaveTo(const std::string& path) {
    FileWorkScope work(m_fileWork);
    if (!SaveDocument(path))
        return false;
    SetPath(path);
    SetModified(false);
    SetFileOnDisk(FileIdentity::Of(path));
    RememberStyle(AbsolutePath(path), m_stylePath);
    return true;
}

void MapDocument::SetFileOnDisk(const std::optional<FileIdentity>& identity) {
    m_file = identity;
    // The last answer concerned an older state of the file, so the next change is asked about
    // afresh.
    m_askedAbout.reset();
}

void MapDocument::CheckFileOnDisk() {
    if (m_fileWork > 0 || m_path.empty() || !m_file)
        return;
    std::optional<FileIdentity> now;
    switch (m_file->Compare(m_path, &now)) {
    case FileIdentity::Change::Same:
        // Touched, perhaps: the next look then needs no read.
        if (now)
            m_file = now;
        return;
    case FileIdentity::Change::Gone:
        return;
    case FileIdentity::Change::Changed:
        break;
    }
    // A file that cannot be read cannot be reloaded; a save still asks before overwriting it.
    if (!now || m_askedAbout == now)
        return;
    m_askedAbout = now;
    FileWorkScope work(m_fileWork);
    if (m_ui->AskReload(
            m_ui->Shown(T7_TR("t7::MapDocument", "%1 has been changed by another program. Reload "
                                                 "it? Your changes here would be lost.")
                            .Arg(m_path))))
        Reload();
}

// Reads the file into a second map, so a failed read leaves the open one untouched. With the same
// style number the new content is applied as one edit that can be undone; with another, the file
// is opened anew and the history is lost.
bool MapDocument::Reload() {
    if (m_path.empty())
        return false;
    FileWorkScope work(m_fileWork);
    WaitScope wait(*m_ui);
    const std::string path = m_path;
    const auto before = FileIdentity::StatOf(path);
    std::string reason;
    std::unique_ptr<CityMap> next;
    try {
        next = std::make_unique<CityMap>();
    } catch (const std::bad_alloc&) {
        Fail(LoadFailed(path), "there is not enough memory for it");
        return false;
    }
    if (!next->ReadMapFile(path, &reason)) {
        Fail(LoadFailed(path), reason);
        return false;
    }
    if (next->styleNumber != m_map.styleNumber) {
        next.reset();
        const bool ok = OpenDocument(path);
        if (ok) {
            SetModified(false);
            SetFileOnDisk(FileIdentity::AfterRead(path, before));
        }
        UpdateAllViews();
        return ok;
    }
    // Cars are bound before the two maps are compared, so that the edit carries them as bound to
    // the loaded style.
    const size_t unbound = next->BindCars(m_style.CarModelNumbers());
    MapEdit edit = ReplaceMapEdit(m_map, *next);
    // Frees the second map before the edit is applied; the edit must therefore hold its own data
    // and not point into it.
    next.reset();
    if (!edit.IsEmpty() && !Apply(std::move(edit), ReloadStepName))
        return false;
    // Has to follow Apply, which sets the mark. The reloaded state becomes the clean step, and
    // undoing the reload marks the map modified again.
    SetModified(false);
    SetFileOnDisk(FileIdentity::AfterRead(path, before));
    if (unbound)
        m_ui->ShowMessage(m_ui->Shown(CityMap::UnboundCarsMessage(unbound)),
                          DocumentUi::Icon::Information);
    return true;
}

void MapDocument::OfferStyleCopy(const std::string& mapPath) {
    if (m_stylePath.empty())
        return;
    // The same place OpenFile looks in first for the style of this map, so a copy there is found
    // without a question.
    const std::string target = StylePathFor(mapPath, m_map.styleNumber);
    std::error_code error;
    // When it cannot be told whether the file exists, nothing is offered, so an existing style is
    // not at risk of being replaced.
    if (std::filesystem::exists(target, error) || error)
        return;
    if (!m_ui->AskYesNo(m_ui->Shown(
            T7_TR("t7::MapDocument", "The style file %1 is not in this folder. Copy it here so "
                                     "that the map opens with it?")
                .Arg(target.substr(FolderPrefix(target).size())))))
        return;
    WaitScope wait(*m_ui);
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!RegularFile::ReadAll(m_stylePath, std::numeric_limits<size_t>::max(), bytes, &reason) ||
        !AtomicFile::Replace(target, bytes, &reason)) {
        Fail(T7_TR("t7::MapDocument", "There was an error copying the style file to %1!")
                 .Arg(target),
             reason);
        return;
    }
    // Replaces the entry SaveTo made a moment ago, which named the style in its old folder.
    RememberStyle(AbsolutePath(mapPath), target);
}

void MapDocument::SetMapStyles(MapStyleMemory styles) {
    m_mapStyles = std::move(styles);
}

// mapPath must already be absolute, because OpenDocument looks styles up by the full path.
// Listeners are told only when Remember reports a change.
void MapDocument::RememberStyle(const std::string& mapPath, const std::string& stylePath) {
    if (m_mapStyles.Remember(mapPath, AbsolutePath(stylePath)) && m_events)
        m_events->MapStylesChanged();
}

// True means the caller may drop the map. After Yes that depends on the save itself, so a failed
// or cancelled save stops the caller as Cancel does.
bool MapDocument::SaveModified() {
    if (!m_modified)
        return true;
    switch (m_ui->AskYesNoCancel(
        m_ui->Shown(T7_TR("t7::MapDocument", "Save changes to %1?").Arg(Title())))) {
    case DocumentUi::Answer::Yes:
        return FileSave();
    case DocumentUi::Answer::No:
        return true;
    case DocumentUi::Answer::Cancel:
        break;
    }
    return false;
}

bool MapDocument::CanFillNewMap() const {
    return m_style.lidTileCount > 0 && m_style.sideTileCount > 0;
}

// Gives nothing only when the user cancels. Without tiles to choose from, the dialog is skipped
// and the default values are returned.
std::optional<DocumentUi::NewMapValues> MapDocument::AskNewMap() {
    DocumentUi::NewMapValues values;
    if (CanFillNewMap() && !m_ui->RunNewMapDialog(m_style, values))
        return std::nullopt;
    return values;
}

// Resets history, file identity, path and mark before filling. The fill writes to the map directly
// and not through Apply, so it leaves no undo step and the filled map counts as unmodified. Views
// are not told; the callers do that.
void MapDocument::MakeNewMap(const DocumentUi::NewMapValues& values) {
    ForgetEdits();
    SetFileOnDisk(std::nullopt);
    SetPath("");
    SetModified(false);
    if (CanFillNewMap())
        FillNewMap(m_map, values.blocks, values.floorLevel, values.tile);
}

bool MapDocument::NewDocument() {
    // The map must be replaced whatever the dialog's answer: cancelled, it takes the values
    // every new map starts from.
    MakeNewMap(AskNewMap().value_or(DocumentUi::NewMapValues{}));
    return true;
}

// reason is added on a second line as it stands, without translation; an empty one leaves the text
// alone.
void MapDocument::Fail(const UiText& text, const std::string& reason) {
    m_ui->Beep();
    const std::string shown = m_ui->Shown(text);
    m_ui->ShowMessage(reason.empty() ? shown : shown + "\n" + reason, DocumentUi::Icon::Warning);
}

UiText MapDocument::LoadFailed(const std::string& path) {
    return T7_TR("t7::MapDocument", "There was an error loading %1!").Arg(path);
}

UiText MapDocument::SaveFailed() {
    return T7_TR("t7::MapDocument", "There was an error saving the map!");
}

bool MapDocument::LoadStyle(const std::string& path) {
    // Must come before the load, while the old style can still be read, so that whoever uses it
    // can finish.
    if (m_events)
        m_events->StyleAboutToLoad();
    WaitScope wait(*m_ui);
    StyleMessages messages(*m_ui);
    const bool loaded = m_style.Load(path, messages);
    messages.Finish();
    if (!loaded)
        return false;
    // Set only after success, so a refused file is never remembered as the style of a map.
    m_stylePath = path;
    return true;
}

// Reads straight into the open map, which is why a failure ends in a new map instead of the old
// one. Path, mark and file identity are left to the caller on success.
bool MapDocument::OpenDocument(const std::string& path) {
    WaitScope wait(*m_ui);
    std::string reason;
    if (!m_map.ReadMapFile(path, &reason)) {
        Fail(LoadFailed(path), reason);
        NewDocument();
        return false;
    }
    ForgetEdits();
    const std::string full = AbsolutePath(path);
    // The map has to be read first, because its style number decides which style file belongs to
    // it.
    if (!LoadMapStyle(StylePathFor(path, m_map.styleNumber), m_mapStyles.StyleFor(full)))
        return false;
    RememberStyle(full, m_stylePath);
    return true;
}

// Opens a kept copy of unsaved work under the name of the map it came from. A refused copy returns
// before path, history and mark are touched; without a style, LoadMapStyle has already made a new
// map and the views are told of it.
MapDocument::RecoverResult
MapDocument::OpenRecovered(const std::string& copyPath, const std::string& originalPath,
                           const std::string& stylePath,
                           const std::optional<FileIdentity>& originalFile) {
    FileWorkScope work(m_fileWork);
    WaitScope wait(*m_ui);
    std::string reason;
    if (!m_map.ReadMapFile(copyPath, &reason)) {
        Fail(LoadFailed(copyPath), reason);
        return RecoverResult::CopyRefused;
    }
    ForgetEdits();
    // The style is looked for beside the original map, and beside the copy only when the map never
    // had a file.
    const std::string& nextTo = originalPath.empty() ? copyPath : originalPath;
    if (!LoadMapStyle(stylePath.empty() ? StylePathFor(nextTo, m_map.styleNumber) : stylePath,
                      originalPath.empty() ? "" : m_mapStyles.StyleFor(originalPath))) {
        UpdateAllViews();
        return RecoverResult::NoStyle;
    }
    if (!originalPath.empty())
        RememberStyle(originalPath, m_stylePath);
    SetPath(originalPath);
    // The recovered work is not in the original file, so no step may count as clean. With an empty
    // path the next save goes through FileSaveAs.
    SetModified(true);
    // The identity handed in, not the file's present one, is kept, so a save can still notice that
    // the original changed in the meantime.
    SetFileOnDisk(originalPath.empty() ? std::nullopt : originalFile);
    UpdateAllViews();
    return RecoverResult::Recovered;
}

bool MapDocument::LoadMapStyle(const std::string& stylePath, const std::string& remembered) {
    // The style the map was last used with serves, without a question, when the one beside it
    // cannot be read.
    bool loaded = LoadStyle(stylePath);
    // The comparison avoids reading the same refused file twice.
    if (!loaded && !remembered.empty() && remembered != stylePath)
        loaded = LoadStyle(remembered);
    std::string asked = stylePath;
    // Repeats until a style loads or the user gives up. Answering No and cancelling the file
    // dialog end alike, with a new map and false. asked follows the last choice, so the question
    // names that file and the dialog starts from it.
    while (!loaded) {
        m_ui->Beep();
        const bool another = m_ui->AskYesNo(
            m_ui->Shown(T7_TR("t7::MapDocument", "There was an error loading the style file "
                                                 "%1 - Do you want to select another?")
                            .Arg(asked)));
        const auto chosen =
            another ? m_ui->AskOpenPath(StyleFilter, StyleSuffix, asked) : std::nullopt;
        if (!chosen || chosen->empty()) {
            NewDocument();
            return false;
        }
        asked = *chosen;
        loaded = LoadStyle(asked);
    }
    // Cars refer to models of the style, so they can be bound only after it has loaded.
    if (const size_t unbound = m_map.BindCars(m_style.CarModelNumbers()))
        m_ui->ShowMessage(m_ui->Shown(CityMap::UnboundCarsMessage(unbound)),
                          DocumentUi::Icon::Information);
    return true;
}

// The name alone decides the format: a quick format name is written directly, any other is
// compressed, with a progress window and a limit on distinct blocks.
bool MapDocument::SaveDocument(const std::string& path) {
    WaitScope wait(*m_ui);
    std::string reason;
    if (IsQuickFormatName(path)) {
        if (m_map.WriteQuick(path, m_style.CarModelNumbers(), &reason))
            return true;
        Fail(SaveFailed(), reason);
        return false;
    }
    // Said at once, not after the passes the writer would make before it refused.
    if (const size_t blocks = CompressedLayout::CountDistinctBlocks(m_map.grid);
        blocks > CompressedLayout::MaxFileBlocks) {
        Fail(SaveFailed(), CompressedLayout::TooManyBlocksReason(blocks));
        return false;
    }

    const uint32_t start = m_clock();
    CityMap::SaveOutcome outcome;
    {
        // The inner block closes the progress window before any message box below appears. When no
        // window could be made, the save runs on with a sink that shows nothing.
        const auto window = m_ui->OpenProgress();
        NullProgress hidden;
        outcome = m_map.WriteCompressed(path, m_style.CarModelNumbers(), window ? *window : hidden,
                                        &reason);
    }
    // From 4294967290 to 4, for example, the difference is 10 ms.
    const uint32_t elapsed = m_clock() - start; // unsigned, so a wrapped counter still works

    switch (outcome) {
    case CityMap::SaveOutcome::Saved:
        if (elapsed > SlowSaveMs)
            m_ui->ShowMessage(
                m_ui->Shown(T7_TR("t7::MapDocument", "Saving Complete\nTime: %1 seconds")
                                .Arg(elapsed / 1000)),
                DocumentUi::Icon::Information);
        return true;
    case CityMap::SaveOutcome::Failed:
        Fail(SaveFailed(), reason);
        return false;
    case CityMap::SaveOutcome::Cancelled:
        // Nothing was written; the document keeps its path and its modified mark.
        break;
    }
    return false;
}

} // namespace t7
