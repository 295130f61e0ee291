// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QIcon>

namespace t7 {

class MapProblems;

// The rows of the Map Problems window: one per problem of a MapProblems, with its severity
// (an icon and a word), code, place and message. Texts are made only for the rows shown.
class MapProblemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Severity, Code, Place, Message, ColumnCount };

    // problems must outlive the model.
    MapProblemsModel(const MapProblems& problems, QObject* parent = nullptr);

    // Brings the problems up to date with update, between the signals that tell the views the
    // rows are all new.
    template <class Update> void Reset(Update update) {
        beginResetModel();
        update();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const MapProblems& m_problems;
    QIcon m_error, m_warning;
};

} // namespace t7
