#pragma once

#include "core/document/DocumentUi.h"
#include "core/document/MapDocument.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace t7 {

class CommandTable;

// The program's one document: the map being edited, the style it is drawn with, its path, its
// modified mark and the recent-file list; runs New, Open, Save and Save As.
class CT7WinDoc : public QObject {
    Q_OBJECT
public:
    // Reads the recent-file list from the settings store.
    explicit CT7WinDoc(QObject* parent = nullptr);
    ~CT7WinDoc() override;

    CZantStyle style;
    CityMap map;

    // Installs the handlers of New, Open, Save and Save As.
    void RegisterCommands(CommandTable& commands);
    // The window that dialogs and message boxes are parented to.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }
    QWidget* MainWindow() const { return m_mainWindow; }
    // Replaces the way the document talks to the user (tests answer the questions themselves).
    void SetUi(std::unique_ptr<DocumentUi> ui);
    // The logic behind the file commands; tests set its clock through it.
    MapDocument& Logic() { return m_logic; }

    QString Path() const;
    // The file name of the path, or "T7Win" for a map that has none.
    QString Title() const;
    bool IsModified() const { return m_logic.IsModified(); }
    void SetModified(bool modified);
    // Most recent first, at most four; kept in the settings store.
    QStringList RecentFiles() const;

    // The framework's operations: each asks about unsaved changes first where a map would be
    // replaced, and on success records the path and updates all views.
    bool FileNew();
    // The Open command: a file dialog, then OpenFile.
    bool FileOpen();
    // Opens path straight away (recent files, the command line, dropped files); a relative
    // path is taken from the current folder.
    bool OpenFile(const QString& path);
    // OpenFile on entry index (0 = most recent) of RecentFiles().
    bool OpenRecentFile(int index);
    bool FileSave();
    bool FileSaveAs();
    // Asks whether to save a modified map; false when the user cancels (keep the map open).
    bool SaveModified();

    // The document operations themselves (no question, no path bookkeeping).
    bool NewDocument();
    bool OpenDocument(const QString& path);
    bool SaveDocument(const QString& path);

    // Tells every view that the map or the style changed.
    void UpdateAllViews();

signals:
    void ViewsNeedUpdate();
    void PathChanged(const QString& path);
    void ModifiedChanged(bool modified);
    void RecentFilesChanged();

private:
    class Relay;
    void SaveRecentFiles() const;

    QWidget* m_mainWindow = nullptr;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<DocumentUi> m_ui;
    MapDocument m_logic;
};

} // namespace t7
