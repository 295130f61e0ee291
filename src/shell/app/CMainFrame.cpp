// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/CMainFrame.h"

#include "core/edit/PaneCycle.h"
#include "shell/app/HelpWindow.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDataStream>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace t7 {

namespace {

// Builds the editor's main window around a document and a command table that it only refers to,
// then keeps the two in step on screen. Menus, toolbars and window shortcuts are filled with
// actions taken from the table by id, and changes in the document or in a bar's visibility end in
// the table's UpdateAll, which refreshes those actions. Construction runs in a fixed order: bars,
// view, tool windows, handlers, saved layout, signals, first refresh. An application-wide event
// filter looks after shortcut conflicts and the lock-key panes. Toolbar layout and window geometry
// pass through base64 text in the settings, written on close and read back in the constructor.
const char* const DockStateKey = "Toolbars/State";
const char* const GeometryKey = "MainWindow/Geometry";
const char* const IdleMessage = QT_TRANSLATE_NOOP("t7::CMainFrame", "Ready");
// How long a passing message, such as the tile the eyedropper picked, stays on the status bar.
constexpr int StatusMessageMs = 5000;

// Which of Caps Lock, Num Lock and Scroll Lock are on; all off where the window system cannot
// tell.
struct LockState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};
// Declared here for UpdateLockIndicators and defined at the end of the file, in one of two forms
// chosen by T7_HAVE_XKB.
LockState QueryLockState();

// A recent-file entry as the File menu shows it: "&1 /maps/city.cmp", long folders shortened.
QString RecentFileText(int index, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    constexpr int MaxShown = 60;
    if (shown.size() > MaxShown) {
        const QString name = QFileInfo(path).fileName();
        // The 4 stands for the three dots and the separator. With "city.cmp" (8 characters) keep
        // is 60 - 8 - 4 = 48, so the text comes to 48 + 3 + 1 + 8 = 60. A name longer than 56
        // characters gives keep 0 and is still shown whole, so the result can exceed 60.
        const int keep = std::max(0, MaxShown - int(name.size()) - 4);
        shown = shown.left(keep) + QStringLiteral("...") + QDir::separator() + name;
    }
    // A single "&" in menu text would mark the next letter as a mnemonic. Doubling comes after the
    // shortening, so a cut cannot split a pair, and the limit counts the characters the user sees.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number is filled in first and the path last, so a "%1" or "%2" inside a path is never
    // taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// The window frame's rectangle a saveGeometry record holds, read from its header (a magic
// number, two version numbers, then the frame's rectangle); nothing for a record of another kind.
std::optional<QRect> SavedFrameRect(const QByteArray& saved) {
    QDataStream stream(saved);
    // Fixes the layout in which the rectangle is read, whatever Qt version the program runs with.
    // It has to match the stream version Qt itself uses in saveGeometry.
    stream.setVersion(QDataStream::Qt_4_0);
    constexpr quint32 Magic = 0x1D9D0CB;
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    stream >> magic >> major >> minor >> frame;
    // A record that is too short sets the stream's status instead of failing at the read, so the
    // status has to be checked before any of the values count. The two version numbers are read
    // only to get past them.
    if (stream.status() != QDataStream::Ok || magic != Magic)
        return std::nullopt;
    return frame;
}

// Whether rect shows at least in part on one of the screens there are now.
bool OnSomeScreen(const QRect& rect) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A single shared pixel is enough, and the full screen area counts, including parts covered by
    // panels. With no screens at all the answer is false.
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->geometry().intersects(rect); });
}

// Marked for translation; CMainFrame's tr() shows them in the user's language.
const char* const ViewWhatsThis = QT_TRANSLATE_NOOP(
    "t7::CMainFrame",
    "<b>Map view</b><br>The city drawn in 3D. Left-drag to select a box of cubes; right-click a "
    "face to change its texture. Arrow keys scroll, keypad + and - move towards or away from "
    "the ground. In Object Edit Mode, drag objects and cars, and right-click for more commands. "
    "In Paint Mode, click or drag over faces to paint the current tiles onto them, Shift-click "
    "a lid for the straight run of lids from the last one painted, and right-click a face to "
    "take its tile.");
const char* const MainToolBarWhatsThis = QT_TRANSLATE_NOOP(
    "t7::CMainFrame",
    "<b>Toolbar</b><br>File commands, copy and paste, undo and redo, the display of objects, the "
    "edit modes, the tool windows (Mini-Map, Cube Editor, Selector, Tiles), printing and help.");
const char* const MiscToolBarWhatsThis = QT_TRANSLATE_NOOP(
    "t7::CMainFrame",
    "<b>Misc toolbar</b><br>Scrolling, moving towards and away from the ground, drawing more or "
    "fewer cubes, turning the viewpoint about the Z, X and Y axes, resetting the view, and "
    "moving, raising and lowering the selection one cube at a time.");
const char* const StatusBarWhatsThis = QT_TRANSLATE_NOOP(
    "t7::CMainFrame",
    "<b>Status bar</b><br>Describes the command under the pointer. On the right: CAP, NUM and "
    "SCRL show whether Caps Lock, Num Lock and Scroll Lock are on.");

} // namespace

// The order of the steps matters. RegisterCommands uses the toolbars and the status bar, the tool
// windows need the view, and RestoreDockState can only arrange toolbars that have already been
// added. Both doc and commands are kept by reference and must outlive the frame.
CMainFrame::CMainFrame(CT7WinDoc& doc, CommandTable& commands, QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_commands(commands) {
    setObjectName(QStringLiteral("MainFrame"));
    setAcceptDrops(true);

    CreateMenus();
    CreateToolBars();
    CreateStatusBar();

    m_view = new CT7WinView(doc, commands, this);
    m_view->setWhatsThis(tr(ViewWhatsThis));
    setCentralWidget(m_view);
    m_tools = std::make_unique<ToolWindows>(doc, *m_view, commands, *this);
    // What lies under the pointer, in a pane of its own before the lock indicators.
    m_pointerPane = new QLabel(statusBar());
    m_pointerPane->setObjectName(QStringLiteral("PointerPane"));
    statusBar()->insertPermanentWidget(0, m_pointerPane);
    connect(m_view, &CT7WinView::PointerTextChanged, m_pointerPane, &QLabel::setText);
    connect(m_view, &CT7WinView::StatusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, StatusMessageMs); });

    // Every command's keys work anywhere in the window, also those on no menu.
    for (size_t i = 0; i < size_t(CommandId::Count); ++i)
        addAction(commands.Action(CommandId(i)));

    RegisterCommands();
    RestoreDockState();
    if (!RestoreWindowGeometry())
        PlaceByDefault();

    connect(&doc, &CT7WinDoc::PathChanged, this, [this] {
        UpdateTitle();
        m_commands.UpdateAll();
    });
    connect(&doc, &CT7WinDoc::ModifiedChanged, this, [this] {
        UpdateTitle();
        m_commands.UpdateAll();
    });
    connect(&doc, &CT7WinDoc::RecentFilesChanged, this, &CMainFrame::UpdateRecentFiles);
    connect(&doc, &CT7WinDoc::ViewsNeedUpdate, this, [this] { m_commands.UpdateAll(); });
    // The signals connected above report later changes only, so the present state of the document
    // is shown by calling the same functions once by hand.
    UpdateRecentFiles();
    UpdateTitle();
    // Installed on the application, not on this window, because key events go to whichever widget
    // has the focus, and that may be in a tool window.
    qApp->installEventFilter(this);
    UpdateLockIndicators();
    commands.UpdateAll();
    // A menu item that shows a check mark shows no picture, so that the mark can be seen.
    for (size_t i = 0; i < size_t(CommandId::Count); ++i) {
        QAction* action = commands.Action(CommandId(i));
        if (action->isCheckable())
            action->setIconVisibleInMenu(false);
    }
}

// The toolbars are children and live on until the base class destructor runs, when the frame's own
// members are already gone. Their visibilityChanged is cut off first so that hiding them during
// teardown cannot refresh commands through a half-destroyed frame. The commands cleared are the
// ones RegisterCommands set; one added there must be added here too, or the table keeps a handler
// with a dangling pointer.
CMainFrame::~CMainFrame() {
    // The command table outlives the frame: leave nothing behind that points into it.
    m_mainToolBar->disconnect(this);
    m_miscToolBar->disconnect(this);
    for (CommandId id : {CommandId::ViewToolbar, CommandId::ViewMiscToolbar,
                         CommandId::ViewStatusBar, CommandId::HelpTopics, CommandId::HelpContext,
                         CommandId::NextPane, CommandId::PrevPane}) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
}

HelpWindow* CMainFrame::Help() const {
    return m_help;
}

void CMainFrame::CreateMenus() {
    using C = CommandId;
    auto add = [this](QMenu* menu, std::initializer_list<CommandId> ids) {
        for (CommandId id : ids)
            menu->addAction(m_commands.Action(id));
    };
    // Makes a submenu of owner, or a top-level menu when owner is null. Refreshing on aboutToShow
    // means the items are brought up to date just before the user sees them, even if nothing
    // signalled a change since the last refresh.
    auto addMenu = [this](QMenu* owner, const QString& title, const char* name) {
        QMenu* menu = owner ? owner->addMenu(title) : menuBar()->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        connect(menu, &QMenu::aboutToShow, this, [this] { m_commands.UpdateAll(); });
        return menu;
    };

    m_fileMenu = addMenu(nullptr, tr("&File"), "FileMenu");
    add(m_fileMenu, {C::FileNew, C::FileOpen, C::FileSave, C::FileSaveAs, C::FileExport});
    m_fileMenu->addSeparator();
    add(m_fileMenu, {C::FilePrint, C::FilePrintPreview, C::FilePrintSetup});
    m_fileMenu->addSeparator();
    m_recentPlaceholder = m_fileMenu->addAction(tr("Recent File"));
    m_recentPlaceholder->setObjectName(QStringLiteral("RecentFilePlaceholder"));
    m_recentPlaceholder->setEnabled(false);
    // The entries are made once, hidden, so that they keep their place between the separators;
    // UpdateRecentFiles later only changes their text and visibility. Each handler holds its
    // position, not a path, so a click opens whatever the document lists there at that moment.
    for (int i = 0; i < MaxRecentFiles; ++i) {
        QAction* action = m_fileMenu->addAction(QString());
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        action->setStatusTip(tr("Open this document"));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, i] {
            m_doc.Document().OpenRecentFile(i);
            m_commands.UpdateAll();
        });
        m_recentActions[size_t(i)] = action;
    }
    m_fileMenu->addSeparator();
    add(m_fileMenu, {C::FileExit});

    QMenu* edit = addMenu(nullptr, tr("&Edit"), "EditMenu");
    add(edit, {C::EditUndo, C::EditRedo});
    edit->addSeparator();
    add(edit, {C::EditCut, C::EditCopy, C::EditPaste});
    edit->addSeparator();
    add(edit, {C::EditFindReplaceTiles});
    edit->addSeparator();
    add(edit, {C::EditBuildUp, C::EditDigDown});

    QMenu* tools = addMenu(nullptr, tr("&Tools"), "ToolsMenu");
    add(tools, {C::ToolsAutoSlope, C::ToolsGovernmentBuildings});
    tools->addSeparator();
    add(tools, {C::ToolsCheckMap});
    tools->addSeparator();
    add(tools, {C::PaintEditMode});

    QMenu* view = addMenu(nullptr, tr("&View"), "ViewMenu");
    add(view, {C::ViewToolbar, C::ViewMiscToolbar, C::ViewStatusBar, C::ViewMiniMap,
               C::ViewCubeEditor, C::ViewSelector, C::ViewTiles});
    view->addSeparator();
    add(view, {C::ViewTintSelection});
    QMenu* map = addMenu(view, tr("&Map"), "MapMenu");
    add(map, {C::Layer5, C::Layer4, C::Layer3, C::Layer2, C::Layer1, C::Layer0, C::ShowAllLayers});

    // Every command otherwise only on a toolbar, with its key.
    QMenu* navigate = addMenu(nullptr, tr("&Navigate"), "NavigateMenu");
    add(navigate, {C::ScrollUp, C::ScrollDown, C::ScrollLeft, C::ScrollRight});
    navigate->addSeparator();
    add(navigate, {C::MoveDown, C::MoveUp, C::DrawMoreCubes, C::DrawFewerCubes});
    navigate->addSeparator();
    add(navigate, {C::RotateZPlus, C::RotateZMinus, C::RotateXPlus, C::RotateXMinus, C::RotateYPlus,
                   C::RotateYMinus, C::ResetView});
    navigate->addSeparator();
    add(navigate, {C::SelectionUp, C::SelectionDown, C::SelectionLeft, C::SelectionRight,
                   C::RaiseSelection, C::LowerSelection});
    navigate->addSeparator();
    add(navigate,
        {C::ShowObjects, C::MapEditMode, C::ObjectEditMode, C::PaintEditMode, C::RouteEditMode});
    navigate->addSeparator();
    add(navigate, {C::NextPane, C::PrevPane});

    QMenu* help = addMenu(nullptr, tr("&Help"), "HelpMenu");
    add(help, {C::HelpTopics});
    help->addSeparator();
    add(help, {C::AppAbout});
}

void CMainFrame::CreateToolBars() {
    using C = CommandId;
    // Each group is separated from the next by a separator.
    auto make = [this](const char* name, const QString& title,
                       std::initializer_list<std::initializer_list<CommandId>> groups) {
        auto* bar = new QToolBar(title, this);
        // saveState and restoreState recognise a toolbar by its object name. Changing the name
        // would make layouts saved earlier lose this bar.
        bar->setObjectName(QString::fromLatin1(name));
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        // Keeps a separator from appearing before the first group: the main toolbar's five groups
        // get four separators.
        bool first = true;
        for (const auto& group : groups) {
            if (!first)
                bar->addSeparator();
            first = false;
            for (CommandId id : group)
                bar->addAction(m_commands.Action(id));
        }
        connect(bar, &QToolBar::visibilityChanged, this, [this] { m_commands.UpdateAll(); });
        return bar;
    };

    m_mainToolBar = make(
        "Toolbar", tr("Toolbar"),
        {{C::FileNew, C::FileOpen, C::FileSave},
         {C::EditCut, C::EditCopy, C::EditPaste, C::EditUndo, C::EditRedo},
         {C::ShowObjects, C::MapEditMode, C::ObjectEditMode, C::PaintEditMode, C::RouteEditMode},
         {C::ViewMiniMap, C::ViewCubeEditor, C::ViewSelector, C::ViewTiles},
         {C::FilePrint, C::AppAbout, C::HelpContext}});
    m_mainToolBar->setWhatsThis(tr(MainToolBarWhatsThis));
    m_miscToolBar =
        make("Misc", tr("Misc"),
             {{C::ScrollUp, C::ScrollDown},
              {C::ScrollLeft, C::ScrollRight},
              {C::MoveDown, C::MoveUp},
              {C::DrawMoreCubes, C::DrawFewerCubes, C::RotateZPlus, C::RotateZMinus, C::RotateXPlus,
               C::RotateXMinus, C::RotateYPlus, C::RotateYMinus, C::ResetView},
              {C::SelectionUp, C::SelectionDown, C::SelectionLeft, C::SelectionRight,
               C::RaiseSelection, C::LowerSelection}});
    m_miscToolBar->setWhatsThis(tr(MiscToolBarWhatsThis));

    addToolBar(Qt::TopToolBarArea, m_mainToolBar);
    // Starts a new row, so the Misc toolbar sits below the main one until a restored layout says
    // otherwise.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_miscToolBar);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setWhatsThis(tr(StatusBarWhatsThis));
    // The untranslated names go into the object names, such as "IndicatorCAP", which therefore
    // stay the same in every language. Both arrays follow the order of m_lockIndicators.
    const char* const names[] = {"CAP", "NUM", "SCRL"};
    const QString shown[] = {tr("CAP"), tr("NUM"), tr("SCRL")};
    int width = 0;
    // All three panes get the width of the widest translated text, so they come out equally wide
    // in any language.
    for (const QString& text : shown)
        width = std::max(width, bar->fontMetrics().horizontalAdvance(text));
    for (size_t i = 0; i < m_lockIndicators.size(); ++i) {
        auto* label = new QLabel(shown[i], bar);
        label->setObjectName(QStringLiteral("Indicator%1").arg(QString::fromLatin1(names[i])));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(width + 12);
        bar->addPermanentWidget(label);
        m_lockIndicators[i] = label;
    }
    // The status bar reports an empty text when a message times out or a command's tip is
    // withdrawn, and the idle text then takes its place. Showing it raises this signal again, but
    // with text, so the handler does not go round in circles.
    connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString& text) {
        if (text.isEmpty())
            bar->showMessage(IdleText());
    });
    bar->showMessage(IdleText());
}

QString CMainFrame::IdleText() const {
    return m_standingMessage.isEmpty() ? tr(IdleMessage) : m_standingMessage;
}

void CMainFrame::SetStandingMessage(const QString& text) {
    const QString shown = statusBar()->currentMessage();
    // Has to be worked out before m_standingMessage changes, because IdleText reads that member.
    // Afterwards the old idle text would no longer be recognised and would stay on the bar.
    const bool idle = shown == IdleText();
    m_standingMessage = text;
    // A command's tip being shown keeps its place; the new text comes when it goes.
    if (idle || shown.isEmpty())
        statusBar()->showMessage(IdleText());
}

void CMainFrame::RegisterCommands() {
    using C = CommandId;
    // The handler flips the bar's own hidden flag, and the rule asks whether the bar would be
    // visible if the frame were. Both therefore give the right answer before the frame is first
    // shown, when plain isVisible would be false for every bar.
    auto toggle = [this](CommandId id, QWidget* bar) {
        m_commands.SetHandler(id, [bar] { bar->setVisible(bar->isHidden()); });
        m_commands.SetUpdateRule(id, [this, bar] {
            return CommandState{true, bar->isVisibleTo(this), std::nullopt};
        });
    };
    toggle(C::ViewToolbar, m_mainToolBar);
    toggle(C::ViewMiscToolbar, m_miscToolBar);
    toggle(C::ViewStatusBar, statusBar());
    m_commands.SetHandler(C::HelpTopics, [this] { ShowHelp(); });
    m_commands.SetHandler(C::HelpContext, [] { QWhatsThis::enterWhatsThisMode(); });
    m_commands.SetHandler(C::NextPane, [this] { CyclePane(true); });
    m_commands.SetHandler(C::PrevPane, [this] { CyclePane(false); });
    // From whichever of the editor's windows has the keyboard.
    m_commands.Action(C::NextPane)->setShortcutContext(Qt::ApplicationShortcut);
    m_commands.Action(C::PrevPane)->setShortcutContext(Qt::ApplicationShortcut);
}

namespace {

// Settings entries holding Qt's binary records as base64 text.
void WriteBinarySetting(const char* key, const QByteArray& bytes) {
    // Base64 is pure ASCII, so the Latin-1 conversion loses nothing.
    AppSettings::Open()->setValue(QString::fromLatin1(key), QString::fromLatin1(bytes.toBase64()));
}

// The record stored under key; none when the entry is missing, empty or not base64.
std::optional<QByteArray> ReadBinarySetting(const char* key) {
    const QString text = AppSettings::Open()->value(QString::fromLatin1(key)).toString();
    if (text.isEmpty())
        return std::nullopt;
    // By default Qt skips characters that are not base64 and decodes the rest. The abort option
    // turns a damaged entry into a failure, which the caller treats like a missing one.
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace

void CMainFrame::SaveDockState() {
    WriteBinarySetting(DockStateKey, saveState());
}

bool CMainFrame::RestoreDockState() {
    const std::optional<QByteArray> decoded = ReadBinarySetting(DockStateKey);
    // restoreState checks the record itself and returns false for data it does not recognise, so
    // both kinds of failure leave the default arrangement.
    return decoded && restoreState(*decoded);
}

void CMainFrame::SaveWindowGeometry() {
    WriteBinarySetting(GeometryKey, saveGeometry());
}

bool CMainFrame::RestoreWindowGeometry() {
    const std::optional<QByteArray> decoded = ReadBinarySetting(GeometryKey);
    if (!decoded)
        return false;
    // Qt would pull a window saved on a screen that has gone onto the nearest edge of another;
    // such a window starts afresh instead.
    const auto frame = SavedFrameRect(*decoded);
    // Three refusals: a record whose header could not be read, an empty or inverted rectangle, and
    // a frame that touches no present screen. In each case the constructor goes on to
    // PlaceByDefault.
    if (!frame || !frame->isValid() || !OnSomeScreen(*frame))
        return false;
    return restoreGeometry(*decoded);
}

void CMainFrame::PlaceByDefault() {
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // On a screen with 800 x 600 available this gives 720 x 540; with 1920 x 1080 the upper limits
    // win and it gives 1024 x 768. The size is set first because CentreOnScreen works from the
    // current width and height.
    resize(std::min(1024, available.width() * 9 / 10), std::min(768, available.height() * 9 / 10));
    CentreOnScreen();
}

void CMainFrame::UpdateTitle() {
    const QString path = PathText::ToQt(m_doc.Document().Path());
    // The "[*]" marks where Qt puts its modified sign. setWindowModified below relies on it being
    // in the title, and Qt hides it while the document is unmodified.
    if (path.isEmpty())
        setWindowTitle(QStringLiteral("T7Win[*]"));
    else
        setWindowTitle(QStringLiteral("%1[*] - T7Win").arg(QFileInfo(path).fileName()));
    setWindowModified(m_doc.Document().IsModified());
}

// Fills the slots from the front of the document's list. Entries beyond MaxRecentFiles are not
// shown, slots beyond the list are hidden and emptied, and the disabled placeholder appears only
// when the list is empty.
void CMainFrame::UpdateRecentFiles() {
    const QStringList files = PathText::ToQt(m_doc.Document().RecentFiles());
    for (int i = 0; i < MaxRecentFiles; ++i) {
        QAction* action = m_recentActions[size_t(i)];
        const bool used = i < files.size();
        action->setVisible(used);
        action->setText(used ? RecentFileText(i, files[i]) : QString());
    }
    m_recentPlaceholder->setVisible(files.isEmpty());
}

// Layout and geometry are written before the question about unsaved changes, so they are stored
// even if the close is then refused. Help is closed only after SaveModified agrees, so a refused
// close leaves it open.
void CMainFrame::closeEvent(QCloseEvent* event) {
    SaveDockState();
    SaveWindowGeometry();
    if (!m_doc.Document().SaveModified()) {
        event->ignore();
        return;
    }
    if (m_help)
        m_help->close();
    event->accept();
}

// Only the first URL decides, here and in dropEvent; further files in the same drag are ignored.
// Web addresses and other non-local URLs are not accepted.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    activateWindow();
    m_doc.Document().OpenFile(PathText::FromUrl(urls.first()));
    m_commands.UpdateAll();
}

// Replaces the toolbar list Qt would build for a right click on the bars, so that the entries run
// through the command table like those of the View menu and include the status bar. The menu
// belongs to the caller.
QMenu* CMainFrame::createPopupMenu() {
    m_commands.UpdateAll();
    auto* menu = new QMenu(this);
    menu->addAction(m_commands.Action(CommandId::ViewToolbar));
    menu->addAction(m_commands.Action(CommandId::ViewMiscToolbar));
    menu->addAction(m_commands.Action(CommandId::ViewStatusBar));
    return menu;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The view's plain keys (arrows, Page Up, "-" ...) belong to the control that has the
        // focus in a tool window: Qt would otherwise hand them to this window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Shift is left out of the test on purpose of meaning: Shift with an arrow still counts as
        // plain and goes to the control. Ctrl, Alt and Meta combinations and the function keys are
        // not plain, so F6 still reaches the pane commands from a tool window.
        const bool plain =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0 &&
            !(key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
        // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary key press
        // instead of matching it against shortcuts. The event is not swallowed; it still goes on
        // to its widget.
        if (plain && widget && widget->window() != this && IsToolWindow(widget->window()))
            event->accept();
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateLockIndicators();
    } else if (event->type() == QEvent::ApplicationActivate) {
        // Lock keys pressed while another program had the keyboard never pass through this filter,
        // so the state is asked for again when the application becomes active.
        UpdateLockIndicators();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::IsToolWindow(const QWidget* window) const {
    // The walk starts at the parent, so the frame itself does not count. It follows the whole
    // chain, so a dialog opened from a tool window counts as well.
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void CMainFrame::UpdateLockIndicators() {
    const LockState state = QueryLockState();
    // An enabled label means the lock is on, a greyed one that it is off. The indexes follow the
    // order in which CreateStatusBar made the panes.
    m_lockIndicators[0]->setEnabled(state.caps);
    m_lockIndicators[1]->setEnabled(state.num);
    m_lockIndicators[2]->setEnabled(state.scroll);
}

void CMainFrame::ShowHelp() {
    // m_help is a QPointer and turns null if the window is deleted, in which case a new one is
    // made. The window is centred on the frame only when it is made, so reopening it keeps the
    // place the user gave it.
    HelpWindow* help = m_help;
    if (!help) {
        help = new HelpWindow(this);
        help->move(geometry().center() - help->rect().center());
        m_help = help;
    }
    help->show();
    help->raise();
    help->activateWindow();
}

std::vector<QWidget*> CMainFrame::Panes() {
    std::vector<QWidget*> panes{this};
    for (QWidget* window : m_tools->MadeWindows())
        panes.push_back(window);
    return panes;
}

void CMainFrame::CyclePane(bool forward) {
    const std::vector<QWidget*> panes = Panes();
    const QWidget* active = QApplication::activeWindow();
    std::vector<bool> open;
    std::optional<size_t> current;
    // The flags in open share their indexes with panes, so the index PaneCycle returns can be used
    // on panes directly. If the active window is not a pane, such as a dialog, current stays
    // empty.
    for (size_t i = 0; i < panes.size(); ++i) {
        open.push_back(panes[i]->isVisible());
        if (panes[i] == active)
            current = i;
    }
    const auto next = PaneCycle::Next(open, current, forward);
    if (!next)
        return;
    QWidget* pane = panes[*next];
    if (pane == this) {
        // Not raised: the tool windows stay above it, whatever the window manager.
        activateWindow();
        m_view->setFocus(Qt::TabFocusReason);
        return;
    }
    pane->raise();
    pane->activateWindow();
    // The first control that Tab would reach, else the window itself.
    for (QWidget* w = pane->nextInFocusChain(); w && w != pane; w = w->nextInFocusChain()) {
        if (w->window() == pane && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    pane->setFocus(Qt::TabFocusReason);
}

void CMainFrame::CentreOnScreen() {
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect available = target->availableGeometry();
    // With 1920 x 1080 available from the origin and a 1024 x 768 window, the centre (959, 539)
    // less (512, 384) puts the window at (447, 155).
    move(available.center() - QPoint(width() / 2, height() / 2));
}

} // namespace t7

// The X11 headers define macros that clash with Qt's names, so they come last.
#ifdef T7_HAVE_XKB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace t7 {
namespace {

LockState QueryLockState() {
    LockState state;
    // Null when Qt runs on something other than X11, such as Wayland, even in a build with XKB.
    // All three locks are then reported as off.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return state;
    auto isOn = [display](const char* name) {
        // True asks only for an atom that already exists. A name the X server has never seen gives
        // 0, which counts as off, and no new atom is created for it.
        const Atom atom = XInternAtom(display, name, True);
        int on = 0;
        if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
            return false;
        return on != 0;
    };
    state.caps = isOn("Caps Lock");
    state.num = isOn("Num Lock");
    state.scroll = isOn("Scroll Lock");
    return state;
}

} // namespace
} // namespace t7
#else
namespace t7 {
namespace {
// Built without XKB there is nothing to ask, so the three panes stay greyed.
LockState QueryLockState() {
    return {};
}
} // namespace
} // namespace t7
#endif
