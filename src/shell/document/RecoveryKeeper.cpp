// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/RecoveryKeeper.h"

#include "core/document/MapDocument.h"
#include "shell/base/AppSettings.h"
#include "shell/base/PathText.h"
#include "shell/document/CT7WinDoc.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <limits>
#include <memory>
#include <new>
#include <signal.h>
#include <unistd.h>

namespace t7 {

namespace {

// Ties the document to a folder of recovery copies. A timer calls WriteIfDue, which compares the
// document's generation with the one last written, takes a snapshot on the interface thread and
// has a pool thread write it; the watcher brings the result back to WriteFinished, which updates
// m_written and reports through ReportWrite. The document's signals drive the rest: a map that is
// no longer modified loses its copy, and a new path is published for the other editors.
// OfferOrphans can take over a copy left by another process, which then counts as written here.
constexpr const char* Question = QT_TRANSLATE_NOOP(
    "t7::RecoveryKeeper", "T7Win was not shut down properly. Recover %1 from %2?");
constexpr const char* CannotWrite = QT_TRANSLATE_NOOP(
    "t7::RecoveryKeeper",
    "Recovery copies cannot be written to %1: %2. Save your work to keep it safe.");

QString TimeText(int64_t secondsSince1970) {
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(secondsSince1970),
                              QLocale::ShortFormat);
}

// The name the system gives the program of process pid ("self" for this one); empty when it
// does not tell.
QByteArray ProgramName(const QString& pid) {
    // On Linux comm holds the program's name, cut to 15 characters, and a newline, hence the trim.
    // Without /proc the open fails and the name stays empty, which IsEditorRunning takes as not
    // known.
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(256).trimmed();
}

} // namespace

QString RecoveryKeeper::DefaultFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty result makes the constructor leave m_active false, where a bare "/recovery" would
    // point to the root of the file system.
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}

bool RecoveryKeeper::IsEditorRunning(int64_t pid) {
    // kill takes zero and negative ids as process groups, so they must not reach it, and a number
    // too large for pid_t would turn into some other id in the cast below.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (pid == int64_t(::getpid()))
        return true;
    // Signal 0 sends nothing and only checks that the process exists. EPERM means that it exists
    // but may not be signalled, so the names are still compared; another error, such as ESRCH,
    // means that it is gone.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QByteArray own = ProgramName(QStringLiteral("self"));
    const QByteArray other = ProgramName(QString::number(pid));
    // A name that cannot be read on either side counts as a match, so doubt is settled in favour
    // of a running editor.
    return own.isEmpty() || other.isEmpty() || own == other;
}

RecoveryKeeper::RecoveryKeeper(CT7WinDoc& doc, const QString& folder, QObject* parent)
    : QObject(parent), m_doc(doc), m_store(PathText::FromQt(folder)),
      m_id(RecoveryStore::IdFor(int64_t(::getpid()), QDateTime::currentMSecsSinceEpoch())) {
    m_intervalSeconds = RecoveryStore::ParseInterval(
        AppSettings::Open()->value(QString::fromLatin1(IntervalKey)).toString().toStdString());
    m_active = !folder.isEmpty();
    m_locked = m_active && m_store.WriteLock(m_id, int64_t(::getpid()));
    // The watcher emits finished in the thread it lives in, so WriteFinished runs on the interface
    // thread and the fields need no lock.
    connect(&m_watcher, &QFutureWatcher<WriteResult>::finished, this,
            &RecoveryKeeper::WriteFinished);
    connect(&doc, &CT7WinDoc::ModifiedChanged, this, &RecoveryKeeper::ModifiedChanged);
    connect(&doc, &CT7WinDoc::PathChanged, this, &RecoveryKeeper::PathChanged);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::WriteIfDue);
    if (m_active) {
        // The timer repeats, so a failed write needs no retry logic: m_written keeps its old value
        // and the next interval finds the copy still due.
        m_timer.start(m_intervalSeconds * 1000);
        m_store.WriteOpenMap(m_id, doc.Document().Path());
    }
}

RecoveryKeeper::~RecoveryKeeper() {
    m_timer.stop();
    // Disconnected before the wait, so that no finished signal calls WriteFinished on an object
    // being destroyed. The wait in turn comes before the removal, as a write still running could
    // put the copy back after RemoveAll.
    m_watcher.disconnect(this);
    m_watcher.waitForFinished();
    if (!m_active)
        return;
    if (m_leaveCopy)
        m_store.Release(m_id);
    else
        m_store.RemoveAll(m_id);
}

void RecoveryKeeper::WriteIfDue() {
    const MapDocument& document = m_doc.Document();
    // An empty m_written equals no generation, so the first changes are due at once. With
    // generation 7 written and the document still at 7 nothing happens; once it reports 8 the next
    // interval writes.
    if (!m_active || IsWriting() || !document.IsModified() || m_written == document.Generation())
        return;
    // The lock comes before the copy: while it cannot be written, each interval ends here with a
    // report. After it succeeds the path is stored again, since the constructor's attempt may have
    // failed too.
    if (!m_locked) {
        std::string reason;
        m_locked = m_store.WriteLock(m_id, int64_t(::getpid()), &reason);
        if (!m_locked) {
            ReportWrite(reason);
            return;
        }
        m_store.WriteOpenMap(m_id, document.Path());
    }
    // The copy of the map is made here, on the interface thread; the writer works on it alone.
    std::shared_ptr<const CityMap> snapshot;
    std::vector<uint8_t> models;
    try {
        // The task holds this pointer by value, so the snapshot lives as long as the write does,
        // whatever happens to the document meanwhile.
        snapshot = std::make_shared<const CityMap>(m_doc.map);
        models = m_doc.style.CarModelNumbers();
    } catch (const std::bad_alloc&) {
        ReportWrite("there is not enough memory for a copy of the map");
        return; // next time
    }
    const RecoveryInfo info{document.Path(), document.StylePath(),
                            QDateTime::currentSecsSinceEpoch(), document.FileOnDisk()};
    // Noted together with the snapshot, not when the write ends. If the snapshot is of generation
    // 12 and edits reach 15 during the write, m_written becomes 12 and the next interval writes
    // again.
    m_writing = document.Generation();
    m_busy = true;
    // The task captures values and not this, so it cannot touch the keeper's fields from the other
    // thread.
    m_watcher.setFuture(
        QtConcurrent::run([store = m_store, id = m_id, snapshot, models = std::move(models), info] {
            WriteResult result;
            // An exception leaving the task would be kept in the future and thrown again on the
            // interface thread when the result is read, so lack of memory becomes an ordinary
            // failed result.
            try {
                result.ok = store.WriteCopy(id, *snapshot, models, info, &result.reason);
            } catch (const std::bad_alloc&) {
                result.reason = "there is not enough memory for it";
            }
            // ReportWrite reads an empty reason as success, so a failure returned from here is
            // given a text.
            if (!result.ok && result.reason.empty())
                result.reason = "the copy could not be written";
            return result;
        }));
}

void RecoveryKeeper::WaitForWrite() {
    if (!m_busy)
        return;
    m_watcher.waitForFinished();
    // Called directly instead of waiting for the event loop to deliver the signal, so m_written
    // and IsWriting() are up to date when this returns.
    WriteFinished();
}

// Reached from the watcher's signal and from WaitForWrite. m_busy makes the second call for the
// same write do nothing, and isFinished keeps a late signal from ending a newer write that is
// still running.
void RecoveryKeeper::WriteFinished() {
    // The signal of a write already handled by WaitForWrite may still come.
    if (!m_busy || !m_watcher.isFinished())
        return;
    // Cleared first, so that slots of the signals below that ask IsWriting() see this write as
    // over.
    m_busy = false;
    const WriteResult result = m_watcher.isCanceled() ? WriteResult{} : m_watcher.result();
    if (m_removeAfterWrite) {
        m_removeAfterWrite = false;
        m_store.RemoveCopy(m_id);
        m_written.reset();
    } else if (result.ok) {
        m_written = m_writing;
    }
    ReportWrite(result.ok ? std::string() : result.reason);
    emit CopyWritten(result.ok);
}

// Problem() follows each outcome, while m_toldOfFailure limits the message box to the first
// failure in a row: with fail, fail, success, fail the box comes at the first and the fourth.
void RecoveryKeeper::ReportWrite(const std::string& reason) {
    const QString problem =
        reason.empty()
            ? QString()
            : tr(CannotWrite).arg(PathText::ToQt(m_store.Folder()), QString::fromStdString(reason));
    if (reason.empty())
        m_toldOfFailure = false;
    if (problem != m_problem) {
        m_problem = problem;
        emit ProblemChanged(m_problem);
    }
    if (!reason.empty() && !m_toldOfFailure) {
        // Set before the box opens, because a modal box runs its own event loop, in which the
        // timer can bring another failure here.
        m_toldOfFailure = true;
        m_doc.Ui().ShowMessage(m_problem.toStdString(), DocumentUi::Icon::Warning);
    }
}

void RecoveryKeeper::PathChanged() {
    if (!m_active)
        return;
    const std::string path = m_doc.Document().Path();
    m_store.WriteOpenMap(m_id, path);
    if (!m_store.IsOpenElsewhere(m_id, path, &IsEditorRunning))
        return;
    // Said once the open that set the path has finished.
    QTimer::singleShot(0, this, [this, path] {
        // The document may have gone on to another map before the event loop got here, and the
        // notice would then name a map that is no longer open.
        if (m_doc.Document().Path() == path)
            m_doc.Ui().ShowMessage(path + " is already open in another T7Win window.",
                                   DocumentUi::Icon::Information);
    });
}

void RecoveryKeeper::ModifiedChanged(bool modified) {
    if (modified || !m_active)
        return;
    // Saved, undone back to the saved state, or a new map: the copy holds nothing to keep.
    if (IsWriting())
        m_removeAfterWrite = true;
    else
        m_store.RemoveCopy(m_id);
    // The copy is gone or about to go, so a generation equal to the one written must not pass for
    // being on disk.
    m_written.reset();
}

QString RecoveryKeeper::QuestionFor(const RecoveryStore::Orphan& orphan) const {
    const RecoveryInfo& info = orphan.info;
    const QString path = PathText::ToQt(info.mapPath);
    QString what;
    // With the info read, an empty path means a map without a file, shown under NewMapName;
    // without it, an empty path only means that the name is not known, so the wording stays vague.
    if (orphan.infoRead)
        what = tr("the unsaved changes to %1")
                   .arg(info.mapPath.empty() ? QString::fromLatin1(MapDocument::NewMapName) : path);
    else
        what = info.mapPath.empty() ? tr("a map with unsaved changes")
                                    : tr("a map with unsaved changes to %1").arg(path);
    // Both values go into one arg call, so a "%2" inside a path is kept as it is and not filled
    // with the time.
    QString text = tr(Question).arg(what, TimeText(info.savedAt));
    if (info.mapFile && !info.mapPath.empty()) {
        switch (info.mapFile->Compare(info.mapPath)) {
        case FileIdentity::Change::Same:
            break;
        case FileIdentity::Change::Changed:
            text += tr("\n\n%1 has been changed by another program since it was opened.").arg(path);
            break;
        case FileIdentity::Change::Gone:
            text += tr("\n\n%1 no longer exists.").arg(path);
            break;
        }
    }
    return text;
}

bool RecoveryKeeper::OfferOrphans() {
    if (!m_active)
        return false;
    std::vector<RecoveryStore::Orphan> orphans = m_store.FindOrphans(&IsEditorRunning);
    QStringList refused;
    for (const RecoveryStore::Orphan& orphan : orphans) {
        if (orphan.refusal.empty())
            continue;
        const QString when = TimeText(orphan.info.savedAt);
        const QString reason = QString::fromStdString(orphan.refusal);
        const QString kept = PathText::ToQt(orphan.copyPath);
        refused << (orphan.info.mapPath.empty()
                        ? tr("A recovery copy from %1 cannot be read: %2. It is kept as %3.")
                              .arg(when, reason, kept)
                        : tr("A recovery copy of %1 from %2 cannot be read: %3. It is kept as %4.")
                              .arg(PathText::ToQt(orphan.info.mapPath), when, reason, kept));
    }
    if (!refused.isEmpty())
        m_doc.Ui().ShowMessage(refused.join(QStringLiteral("\n\n")).toStdString(),
                               DocumentUi::Icon::Warning);

    for (const RecoveryStore::Orphan& orphan : orphans) {
        if (!orphan.refusal.empty())
            continue;
        // A continue here goes on to the next orphan, while the break leaves only the switch and
        // leads to the recovery below.
        switch (m_doc.Ui().AskRecover(QuestionFor(orphan).toStdString())) {
        case WindowUi::RecoverAnswer::Later:
            continue;
        case WindowUi::RecoverAnswer::Discard:
            m_store.RemoveAll(orphan.id);
            continue;
        case WindowUi::RecoverAnswer::Recover:
            break;
        }
        MapDocument& document = m_doc.Document();
        // The map open now comes first: when this returns false the whole offer ends, and the
        // copies not yet dealt with stay where they are.
        if (!document.SaveModified())
            return false;
        switch (document.OpenRecovered(orphan.copyPath, orphan.info.mapPath, orphan.info.stylePath,
                                       orphan.info.mapFile)) {
        // Adopting is left out while a write is running, since that write would end later and put
        // the earlier map under the same id.
        case MapDocument::RecoverResult::Recovered:
            // The copy is this editor's now, and holds the map as it is.
            if (!IsWriting() && m_locked && m_store.Adopt(orphan.id, m_id, orphan.info))
                m_written = document.Generation();
            return true;
        case MapDocument::RecoverResult::CopyRefused:
            m_store.SetAside(orphan.id);
            continue;
        case MapDocument::RecoverResult::NoStyle:
            continue; // the copy stays for another time
        }
    }
    return false;
}

} // namespace t7
