#include "shell/view/CT7WinView.h"

#include "core/edit/FaceTile.h"
#include "core/edit/ViewCommands.h"
#include "render/MapCamera.h"
#include "shell/app/CT7WinApp.h"
#include "shell/app/CommandTable.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/dialogs/CInfoDlg.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CObjectEditor.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/MapClipboard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <optional>

namespace t7 {

namespace {

constexpr std::array<std::pair<CommandId, SelectionMove>, 6> SelectionMoves{{
    {CommandId::SelectionUp, SelectionMove::Up},
    {CommandId::SelectionDown, SelectionMove::Down},
    {CommandId::SelectionLeft, SelectionMove::Left},
    {CommandId::SelectionRight, SelectionMove::Right},
    {CommandId::RaiseSelection, SelectionMove::Raise},
    {CommandId::LowerSelection, SelectionMove::Lower},
}};

} // namespace

CT7WinView::CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent)
    : QOpenGLWidget(parent), m_doc(doc), m_commands(commands) {
    setFocusPolicy(Qt::StrongFocus);
    m_renderer.SetWarningBeep([] { QApplication::beep(); });
    m_picker.SetWarningBeep([] { QApplication::beep(); });

    m_miniMap = std::make_unique<CMiniMapWnd>(doc, this);
    m_cubeEdit = std::make_unique<CCubeEditDlg>(doc, *this);
    m_selector = std::make_unique<CSelectorDlg>(*this);
    for (QWidget* window :
         {static_cast<QWidget*>(m_miniMap.get()), static_cast<QWidget*>(m_cubeEdit.get()),
          static_cast<QWidget*>(m_selector.get())})
        window->installEventFilter(this);

    m_band = new QRubberBand(QRubberBand::Rectangle, this);
    m_band->hide();

    connect(&m_doc, &CT7WinDoc::ViewsNeedUpdate, this, &CT7WinView::OnUpdate);
    RegisterCommands();
    MapClipboard::RegisterCommands(m_commands, *this);
    m_objectEditor = std::make_unique<CObjectEditor>(*this, m_commands);
    m_commands.UpdateAll();
}

CT7WinView::~CT7WinView() {
    // The table may outlive the view: take back everything that points into it.
    m_objectEditor.reset();
    MapClipboard::UnregisterCommands(m_commands);
    for (CommandId id : m_registered) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
    ReleaseGL();
    disconnect(m_contextGoing);
    for (QWidget* window :
         {static_cast<QWidget*>(m_miniMap.get()), static_cast<QWidget*>(m_cubeEdit.get()),
          static_cast<QWidget*>(m_selector.get())})
        window->removeEventFilter(this);
    m_miniMap.reset();
    m_cubeEdit.reset();
    m_selector.reset();
}

void CT7WinView::RegisterCommands() {
    const auto stateCommands = ViewCommands::StateCommands();
    m_registered.assign(stateCommands.begin(), stateCommands.end());
    m_registered.insert(m_registered.end(),
                        {CommandId::ViewMiniMap, CommandId::ViewCubeEditor, CommandId::ViewSelector,
                         CommandId::FilePrint, CommandId::FilePrintPreview});

    for (CommandId id : stateCommands) {
        m_commands.SetHandler(id, [this, id] { RunStateCommand(id); });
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
        m_commands.SetUpdateRule(id, [window] {
            CommandState s;
            s.checked = window->isVisible();
            return s;
        });
    }

    m_commands.SetHandler(CommandId::FilePrint, [this] { Print(false); });
    m_commands.SetHandler(CommandId::FilePrintPreview, [this] { Print(true); });
    RegisterSelectionMoves();
}

void CT7WinView::RegisterSelectionMoves() {
    for (const auto& [id, move] : SelectionMoves) {
        m_registered.push_back(id);
        m_commands.SetHandler(id, [this, move = move] {
            if (state.selection.Move(move))
                SelectionChanged();
        });
        m_commands.SetUpdateRule(id, [this, move = move] {
            CommandState s;
            s.enabled = state.selection.CanMove(move);
            return s;
        });
    }
}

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

void CT7WinView::SetTexturePickerHook(TexturePicker hook) {
    m_texturePickerHook = std::move(hook);
}

bool CT7WinView::PickCube(QPoint point, int& x, int& y, int& z, CubeFace& face) {
    const qreal ratio = devicePixelRatioF();
    MapPicker::CubeHit hit;
    if (!m_picker.PickCube(m_glContext, m_doc.map, state, int(std::floor(point.x() * ratio)),
                           int(std::floor(point.y() * ratio)), hit))
        return false;
    x = hit.x;
    y = hit.y;
    z = hit.z;
    face = hit.face;
    return true;
}

bool CT7WinView::PickObject(QPoint point, int& index) {
    const qreal ratio = devicePixelRatioF();
    return m_picker.PickObject(m_glContext, m_doc.map, m_doc.style, state,
                               int(std::floor(point.x() * ratio)),
                               int(std::floor(point.y() * ratio)), index);
}

void CT7WinView::SetSelectionStart(int axis, int value) {
    state.selection.SetStart(axis, value);
    SelectionChanged();
}

void CT7WinView::SetSelectionEnd(int axis, int value) {
    state.selection.SetEnd(axis, value);
    SelectionChanged();
}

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
    emit SelectionRefreshed();
}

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
    m_contextGoing = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                             &CT7WinView::ReleaseGL, Qt::DirectConnection);
}

void CT7WinView::ReleaseGL() {
    if (!context())
        return;
    makeCurrent();
    if (QOpenGLContext::currentContext() == context())
        m_renderer.ReleaseTextures();
    m_glContext.Release();
}

void CT7WinView::resizeGL(int, int) {
    if (!m_glContext.MakeCurrent())
        return;
    MapCamera::SetViewProjection(m_glContext, m_glContext.ClientWidth(),
                                 m_glContext.ClientHeight());
    // The framebuffer exists from here on: ready the software renderer before the first paint.
    m_renderer.WarmUp(m_glContext, m_doc.style);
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

void CT7WinView::mousePressEvent(QMouseEvent* event) {
    if (state.editMode == 1) {
        m_objectEditor->MousePress(event);
        return;
    }
    if (state.editMode != 0 || event->button() != Qt::LeftButton) {
        QOpenGLWidget::mousePressEvent(event);
        return;
    }
    // Qt's implicit grab keeps the pointer ours until the release, even outside the view.
    m_lastPoint = event->position().toPoint();
    m_buttonDown = true;
}

void CT7WinView::mouseMoveEvent(QMouseEvent* event) {
    if (state.editMode == 1) {
        m_objectEditor->MouseMove(event);
        return;
    }
    if (state.editMode != 0 || !m_buttonDown) {
        QOpenGLWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    m_band->setGeometry(
        QRect(QPoint(std::min(m_lastPoint.x(), point.x()), std::min(m_lastPoint.y(), point.y())),
              QPoint(std::max(m_lastPoint.x(), point.x()), std::max(m_lastPoint.y(), point.y()))));
    m_band->show();
}

void CT7WinView::mouseReleaseEvent(QMouseEvent* event) {
    if (state.editMode == 1) {
        m_objectEditor->MouseRelease(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (state.editMode == 0 && event->button() == Qt::LeftButton && m_buttonDown)
        FinishDrag(point);
    else if (state.editMode == 0 && event->button() == Qt::RightButton)
        ChangeFaceTexture(point);
    else
        QOpenGLWidget::mouseReleaseEvent(event);
}

void CT7WinView::contextMenuEvent(QContextMenuEvent* event) {
    // The right button is the view's own in every mode; nothing above it gets a menu from it.
    event->accept();
}

void CT7WinView::FinishDrag(QPoint release) {
    m_buttonDown = false;
    m_band->hide();

    const QPoint a(std::min(m_lastPoint.x(), release.x()), std::min(m_lastPoint.y(), release.y()));
    const QPoint b(std::max(m_lastPoint.x(), release.x()), std::max(m_lastPoint.y(), release.y()));
    int ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
    CubeFace face = CubeFace::Lid;
    if (!PickCube(a, ax, ay, az, face) || !PickCube(b, bx, by, bz, face))
        return;
    // x and y stay as picked: in a turned view the box can come out empty.
    Selection& s = state.selection;
    s.x0 = ax;
    s.y0 = ay;
    s.x1 = bx;
    s.y1 = by;
    s.z0 = std::min(az, bz);
    s.z1 = std::max(az, bz);
    SelectionChanged();
}

void CT7WinView::ChangeFaceTexture(QPoint point) {
    int x = 0, y = 0, z = 0;
    CubeFace face = CubeFace::Lid;
    if (!PickCube(point, x, y, z, face))
        return;
    uint8_t* tile = FaceTile::Byte(m_doc.map.grid.At(x, y, z), face);
    if (!tile)
        return;
    const CZantStyle& style = m_doc.style;
    const bool lid = FaceTile::UsesLidTiles(face);
    const auto& images = lid ? style.lidTiles : style.sideTiles;
    const int count =
        std::clamp(int(lid ? style.lidTileCount : style.sideTileCount), 0, int(images.size()));
    int selection = *tile;
    if (!PickTexture(images, count, selection))
        return;
    // The dialog ran its own event loop, in which the map may have been replaced: look the
    // block up again.
    if (uint8_t* target = FaceTile::Byte(m_doc.map.grid.At(x, y, z), face))
        *target = uint8_t(selection & 0xFF);
    m_doc.SetModified(true);
    m_doc.UpdateAllViews();
}

bool CT7WinView::PickTexture(const std::vector<std::unique_ptr<CDibImage32>>& images, int count,
                             int& selection) {
    if (m_texturePickerHook)
        return m_texturePickerHook(images, count, selection);
    CTextureDlg dialog(images, count, window());
    dialog.selection = selection;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    selection = dialog.selection;
    return true;
}

bool CT7WinView::eventFilter(QObject* watched, QEvent* event) {
    // A tool window closed by its own close box or Esc, or restored visible, moves its mark.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_commands.UpdateAll();
    return QOpenGLWidget::eventFilter(watched, event);
}

void CT7WinView::PaintFrame(QPainter& painter, const QRect& page, const QImage& frame) {
    if (frame.isNull() || page.isEmpty())
        return;
    QRect target(QPoint(0, 0), frame.size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    painter.drawImage(target, frame);
}

void CT7WinView::PrintFrame(QPrinter& printer, const QImage& frame) {
    QPainter painter;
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
