#pragma once

#include "core/document/MapEdit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace t7 {

class CityMap;
class CZantStyle;
class DocumentEvents;
class DocumentUi;

// The document without any window: new, open and save of a map and its style, the current path,
// the modified mark, the recent-file list and the questions around them, and the one place where
// edits change the map.
class MapDocument {
public:
    static constexpr const char* MapFilter =
        "Zant map files (*.cmp)|*.cmp|T7 map files (*.t7)|*.t7|All Files (*.*)|*.*||";
    static constexpr const char* StyleFilter = "Style Files (*.gry)|*.gry|All Files (*.*)|*.*||";
    static constexpr const char* StyleSuffix = "GRY";
    // The name a document without a path goes by.
    static constexpr const char* NewMapName = "T7Win";
    static constexpr int SaveAsInfoText = 61450;
    static constexpr int RecentFileCount = 4;
    // Compressed saves that take longer than this report their time.
    static constexpr uint32_t SlowSaveMs = 5000;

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
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    // Most recent first, at most RecentFileCount entries.
    const std::vector<std::string>& RecentFiles() const { return m_recent; }
    // Replaces the list (for the one read from the settings) without reporting a change.
    void SetRecentFiles(std::vector<std::string> files);

    // The framework's operations.
    // Asks about unsaved changes, then makes a new map; false when the user cancels.
    bool FileNew();
    // The Open command: asks for a map file, then OpenFile; false when cancelled or failed.
    bool FileOpen();
    // Asks about unsaved changes, opens path and on success makes it the current path. A
    // relative path is taken from the current folder.
    bool OpenFile(const std::string& path);
    // OpenFile on entry index of the recent list; false for an index outside it.
    bool OpenRecentFile(int index);
    // Saves to the current path, or behaves as FileSaveAs without one.
    bool FileSave();
    // Asks for a path and saves there; on success the path becomes the current one.
    bool FileSaveAs();
    // Asks whether to save a modified map: true to go on (saved or not wanted), false to stop.
    bool SaveModified();

    // The document operations: no question about unsaved changes, no path bookkeeping beyond
    // what a new map does (forgets the path and clears the modified mark).
    bool NewDocument();
    bool OpenDocument(const std::string& path);
    bool SaveDocument(const std::string& path);

    void UpdateAllViews();

    // The one way windows change the map. Makes edit on the map, marks the map modified and
    // tells every view once; false, with nothing changed, marked or told, when the edit does not
    // fit the map (see MapEdit::ApplyTo). Steps not yet finished are finished first in either
    // case.
    bool Apply(MapEdit edit);
    // A step of a change that the window making it shows as it goes (an object drag): made on
    // the map at once and marking it modified, but telling no view, as that window redraws
    // itself. The steps up to FinishSteps count as one edit. False, with nothing changed, when
    // the step does not fit the map.
    bool ApplyStep(MapEdit step);
    // Ends the steps, if any were made: tells every view once.
    void FinishSteps();
    // The edit that Apply or FinishSteps made last; empty before the first one and after a new
    // map or a load.
    const MapEdit& LastEdit() const { return m_lastEdit; }

private:
    bool SaveTo(const std::string& path);
    void SetPath(const std::string& path);
    void AddRecent(const std::string& path);
    bool LoadStyle(const std::string& path);
    void Fail(const std::string& text, const std::string& reason);
    // The map was replaced as a whole: no edit or step refers to it any more.
    void ForgetEdits();

    CityMap& m_map;
    CZantStyle& m_style;
    DocumentUi* m_ui;
    DocumentEvents* m_events;
    std::function<uint32_t()> m_clock;
    std::string m_path;
    bool m_modified = false;
    std::vector<std::string> m_recent;
    MapEdit m_lastEdit;
    MapEdit m_steps;
    bool m_stepping = false;
};

} // namespace t7
