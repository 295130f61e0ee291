// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/MapProblemsModel.h"

#include "core/edit/MapProblems.h"
#include "shell/base/Translations.h"

#include <QApplication>
#include <QStyle>

#include <limits>

namespace t7 {

// Answers the views' questions straight from the MapProblems it refers to, keeping no copy of the
// rows: row n is whatever the checker holds at n when asked. A change in the problems therefore
// has to go through Reset, or the views go on with an outdated row count. The icons come from the
// application's style once, so a QApplication must exist before the model.
MapProblemsModel::MapProblemsModel(const MapProblems& problems, QObject* parent)
    : QAbstractTableModel(parent), m_problems(problems),
      m_error(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      m_warning(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

int MapProblemsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no rows beneath them.
    if (parent.isValid())
        return 0;
    // Capped before the cast, since a size_t above the int range would not survive it.
    return int(std::min<size_t>(m_problems.RowCount(), std::numeric_limits<int>::max()));
}

int MapProblemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MapProblemsModel::data(const QModelIndex& index, int role) const {
    // An index kept from before the problems shrank gets an empty value instead of reaching At
    // with a row past the end.
    if (!index.isValid() || size_t(index.row()) >= m_problems.RowCount())
        return {};
    const MapProblem& p = m_problems.Checker().At(size_t(index.row()));
    if (role == Qt::DecorationRole && index.column() == Severity)
        return p.IsError() ? m_error : m_warning;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Severity:
        return p.IsError() ? tr("Error") : tr("Warning");
    case Code:
        return QString::fromLatin1(MapProblem::CodeName(p.code));
    case Place:
        return Translated(p.PlaceUiText());
    case Message:
        return Translated(p.MessageText());
    default:
        return {};
    }
}

QVariant MapProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Severity:
        return tr("Severity");
    case Code:
        return tr("Code");
    case Place:
        return tr("Place");
    case Message:
        return tr("Message");
    default:
        return {};
    }
}

} // namespace t7
