// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CWorkingDialog.h"

#include "core/document/ProgressPercent.h"

#include "ui_CWorkingDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include <memory>

namespace t7 {

namespace {

// The window a progress window disables when its creator names none: the main window.
QWidget* ApplicationMainWindow() {
    QWidget* fallback = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(w))
            continue;
        if (w->isVisible())
            return w;
        if (!fallback)
            fallback = w;
    }
    return fallback;
}

} // namespace

CWorkingDialog::CWorkingDialog(const QString& caption)
    : m_clock([timer = std::make_shared<QElapsedTimer>()] {
          // The timer starts at the first reading, so the clock counts from about 0, the value
          // m_lastDispatch starts with. Holding it through a shared pointer lets this non-mutable
          // lambda start it and keeps copies of the function on one timer.
          if (!timer->isValid())
              timer->start();
          return timer->elapsed();
      }) {
    Ui::CWorkingDialog ui;
    ui.setupUi(this);
    m_message = ui.message;
    m_percent = ui.percent;
    m_bar = ui.bar;
    ui.cancel->installEventFilter(this);
    connect(ui.cancel, &QPushButton::clicked, this, [this] { m_cancel = true; });

    setWindowTitle(caption.isEmpty() ? QStringLiteral("Working...") : caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    m_position = m_lower;
    m_bar->setRange(m_lower, m_upper);
    m_bar->setValue(m_lower);
    // Fixed at the size the form asks for now, so later message lines do not resize the window.
    setFixedSize(sizeHint());
}

// Gives the owner back even when nobody called Destroy; a second call finds m_ownerDisabled false
// and merely hides the window again.
CWorkingDialog::~CWorkingDialog() {
    Destroy();
}

bool CWorkingDialog::Create(QWidget* owner) {
    QWidget* window = owner ? owner->window() : ApplicationMainWindow();
    m_owner = window;
    // An owner that is already disabled is left alone and not recorded, so Destroy does not enable
    // a window that something else had disabled.
    if (window && window->isEnabled()) {
        window->setEnabled(false);
        m_ownerDisabled = true;
    }

    // No parent widget, so that disabling the owner leaves this window usable; the transient
    // parent keeps it above the owner all the same.
    winId();
    // The handle exists only because winId() has just forced the native window into being.
    QWindow* handle = windowHandle();
    if (!handle) {
        if (m_ownerDisabled && m_owner)
            m_owner->setEnabled(true);
        m_ownerDisabled = false;
        return false;
    }
    if (window && window->windowHandle())
        handle->setTransientParent(window->windowHandle());

    const QRect area =
        window && window->isVisible() ? window->frameGeometry() : screen()->availableGeometry();
    // Centres this window on the area: an 800 by 600 area at (0, 0) has its centre at (399, 299),
    // a 200 by 100 window at (99, 49), so the window moves to (300, 250).
    move(area.center() - rect().center());
    show();
    raise();
    activateWindow();
    // Dispatches regardless of the interval, so that the window can paint before the long work
    // begins.
    DispatchPending();
    return true;
}

void CWorkingDialog::Destroy() {
    // m_owner turns null by itself if the owner is deleted while the operation runs.
    if (m_ownerDisabled && m_owner) {
        // The owner is enabled before it is activated, as a disabled window cannot take input, and
        // before this window hides, so that the activation has somewhere to go.
        m_owner->setEnabled(true);
        m_owner->activateWindow();
    }
    m_ownerDisabled = false;
    hide();
}

void CWorkingDialog::Pump() {
    // With the last dispatch at 100 ms, a call at 139 ms does nothing and one at 140 ms
    // dispatches.
    if (m_clock() - m_lastDispatch >= DispatchIntervalMs)
        DispatchPending();
}

void CWorkingDialog::SetMessageLine(const std::string& text) {
    m_message->setText(QCoreApplication::translate(ProgressSink::TranslationContext, text.c_str()));
}

// Returns the position before the step. m_position itself keeps growing past the upper bound; only
// the bar's value is wrapped, in SetPosition.
int CWorkingDialog::Advance() {
    Pump();
    const int before = m_position;
    SetPosition(before + m_step);
    return before;
}

void CWorkingDialog::SetPosition(int position) {
    m_position = position;
    // The bar starts over once it passes its upper bound; the label follows it.
    const int span = m_upper - m_lower;
    int shown = m_position;
    // With bounds 0 and 256, position 256 still shows a full bar and 257 shows 1. The test on span
    // also keeps the remainder from dividing by zero.
    if (span > 0 && shown > m_upper)
        shown = m_lower + (shown - m_lower) % span;
    m_bar->setValue(shown);

    const QString text = QString::fromStdString(ProgressPercentText(m_position, m_lower, m_upper));
    if (m_percent->text() != text)
        m_percent->setText(text);
}

// Pumps first, so that a click still waiting in the queue can count. Reading the request clears
// it: one press of Cancel is reported once.
bool CWorkingDialog::PollCancel() {
    Pump();
    const bool cancel = m_cancel;
    m_cancel = false;
    return cancel;
}

QString CWorkingDialog::MessageText() const {
    return m_message->text();
}

QString CWorkingDialog::PercentText() const {
    return m_percent->text();
}

int CWorkingDialog::Position() const {
    return m_position;
}

void CWorkingDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        m_cancel = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Closing the window only asks for a cancel; it stays open until the operation notices and calls
// Destroy.
void CWorkingDialog::closeEvent(QCloseEvent* event) {
    m_cancel = true;
    event->ignore();
}

// Replaces QDialog's version, which would hide the window while the operation still runs.
void CWorkingDialog::reject() {
    m_cancel = true;
}

void CWorkingDialog::accept() {}

bool CWorkingDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the focused Cancel button is the OK key here, which does nothing.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true keeps the key from reaching the button, which could otherwise take it
            // as a click and cancel.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Handlers run inside this call, so code that steps or polls must expect other slots to run
// meanwhile. The time is taken afterwards, so that slow handlers do not use up the next interval.
void CWorkingDialog::DispatchPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_lastDispatch = m_clock();
}

} // namespace t7
