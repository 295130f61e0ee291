// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/ProgressSink.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;

namespace t7 {

// The modeless progress window of a long operation on the interface thread: a text line, a bar
// over 0..256, a percentage and Cancel. While it is shown its owner window is disabled.
//
// Steps and polls let the interface run (dispatch the pending events, which repaints the window
// and takes Cancel) at most once every DispatchIntervalMs, so that an operation of many short
// steps spends its time on its work rather than on painting.
class CWorkingDialog : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    static constexpr int64_t DispatchIntervalMs = 40;

    // caption: the window title; empty means "Working...".
    explicit CWorkingDialog(const QString& caption = QString());
    ~CWorkingDialog() override;

    // Disables owner (or the application's main window when null) if it is enabled, and shows
    // the window. Returns false if the window could not be made (the owner is re-enabled).
    bool Create(QWidget* owner = nullptr);
    // Replaces the millisecond clock the dispatch interval is read from (for the tests); only
    // differences of its values are used.
    void SetClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }
    // Re-enables the owner it disabled and closes the window.
    void Destroy();

    void SetMessageLine(const std::string& text) override;
    int Advance() override;
    bool PollCancel() override;
    // Puts the bar and the percentage where position steps put them, as if the operation had
    // made them before the window opened.
    void SetPosition(int position);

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
    // Lets the interface run when the interval has passed since it last did.
    void Pump();
    void DispatchPending();

    int m_lower = 0;
    int m_upper = 256;
    int m_step = 1;
    int m_position = 0;
    bool m_cancel = false;
    bool m_ownerDisabled = false;
    int64_t m_lastDispatch = 0;
    std::function<int64_t()> m_clock;
    QPointer<QWidget> m_owner;
    QLabel* m_message = nullptr;
    QLabel* m_percent = nullptr;
    QProgressBar* m_bar = nullptr;
};

} // namespace t7
