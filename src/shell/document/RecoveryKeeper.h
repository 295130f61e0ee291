// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/RecoveryStore.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <string>

namespace t7 {

class CT7WinDoc;

// Keeps a recovery copy of the document's unsaved changes, written off the interface thread at
// most once per interval, and says so when it cannot; removes it when the changes are saved or
// given up; at start-up offers back the copies of editors that did not shut down properly; and
// tells the other editors of this user which map this one has open.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The settings entry holding the interval in seconds, as text.
    static constexpr const char* IntervalKey = "Recovery/IntervalSeconds";

    // The application's data folder + "/recovery"; empty when the system has none.
    static QString DefaultFolder();
    // Whether process pid is a running editor: it exists and, where the system tells, runs the
    // same program as this one (so that an id used again after a crash does not count).
    static bool IsEditorRunning(int64_t pid);

    // Writes this editor's lock into folder and starts the interval from the settings. With an
    // empty folder keeps no copies; a lock that cannot be written is tried again with each copy.
    // doc must outlive it.
    RecoveryKeeper(CT7WinDoc& doc, const QString& folder, QObject* parent = nullptr);
    // A clean exit: waits for a copy being written, then removes this editor's copy and lock
    // (only the lock after LeaveCopy).
    ~RecoveryKeeper() override;
    // For an editor that ends before the user could save: its copy is left, with its info, to
    // be offered at the next start.
    void LeaveCopy() { m_leaveCopy = true; }

    bool IsActive() const { return m_active; }
    const RecoveryStore& Store() const { return m_store; }
    const std::string& Id() const { return m_id; }
    int IntervalSeconds() const { return m_intervalSeconds; }

    // What each interval does: when the map has changes that are neither saved nor in the copy
    // and no copy is being written, takes a snapshot of it and starts writing that. A copy that
    // cannot be written is reported once in a message box, and by Problem() until a copy is.
    void WriteIfDue();
    bool IsWriting() const { return m_busy; }
    // Waits until the copy being written, if any, is done, and handles its end.
    void WaitForWrite();

    // Asks about each copy left by an editor that is no longer running, newest first, until one
    // is recovered: Recover makes it the document (this editor's copy from then on), Discard
    // deletes it, Later keeps it for next time. The copies that cannot be read are named first,
    // in one message, with where they are kept. Returns whether a copy was recovered.
    bool OfferOrphans();

    // "Recovery copies cannot be written to PATH: REASON. Save your work to keep it safe." while
    // copies fail to be written; empty once one is.
    const QString& Problem() const { return m_problem; }

signals:
    // A copy was written (ok) or failed to be.
    void CopyWritten(bool ok);
    // Problem() has changed.
    void ProblemChanged(const QString& problem);

private:
    struct WriteResult {
        bool ok = false;
        std::string reason;
    };

    void WriteFinished();
    void ModifiedChanged(bool modified);
    void PathChanged();
    // After a copy was written (reason empty) or failed to be.
    void ReportWrite(const std::string& reason);
    // The question about orphan, with what is known of it.
    QString QuestionFor(const RecoveryStore::Orphan& orphan) const;

    CT7WinDoc& m_doc;
    RecoveryStore m_store;
    std::string m_id;
    bool m_active = false;
    bool m_locked = false;
    int m_intervalSeconds = RecoveryStore::DefaultIntervalSeconds;
    QTimer m_timer;
    QFutureWatcher<WriteResult> m_watcher;
    // The document's generation in the copy on disk, and in the one being written.
    std::optional<uint64_t> m_written;
    uint64_t m_writing = 0;
    bool m_busy = false;
    // The changes were saved or given up while a copy was being written.
    bool m_removeAfterWrite = false;
    QString m_problem;
    // The message box about copies that fail has been shown since the last copy written.
    bool m_toldOfFailure = false;
    bool m_leaveCopy = false;
};

} // namespace t7
