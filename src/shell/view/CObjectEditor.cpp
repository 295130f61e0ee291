// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CObjectEditor.h"

#include "core/edit/ObjectDrag.h"
#include "core/edit/ObjectList.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/CCarDlg.h"
#include "shell/dialogs/CObjectDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/MapViewport.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>
#include <utility>

namespace t7 {

namespace {

// Lets the user drag map records with the left mouse button and add, edit or delete them from a
// right-click menu. A press picks a record and takes the mouse, each move applies a step to the
// document, and the release closes the steps into one edit. A right release picks again and stores
// what lay under the pointer, and the menu's commands later read that stored index and cube. Both
// paths address records by index into the document's object list, so an index is tested again
// before use wherever the list may have changed.
constexpr std::array<CommandId, 4> ObjectCommands{
    CommandId::AddObject, CommandId::AddCar, CommandId::ObjectProperties, CommandId::DeleteObject};

} // namespace

CObjectEditor::CObjectEditor(CT7WinDoc& doc, MapViewport& viewport, CommandTable& commands)
    : m_doc(doc), m_viewport(viewport), m_view(viewport.Host()), m_commands(commands) {
    RegisterCommands();
}

CObjectEditor::~CObjectEditor() {
    // A drag cut short by destruction still has to give back the mouse and the cursor and close
    // its steps.
    if (m_buttonDown)
        EndDrag();
    // The table may outlive the editor: take back everything that points into it.
    for (CommandId id : ObjectCommands) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
}

void CObjectEditor::RegisterCommands() {
    // The handlers and the rules below capture this, so the destructor must clear each of them.
    m_commands.SetHandler(CommandId::AddObject, [this] { AddRecord(false); });
    m_commands.SetHandler(CommandId::AddCar, [this] { AddRecord(true); });
    m_commands.SetHandler(CommandId::ObjectProperties, [this] { EditRecord(); });
    m_commands.SetHandler(CommandId::DeleteObject, [this] { DeleteRecord(); });
    // The rules read the menu fields when the table runs them, not now, so ObjectMenu has to set
    // those fields before it calls UpdateAll.
    const auto onLid = [this] {
        CommandState s;
        s.enabled = m_menuOnLid;
        return s;
    };
    const auto onObject = [this] {
        CommandState s;
        // Tested against the current list, so an index past its end disables both commands.
        s.enabled = ObjectList::IsIndex(m_doc.map.objects, m_menuObject);
        return s;
    };
    m_commands.SetUpdateRule(CommandId::AddObject, onLid);
    m_commands.SetUpdateRule(CommandId::AddCar, onLid);
    m_commands.SetUpdateRule(CommandId::ObjectProperties, onObject);
    m_commands.SetUpdateRule(CommandId::DeleteObject, onObject);
}

void CObjectEditor::SetPickHooks(PickObjectHook pickObject, PickCubeHook pickCube) {
    m_pickObjectHook = std::move(pickObject);
    m_pickCubeHook = std::move(pickCube);
}

// A hook that is set replaces the viewport's picking completely: its empty answer counts as a miss
// and does not fall back to the viewport.
std::optional<int> CObjectEditor::PickObject(QPoint point) {
    return m_pickObjectHook ? m_pickObjectHook(point) : m_viewport.PickObject(point);
}

std::optional<CubeHit> CObjectEditor::PickCube(QPoint point) {
    return m_pickCubeHook ? m_pickCubeHook(point) : m_viewport.PickCube(point);
}

// ---- Dragging ---------------------------------------------------------------------------------

bool CObjectEditor::MousePress(QMouseEvent* event) {
    // A second left press during a drag is swallowed, so it cannot swap the dragged record
    // halfway.
    if (event->button() != Qt::LeftButton || m_buttonDown)
        return true;
    const QPoint point = event->position().toPoint();
    const std::optional<int> index = PickObject(point);
    if (!index || !ObjectList::IsIndex(m_doc.map.objects, *index))
        return true;
    m_dragObject = *index;
    m_lastPoint = point;
    m_buttonDown = true;
    // Needs m_dragObject set already, because the spot is worked out on that record's plane.
    Grab(event->position());
    // Remembers whether the view had a cursor of its own. cursor() alone would also return an
    // inherited one, and setting that back would pin it to the view.
    m_hadCursor = m_view.testAttribute(Qt::WA_SetCursor);
    if (m_hadCursor)
        m_savedCursor = m_view.cursor();
    // With the mouse grabbed, moves and the release reach the view even when the pointer is
    // outside it.
    m_view.grabMouse();
    m_view.setCursor(Qt::BlankCursor);
    return true;
}

// Empty when the dragged index is no longer in the list. Fractions are dropped before the half is
// added, so a pointer at x 10.7 is taken as 10.5.
std::optional<ObjectDrag::Spot> CObjectEditor::SpotUnderPointer(QPointF at) const {
    if (!ObjectList::IsIndex(m_doc.map.objects, m_dragObject))
        return std::nullopt;
    // The middle of the pixel under the pointer, as picking takes it.
    return ObjectDrag::SpotUnderPointer(m_viewport.State(), m_doc.map.objects[size_t(m_dragObject)],
                                        std::floor(at.x()) + 0.5, std::floor(at.y()) + 0.5,
                                        m_view.width(), m_view.height());
}

void CObjectEditor::Grab(QPointF at) {
    m_grab.reset();
    if (const std::optional<ObjectDrag::Spot> spot = SpotUnderPointer(at)) {
        const MapObject& o = m_doc.map.objects[size_t(m_dragObject)];
        // The offset is record minus spot: a record at x 100 taken hold of at spot 90 gives 10,
        // and with the spot later at 95 the record goes to 105. Without it the record would jump
        // to the pointer on the first move.
        m_grab = ObjectDrag::Spot{o.x - spot->x, o.y - spot->y};
    }
}

bool CObjectEditor::MouseMove(QMouseEvent* event) {
    if (!m_buttonDown)
        return true;
    const Qt::KeyboardModifiers keys = event->modifiers();
    const bool shift = keys.testFlag(Qt::ShiftModifier);
    const bool ctrl = keys.testFlag(Qt::ControlModifier);
    if (!shift && !ctrl) {
        // The record follows the pointer on its own plane: the spot taken hold of stays under
        // it. Taken hold of afresh, where the last step left the pointer, after turning or
        // raising, which moved the pointer or the plane.
        if (!m_grab)
            Grab(QPointF(m_lastPoint));
        const std::optional<ObjectDrag::Spot> spot = SpotUnderPointer(event->position());
        // Without a hold or a spot the record stays where it is, but m_lastPoint still advances.
        if (m_grab && spot) {
            m_doc.Document().ApplyStep(
                ObjectDrag::MoveEdit(m_doc.map.objects, m_dragObject,
                                     {spot->x + m_grab->x, spot->y + m_grab->y}),
                QT_TRANSLATE_NOOP("t7::EditHistory", "Move Object"));
            m_viewport.ScheduleFrame();
        }
        m_lastPoint = event->position().toPoint();
        return true;
    }
    // Dropping the hold makes the next plain move measure a new offset.
    m_grab.reset();
    // Turning and raising go by the pointer's steps, which go on past the screen's edges.
    const QPoint pointer = QCursor::pos();
    QScreen* screen = m_view.screen();
    const QRect area = screen ? screen->geometry() : QRect();
    // EdgeWrap works relative to the screen's corner: on a screen starting at x 1920, a pointer at
    // 1925 is passed as 5, and the origin is added back before the pointer is set.
    const auto wrapped =
        area.isValid() ? ObjectDrag::EdgeWrap(pointer.x() - area.left(), pointer.y() - area.top(),
                                              area.width(), area.height())
                       : std::nullopt;
    if (wrapped) {
        QCursor::setPos(screen, area.left() + wrapped->x, area.top() + wrapped->y);
    } else {
        const QPoint at = event->position().toPoint();
        // The step is the distance from the last point: from (200, 150) to (203, 148) gives 3 and
        // -2.
        m_doc.Document().ApplyStep(ObjectDrag::StepEdit(m_doc.map.objects, m_dragObject,
                                                        at.x() - m_lastPoint.x(),
                                                        at.y() - m_lastPoint.y(), shift, ctrl),
                                   QT_TRANSLATE_NOOP("t7::EditHistory", "Move Object"));
        m_viewport.ScheduleFrame();
    }
    // Read back from the cursor rather than the event, so that after a wrap the next step starts
    // at the new place and the jump across the screen does not count as movement.
    m_lastPoint = m_view.mapFromGlobal(QCursor::pos());
    return true;
}

bool CObjectEditor::MouseRelease(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_buttonDown)
            EndDrag();
    } else if (event->button() == Qt::RightButton) {
        ObjectMenu(event->position().toPoint());
    }
    return true;
}

// Undoes what the press set up, for both the release and the destructor. m_dragObject keeps its
// value, so only m_buttonDown tells whether a drag is going on.
void CObjectEditor::EndDrag() {
    m_buttonDown = false;
    m_view.releaseMouse();
    if (m_hadCursor)
        m_view.setCursor(m_savedCursor);
    else
        m_view.unsetCursor();
    // The moves only redrew this view; the other windows catch up once the drag is over, and
    // the whole drag becomes one edit.
    m_doc.Document().FinishSteps();
}

// ---- The object menu --------------------------------------------------------------------------

void CObjectEditor::ObjectMenu(QPoint point) {
    QMenu menu(&m_view);
    menu.setObjectName(QStringLiteral("ObjectMenu"));
    // These actions belong to the command table, not to this local menu, so the states set by
    // UpdateAll below show in it.
    menu.addAction(m_commands.Action(CommandId::AddObject));
    menu.addAction(m_commands.Action(CommandId::AddCar));
    menu.addSeparator();
    menu.addAction(m_commands.Action(CommandId::DeleteObject));
    menu.addSeparator();
    menu.addAction(m_commands.Action(CommandId::ObjectProperties));

    const std::optional<int> index = PickObject(point);
    const bool onObject = index && ObjectList::IsIndex(m_doc.map.objects, *index);
    m_menuObject = onObject ? *index : -1;
    const std::optional<CubeHit> cube = PickCube(point);
    m_menuOnLid = cube && cube->face == CubeFace::Lid;
    if (m_menuOnLid)
        m_menuCube = {cube->x, cube->y, cube->z};
    // Runs even when no menu will open, so the commands do not stay enabled for an earlier target.
    m_commands.UpdateAll();
    if (!m_menuOnLid && !onObject)
        return;
    m_doc.Ui().PopUpMenu(menu, m_view.mapToGlobal(point));
}

void CObjectEditor::AddRecord(bool car) {
    // Takes the cube before the dialog runs, from the lid the last menu was opened on.
    const ObjectFields start = ObjectList::NewOnCube(m_menuCube[0], m_menuCube[1], m_menuCube[2]);
    ObjectFields values;
    if (car) {
        CCarDlg dialog(m_doc.style, m_view.window());
        dialog.values = start;
        if (!m_doc.Ui().RunObjectDialog(dialog))
            return;
        // Copied out because the dialog ends with this block; a cancelled dialog has already
        // returned with the map unchanged.
        values = dialog.values;
    } else {
        CObjectDlg dialog(m_doc.style, m_view.window());
        dialog.values = start;
        if (!m_doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    }
    if (!m_doc.Document().Apply(ObjectList::AddEdit(m_doc.map.objects, values, car),
                                car ? QT_TRANSLATE_NOOP("t7::EditHistory", "Add Car")
                                    : QT_TRANSLATE_NOOP("t7::EditHistory", "Add Object"))) {
        m_doc.Ui().Warn(tr(OutOfMemoryMessage).toStdString());
        return;
    }
    m_viewport.ScheduleFrame();
}

void CObjectEditor::EditRecord() {
    if (!ObjectList::IsIndex(m_doc.map.objects, m_menuObject))
        return;
    // This reference points into the object list and is used only before the dialog runs, since a
    // change to the list meanwhile could leave it dangling.
    const MapObject& stored = m_doc.map.objects[size_t(m_menuObject)];
    ObjectFields values;
    if (stored.IsCar()) {
        CCarDlg dialog(m_doc.style, m_view.window());
        dialog.values = ObjectList::FieldsOf(stored);
        // A car whose model the style lacks: say so, and keep the model.
        const size_t kept = size_t(stored.type) - m_doc.map.boundCarCount;
        // Types from boundCarCount upwards index unboundCarModels: with a count of 10, type 12
        // gives entry 2. For a smaller type the unsigned subtraction above wraps round, so the
        // first test must hold before kept is used.
        if (stored.type >= m_doc.map.boundCarCount && kept < m_doc.map.unboundCarModels.size())
            dialog.keptModel = m_doc.map.unboundCarModels[kept];
        if (!m_doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    } else {
        CObjectDlg dialog(m_doc.style, m_view.window());
        dialog.values = ObjectList::FieldsOf(stored);
        if (!m_doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    }
    // The dialog ran its own event loop: find the record afresh.
    if (!ObjectList::IsIndex(m_doc.map.objects, m_menuObject))
        return;
    m_doc.Document().Apply(ObjectList::PropertiesEdit(m_doc.map.objects, m_menuObject, values),
                           QT_TRANSLATE_NOOP("t7::EditHistory", "Object Properties"));
    m_viewport.ScheduleFrame();
}

void CObjectEditor::DeleteRecord() {
    if (!ObjectList::IsIndex(m_doc.map.objects, m_menuObject))
        return;
    // Clears the stored index before deleting, so a repeated command cannot hit whichever record
    // holds that index afterwards.
    const int index = std::exchange(m_menuObject, -1);
    m_doc.Document().Apply(ObjectList::DeleteEdit(m_doc.map.objects, index),
                           QT_TRANSLATE_NOOP("t7::EditHistory", "Delete Object"));
    m_viewport.ScheduleFrame();
}

} // namespace t7
