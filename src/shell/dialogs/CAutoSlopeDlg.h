// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/AutoSlope.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace t7 {

// The modal "Auto Slope" dialog: the direction a ramp rises towards and how many cubes it spans.
class CAutoSlopeDlg : public QDialog {
    Q_OBJECT
public:
    // Opens with direction chosen and the kind that fits box along it; until the user picks a
    // kind, turning the direction picks the kind that fits along the new one.
    CAutoSlopeDlg(const Selection& box, AutoSlope::Direction direction, QWidget* parent = nullptr);
    ~CAutoSlopeDlg() override;

    AutoSlope::Direction Direction() const;
    AutoSlope::Kind Kind() const;
    void SetDirection(AutoSlope::Direction direction);
    void SetKind(AutoSlope::Kind kind);
    // The line above the choices that says which layers the ramp runs between; none when text
    // is empty.
    void SetRampText(const QString& text);
    QString RampText() const;

private:
    void OnDirectionToggled(bool checked);

    struct Controls;
    std::unique_ptr<Controls> m_c;
    Selection m_box;
    bool m_kindChosen = false;
};

} // namespace t7
