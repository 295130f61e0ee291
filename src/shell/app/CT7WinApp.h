// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/Version.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace t7 {

class CMainFrame;
class MapGLWindow;
class PreparedGLContext;
class CT7WinDoc;
class CommandTable;
class RecoveryKeeper;
class Translations;

// The application object: starts the editor from its command line and settings, joins the
// document, frame and view, filters input through the splash screen and saves the game folder
// at exit.
class CT7WinApp : public QObject {
    Q_OBJECT
public:
    static constexpr const char* VersionText = t7::VersionText;
    static constexpr const char* DefaultZantPath = "C:\\ZANT";

    // Makes the QApplication, after setting the default surface format, unless one exists
    // already (as in the window tests). argc and argv must outlive the object.
    CT7WinApp(int& argc, char** argv);
    ~CT7WinApp() override;

    // The one application object, or null while none exists.
    static CT7WinApp* Instance();

    // 8-bit RGB without alpha, 16-bit depth, double buffer, compatibility profile; must run
    // before the QApplication is made.
    static void SetDefaultSurfaceFormat();

    // Start-up with the program's arguments, byte for byte (the first is the program name):
    // offers back the recovery copies of editors that did not shut down properly, then, unless
    // one was recovered, opens the map the arguments name (or makes a new map), and shows the
    // welcome text last, only when neither gave the editor a map. Returns true
    // when the editor runs; false when it ends at once with ExitCode(): 0 after --help or
    // --version, 1 when the display offers no OpenGL or the map to open could not be opened, 2
    // for a usage error.
    bool InitInstance(const std::vector<std::string>& arguments);
    // The same with arguments that are text.
    bool InitInstance(const QStringList& arguments);
    int ExitCode() const { return m_exitCode; }
    // Deletes the frame (with its view), the recovery copy and the document, then writes
    // "ZantPath" back if start-up read it; returns code. Also due after a failed InitInstance.
    int ExitInstance(int code);
    // InitInstance, the event loop and ExitInstance; the program's exit status.
    int Run();

    // Offers information text textId (61449..61454) over the main window, through the
    // document's UI. Only while the document exists (after InitInstance).
    void ShowInformation(int textId);

    // The game folder ("ZantPath" in section "ZANT").
    QString ZantPath() const { return m_zantPath; }

    // Names of the clipboard formats; empty until start-up has registered them.
    QString MapClipboardFormat() const { return m_mapClipboardFormat; }
    QString ObjectClipboardFormat() const { return m_objectClipboardFormat; }
    static constexpr const char* MapFormatName = "T7_MAP";
    static constexpr const char* ObjectFormatName = "T7_OBJECT";

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CT7WinDoc* Document() const { return m_doc.get(); }
    CommandTable* Commands() const { return m_commands.get(); }
    // The interface's translations, installed for the user's languages when the object is made;
    // a test may install others before InitInstance.
    Translations& UiTranslations() const { return *m_translations; }
    // The keeper of this editor's recovery copy; null until InitInstance.
    RecoveryKeeper* Recovery() const { return m_recovery.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills m_openPath and m_showSplash; false (with m_exitCode set) when the program ends.
    bool ParseCommandLine(const std::vector<std::string>& arguments);
    // Opens m_openPath; a failure's message goes to standard error besides its message box.
    bool OpenCommandLineMap();
    // Gives the map view the context made for it, waiting for its thread if need be; once.
    void HandOverContext();
    void RegisterCommands();
    void OnPrintSetup();
    void OnAbout();

    std::unique_ptr<QApplication> m_ownApplication;
    std::unique_ptr<Translations> m_translations;
    QString m_mapClipboardFormat;
    QString m_objectClipboardFormat;
    QString m_zantPath;
    int& m_argc;
    char** m_argv;
    std::string m_openPath;
    bool m_showSplash = true;
    bool m_settingsRead = false;
    int m_exitCode = 0;
    std::unique_ptr<CommandTable> m_commands;
    std::unique_ptr<CT7WinDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    // The map view's context until the view has taken it.
    std::unique_ptr<PreparedGLContext> m_preparedContext;
    QPointer<MapGLWindow> m_contextWindow;
    bool m_contextHandedOver = false;
};

} // namespace t7
