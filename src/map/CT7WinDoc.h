#pragma once

#include "map/CityMap.h"
#include "style/CZantStyle.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace t7 {

class CommandTable;

// The program's one document: the map being edited, the style it is drawn with, its path, its
// modified mark and the recent-file list; runs New, Open, Save and Save As.
class CT7WinDoc : public QObject {
    Q_OBJECT
public:
    explicit CT7WinDoc(QObject* parent = nullptr);
    ~CT7WinDoc() override;

    CZantStyle style;
    CityMap map;

    // Installs the handlers of New, Open, Save, Save As and the recent files.
    void RegisterCommands(CommandTable& commands);
    // The window that dialogs and message boxes are parented to.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }

    QString Path() const { return m_path; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);
    QStringList RecentFiles() const { return m_recent; }

    // The framework's operations: each asks about unsaved changes first where a map would be
    // replaced, and on success records the path and updates all views.
    bool FileNew();
    bool OpenFile(const QString& path);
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
    QWidget* m_mainWindow = nullptr;
    QString m_path;
    bool m_modified = false;
    QStringList m_recent;
};

} // namespace t7
