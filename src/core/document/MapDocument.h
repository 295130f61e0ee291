// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/DocumentUi.h"
#include "core/document/EditHistory.h"
#include "core/document/MapEdit.h"
#include "core/document/MapStyleMemory.h"
#include "core/document/ViewUpdate.h"
#include "core/format/FileIdentity.h"
#include "core/text/UiText.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace t7 {

class CityMap;
class CZantStyle;
class DocumentEvents;

// The document without any window: new, open and save of a map and its style, the current path,
// the modified mark, the recent-file list and the questions around them, and the one place where
// edits change the map.
class MapDocument {
public:
    static constexpr const char* MapFilter =
        "Zant map files (*.cmp)|*.cmp|T7 map files (*.t7)|*.t7|All Files (*.*)|*.*||";
    static constexpr const char* StyleFilter = "Style Files (*.gry)|*.gry|All Files (*.*)|*.*||";
    // The filters' names are translated where the file dialogs show them, under the context
    // "t7::FileFilters" (marked in MapDocument.cpp).
    static constexpr const char* StyleSuffix = "GRY";
    // The name a document without a path goes by.
    static constexpr const char* NewMapName = "T7Win";
    static constexpr int SaveAsInfoText = 61450;
    static constexpr int RecentFileCount = 4;
    // Compressed saves that take longer than this report their time.
    static constexpr uint32_t SlowSaveMs = 5000;
    // The name of the undo step a reload makes.
    static constexpr const char* ReloadStepName = T7_TRANSLATE_NOOP("t7::EditHistory", "Reload");

    // map and style are the document's own and must outlive it; ui and events likewise (events
    // may be null).
    MapDocument(CityMap& map, CZantStyle& style, DocumentUi& ui, DocumentEvents* events = nullptr);

    void SetUi(DocumentUi& ui) { m_ui = &ui; }
    DocumentUi& Ui() const { return *m_ui; }
    // clock: a millisecond tick counter; only differences of its values are used.
    void SetClock(std::function<uint32_t()> clock) { m_clock = std::move(clock); }

    const std::string& Path() const { return m_path; }
    // The file name part of the path, or NewMapName without a path.
    std::string Title() const;
    // The style file loaded last; empty before the first one.
    const std::string& StylePath() const { return m_stylePath; }
    bool IsModified() const { return m_modified; }
    // Sets the modified mark. Clearing it makes the current step the clean one; setting it
    // leaves no step clean, as the map now differs from its file in a way no step holds.
    void SetModified(bool modified);
    // Grows with every change of the map: each edit, step, undo and redo, each new map and load.
    uint64_t Generation() const { return m_generation; }

    // Most recent first, at most RecentFileCount entries.
    const std::vector<std::string>& RecentFiles() const { return m_recent; }
    // Replaces the list (for the one read from the settings) without reporting a change.
    void SetRecentFiles(std::vector<std::string> files);
    // The style each map was last opened or saved with; an open whose style cannot be read
    // beside the map takes the remembered one without asking. SetMapStyles replaces it (for the
    // one read from the settings) without reporting a change.
    const MapStyleMemory& MapStyles() const { return m_mapStyles; }
    void SetMapStyles(MapStyleMemory styles);

    // The framework's operations.
    // Asks about unsaved changes, then makes a new map from the New Map dialog's values; false,
    // with the map, its path, its modified mark and its history as they were, when the user
    // cancels either.
    bool FileNew();
    // The Open command: asks for a map file, then OpenFile; false when cancelled or failed.
    bool FileOpen();
    // Asks about unsaved changes, opens path and on success makes it the current path. A
    // relative path is taken from the current folder.
    bool OpenFile(const std::string& path);
    // OpenFile on entry index of the recent list; false for an index outside it.
    bool OpenRecentFile(int index);
    // Saves to the current path, or behaves as FileSaveAs without one. When another program has
    // changed the file since the document read or wrote it, asks first whether to overwrite it,
    // save elsewhere (FileSaveAs) or not save.
    bool FileSave();
    // Asks for a path and saves there; on success the path becomes the current one, and when
    // that folder lacks the style file the map names, offers to copy the style there.
    bool FileSaveAs();
    // Asks whether to save a modified map: true to go on (saved or not wanted), false to stop.
    bool SaveModified();

    // What the file at Path() held when the document last read or wrote it; nothing without a
    // path, after a new map, or when it could not be told.
    const std::optional<FileIdentity>& FileOnDisk() const { return m_file; }
    // For when the editor becomes active again: when another program has changed the file at
    // Path() since the document read or wrote it, asks whether to reload it, once for each
    // change, and reloads it on Reload. Does nothing while the document is reading or writing a
    // file itself.
    void CheckFileOnDisk();
    // Reads the file at Path() again in place of the map, without asking. Of the same style
    // number, the reload is one undo step (ReloadStepName), back to the map as it was; of
    // another, a load of that style which starts the history afresh. False, with the reason
    // shown and the map as it was, when the file cannot be read.
    bool Reload();

    // The document operations: no question about unsaved changes, no path bookkeeping beyond
    // what a new map does (forgets the path and clears the modified mark). A new map and a load
    // start the undo history afresh: the new map's fill is where it starts, not a step.
    // NewDocument always makes the new map, with the starting values when the dialog is
    // cancelled.
    bool NewDocument();
    bool OpenDocument(const std::string& path);
    bool SaveDocument(const std::string& path);

    // Tells every view what changed.
    void UpdateAllViews(const ViewUpdate& update = ViewUpdate::Everything());

    enum class RecoverResult {
        Recovered,
        // The copy could not be read; the reader's message was shown, the map is as it was.
        CopyRefused,
        // No style could be loaded; the document now holds a new map.
        NoStyle,
    };
    // Opens the recovery copy at copyPath as the map whose file is originalPath (empty for one
    // never saved), drawn with the style at stylePath (or, when that is empty, the one the map
    // names beside originalPath): the current path becomes originalPath and the map is marked
    // modified, so that the next Save writes the original file, and originalFile what that file
    // held when the copy's editor read or wrote it (see FileOnDisk). Asks no question about
    // unsaved changes.
    RecoverResult OpenRecovered(const std::string& copyPath, const std::string& originalPath,
                                const std::string& stylePath,
                                const std::optional<FileIdentity>& originalFile);

    // The one way windows change the map. Makes edit on the map, marks the map modified and
    // tells every view once; false, with nothing changed, marked or told, when the edit does not
    // fit the map (see MapEdit::ApplyTo). Steps not yet finished are finished first in either
    // case. An edit that changes something becomes the undo step called name ("Cube Edit").
    bool Apply(MapEdit edit, std::string name);
    // A step of a change that the window making it shows as it goes (an object drag): made on
    // the map at once and marking it modified, but telling no view, as that window redraws
    // itself. The steps up to FinishSteps count as one edit, the undo step called name (that of
    // the first step). False, with nothing changed, when the step does not fit the map; a step
    // that holds no change is not made (true, with nothing marked).
    bool ApplyStep(MapEdit step, std::string name);
    // Ends the steps, if any were made: tells every view once.
    void FinishSteps();
    // The edit Undo would take back: the one Apply or FinishSteps made last unless it was taken
    // back; empty before the first one and after a new map or a load.
    const MapEdit& LastEdit() const;

    // Undo takes back the newest step made, Redo makes the newest step taken back again; each
    // finishes the steps in progress first, tells every view once and sets the modified mark to
    // whether the map is away from its clean step. False, with nothing changed, when there is no
    // such step; when a step does not fit the map (it was changed behind the document's back)
    // false too, and the history is forgotten.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // The names of the steps Undo and Redo would take; empty when there is none.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    const EditHistory& History() const { return m_history; }

private:
    bool SaveTo(const std::string& path);
    // Whether the style has the tiles a new map's fill needs.
    bool CanFillNewMap() const;
    // The New Map dialog's values, nothing when it was cancelled; the starting values without a
    // dialog when the style cannot fill a new map.
    std::optional<DocumentUi::NewMapValues> AskNewMap();
    // Forgets the history and the path, clears the modified mark and fills the map with values
    // (leaves it as it is when the style cannot fill it).
    void MakeNewMap(const DocumentUi::NewMapValues& values);
    // Sets the mark without touching the history's clean step.
    void Mark(bool modified);
    // After the history took a step back or forth (done) or refused to.
    bool AfterHistoryMove(bool done, const ViewUpdate& update);
    // Loads the style at stylePath for the map just read, or failing that the remembered one
    // (may be empty), asking for another file while that fails, and binds the cars; false, after
    // making a new map, when the user gives up.
    bool LoadMapStyle(const std::string& stylePath, const std::string& remembered);
    // Asks whether to copy the loaded style beside the map just saved at mapPath when it lacks
    // the style file it names, and does so.
    void OfferStyleCopy(const std::string& mapPath);
    void RememberStyle(const std::string& mapPath, const std::string& stylePath);
    void SetPath(const std::string& path);
    void AddRecent(const std::string& path);
    bool LoadStyle(const std::string& path);
    // Beeps and shows text, then reason (if any) on a line of its own.
    void Fail(const UiText& text, const std::string& reason);
    static UiText LoadFailed(const std::string& path);
    static UiText SaveFailed();
    // The map was replaced as a whole: no edit or step refers to it any more.
    void ForgetEdits();
    // The file the document now has: identity (nothing for none), not yet asked about.
    void SetFileOnDisk(const std::optional<FileIdentity>& identity);

    CityMap& m_map;
    CZantStyle& m_style;
    DocumentUi* m_ui;
    DocumentEvents* m_events;
    std::function<uint32_t()> m_clock;
    std::string m_path;
    bool m_modified = false;
    std::vector<std::string> m_recent;
    MapStyleMemory m_mapStyles;
    std::string m_stylePath;
    uint64_t m_generation = 0;
    EditHistory m_history;
    MapEdit m_steps;
    std::string m_stepName;
    bool m_stepping = false;
    std::optional<FileIdentity> m_file;
    // The changed file last asked about (see CheckFileOnDisk).
    std::optional<FileIdentity> m_askedAbout;
    // Nested file operations in progress.
    int m_fileWork = 0;
};

} // namespace t7
