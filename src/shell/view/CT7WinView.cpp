// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CT7WinView.h"

#include "core/edit/CameraLens.h"
#include "core/edit/DrawnRegion.h"
#include "core/edit/FaceTextureEdit.h"
#include "core/edit/FaceTile.h"
#include "core/edit/ObjectList.h"
#include "core/edit/PointerStatus.h"
#include "core/edit/ViewCommands.h"
#include "render/MapCamera.h"
#include "shell/app/CommandTable.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/cubeedit/CCubePreviewWnd.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/AutoSlopeCommand.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CObjectEditor.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/MapClipboard.h"
#include "shell/view/MapGLWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRegion>
#include <QRubberBand>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <GL/gl.h>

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
    : QWidget(parent), m_doc(doc), m_commands(commands),
      m_window(new MapGLWindow(*this, {[this] { initializeGL(); }, [this](int, int) { resizeGL(); },
                                       [this] { paintGL(); }})),
      m_container(QWidget::createWindowContainer(m_window, this)), m_glContext(*m_window) {
    setFocusPolicy(Qt::StrongFocus);
    // The window covers the view: nothing of the widget itself is ever seen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
    // Keys for the view go to its window, which hands them back to the view.
    m_container->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_container);
    m_renderer.SetWarningBeep([this] { m_doc.Ui().Beep(); });
    m_picker.SetWarningBeep([this] { m_doc.Ui().Beep(); });

    m_miniMap = std::make_unique<CMiniMapWnd>(doc, this);
    m_cubeEdit = std::make_unique<CCubeEditDlg>(doc, *this);
    m_selector = std::make_unique<CSelectorDlg>(*this);
    for (QWidget* window :
         {static_cast<QWidget*>(m_miniMap.get()), static_cast<QWidget*>(m_cubeEdit.get()),
          static_cast<QWidget*>(m_selector.get())})
        window->installEventFilter(this);

    m_band = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
    m_band->hide();

    // Picking costs a frame's time: at most one look per interval, never one per mouse event.
    setMouseTracking(true);
    m_pointerTimer = new QTimer(this);
    m_pointerTimer->setSingleShot(true);
    m_pointerTimer->setInterval(PointerLookMs);
    connect(m_pointerTimer, &QTimer::timeout, this, &CT7WinView::LookUnderPointer);

    connect(&m_doc, &CT7WinDoc::ViewsNeedUpdate, this, &CT7WinView::OnUpdate);
    RegisterCommands();
    MapClipboard::RegisterCommands(m_commands, *this);
    AutoSlopeCommand::RegisterCommands(m_commands, *this);
    m_objectEditor = std::make_unique<CObjectEditor>(*this, m_commands);
    m_commands.UpdateAll();
}

CT7WinView::~CT7WinView() {
    // The table may outlive the view: take back everything that points into it.
    m_objectEditor.reset();
    MapClipboard::UnregisterCommands(m_commands);
    AutoSlopeCommand::UnregisterCommands(m_commands);
    for (CommandId id : m_registered) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
    ReleaseGL();
    disconnect(m_contextGoing);
    m_window->Detach();
    delete m_container; // and the window with its context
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
        Warn(RouteEditMessage);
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
        m_doc.Ui().ShowInformation(textId);
}

void CT7WinView::Warn(const char* text) {
    WindowUi& ui = m_doc.Ui();
    ui.Beep();
    ui.ShowMessage(text, DocumentUi::Icon::Warning);
}

std::optional<CubeHit> CT7WinView::PickCube(QPoint point) {
    const qreal ratio = devicePixelRatioF();
    return m_picker.PickCube(m_glContext, m_doc.map, state, int(std::floor(point.x() * ratio)),
                             int(std::floor(point.y() * ratio)));
}

std::optional<int> CT7WinView::PickObject(QPoint point) {
    const qreal ratio = devicePixelRatioF();
    return m_picker.PickObject(m_glContext, m_doc.map, m_doc.style, state,
                               int(std::floor(point.x() * ratio)),
                               int(std::floor(point.y() * ratio)));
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
    // The view's frame is asked for first so that it comes before the tool windows' repaints.
    update();
    m_selector->Refresh();
    m_cubeEdit->Refresh();
    m_commands.UpdateAll();
    emit SelectionRefreshed();
}

void CT7WinView::update() {
    m_window->ScheduleFrame();
}

QOpenGLContext* CT7WinView::context() const {
    return m_window->context();
}

bool CT7WinView::isValid() const {
    return m_window->isValid();
}

void CT7WinView::makeCurrent() {
    m_window->makeCurrent();
}

void CT7WinView::doneCurrent() {
    m_window->doneCurrent();
}

QImage CT7WinView::grabFramebuffer() {
    if (!m_glContext.MakeCurrent())
        return {};
    const QSize size(m_glContext.ClientWidth(), m_glContext.ClientHeight());
    if (size.isEmpty())
        return {};
    // Drawn into a target of its own at the window's present size: the window's back buffer
    // holds nothing defined after a swap, and until the next swap it may keep its old size.
    QOpenGLFramebufferObject target(size, QOpenGLFramebufferObject::Depth);
    if (!target.bind())
        return {};
    resizeGL();
    paintGL();
    QImage frame = target.toImage();
    target.release();
    frame.setDevicePixelRatio(m_window->devicePixelRatio());
    return frame;
}

void CT7WinView::OnUpdate(const ViewUpdate& change) {
    // A map load may have read a new style into the same object: its textures are stale. An
    // edit needs nothing here: the renderer rebuilds the faces of the layers whose cubes differ
    // from those it kept.
    if (change.style) {
        m_renderer.StyleChanged();
        m_cubeEdit->Preview().update();
    }
    update();
    m_miniMap->Follow(change);
    SelectionChanged();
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

void CT7WinView::resizeGL() {
    if (!m_glContext.MakeCurrent())
        return;
    MapCamera::SetViewProjection(m_glContext, m_glContext.ClientWidth(),
                                 m_glContext.ClientHeight());
    // The framebuffer exists from here on: ready the software renderer before the first paint.
    m_renderer.WarmUp(m_glContext, m_doc.style);
}

void CT7WinView::paintGL() {
    m_renderer.DrawFrame(m_glContext, m_doc.map, m_doc.style, state);
    // The mini-map outlines what this frame shows.
    if (m_miniMap && m_miniMap->isVisible())
        m_miniMap->update();
    if (!m_glContext.MakeCurrent())
        return;
    // Every pixel opaque, the empty black around the map too: under a compositor the alpha
    // would otherwise let the desktop show through. A framebuffer without alpha is opaque as
    // it is.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    if (alphaBits > 0) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    if (m_printing || !ShowsNothingToDraw())
        return;
    // Instead of a black screen after a jump or Draw More Cubes: say why, and the way back.
    // A paint device over whatever framebuffer is bound: the window's or a grab's target.
    QOpenGLPaintDevice device(m_glContext.ClientWidth(), m_glContext.ClientHeight());
    device.setDevicePixelRatio(m_window->devicePixelRatio());
    QPainter painter(&device);
    painter.setPen(QColor(235, 235, 235));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromLatin1(DrawnRegion::NothingMessageFor(state, Aspect())));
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
        QWidget::keyPressEvent(event);
        return;
    }
    m_commands.Trigger(*id);
}

bool CT7WinView::StartCameraDrag(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton)
        return false;
    const QPoint point = event->position().toPoint();
    if (event->modifiers() & Qt::ShiftModifier) {
        m_cameraDrag.Begin(CameraDrag::Kind::Turn, point.x(), point.y(), 0.0);
        return true;
    }
    // The map moves at the speed of the cube under the pointer, so that it stays under it.
    const std::optional<CubeHit> hit = PickCube(point);
    m_cameraDrag.Begin(
        CameraDrag::Kind::Move, point.x(), point.y(),
        CameraLens::UnitsPerPixel(state, height(), hit ? hit->z : MapGrid::Layers - 1));
    return true;
}

void CT7WinView::mousePressEvent(QMouseEvent* event) {
    if (StartCameraDrag(event))
        return;
    if (state.editMode == EditMode::Object) {
        m_objectEditor->MousePress(event);
        return;
    }
    if (state.editMode != EditMode::Map || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Qt's implicit grab keeps the pointer ours until the release, even outside the view.
    m_lastPoint = event->position().toPoint();
    m_buttonDown = true;
}

void CT7WinView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    if (!m_pointerTimer->isActive())
        m_pointerTimer->start();
    if (m_cameraDrag.Active() != CameraDrag::Kind::None) {
        const QPoint point = event->position().toPoint();
        if (m_cameraDrag.MoveTo(point.x(), point.y(), state)) {
            update();
            m_commands.UpdateAll();
        }
        return;
    }
    if (state.editMode == EditMode::Object) {
        m_objectEditor->MouseMove(event);
        return;
    }
    if (state.editMode != EditMode::Map || !m_buttonDown) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const QRect box(
        QPoint(std::min(m_lastPoint.x(), point.x()), std::min(m_lastPoint.y(), point.y())),
        QPoint(std::max(m_lastPoint.x(), point.x()), std::max(m_lastPoint.y(), point.y())));
    m_band->setGeometry(QRect(mapToGlobal(box.topLeft()), box.size()));
    // Only the frame: a window of its own cannot let the map show through its inside.
    const QRect inside(QPoint(0, 0), box.size());
    m_band->setMask(QRegion(inside) - QRegion(inside.adjusted(2, 2, -2, -2)));
    m_band->show();
}

void CT7WinView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && m_cameraDrag.Active() != CameraDrag::Kind::None) {
        m_cameraDrag.End();
        return;
    }
    if (state.editMode == EditMode::Object) {
        m_objectEditor->MouseRelease(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (state.editMode == EditMode::Map && event->button() == Qt::LeftButton && m_buttonDown)
        FinishDrag(point);
    else if (state.editMode == EditMode::Map && event->button() == Qt::RightButton)
        ChangeFaceTexture(point);
    else
        QWidget::mouseReleaseEvent(event);
}

void CT7WinView::contextMenuEvent(QContextMenuEvent* event) {
    // The right button is the view's own in every mode; nothing above it gets a menu from it.
    event->accept();
}

void CT7WinView::wheelEvent(QWheelEvent* event) {
    const int steps = m_cameraDrag.WheelSteps(event->angleDelta().y());
    // Away from the user goes towards the ground, as keypad + does.
    for (int i = 0; i < std::abs(steps); ++i)
        m_commands.Trigger(steps > 0 ? CommandId::MoveDown : CommandId::MoveUp);
    event->accept();
}

void CT7WinView::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Back from one of our tool windows, the keys are the view's again without a click (which
    // would change the selection).
    const QWidget* active = QApplication::activeWindow();
    if (active && active != window() && !QApplication::activeModalWidget() &&
        active->parentWidget() && active->parentWidget()->window() == window()) {
        window()->activateWindow();
        setFocus(Qt::MouseFocusReason);
    }
}

void CT7WinView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_pointerTimer->stop();
    if (!m_pointerText.isEmpty()) {
        m_pointerText.clear();
        emit PointerTextChanged(m_pointerText);
    }
}

void CT7WinView::LookUnderPointer() {
    QString text;
    const std::optional<int> index =
        state.editMode == EditMode::Object ? PickObject(m_pointer) : std::nullopt;
    if (index && ObjectList::IsIndex(m_doc.map.objects, *index))
        text = QString::fromStdString(
            PointerStatus::ObjectText(*index, m_doc.map.objects[size_t(*index)]));
    else if (const std::optional<CubeHit> hit = PickCube(m_pointer))
        text = QString::fromStdString(PointerStatus::CubeText(
            hit->x, hit->y, hit->z, m_doc.map.grid.At(hit->x, hit->y, hit->z)));
    if (text != m_pointerText) {
        m_pointerText = text;
        emit PointerTextChanged(m_pointerText);
    }
}

double CT7WinView::Aspect() const {
    return double(width()) / double(std::max(height(), 1));
}

bool CT7WinView::ShowsNothingToDraw() const {
    return !DrawnRegion::AnythingDrawable(state, Aspect());
}

void CT7WinView::FinishDrag(QPoint release) {
    m_buttonDown = false;
    m_band->hide();

    const QPoint a(std::min(m_lastPoint.x(), release.x()), std::min(m_lastPoint.y(), release.y()));
    const QPoint b(std::max(m_lastPoint.x(), release.x()), std::max(m_lastPoint.y(), release.y()));
    const std::optional<CubeHit> first = PickCube(a);
    const std::optional<CubeHit> last = first ? PickCube(b) : std::nullopt;
    if (!last)
        return;
    // x and y stay as picked: in a turned view the box can come out empty.
    Selection& s = state.selection;
    s.x0 = first->x;
    s.y0 = first->y;
    s.x1 = last->x;
    s.y1 = last->y;
    s.z0 = std::min(first->z, last->z);
    s.z1 = std::max(first->z, last->z);
    SelectionChanged();
}

void CT7WinView::ChangeFaceTexture(QPoint point) {
    const std::optional<CubeHit> hit = PickCube(point);
    if (!hit)
        return;
    const Block picked = m_doc.map.grid.At(hit->x, hit->y, hit->z);
    const uint8_t* tile = FaceTile::Byte(picked, hit->face);
    if (!tile)
        return;
    const CZantStyle& style = m_doc.style;
    const bool lid = FaceTile::UsesLidTiles(hit->face);
    const auto& images = lid ? style.lidTiles : style.sideTiles;
    const int count =
        std::clamp(int(lid ? style.lidTileCount : style.sideTileCount), 0, int(images.size()));
    const std::optional<int> chosen = m_doc.Ui().PickTexture(images, count, *tile, window());
    if (!chosen)
        return;
    // The dialog ran its own event loop, in which the map may have been replaced: the edit
    // starts from the block as it is now.
    m_doc.Document().Apply(FaceTextureEdit(m_doc.map.grid, *hit, *chosen), "Texture Change");
}

bool CT7WinView::eventFilter(QObject* watched, QEvent* event) {
    // A tool window closed by its own close box or Esc, or restored visible, moves its mark.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_commands.UpdateAll();
    return QWidget::eventFilter(watched, event);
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

QImage CT7WinView::PrintableFrame() {
    // Opaque RGB keeps the background black on paper whatever the framebuffer's alpha.
    m_printing = true;
    QImage frame = grabFramebuffer().convertToFormat(QImage::Format_RGB888);
    m_printing = false;
    return frame;
}

void CT7WinView::Print(bool preview) {
    const QImage frame = PrintableFrame();
    m_doc.Ui().Print(preview, m_doc.Document().Title(),
                     [&frame](QPrinter& printer) { PrintFrame(printer, frame); });
}

} // namespace t7
