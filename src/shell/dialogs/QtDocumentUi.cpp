// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/QtDocumentUi.h"

#include "shell/base/PathText.h"
#include "shell/base/Translations.h"
#include "shell/dialogs/CAutoSlopeDlg.h"
#include "shell/dialogs/CExportDlg.h"
#include "shell/dialogs/CInfoDlg.h"
#include "shell/dialogs/CNewMapDlg.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/dialogs/CWorkingDialog.h"
#include "shell/dialogs/ObjectDlgBase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <filesystem>
#include <system_error>

namespace t7 {
namespace {

// Puts the program's questions to the user through modal Qt dialogs and hands back plain answers;
// backing out gives no value, false or the answer that changes nothing. Each modal call opens a
// ModalScope first, which lifts the wait cursor that BeginWait and EndWait keep by depth. Paths
// are converted through PathText on their way into and out of the file dialogs. Progress goes to a
// WorkingWindow, which counts steps quietly and passes them to a CWorkingDialog once its delay is
// over. Printing and page setup share one printer, made on first use.
constexpr const char* BoxTitle = "T7Win";

// Opens the dialog in the folder of initialPath with its file name filled in; an empty path leaves
// the dialog's own starting place.
void StartAt(QFileDialog& dialog, const std::string& initialPath) {
    if (initialPath.empty())
        return;
    const QFileInfo info(PathText::ToQt(initialPath));
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

// Runs the dialog and returns the first selected file. Cancelling and an empty selection both give
// nullopt, so callers need to test only one thing.
std::optional<std::string> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return PathText::FromShown(files.first());
}

// The progress window of one save, made only once the save has lasted delayMs (until then the
// steps are counted and the message kept, and nobody can cancel); closes it and re-enables its
// owner when destroyed.
class WorkingWindow final : public ProgressSink {
public:
    WorkingWindow(std::function<QWidget*()> owner, int64_t delayMs)
        : m_owner(std::move(owner)), m_delayMs(delayMs) {
        // The delay counts from construction, not from the first step.
        m_started.start();
    }
    ~WorkingWindow() override {
        if (m_dialog)
            m_dialog->Destroy();
    }

    // Opens the window when it is due; false when it could not be made.
    bool Open() {
        // True means "no failure", not "open": it is also returned while the delay still runs. A
        // failed attempt is remembered and not repeated, so the operation goes on without a
        // window.
        if (m_dialog || m_failed || m_started.elapsed() < m_delayMs)
            return !m_failed;
        auto dialog = std::make_unique<CWorkingDialog>();
        // The owner is asked for only now, so it is the window that is right when the progress
        // window opens, not when the operation began.
        if (!dialog->Create(m_owner())) {
            m_failed = true;
            return false;
        }
        dialog->SetMessageLine(m_message);
        // Catches up with the steps made during the delay, so the bar does not start from zero.
        dialog->SetPosition(m_steps);
        m_dialog = std::move(dialog);
        return true;
    }

    void SetMessageLine(const std::string& text) override {
        m_message = text;
        if (m_dialog)
            m_dialog->SetMessageLine(text);
    }
    int Advance() override {
        // Must come before the step is counted. If the window opens on the 31st step, it starts at
        // 30 and its own Advance then moves it to 31; counting first would show that step twice.
        Open();
        const int before = m_steps++;
        return m_dialog ? m_dialog->Advance() : before;
    }
    bool PollCancel() override {
        // Polling opens the window as well, so an operation that rarely steps still gets one when
        // it is due.
        Open();
        return m_dialog && m_dialog->PollCancel();
    }

private:
    std::function<QWidget*()> m_owner;
    int64_t m_delayMs;
    QElapsedTimer m_started;
    std::unique_ptr<CWorkingDialog> m_dialog;
    bool m_failed = false;
    std::string m_message;
    int m_steps = 0;
};

} // namespace

// Takes the wait cursor away while a modal window waits for the user, and gives it back after.
class QtDocumentUi::ModalScope {
public:
    explicit ModalScope(QtDocumentUi& ui) : m_ui(ui) {
        // m_cursorShown tells whether this object has a cursor on Qt's override stack, so
        // restoring here cannot pop one that other code has set.
        if (m_ui.m_cursorShown) {
            QGuiApplication::restoreOverrideCursor();
            m_ui.m_cursorShown = false;
        }
    }
    ~ModalScope() {
        // The depth is read again instead of being remembered from the constructor, because a wait
        // may have begun or ended while the modal window was open. If the last EndWait came
        // meanwhile, no cursor returns.
        if (m_ui.m_waitDepth > 0 && !m_ui.m_cursorShown) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_ui.m_cursorShown = true;
        }
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QtDocumentUi& m_ui;
};

QtDocumentUi::QtDocumentUi(std::function<QWidget*()> owner) : m_owner(std::move(owner)) {}

QtDocumentUi::~QtDocumentUi() {
    // Override cursors belong to the whole application, so one left by an unfinished wait would
    // outlast this object.
    if (m_cursorShown)
        QGuiApplication::restoreOverrideCursor();
}

QWidget* QtDocumentUi::Owner() const {
    return m_owner ? m_owner() : nullptr;
}

QStringList QtDocumentUi::DialogFilters(const std::string& pairs) {
    const QStringList fields = QString::fromStdString(pairs).split(QLatin1Char('|'));
    QStringList filters;
    // Takes the fields in pairs and stops at the first empty name or at a name without patterns.
    // "Maps (*.cmp)|*.cmp;*.bak||" splits into four fields and gives the single filter "Maps
    // (*.cmp *.bak)".
    for (qsizetype i = 0; i + 1 < fields.size() && !fields[i].isEmpty(); i += 2) {
        QString name = fields[i];
        const qsizetype paren = name.indexOf(QLatin1Char('('));
        // Patterns already written into the name are cut off, since the list is added again below
        // in Qt's form.
        if (paren >= 0)
            name.truncate(paren);
        QStringList patterns = fields[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // To Qt "*.*" asks for a dot in the name, which would hide files without a suffix.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // Only the bare name is looked up, so translations do not depend on the patterns; a name
        // without a translation stays as it is.
        name = QCoreApplication::translate("t7::FileFilters", name.trimmed().toUtf8().constData());
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

std::optional<std::string> QtDocumentUi::AskOpenPath(const std::string& filter,
                                                     const std::string& defaultSuffix,
                                                     const std::string& initialPath) {
    // Declared before the dialog and so destroyed after it: the wait cursor returns only when the
    // dialog is gone. The other methods rely on the same order.
    ModalScope modal(*this);
    QFileDialog dialog(Owner(), tr("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Not ExistingFile: the dialog would look for a name that is not valid text by the stand-ins
    // it shows, find nothing and refuse it. A name of no file fails in the open instead.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(DialogFilters(filter));
    // Qt adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
    StartAt(dialog, initialPath);
    return Chosen(dialog);
}

std::optional<std::string> QtDocumentUi::AskSavePath(const std::string& filter,
                                                     const std::string& initialPath) {
    ModalScope modal(*this);
    QFileDialog dialog(Owner(), tr("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(DialogFilters(filter));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    StartAt(dialog, initialPath);
    auto chosen = Chosen(dialog);
    // The dialog asks before a replace by the name it shows; a name found through its stand-ins
    // is a file it did not see, so the question is asked here.
    std::error_code error;
    // No second question when the user cancelled, when the dialog itself saw this very path, or
    // when nothing is there to replace. Testing chosen first protects both the dereference and
    // first(). With the error code, exists does not throw, and a failed check counts as no file.
    if (!chosen || *chosen == PathText::FromQt(dialog.selectedFiles().first()) ||
        !std::filesystem::exists(*chosen, error))
        return chosen;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(BoxTitle),
                    tr("%1 already exists.\nDo you want to replace it?")
                        .arg(QFileInfo(PathText::ToQt(*chosen)).fileName()),
                    QMessageBox::Yes | QMessageBox::No, Owner());
    box.setDefaultButton(QMessageBox::No);
    // Refusing the replacement ends like a cancelled dialog; the file dialog does not come back.
    return box.exec() == QMessageBox::Yes ? chosen : std::nullopt;
}

void QtDocumentUi::Beep() {
    QApplication::beep();
}

std::string QtDocumentUi::Shown(const UiText& text) const {
    return Translated(text).toStdString();
}

void QtDocumentUi::ShowMessage(const std::string& text, Icon icon) {
    ModalScope modal(*this);
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromLatin1(BoxTitle), QString::fromStdString(text), QMessageBox::Ok,
                    Owner());
    box.exec();
}

void QtDocumentUi::ShowDetailedMessage(const std::string& text, const std::string& details,
                                       Icon icon) {
    ModalScope modal(*this);
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromLatin1(BoxTitle), QString::fromStdString(text), QMessageBox::Ok,
                    Owner());
    box.setDetailedText(QString::fromStdString(details));
    box.exec();
}

bool QtDocumentUi::AskYesNo(const std::string& text) {
    ModalScope modal(*this);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(BoxTitle),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, Owner());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close button count as No, although Enter means Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

DocumentUi::Answer QtDocumentUi::AskYesNoCancel(const std::string& text) {
    ModalScope modal(*this);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(BoxTitle),
                    QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Escape and closing the box arrive here as Cancel, through the escape button set above.
    default:
        return Answer::Cancel;
    }
}

DocumentUi::ChangedFileAnswer QtDocumentUi::AskOverwriteChanged(const std::string& text) {
    ModalScope modal(*this);
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(BoxTitle),
                    QString::fromStdString(text), QMessageBox::NoButton, Owner());
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(tr("Save &As..."), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Object names let the buttons be found whatever language their labels are in.
    overwrite->setObjectName(QStringLiteral("overwrite"));
    saveAs->setObjectName(QStringLiteral("saveAs"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // Nothing is overwritten by a key pressed without reading the box.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Buttons added with their own text have no standard code for exec to return, so the clicked
    // button itself is compared.
    if (box.clickedButton() == overwrite)
        return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return ChangedFileAnswer::SaveAs;
    return ChangedFileAnswer::Cancel;
}

bool QtDocumentUi::AskReload(const std::string& text) {
    ModalScope modal(*this);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(BoxTitle),
                    QString::fromStdString(text), QMessageBox::NoButton, Owner());
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Keep Mine"), QMessageBox::RejectRole);
    reload->setObjectName(QStringLiteral("reload"));
    keep->setObjectName(QStringLiteral("keepMine"));
    // Enter and Escape both keep the user's version; reloading takes a deliberate choice.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == reload;
}

WindowUi::RecoverAnswer QtDocumentUi::AskRecover(const std::string& text) {
    ModalScope modal(*this);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(BoxTitle),
                    QString::fromStdString(text), QMessageBox::NoButton, Owner());
    QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(tr("&Later"), QMessageBox::RejectRole);
    recover->setObjectName(QStringLiteral("recover"));
    discard->setObjectName(QStringLiteral("discard"));
    later->setObjectName(QStringLiteral("later"));
    box.setDefaultButton(recover);
    // Escape postpones the decision, so recovered work is discarded only when Discard itself is
    // chosen.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == recover)
        return RecoverAnswer::Recover;
    if (box.clickedButton() == discard)
        return RecoverAnswer::Discard;
    return RecoverAnswer::Later;
}

void QtDocumentUi::ShowInformation(int textId) {
    ModalScope modal(*this);
    CInfoDlg::ShowInformation(textId, Owner());
}

bool QtDocumentUi::RunNewMapDialog(const CZantStyle& style, NewMapValues& values) {
    ModalScope modal(*this);
    CNewMapDlg dialog(style, Owner());
    dialog.blocks = values.blocks;
    dialog.floorLevel = values.floorLevel;
    dialog.tile = values.tile;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after OK, so a cancelled dialog leaves the caller's values alone. The braces
    // fill by position, so this order must match NewMapValues.
    values = {dialog.blocks, dialog.floorLevel, dialog.tile};
    return true;
}

std::unique_ptr<ProgressSink> QtDocumentUi::OpenProgress() {
    // The sink keeps a pointer to this object for finding the owner, so it must not outlive it.
    auto window = std::make_unique<WorkingWindow>([this] { return Owner(); }, m_progressDelayMs);
    // With no delay the window opens right here. Null therefore means that it could not be made,
    // not that it is still waiting.
    if (!window->Open())
        return nullptr;
    return window;
}

std::optional<int> QtDocumentUi::PickTexture(const TileImages& images, int count, int current,
                                             TileSet set, QWidget* parent) {
    // The dialog's parent is the widget passed in, not Owner(), so the picker can belong to
    // another open dialog.
    ModalScope modal(*this);
    CTextureDlg dialog(images, count,
                       set == TileSet::Lid ? CTextureDlg::LidTitle() : CTextureDlg::SideTitle(),
                       parent);
    dialog.selection = current;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selection;
}

// The caller owns the dialog and reads the results from it afterwards; this adds only the cursor
// handling and the yes or no.
bool QtDocumentUi::RunObjectDialog(ObjectDlgBase& dialog) {
    ModalScope modal(*this);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDocumentUi::RunAutoSlopeDialog(CAutoSlopeDlg& dialog) {
    ModalScope modal(*this);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDocumentUi::RunExportDialog(CExportDlg& dialog) {
    ModalScope modal(*this);
    return dialog.exec() == QDialog::Accepted;
}

void QtDocumentUi::PopUpMenu(QMenu& menu, QPoint globalPos) {
    ModalScope modal(*this);
    menu.exec(globalPos);
}

QPrinter& QtDocumentUi::Printer() {
    // Kept for later calls, so choices made in the page setup still hold at the next print or
    // preview.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void QtDocumentUi::Print(bool preview, const std::string& jobName,
                         const std::function<void(QPrinter&)>& paint) {
    ModalScope modal(*this);
    QPrinter& printer = Printer();
    printer.setDocName(QString::fromStdString(jobName));
    printer.setCreator(QStringLiteral("T7Win"));
    if (preview) {
        QPrintPreviewDialog dialog(&printer, Owner());
        // The preview asks for the pages whenever it needs them again, so paint may run several
        // times and must give the same result each time. Capturing it by reference works because
        // exec does not return before the preview closes.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&paint](QPrinter* target) { paint(*target); });
        dialog.exec();
        return;
    }
    // The dialog writes the user's choices into the shared printer, and paint runs only after OK.
    QPrintDialog dialog(&printer, Owner());
    if (dialog.exec() == QDialog::Accepted)
        paint(printer);
}

void QtDocumentUi::PrintSetup() {
    ModalScope modal(*this);
    QPageSetupDialog dialog(&Printer(), Owner());
    dialog.exec();
}

void QtDocumentUi::BeginWait() {
    // Only the outermost wait sets the cursor, but each call raises the depth: two begins need two
    // ends before the cursor goes.
    if (m_waitDepth++ == 0 && !m_cursorShown) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorShown = true;
    }
}

void QtDocumentUi::EndWait() {
    // An EndWait without a BeginWait is ignored, so the depth cannot fall below zero. The depth is
    // lowered before m_cursorShown is tested, so a wait that ends while a modal window hides the
    // cursor is still counted and ModalScope will not bring it back.
    if (m_waitDepth > 0 && --m_waitDepth == 0 && m_cursorShown) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorShown = false;
    }
}

} // namespace t7
