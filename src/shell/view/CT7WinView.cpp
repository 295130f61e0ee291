// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CT7WinView.h"

#include "core/edit/CameraLens.h"
#include "core/edit/ObjectList.h"
#include "core/edit/PointerStatus.h"
#include "core/edit/ViewCommands.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/base/Translations.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CObjectEditor.h"
#include "shell/view/MapEditTool.h"
#include "shell/view/PaintTool.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <optional>

namespace t7 {

// Turns keys, wheel and mouse into changes of one shared ViewState, from which the viewport draws.
// Keys and the wheel change nothing themselves: they trigger commands in the table, and those
// registered here come back through RunStateCommand, which applies them to the state. Camera drags
// and JumpTo write the state directly, then schedule a frame and have the table updated. Other
// button work goes to the tool of the current edit mode, and on to QWidget when that tool declines
// it. Mouse moves also start a timer, at whose end the view picks under the last position and
// reports the text if it differs.
CT7WinView::CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_commands(commands), m_viewport(*this, doc, state) {
    setFocusPolicy(Qt::StrongFocus);

    // Picking costs a frame's time: at most one look per interval, never one per mouse event.
    setMouseTracking(true);
    m_pointerTimer = new QTimer(this);
    m_pointerTimer->setSingleShot(true);
    m_pointerTimer->setInterval(PointerLookMs);
    connect(m_pointerTimer, &QTimer::timeout, this, &CT7WinView::LookUnderPointer);

    // Any stored value but "0" counts as on; a missing key reads as an empty string, so the tint
    // starts on.
    state.tintSelection =
        AppSettings::Open()->value(QString::fromLatin1(TintSelectionKey)).toString() !=
        QStringLiteral("0");
    connect(&m_doc, &CT7WinDoc::ViewsNeedUpdate, this, &CT7WinView::OnUpdate);
    connect(&m_doc.selection, &SelectionHolder::Changed, &m_viewport, &MapViewport::ScheduleFrame);
    RegisterCommands();
    m_tools[EditMode::Map] = std::make_unique<MapEditTool>(doc, m_viewport);
    m_tools[EditMode::Object] = std::make_unique<CObjectEditor>(doc, m_viewport, commands);
    m_tools[EditMode::Paint] = std::make_unique<PaintTool>(
        doc, m_viewport, state, [this](const QString& text) { emit StatusMessage(text); });
    m_commands.UpdateAll();
}

CT7WinView::~CT7WinView() {
    // The table may outlive the view: take back everything that points into it.
    m_tools.clear();
    // m_registered also holds commands that never got an update rule, so both slots are cleared
    // for each id. The handlers capture this and must not be called once the view is gone.
    for (CommandId id : m_registered) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
}

// Uses find because operator[] would insert an empty entry for a mode without a tool. Callers have
// to check for null.
MouseTool* CT7WinView::Tool(EditMode mode) const {
    const auto found = m_tools.find(mode);
    return found == m_tools.end() ? nullptr : found->second.get();
}

// Each id given a handler here must also go into m_registered, since the destructor takes back
// only what is listed there.
void CT7WinView::RegisterCommands() {
    const auto stateCommands = ViewCommands::StateCommands();
    m_registered.assign(stateCommands.begin(), stateCommands.end());
    m_registered.insert(m_registered.end(), {CommandId::FilePrint, CommandId::FilePrintPreview});

    for (CommandId id : stateCommands) {
        m_commands.SetHandler(id, [this, id] { RunStateCommand(id); });
        // Whether a command has a check mark is asked once, here; the rule then reads the live
        // state at each update, so the mark follows later changes.
        if (ViewCommands::Checked(id, state).has_value())
            m_commands.SetUpdateRule(id, [this, id] {
                CommandState s;
                s.checked = ViewCommands::Checked(id, state);
                return s;
            });
    }

    m_commands.SetHandler(CommandId::FilePrint, [this] { m_viewport.Print(false); });
    m_commands.SetHandler(CommandId::FilePrintPreview, [this] { m_viewport.Print(true); });
}

// The offer or warning does not replace the command: Apply runs after either of them.
void CT7WinView::RunStateCommand(CommandId id) {
    if (id == CommandId::ObjectEditMode)
        m_offer.Offer(id, m_doc.Ui());
    else if (id == CommandId::RouteEditMode)
        m_doc.Ui().Warn(tr(RouteEditMessage).toStdString());
    switch (ViewCommands::Apply(id, state)) {
    case ViewCommandEffect::Redraw:
        m_viewport.ScheduleFrame();
        break;
    case ViewCommandEffect::ModeOnly:
        // The pointer is looked up through state.editMode, so this has to come after Apply. No
        // frame is scheduled for this effect.
        ShowModePointer();
        break;
    case ViewCommandEffect::NotHandled:
        break;
    }
    // Saved after Apply, so that the setting gets the new value and not the one before the
    // command.
    if (id == CommandId::ViewTintSelection)
        AppSettings::Open()->setValue(QString::fromLatin1(TintSelectionKey),
                                      state.tintSelection ? QStringLiteral("1")
                                                          : QStringLiteral("0"));
}

void CT7WinView::ShowModePointer() {
    const MouseTool* tool = CurrentTool();
    if (const std::optional<QCursor> pointer = tool ? tool->Pointer() : std::nullopt)
        setCursor(*pointer);
    else
        unsetCursor();
}

void CT7WinView::JumpTo(int x, int y) {
    state.cameraX = float(x);
    // The camera's row lies rowsDrawn beyond the wanted one: with y = 100 and rowsDrawn = 10 it
    // becomes 110. Nothing is clamped here, so callers pass a position that is on the map.
    state.cameraY = float(y + state.rowsDrawn);
    m_viewport.ScheduleFrame();
    m_commands.UpdateAll();
}

void CT7WinView::OnUpdate(const ViewUpdate& change) {
    // A map load may have read a new style into the same object: its textures are stale. An
    // edit needs nothing here: the renderer rebuilds the faces of the layers whose cubes differ
    // from those it kept.
    if (change.style)
        m_viewport.StyleChanged();
    m_viewport.ScheduleFrame();
}

void CT7WinView::keyPressEvent(QKeyEvent* event) {
    // Only the keypad's plus and minus move the camera. The same keys on the main keyboard leave
    // id empty and go to QWidget, which ignores them so that a parent can have them.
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
        // A turn needs no map scale, so nothing is picked and the units per pixel are 0.
        m_cameraDrag.Begin(CameraDrag::Kind::Turn, point.x(), point.y(), 0.0);
        return true;
    }
    // The map moves at the speed of the cube under the pointer, so that it stays under it.
    const std::optional<CubeHit> hit = m_viewport.PickCube(point);
    // With no cube under the pointer the scale is taken from the highest layer index, Layers - 1.
    // It is fixed at the press and holds for the whole drag.
    m_cameraDrag.Begin(
        CameraDrag::Kind::Move, point.x(), point.y(),
        CameraLens::UnitsPerPixel(state, height(), hit ? hit->z : MapGrid::Layers - 1));
    return true;
}

void CT7WinView::mousePressEvent(QMouseEvent* event) {
    // The camera comes first, so a tool never sees a middle-button press.
    if (StartCameraDrag(event))
        return;
    MouseTool* tool = CurrentTool();
    if (!tool || !tool->MousePress(event))
        QWidget::mousePressEvent(event);
}

void CT7WinView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    // A running timer is left alone: restarting it at each move would put the look off until the
    // pointer rests. With 50 ms, half a second of steady movement gives about ten looks.
    if (!m_pointerTimer->isActive())
        m_pointerTimer->start();
    // While the camera is dragged the tool gets no moves; a frame is scheduled only when MoveTo
    // returns true.
    if (m_cameraDrag.Active() != CameraDrag::Kind::None) {
        if (m_cameraDrag.MoveTo(m_pointer.x(), m_pointer.y(), state)) {
            m_viewport.ScheduleFrame();
            m_commands.UpdateAll();
        }
        return;
    }
    MouseTool* tool = CurrentTool();
    if (!tool || !tool->MouseMove(event))
        QWidget::mouseMoveEvent(event);
}

void CT7WinView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && m_cameraDrag.Active() != CameraDrag::Kind::None) {
        m_cameraDrag.End();
        return;
    }
    MouseTool* tool = CurrentTool();
    if (!tool || !tool->MouseRelease(event))
        QWidget::mouseReleaseEvent(event);
}

void CT7WinView::contextMenuEvent(QContextMenuEvent* event) {
    // The right button is the view's own in every mode; nothing above it gets a menu from it.
    event->accept();
}

void CT7WinView::wheelEvent(QWheelEvent* event) {
    // The sign gives the direction and the size the number of commands: -2 triggers MoveUp twice,
    // 0 triggers nothing. The event is accepted even then, so a parent does not act on it.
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
    // Acts only when the active window is one whose parent belongs to this main window. When
    // another application is active activeWindow() is null, so the pointer passing over takes no
    // focus from it; an open modal dialog keeps its focus too.
    if (active && active != window() && !QApplication::activeModalWidget() &&
        active->parentWidget() && active->parentWidget()->window() == window()) {
        window()->activateWindow();
        setFocus(Qt::MouseFocusReason);
    }
}

void CT7WinView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // A look still pending would otherwise put the text back after the pointer has left.
    m_pointerTimer->stop();
    if (!m_pointerText.isEmpty()) {
        m_pointerText.clear();
        emit PointerTextChanged(m_pointerText);
    }
}

void CT7WinView::LookUnderPointer() {
    QString text;
    // Objects are picked in object mode only; when none is hit, or the index is not in the list,
    // the cube under the pointer is described instead. With neither, the text stays empty.
    const std::optional<int> index =
        state.editMode == EditMode::Object ? m_viewport.PickObject(m_pointer) : std::nullopt;
    if (index && ObjectList::IsIndex(m_doc.map.objects, *index))
        text = Translated(PointerStatus::ObjectText(*index, m_doc.map.objects[size_t(*index)]));
    else if (const std::optional<CubeHit> hit = m_viewport.PickCube(m_pointer))
        text = Translated(PointerStatus::CubeText(hit->x, hit->y, hit->z,
                                                  m_doc.map.grid.At(hit->x, hit->y, hit->z)));
    // Sent only on a difference, so moving about within one cube does not repeat the signal.
    if (text != m_pointerText) {
        m_pointerText = text;
        emit PointerTextChanged(m_pointerText);
    }
}

} // namespace t7
