// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/ProgressSink.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;

namespace t7 {

// The modeless progress window of a long operation on the interface thread: a text line, a bar
// over 0..256, a percentage and Cancel. While it exists its owner window is disabled.
class CWorkingDialog : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    // caption: the window title; empty means "Working...".
    explicit CWorkingDialog(const QString& caption = QString());
    ~CWorkingDialog() override;

    // Disables owner (or the application's main window when null) if it is enabled, and shows
    // the window. Returns false if the window could not be made (the owner is re-enabled).
    bool Create(QWidget* owner = nullptr);
    // Re-enables the owner it disabled and closes the window.
    void Destroy();

    void SetMessageLine(const std::string& text) override;
    int Advance() override;
    bool PollCancel() override;

    QString MessageText() const;
    QString PercentText() const;
    int Position() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void accept() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DispatchPending();

    int m_lower = 0;
    int m_upper = 256;
    int m_step = 1;
    int m_position = 0;
    bool m_cancel = false;
    bool m_ownerDisabled = false;
    QPointer<QWidget> m_owner;
    QLabel* m_message = nullptr;
    QLabel* m_percent = nullptr;
    QProgressBar* m_bar = nullptr;
};

} // namespace t7
