// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/CT7WinApp.h"

#include "shell/app/CMainFrame.h"
#include "shell/app/CommandLine.h"
#include "shell/app/EchoingDocumentUi.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandCatalog.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/base/Translations.h"
#include "shell/dialogs/CAboutDlg.h"
#include "shell/dialogs/CSplashWnd.h"
#include "shell/dialogs/QtDocumentUi.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/document/RecoveryKeeper.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/MapGLWindow.h"
#include "shell/view/PreparedGLContext.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QOpenGLContext>
#include <QPointer>
#include <QSettings>
#include <QSurfaceFormat>

#include <iostream>
#include <thread>

namespace t7 {

namespace {

// Starts the editor, runs it and takes it down. The constructor prepares Qt and an
// application-wide event filter. Run calls InitInstance, which reads the arguments, checks for
// OpenGL and builds the command table, the document, the frame and the recovery keeper in that
// order, since the later ones refer to the earlier. After the event loop, or after a failed start,
// ExitInstance clears the handlers, frees all but the command table and writes the setting back.
// m_exitCode carries the result of a start that ends early.
CT7WinApp* g_instance = nullptr;

constexpr int WelcomeTextId = 61449;
const char* const ZantPathKey = "ZANT/ZantPath";

// Whether the platform puts OpenGL into widgets (these do not, whatever contexts they can make).
bool PlatformHasOpenGL() {
    const QString platform = QGuiApplication::platformName();
    for (const char* without : {"offscreen", "minimal", "vnc", "linuxfb"})
        if (platform == QLatin1String(without))
            return false;
    return true;
}

const char* const NoOpenGLText = "T7Win needs OpenGL 1.1; none is available on this display.\n";

void Print(FILE* stream, const QString& text) {
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for fputs.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CT7WinApp::CT7WinApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {
    if (!QCoreApplication::instance()) {
        SetDefaultSurfaceFormat();
        m_ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwell"));
    QCoreApplication::setApplicationName(QStringLiteral("T7Win"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VersionText));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("T7Win"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnwell.T7Win"));
    // Before any window is made, so that every text is made in the user's language.
    m_translations = std::make_unique<Translations>(*QCoreApplication::instance());
    m_translations->Install(QLocale().uiLanguages());
    CommandCatalog::LoadResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/t7win.svg")));
    g_instance = this;
    qApp->installEventFilter(this);
}

CT7WinApp::~CT7WinApp() {
    qApp->removeEventFilter(this);
    m_preparedContext.reset();
    m_frame.reset();
    m_recovery.reset();
    m_doc.reset();
    m_commands.reset();
    m_translations.reset();
    g_instance = nullptr;
}

CT7WinApp* CT7WinApp::Instance() {
    return g_instance;
}

void CT7WinApp::SetDefaultSurfaceFormat() {
    QSurfaceFormat format;
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    // No alpha: under a compositor an alpha channel would let the desktop show through.
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // Keeps the fixed-function calls available that a core profile removes.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
}

bool CT7WinApp::ParseCommandLine(const std::vector<std::string>& arguments) {
    const CommandLine line = CommandLine::Parse(arguments);
    if (!line.Starts()) {
        line.PrintOutput();
        m_exitCode = line.ExitCode();
        return false;
    }
    m_openPath = line.OpenPath();
    m_showSplash = line.ShowSplash();
    return true;
}

bool CT7WinApp::InitInstance(const QStringList& arguments) {
    return InitInstance(CommandLine::FromText(arguments));
}

bool CT7WinApp::InitInstance(const std::vector<std::string>& arguments) {
    m_exitCode = 0;
    if (!ParseCommandLine(arguments))
        return false;
    if (!PlatformHasOpenGL()) {
        Print(stderr, QString::fromLatin1(NoOpenGLText));
        m_exitCode = 1;
        return false;
    }
    // Whether the map view can draw here is known once this has made its context.
    m_contextHandedOver = false;
    m_preparedContext = std::make_unique<PreparedGLContext>();
    PreparedGLContext& context = *m_preparedContext;
    // The font database is read on a thread of its own as well (the first read of the system's
    // font configuration takes milliseconds); the windows built meanwhile wait for it only if
    // they need a font before it is done.
    const std::jthread fonts([] { QFontDatabase::families(); });
    CSplashWnd::EnableSplashScreen(m_showSplash);
    // The automation service and the desktop-shell file registration have no counterpart here:
    // the desktop file and MIME types in packaging/ are installed instead.
    m_zantPath = AppSettings::Open()
                     ->value(QString::fromLatin1(ZantPathKey), QString::fromLatin1(DefaultZantPath))
                     .toString();
    m_settingsRead = true;

    m_commands = std::make_unique<CommandTable>();
    // The real dialogs, over the main window once there is one.
    m_doc = std::make_unique<CT7WinDoc>(std::make_unique<QtDocumentUi>(
        [this]() -> QWidget* { return m_doc ? m_doc->MainWindow() : nullptr; }));
    m_doc->RegisterCommands(*m_commands);
    m_frame = std::make_unique<CMainFrame>(*m_doc, *m_commands);
    m_doc->SetMainWindow(m_frame.get());
    RegisterCommands();
    m_commands->UpdateAll();
    m_recovery = std::make_unique<RecoveryKeeper>(*m_doc, RecoveryKeeper::DefaultFolder());
    connect(m_recovery.get(), &RecoveryKeeper::ProblemChanged, m_frame.get(),
            &CMainFrame::SetStandingMessage);

    // The recovery question comes before the command line's map is opened: the copy may hold
    // that very map's changes, and its file may be gone. A recovered copy is the map then.
    const bool recovered = m_recovery->OfferOrphans();
    const bool opened =
        recovered || (m_openPath.empty() ? m_doc->Document().FileNew() : OpenCommandLineMap());
    context.WarmUp(opened ? &m_doc->style : nullptr);
    if (!context.Made()) {
        // The recovered changes stay in their copy for the next start.
        if (recovered)
            m_recovery->LeaveCopy();
        Print(stderr, QString::fromLatin1(NoOpenGLText));
        m_exitCode = 1;
        m_preparedContext.reset();
        return false;
    }
    if (!opened) {
        m_exitCode = 1;
        m_preparedContext.reset();
        return false;
    }

    // Only now that the map view can draw: no window comes up on a display without OpenGL.
    CSplashWnd::ShowSplashScreen(m_frame.get());
    m_frame->show();
    m_frame->activateWindow();

    m_mapClipboardFormat = QString::fromLatin1(MapFormatName);
    m_objectClipboardFormat = QString::fromLatin1(ObjectFormatName);
    // The thread draws the throwaway frame while the windows paint; the view's first frame
    // follows once the view has the context.
    MapGLWindow* view = m_frame->View()->Viewport().Window();
    view->AwaitContext();
    m_contextWindow = view;
    context.WhenReady([this] { HandOverContext(); });
    // The thread draws with the style: it is done before the style is loaded anew.
    connect(m_doc.get(), &CT7WinDoc::StyleAboutToLoad, this, &CT7WinApp::HandOverContext);

    // The welcome tells how to get started with a map: not when one is open already.
    if (!recovered && m_openPath.empty())
        ShowInformation(WelcomeTextId);
    return true;
}

void CT7WinApp::HandOverContext() {
    // The object stays: this may run inside its own call from the event loop.
    if (!m_preparedContext || m_contextHandedOver)
        return;
    m_contextHandedOver = true;
    std::unique_ptr<QOpenGLContext> context = m_preparedContext->Take();
    if (m_contextWindow)
        m_contextWindow->AdoptContext(std::move(context));
}

bool CT7WinApp::OpenCommandLineMap() {
    // Whoever started the editor from a shell learns why the map did not open there as well.
    MapDocument& logic = m_doc->Document();
    DocumentUi& boxes = logic.Ui();
    EchoingDocumentUi echo(boxes, std::cerr, "t7win: ");
    logic.SetUi(echo);
    const bool opened = logic.OpenFile(m_openPath);
    logic.SetUi(boxes);
    if (!opened && !echo.Echoed())
        std::cerr << "t7win: cannot open " << m_openPath << '\n';
    return opened;
}

void CT7WinApp::RegisterCommands() {
    CommandTable& commands = *m_commands;
    commands.SetHandler(CommandId::FileNew, [this] { m_doc->Document().FileNew(); });
    commands.SetHandler(CommandId::FilePrintSetup, [this] { OnPrintSetup(); });
    commands.SetHandler(CommandId::AppAbout, [this] { OnAbout(); });
    commands.SetHandler(CommandId::FileExit, [this] { m_frame->close(); });
}

int CT7WinApp::ExitInstance(int code) {
    if (m_commands) {
        for (CommandId id : {CommandId::FileNew, CommandId::FilePrintSetup, CommandId::AppAbout,
                             CommandId::FileExit})
            m_commands->SetHandler(id, nullptr);
    }
    // Its thread may still be drawing with the document's style.
    HandOverContext();
    m_frame.reset();
    m_recovery.reset();
    m_doc.reset();
    if (m_settingsRead)
        AppSettings::Open()->setValue(QString::fromLatin1(ZantPathKey), m_zantPath);
    return code;
}

int CT7WinApp::Run() {
    // The words Qt has left in argv, as bytes: a map's name need not be valid text.
    if (!InitInstance(CommandLine::FromArgv(m_argc, m_argv)))
        return ExitInstance(ExitCode());
    return ExitInstance(QApplication::exec());
}

void CT7WinApp::ShowInformation(int textId) {
    m_doc->Ui().ShowInformation(textId);
}

void CT7WinApp::OnPrintSetup() {
    m_doc->Ui().PrintSetup();
}

void CT7WinApp::OnAbout() {
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}

bool CT7WinApp::eventFilter(QObject* watched, QEvent* event) {
    // True stops the event before it reaches its target. Qt calls the filter installed last first,
    // so the frame's own filter sees each event ahead of this one.
    if (CSplashWnd::PreTranslateMessage(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace t7
