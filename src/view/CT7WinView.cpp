/*
 * Draws the map through OpenGL and turns commands and keys into changes of the shared viewing
 * state. Menu commands and keys meet in the command table, whose handlers change state and ask for
 * a repaint; paintGL then draws the document's map and style from that state. Document changes
 * arrive through OnUpdate, which also refreshes the tool windows. Handlers and update rules hold
 * raw pointers to the view and its windows, so the destructor withdraws them before anything they
 * point to goes.
 */
#include "view/CT7WinView.h"

#include "app/CInfoDlg.h"
#include "app/CT7WinApp.h"
#include "app/CommandTable.h"
#include "cubeedit/CCubeEditDlg.h"
#include "map/CT7WinDoc.h"
#include "render/MapCamera.h"
#include "view/CMiniMapWnd.h"
#include "view/CSelectorDlg.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

namespace t7 {

CT7WinView::CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent)
    : QOpenGLWidget(parent), m_doc(doc), m_commands(commands) {
    setFocusPolicy(Qt::StrongFocus);
    m_renderer.SetWarningBeep([] { QApplication::beep(); });

    // The windows must exist before RegisterCommands, which captures their pointers. The event
    // filter goes on after construction, so a window already shown by its constructor is accounted
    // for by the UpdateAll at the end.
    m_miniMap = std::make_unique<CMiniMapWnd>(doc, this);
    m_cubeEdit = std::make_unique<CCubeEditDlg>(doc, *this);
    m_selector = std::make_unique<CSelectorDlg>(*this);
    for (QWidget* window :
         {static_cast<QWidget*>(m_miniMap.get()), static_cast<QWidget*>(m_cubeEdit.get()),
          static_cast<QWidget*>(m_selector.get())})
        window->installEventFilter(this);

    connect(&m_doc, &CT7WinDoc::ViewsNeedUpdate, this, &CT7WinView::OnUpdate);
    RegisterCommands();
    m_commands.UpdateAll();
}

CT7WinView::~CT7WinView() {
    // The table may outlive the view: take back everything that points into it.
    for (CommandId id : m_registered) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
    // Textures are released while the view still has its context. The disconnect that follows
    // keeps the context's later destruction from calling ReleaseGL on a half-destroyed view.
    ReleaseGL();
    disconnect(m_contextGoing);
    for (QWidget* window :
         {static_cast<QWidget*>(m_miniMap.get()), static_cast<QWidget*>(m_cubeEdit.get()),
          static_cast<QWidget*>(m_selector.get())})
        window->removeEventFilter(this);
    // The mini-map and the selector are also Qt children of the view. Deleting them here detaches
    // them, so the base destructor does not delete them a second time.
    m_miniMap.reset();
    m_cubeEdit.reset();
    m_selector.reset();
}

// m_registered collects the ids given handlers here, and the destructor walks it to take them
// back. A command added below must be added to this list too, or its handler would outlive the
// view.
void CT7WinView::RegisterCommands() {
    const auto stateCommands = ViewCommands::StateCommands();
    m_registered.assign(stateCommands.begin(), stateCommands.end());
    m_registered.insert(m_registered.end(),
                        {CommandId::ViewMiniMap, CommandId::ViewCubeEditor, CommandId::ViewSelector,
                         CommandId::FilePrint, CommandId::FilePrintPreview});

    for (CommandId id : stateCommands) {
        m_commands.SetHandler(id, [this, id] { RunStateCommand(id); });
        // A command for which Checked gives no value has no check mark, so it gets a handler but
        // no update rule.
        if (ViewCommands::Checked(id, state).has_value())
            m_commands.SetUpdateRule(id, [this, id] {
                CommandState s;
                s.checked = ViewCommands::Checked(id, state);
                return s;
            });
    }

    const std::array<std::pair<CommandId, QWidget*>, 3> toggles{{
        {CommandId::ViewMiniMap, m_miniMap.get()},
        {CommandId::ViewCubeEditor, m_cubeEdit.get()},
        {CommandId::ViewSelector, m_selector.get()},
    }};
    for (const auto& toggle : toggles) {
        const CommandId id = toggle.first;
        QWidget* window = toggle.second;
        m_commands.SetHandler(id, [this, id, window] { ToggleToolWindow(id, window); });
        // The mark is read from the window itself, not from a stored flag, so it stays right
        // however the window was shown or hidden.
        m_commands.SetUpdateRule(id, [window] {
            CommandState s;
            s.checked = window->isVisible();
            return s;
        });
    }

    m_commands.SetHandler(CommandId::FilePrint, [this] { Print(false); });
    m_commands.SetHandler(CommandId::FilePrintPreview, [this] { Print(true); });
}

// The information text or message comes before the state changes, so the mode switches after a
// modal box is dismissed. The object mode text is offered once per view, the route mode message on
// each use.
void CT7WinView::RunStateCommand(CommandId id) {
    if (id == CommandId::ObjectEditMode)
        OfferInformation(id);
    else if (id == CommandId::RouteEditMode)
        ShowMessage(QString::fromUtf8(RouteEditMessage));
    if (ViewCommands::Apply(id, state) == ViewCommandEffect::Redraw)
        update();
}

void CT7WinView::ToggleToolWindow(CommandId id, QWidget* window) {
    OfferInformation(id);
    window->setVisible(!window->isVisible());
}

// The flag is set before the text is shown, so triggering the same command again while a box is
// open does not open a second one.
void CT7WinView::OfferInformation(CommandId id) {
    bool& offered = m_infoOffered[size_t(id)];
    if (offered)
        return;
    offered = true;
    if (const int textId = ViewCommands::InformationText(id))
        ShowInformation(textId);
}

void CT7WinView::SetInformationHook(std::function<void(int)> hook) {
    m_informationHook = std::move(hook);
}

void CT7WinView::SetMessageHook(std::function<void(const QString&)> hook) {
    m_messageHook = std::move(hook);
}

// An installed hook replaces the display entirely; otherwise the application shows the text, and
// without an application the dialog is opened directly.
void CT7WinView::ShowInformation(int textId) {
    if (m_informationHook)
        m_informationHook(textId);
    else if (CT7WinApp* app = CT7WinApp::Instance())
        app->ShowInformation(textId);
    else
        CInfoDlg::ShowInformation(textId, window());
}

void CT7WinView::ShowMessage(const QString& text) {
    if (m_messageHook) {
        m_messageHook(text);
        return;
    }
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("T7Win"), text, QMessageBox::Ok, window());
    box.exec();
}

bool CT7WinView::PickCube(QPoint, int&, int&, int&, int&) { return false; }

bool CT7WinView::PickObject(QPoint, int&) { return false; }

// The camera's y is offset by the number of rows drawn: with rowsDrawn 20, jumping to y 100 puts
// cameraY at 120.
void CT7WinView::JumpTo(int x, int y) {
    state.cameraX = float(x);
    state.cameraY = float(y + state.rowsDrawn);
    update();
    m_commands.UpdateAll();
}

void CT7WinView::SelectionChanged() {
    m_selector->Refresh();
    m_cubeEdit->Refresh();
    update();
    m_commands.UpdateAll();
}

// Rebuild does not repaint, so the mini-map needs its own update call afterwards.
void CT7WinView::OnUpdate() {
    // A map load may have read a new style into the same object: its textures are stale.
    m_renderer.StyleChanged();
    m_miniMap->Rebuild();
    m_miniMap->update();
    SelectionChanged();
    update();
}

void CT7WinView::initializeGL() {
    m_glContext.Initialize();
    MapCamera::PrepareContext();
    // The textures belong to this context; a new one (the widget moved to another window)
    // starts without them.
    disconnect(m_contextGoing);
    // A direct connection runs ReleaseGL inside the signal, while the context still exists; a
    // queued call would come too late to delete its textures.
    m_contextGoing = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                             &CT7WinView::ReleaseGL, Qt::DirectConnection);
}

// Does nothing before a context exists. Deleting textures needs their own context current, so that
// step is skipped when makeCurrent did not succeed.
void CT7WinView::ReleaseGL() {
    if (!context())
        return;
    makeCurrent();
    if (QOpenGLContext::currentContext() == context())
        m_renderer.ReleaseTextures();
    m_glContext.Release();
}

// The size arguments are ignored in favour of the context's client size, which is in device
// pixels, so the projection matches the framebuffer on scaled displays.
void CT7WinView::resizeGL(int, int) {
    if (m_glContext.MakeCurrent())
        MapCamera::SetViewProjection(m_glContext, m_glContext.ClientWidth(),
                                     m_glContext.ClientHeight());
}

void CT7WinView::paintGL() {
    m_renderer.DrawFrame(m_glContext, m_doc.map, m_doc.style, state);
}

void CT7WinView::keyPressEvent(QKeyEvent* event) {
    const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    std::optional<CommandId> id;
    switch (event->key()) {
    case Qt::Key_Left:
        id = CommandId::ScrollLeft;
        break;
    case Qt::Key_Right:
        id = CommandId::ScrollRight;
        break;
    case Qt::Key_Up:
        id = CommandId::ScrollUp;
        break;
    case Qt::Key_Down:
        id = CommandId::ScrollDown;
        break;
    // Plus and minus count only on the keypad; the same characters from the main keys leave id
    // empty and go to the base class below.
    case Qt::Key_Plus:
        if (keypad)
            id = CommandId::MoveDown;
        break;
    case Qt::Key_Minus:
        if (keypad)
            id = CommandId::MoveUp;
        break;
    default:
        break;
    }
    if (!id) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    m_commands.Trigger(*id);
}

bool CT7WinView::eventFilter(QObject* watched, QEvent* event) {
    // A tool window closed by its own close box or Esc, or restored visible, moves its mark.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_commands.UpdateAll();
    // The event is passed on to the base filter, so watching a window does not swallow its show or
    // hide.
    return QOpenGLWidget::eventFilter(watched, event);
}

// Scales the frame to fit the page with its proportions kept, then centres it: a 640 x 480 frame
// on a 1000 x 1000 page becomes 1000 x 750, starting 125 down.
void CT7WinView::PaintFrame(QPainter& painter, const QRect& page, const QImage& frame) {
    if (frame.isNull() || page.isEmpty())
        return;
    QRect target(QPoint(0, 0), frame.size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    painter.drawImage(target, frame);
}

void CT7WinView::PrintFrame(QPrinter& printer, const QImage& frame) {
    QPainter painter;
    // begin fails when the printer cannot be opened; nothing is drawn then.
    if (!painter.begin(&printer))
        return;
    PaintFrame(painter, QRect(0, 0, printer.width(), printer.height()), frame);
    painter.end();
}

QPrinter& CT7WinView::Printer() {
    // Print Setup sets up the application's printer; a view without the application (as in the
    // window tests) keeps its own.
    if (CT7WinApp* app = CT7WinApp::Instance())
        return app->Printer();
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QImage CT7WinView::PrintableFrame() {
    // The framebuffer's alpha bytes are whatever the clear left (0); an image without them keeps
    // the background black on paper instead of transparent.
    return grabFramebuffer().convertToFormat(QImage::Format_RGB888);
}

void CT7WinView::Print(bool preview) {
    // The frame is grabbed before a dialog opens. The preview may request painting repeatedly, and
    // each request draws this same picture; the lambda may refer to the local because exec returns
    // before it goes.
    const QImage frame = PrintableFrame();
    QPrinter& printer = Printer();
    if (preview) {
        QPrintPreviewDialog dialog(&printer, window());
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [&frame](QPrinter* target) { PrintFrame(*target, frame); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() == QDialog::Accepted)
        PrintFrame(printer, frame);
}

} // namespace t7
