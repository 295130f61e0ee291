#include "shell/app/CT7WinApp.h"

#include "shell/app/AppSettings.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CommandSpecs.h"
#include "shell/app/CommandTable.h"
#include "shell/dialogs/CAboutDlg.h"
#include "shell/dialogs/CSplashWnd.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/document/PathText.h"
#include "shell/document/RecoveryKeeper.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QSurfaceFormat>

#include <cstdio>

namespace t7 {

namespace {

CT7WinApp* g_instance = nullptr;

constexpr int WelcomeTextId = 61449;
const char* const ZantPathKey = "ZANT/ZantPath";

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CT7WinApp::CT7WinApp(int& argc, char** argv) {
    if (!QCoreApplication::instance()) {
        SetDefaultSurfaceFormat();
        m_ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwell"));
    QCoreApplication::setApplicationName(QStringLiteral("T7Win"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VersionText));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("T7Win"));
    QGuiApplication::setDesktopFileName(QStringLiteral("t7win"));
    CommandSpecs::LoadResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/t7win.svg")));
    g_instance = this;
    qApp->installEventFilter(this);
}

CT7WinApp::~CT7WinApp() {
    qApp->removeEventFilter(this);
    m_frame.reset();
    m_recovery.reset();
    m_doc.reset();
    m_commands.reset();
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
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
}

bool CT7WinApp::ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor for the city maps of Zant."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption noSplashOption(QStringLiteral("no-splash"),
                                            QStringLiteral("Start without the title picture."));
    parser.addOption(noSplashOption);
    parser.addPositionalArgument(QStringLiteral("map"),
                                 QStringLiteral("Map file to open (.cmp or .t7)."),
                                 QStringLiteral("[map]"));
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("t7win: %1\n").arg(parser.errorText()));
        m_exitCode = 2;
        return false;
    }
    if (parser.isSet(helpOption)) {
        Print(stdout, parser.helpText());
        m_exitCode = 0;
        return false;
    }
    if (parser.isSet(versionOption)) {
        Print(stdout, QStringLiteral("T7Win %1\n").arg(QString::fromLatin1(VersionText)));
        m_exitCode = 0;
        return false;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        Print(stderr, QStringLiteral("t7win: give at most one map file\n"));
        m_exitCode = 2;
        return false;
    }
    m_openPath = files.isEmpty() ? QString() : files.first();
    m_showSplash = !parser.isSet(noSplashOption);
    return true;
}

bool CT7WinApp::InitInstance(const QStringList& arguments) {
    m_exitCode = 0;
    if (!ParseCommandLine(arguments))
        return false;
    CSplashWnd::EnableSplashScreen(m_showSplash);
    // The automation service and the desktop-shell file registration have no counterpart here:
    // the desktop file and MIME types in packaging/ are installed instead.
    m_zantPath = AppSettings::Open()
                     ->value(QString::fromLatin1(ZantPathKey), QString::fromLatin1(DefaultZantPath))
                     .toString();
    m_settingsRead = true;

    m_commands = std::make_unique<CommandTable>();
    m_doc = std::make_unique<CT7WinDoc>();
    m_doc->RegisterCommands(*m_commands);
    m_frame = std::make_unique<CMainFrame>(*m_doc, *m_commands);
    m_doc->SetMainWindow(m_frame.get());
    RegisterCommands();
    m_commands->UpdateAll();
    m_recovery = std::make_unique<RecoveryKeeper>(*m_doc, RecoveryKeeper::DefaultFolder());

    MapDocument& document = m_doc->Document();
    const bool opened =
        m_openPath.isEmpty() ? document.FileNew() : document.OpenFile(PathText::FromQt(m_openPath));
    if (!opened) {
        m_exitCode = 1;
        return false;
    }

    m_frame->show();
    m_frame->activateWindow();

    m_mapClipboardFormat = QString::fromLatin1(MapFormatName);
    m_objectClipboardFormat = QString::fromLatin1(ObjectFormatName);

    ShowInformation(WelcomeTextId);
    return true;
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
    m_frame.reset();
    m_recovery.reset();
    m_doc.reset();
    if (m_settingsRead)
        AppSettings::Open()->setValue(QString::fromLatin1(ZantPathKey), m_zantPath);
    return code;
}

int CT7WinApp::Run() {
    if (!InitInstance(QCoreApplication::arguments()))
        return ExitInstance(ExitCode());
    OfferRecovery();
    return ExitInstance(QApplication::exec());
}

void CT7WinApp::OfferRecovery() {
    if (m_recovery)
        m_recovery->OfferOrphans();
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
    if (CSplashWnd::PreTranslateMessage(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace t7
