// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CMapProblemsWnd.h"

#include "core/document/ViewUpdate.h"
#include "shell/base/CommandTable.h"
#include "shell/base/ToolWindowMnemonics.h"
#include "shell/base/Translations.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/MapProblemsModel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace t7 {

// Lists the map's problems and lets the user jump to one or fix it. Document changes arrive in
// Follow, which notes them in m_problems and, if the window is visible, starts a timer of no
// length; Refresh then recomputes a stale list inside the model's Reset and puts the current row
// back. A hidden window leaves that work to showEvent. JumpTo and Fix call Refresh first, so a row
// is looked up in a list that matches the map. The model reads m_problems directly, which is why
// the rows are replaced only within Reset.
CMapProblemsWnd::CMapProblemsWnd(CT7WinDoc& doc, CT7WinView& view, CommandTable& commands,
                                 QWidget* owner)
    : QDialog(owner, Qt::Tool), m_doc(doc), m_view(view), m_commands(commands),
      m_placement(*this, QString::fromLatin1(PlacementName),
                  ToolWindowPlacement::FirstPlace::TopLeft) {
    setObjectName(QStringLiteral("MapProblems"));
    setWindowTitle(tr("Map Problems"));
    setSizeGripEnabled(true);

    m_model = new MapProblemsModel(m_problems, this);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("problemList"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // a map drawn with the wrong style has a million rows
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics metrics = m_list->fontMetrics();
    QHeaderView* header = m_list->header();
    header->setStretchLastSection(true);
    // Measured in the list's own font and from the translated words, so neither is cut off: with
    // words 50 and 32 pixels wide the column gets 50 + 48 = 98.
    header->resizeSection(MapProblemsModel::Severity,
                          std::max(metrics.horizontalAdvance(MapProblemsModel::tr("Warning")),
                                   metrics.horizontalAdvance(MapProblemsModel::tr("Error"))) +
                              48);
    header->resizeSection(MapProblemsModel::Code,
                          metrics.horizontalAdvance(QStringLiteral("object-type-missing")) + 16);
    header->resizeSection(MapProblemsModel::Place,
                          metrics.horizontalAdvance(QStringLiteral("object 00000")) + 16);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("problemCount"));
    m_fix = new QPushButton(tr("&Fix"), this);
    m_fix->setObjectName(QStringLiteral("fixButton"));
    m_fix->setToolTip(tr("Delete the object of this problem"));
    // Buttons in a dialog are auto-default, so Return in the list could press Fix and delete an
    // object besides activating the row.
    m_fix->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_count, 1);
    bottom->addWidget(m_fix);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    resize(720, 260);
    new ToolWindowMnemonics(*this);

    m_refresh.setSingleShot(true);
    // Fires once the events already waiting are handled; as a further start only restarts it, a
    // run of changes leads to one Refresh.
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &CMapProblemsWnd::Refresh);
    connect(&doc, &CT7WinDoc::ViewsNeedUpdate, this, &CMapProblemsWnd::Follow);
    connect(m_list, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { JumpTo(index.row()); });
    // setModel gives the list a new selection model, so this connection has to come after it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CMapProblemsWnd::CurrentChanged);
    connect(m_fix, &QPushButton::clicked, this, [this] { Fix(m_list->currentIndex().row()); });
    CurrentChanged();
    m_placement.Restore();
}

CMapProblemsWnd::~CMapProblemsWnd() {
    // The rows read the problems, which go before the window's children do.
    m_list->setModel(nullptr);
    delete m_model;
}

void CMapProblemsWnd::Follow(const ViewUpdate& change) {
    // Noted for a hidden window too; otherwise Refresh in showEvent would find nothing stale and
    // leave an old list.
    m_problems.Note(change);
    if (isVisible())
        m_refresh.start();
}

void CMapProblemsWnd::showEvent(QShowEvent* event) {
    Refresh();
    QDialog::showEvent(event);
}

void CMapProblemsWnd::Refresh() {
    // A shot still waiting is not needed once this runs, whoever called it.
    m_refresh.stop();
    if (!m_problems.IsStale())
        return;
    // The row that was current stays current (the next one after a fix), as far as there are
    // rows.
    const int current = m_list->currentIndex().row();
    // A model reset clears the list's current index, hence the row kept above.
    m_model->Reset([this] { m_problems.BringUpToDate(m_doc.map, m_doc.style); });
    m_count->setText(Translated(m_problems.CountText()));
    const int rows = m_model->rowCount();
    // With row 4 current and 4 rows left, min(4, 3) picks the new last row. An empty list, or one
    // that had no current row, gets none.
    if (rows > 0 && current >= 0)
        m_list->setCurrentIndex(m_model->index(std::min(current, rows - 1), 0));
    // The selection model's reset emits no currentChanged, so without this call an emptied list
    // could leave the Fix button enabled.
    CurrentChanged();
}

void CMapProblemsWnd::CurrentChanged() {
    const int row = m_list->currentIndex().row();
    // The sign is tested before the cast, as -1, meaning no row, would become a huge size_t.
    m_fix->setEnabled(row >= 0 && m_problems.CanFix(size_t(row)));
}

void CMapProblemsWnd::JumpTo(int row) {
    Refresh();
    if (row < 0)
        return;
    const auto jump = m_problems.JumpFor(size_t(row), m_doc.map);
    if (!jump)
        return;
    // An object's problem brings the view into object mode and leaves the selection alone; the
    // others select their cubes and leave the mode as it is.
    if (jump->objectMode) {
        if (m_view.state.editMode != EditMode::Object)
            m_commands.Trigger(CommandId::ObjectEditMode);
    } else {
        m_doc.selection.Set(Selection(jump->select));
    }
    m_view.JumpTo(jump->column, jump->row);
}

bool CMapProblemsWnd::Fix(int row) {
    Refresh();
    if (row < 0)
        return false;
    const MapEdit edit = m_problems.FixEdit(size_t(row), m_doc.map);
    // Stops before Apply, so that no empty step reaches the document.
    if (edit.IsEmpty())
        return false;
    if (!m_doc.Document().Apply(edit, MapProblems::FixName))
        return false;
    // Done at once and not left to the timer, so that the list matches the map when this returns
    // and the following problem is ready for another Fix.
    Refresh();
    return true;
}

} // namespace t7
