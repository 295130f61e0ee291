// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CObjectEditor.h"

#include "core/edit/ObjectDrag.h"
#include "core/edit/ObjectList.h"
#include "shell/app/CommandTable.h"
#include "shell/dialogs/CCarDlg.h"
#include "shell/dialogs/CObjectDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <utility>

namespace t7 {

namespace {

constexpr std::array<CommandId, 4> ObjectCommands{
    CommandId::AddObject, CommandId::AddCar, CommandId::ObjectProperties, CommandId::DeleteObject};

} // namespace

CObjectEditor::CObjectEditor(CT7WinView& view, CommandTable& commands)
    : m_view(view), m_commands(commands) {
    RegisterCommands();
}

CObjectEditor::~CObjectEditor() {
    if (m_buttonDown)
        EndDrag();
    // The table may outlive the editor: take back everything that points into it.
    for (CommandId id : ObjectCommands) {
        m_commands.SetUpdateRule(id, nullptr);
        m_commands.SetHandler(id, nullptr);
    }
}

void CObjectEditor::RegisterCommands() {
    m_commands.SetHandler(CommandId::AddObject, [this] { AddRecord(false); });
    m_commands.SetHandler(CommandId::AddCar, [this] { AddRecord(true); });
    m_commands.SetHandler(CommandId::ObjectProperties, [this] { EditRecord(); });
    m_commands.SetHandler(CommandId::DeleteObject, [this] { DeleteRecord(); });
    const auto onLid = [this] {
        CommandState s;
        s.enabled = m_menuOnLid;
        return s;
    };
    const auto onObject = [this] {
        CommandState s;
        s.enabled = ObjectList::IsIndex(m_view.Document().map.objects, m_menuObject);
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

std::optional<int> CObjectEditor::PickObject(QPoint point) {
    return m_pickObjectHook ? m_pickObjectHook(point) : m_view.PickObject(point);
}

std::optional<CubeHit> CObjectEditor::PickCube(QPoint point) {
    return m_pickCubeHook ? m_pickCubeHook(point) : m_view.PickCube(point);
}

// ---- Dragging ---------------------------------------------------------------------------------

void CObjectEditor::MousePress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_buttonDown)
        return;
    const QPoint point = event->position().toPoint();
    const std::optional<int> index = PickObject(point);
    if (!index || !ObjectList::IsIndex(m_view.Document().map.objects, *index))
        return;
    m_dragObject = *index;
    m_lastPoint = point;
    m_buttonDown = true;
    m_hadCursor = m_view.testAttribute(Qt::WA_SetCursor);
    if (m_hadCursor)
        m_savedCursor = m_view.cursor();
    m_view.grabMouse();
    m_view.setCursor(Qt::BlankCursor);
}

void CObjectEditor::MouseMove(QMouseEvent* event) {
    if (!m_buttonDown)
        return;
    const QPoint pointer = QCursor::pos();
    QScreen* screen = m_view.screen();
    const QRect area = screen ? screen->geometry() : QRect();
    const auto wrapped =
        area.isValid() ? ObjectDrag::EdgeWrap(pointer.x() - area.left(), pointer.y() - area.top(),
                                              area.width(), area.height())
                       : std::nullopt;
    if (wrapped) {
        QCursor::setPos(screen, area.left() + wrapped->x, area.top() + wrapped->y);
    } else {
        CT7WinDoc& doc = m_view.Document();
        const QPoint at = event->position().toPoint();
        const Qt::KeyboardModifiers keys = event->modifiers();
        doc.Document().ApplyStep(
            ObjectDrag::StepEdit(doc.map.objects, m_dragObject, at.x() - m_lastPoint.x(),
                                 at.y() - m_lastPoint.y(), keys.testFlag(Qt::ShiftModifier),
                                 keys.testFlag(Qt::ControlModifier)),
            "Move Object");
        m_view.update();
    }
    m_lastPoint = m_view.mapFromGlobal(QCursor::pos());
}

void CObjectEditor::MouseRelease(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_buttonDown)
            EndDrag();
    } else if (event->button() == Qt::RightButton) {
        ObjectMenu(event->position().toPoint());
    }
}

void CObjectEditor::EndDrag() {
    m_buttonDown = false;
    m_view.releaseMouse();
    if (m_hadCursor)
        m_view.setCursor(m_savedCursor);
    else
        m_view.unsetCursor();
    // The moves only redrew this view; the other windows catch up once the drag is over, and
    // the whole drag becomes one edit.
    m_view.Document().Document().FinishSteps();
}

// ---- The object menu --------------------------------------------------------------------------

void CObjectEditor::ObjectMenu(QPoint point) {
    QMenu menu(&m_view);
    menu.setObjectName(QStringLiteral("ObjectMenu"));
    menu.addAction(m_commands.Action(CommandId::AddObject));
    menu.addAction(m_commands.Action(CommandId::AddCar));
    menu.addSeparator();
    menu.addAction(m_commands.Action(CommandId::DeleteObject));
    menu.addSeparator();
    menu.addAction(m_commands.Action(CommandId::ObjectProperties));

    const std::optional<int> index = PickObject(point);
    const bool onObject = index && ObjectList::IsIndex(m_view.Document().map.objects, *index);
    m_menuObject = onObject ? *index : -1;
    const std::optional<CubeHit> cube = PickCube(point);
    m_menuOnLid = cube && cube->face == CubeFace::Lid;
    if (m_menuOnLid)
        m_menuCube = {cube->x, cube->y, cube->z};
    m_commands.UpdateAll();
    if (!m_menuOnLid && !onObject)
        return;
    m_view.Document().Ui().PopUpMenu(menu, m_view.mapToGlobal(point));
}

void CObjectEditor::AddRecord(bool car) {
    CT7WinDoc& doc = m_view.Document();
    const ObjectFields start = ObjectList::NewOnCube(m_menuCube[0], m_menuCube[1], m_menuCube[2]);
    ObjectFields values;
    if (car) {
        CCarDlg dialog(doc.style, m_view.window());
        dialog.values = start;
        if (!doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    } else {
        CObjectDlg dialog(doc.style, m_view.window());
        dialog.values = start;
        if (!doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    }
    if (!doc.Document().Apply(ObjectList::AddEdit(doc.map.objects, values, car),
                              car ? "Add Car" : "Add Object")) {
        Warn(OutOfMemoryMessage);
        return;
    }
    m_view.update();
}

void CObjectEditor::EditRecord() {
    CT7WinDoc& doc = m_view.Document();
    if (!ObjectList::IsIndex(doc.map.objects, m_menuObject))
        return;
    const MapObject& stored = doc.map.objects[size_t(m_menuObject)];
    ObjectFields values;
    if (stored.IsCar()) {
        CCarDlg dialog(doc.style, m_view.window());
        dialog.values = ObjectList::FieldsOf(stored);
        // A car whose model the style lacks: say so, and keep the model.
        const size_t kept = size_t(stored.type) - doc.map.boundCarCount;
        if (stored.type >= doc.map.boundCarCount && kept < doc.map.unboundCarModels.size())
            dialog.keptModel = doc.map.unboundCarModels[kept];
        if (!doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    } else {
        CObjectDlg dialog(doc.style, m_view.window());
        dialog.values = ObjectList::FieldsOf(stored);
        if (!doc.Ui().RunObjectDialog(dialog))
            return;
        values = dialog.values;
    }
    // The dialog ran its own event loop: find the record afresh.
    if (!ObjectList::IsIndex(doc.map.objects, m_menuObject))
        return;
    doc.Document().Apply(ObjectList::PropertiesEdit(doc.map.objects, m_menuObject, values),
                         "Object Properties");
    m_view.update();
}

void CObjectEditor::DeleteRecord() {
    CT7WinDoc& doc = m_view.Document();
    if (!ObjectList::IsIndex(doc.map.objects, m_menuObject))
        return;
    const int index = std::exchange(m_menuObject, -1);
    doc.Document().Apply(ObjectList::DeleteEdit(doc.map.objects, index), "Delete Object");
    m_view.update();
}

void CObjectEditor::Warn(const char* text) {
    WindowUi& ui = m_view.Document().Ui();
    ui.Beep();
    ui.ShowMessage(text, DocumentUi::Icon::Warning);
}

} // namespace t7
