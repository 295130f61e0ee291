// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapDocument.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "shell/dialogs/WindowUi.h"
#include "shell/document/SelectionHolder.h"
#include "shell/document/TilePaletteHolder.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace t7 {

class CommandTable;

// The program's one document in Qt: owns the map being edited, the style it is drawn with and
// the selection every window acts on, keeps the recent-file list and the style each map had
// ("MapStyles") in the settings store and turns the document's changes into signals; its
// MapDocument does the rest.
class CT7WinDoc : public QObject {
    Q_OBJECT
public:
    // Talks to the user through ui, which must not be null (the application hands it the real
    // dialogs, a test a fake of them), reads the recent-file list and the style each map had
    // from the settings store, and from then on looks at the map file each time the
    // application becomes active (see CheckFileOnDisk).
    explicit CT7WinDoc(std::unique_ptr<WindowUi> ui, QObject* parent = nullptr);
    // Takes its commands back out of the table RegisterCommands filled, which may outlive it.
    ~CT7WinDoc() override;

    CZantStyle style;
    CityMap map;
    SelectionHolder selection;
    // The tiles Paint Mode and Build Up use; kept among the style's tiles.
    TilePaletteHolder tiles;

    // Installs the handlers and update rules of the commands on the map and the selection in
    // commands: New, Open, Save, Save As, Undo and Redo (named after the steps they take), Copy,
    // Paste, Auto Slope, Build Up, Dig Down and the six selection moves; the rules are evaluated
    // again whenever the selection changes.
    void RegisterCommands(CommandTable& commands);
    // The window that dialogs and message boxes are parented to.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }
    QWidget* MainWindow() const { return m_mainWindow; }
    // Replaces the way the document and its windows talk to the user (tests answer the
    // questions themselves); a null ui is ignored.
    void SetUi(std::unique_ptr<WindowUi> ui);
    // Every dialog, message and menu of the document and its windows. Reach it through the
    // document each time: SetUi replaces it.
    WindowUi& Ui() const { return *m_ui; }
    // The path, the modified mark, the recent files, New, Open and Save, and Apply, the one way
    // to edit the map.
    MapDocument& Document() { return m_document; }
    const MapDocument& Document() const { return m_document; }
    // MapDocument::CheckFileOnDisk, unless a modal window or a menu is open.
    void CheckFileOnDisk();

signals:
    // The map or the style changed, as update tells: every view should redraw from them.
    void ViewsNeedUpdate(const t7::ViewUpdate& update);
    void PathChanged(const QString& path);
    void ModifiedChanged(bool modified);
    // The recent-file list changed (and was written to the settings store).
    void RecentFilesChanged();
    // The style is about to be loaded anew (sent directly, before it changes).
    void StyleAboutToLoad();

private:
    class Relay;
    void SaveRecentFiles() const;
    void SaveMapStyles() const;
    // The selection moves, Copy, Paste and Auto Slope.
    void RegisterSelectionCommands(CommandTable& commands);

    QWidget* m_mainWindow = nullptr;
    CommandTable* m_commands = nullptr; // the table RegisterCommands filled
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<WindowUi> m_ui;
    MapDocument m_document;
};

} // namespace t7
