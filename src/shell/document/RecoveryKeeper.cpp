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

constexpr const char* Question = QT_TRANSLATE_NOOP(
    "t7::RecoveryKeeper",
    "T7Win was not shut down properly. Recover the unsaved changes to %1 from %2?");

// The name the system gives the program of process pid ("self" for this one); empty when it
// does not tell.
QByteArray ProgramName(const QString& pid) {
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(256).trimmed();
}

} // namespace

QString RecoveryKeeper::DefaultFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}

bool RecoveryKeeper::IsEditorRunning(int64_t pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (pid == int64_t(::getpid()))
        return true;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QByteArray own = ProgramName(QStringLiteral("self"));
    const QByteArray other = ProgramName(QString::number(pid));
    return own.isEmpty() || other.isEmpty() || own == other;
}

RecoveryKeeper::RecoveryKeeper(CT7WinDoc& doc, const QString& folder, QObject* parent)
    : QObject(parent), m_doc(doc), m_store(PathText::FromQt(folder)),
      m_id(RecoveryStore::IdFor(int64_t(::getpid()), QDateTime::currentMSecsSinceEpoch())) {
    m_intervalSeconds = RecoveryStore::ParseInterval(
        AppSettings::Open()->value(QString::fromLatin1(IntervalKey)).toString().toStdString());
    m_active = !folder.isEmpty() && m_store.WriteLock(m_id, int64_t(::getpid()));
    connect(&m_watcher, &QFutureWatcher<bool>::finished, this, &RecoveryKeeper::WriteFinished);
    connect(&doc, &CT7WinDoc::ModifiedChanged, this, &RecoveryKeeper::ModifiedChanged);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::WriteIfDue);
    if (m_active)
        m_timer.start(m_intervalSeconds * 1000);
}

RecoveryKeeper::~RecoveryKeeper() {
    m_timer.stop();
    m_watcher.disconnect(this);
    m_watcher.waitForFinished();
    if (m_active)
        m_store.RemoveAll(m_id);
}

void RecoveryKeeper::WriteIfDue() {
    const MapDocument& document = m_doc.Document();
    if (!m_active || IsWriting() || !document.IsModified() || m_written == document.Generation())
        return;
    // The copy of the map is made here, on the interface thread; the writer works on it alone.
    std::shared_ptr<const CityMap> snapshot;
    std::vector<uint8_t> models;
    try {
        snapshot = std::make_shared<const CityMap>(m_doc.map);
        models = m_doc.style.CarModelNumbers();
    } catch (const std::bad_alloc&) {
        return; // next time
    }
    const RecoveryInfo info{document.Path(), document.StylePath(),
                            QDateTime::currentSecsSinceEpoch()};
    m_writing = document.Generation();
    m_busy = true;
    m_watcher.setFuture(
        QtConcurrent::run([store = m_store, id = m_id, snapshot, models = std::move(models), info] {
            try {
                return store.WriteCopy(id, *snapshot, models, info);
            } catch (const std::bad_alloc&) {
                return false;
            }
        }));
}

void RecoveryKeeper::WaitForWrite() {
    if (!m_busy)
        return;
    m_watcher.waitForFinished();
    WriteFinished();
}

void RecoveryKeeper::WriteFinished() {
    // The signal of a write already handled by WaitForWrite may still come.
    if (!m_busy || !m_watcher.isFinished())
        return;
    m_busy = false;
    const bool ok = !m_watcher.isCanceled() && m_watcher.result();
    if (m_removeAfterWrite) {
        m_removeAfterWrite = false;
        m_store.RemoveCopy(m_id);
        m_written.reset();
    } else if (ok) {
        m_written = m_writing;
    }
    emit CopyWritten(ok);
}

void RecoveryKeeper::ModifiedChanged(bool modified) {
    if (modified || !m_active)
        return;
    // Saved, undone back to the saved state, or a new map: the copy holds nothing to keep.
    if (IsWriting())
        m_removeAfterWrite = true;
    else
        m_store.RemoveCopy(m_id);
    m_written.reset();
}

void RecoveryKeeper::OfferOrphans() {
    if (!m_active)
        return;
    for (const RecoveryStore::Orphan& orphan : m_store.FindOrphans(&IsEditorRunning)) {
        const QString file = orphan.info.mapPath.empty()
                                 ? QString::fromLatin1(MapDocument::NewMapName)
                                 : PathText::ToQt(orphan.info.mapPath);
        const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(orphan.info.savedAt),
                                                QLocale::ShortFormat);
        const QString text = tr(Question).arg(file, when);
        switch (m_doc.Ui().AskRecover(text.toStdString())) {
        case WindowUi::RecoverAnswer::Later:
            continue;
        case WindowUi::RecoverAnswer::Discard:
            m_store.RemoveAll(orphan.id);
            continue;
        case WindowUi::RecoverAnswer::Recover:
            break;
        }
        MapDocument& document = m_doc.Document();
        if (!document.SaveModified())
            return;
        switch (
            document.OpenRecovered(orphan.copyPath, orphan.info.mapPath, orphan.info.stylePath)) {
        case MapDocument::RecoverResult::Recovered:
            // The copy is this editor's now, and holds the map as it is.
            if (!IsWriting() && m_store.Adopt(orphan.id, m_id, orphan.info))
                m_written = document.Generation();
            return;
        case MapDocument::RecoverResult::CopyRefused:
            m_store.SetAside(orphan.id);
            continue;
        case MapDocument::RecoverResult::NoStyle:
            continue; // the copy stays for another time
        }
    }
}

} // namespace t7
