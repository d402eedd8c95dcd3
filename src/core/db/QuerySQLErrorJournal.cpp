#include "core/db/QuerySQLErrorJournal.h"

#include "core/db/QuerySQLErrorCloseDown.h"
#include "core/db/QuerySQLErrorFile.h"
#include "core/db/QuerySQLErrorLine.h"
#include "core/db/QuerySQLErrorThread.h"
#include "core/log/RingDrain.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "platform/os/EventDoor.h"
#include "platform/os/OwnerOnly.h"
#include "platform/ui/notices/Notifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

std::mutex writerLock;
std::unique_ptr<TExecQuerySQLErrorThread> writer;
std::atomic<bool> writerRunning{false};

// Once a second at most, and always from the user-interface thread's event
// loop, so a statement thread never blocks on the box.
void NoticeFullRing(int nRefused)
{
    static QElapsedTimer sinceLast;
    static std::mutex noticeLock;
    {
        const std::lock_guard guard(noticeLock);
        if (sinceLast.isValid() && sinceLast.elapsed() < 1000)
            return;
        sinceLast.start();
    }
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    const QString sText = QStringLiteral("FIFO FULL (SaveSQLQuery) - ") + QString::number(nRefused);
    EventDoor::Post([sText] { Notifier::Instance().ShowMessage(Notifier::MessageKind::Plain, Tr(untTranslate::PROGRAM_TITLE), sText); });
}

// Without a running writer the caller writes what waits itself.
void WriteThrough()
{
    const QString sFolder = TValidate::GetQuerySQLErrorDirectory();
    RingDrain drain(MyQuerySQLErrorFifo, &QuerySQLErrorFile::Encode,
                    [&sFolder](const QByteArray &bytes, bool) { return QuerySQLErrorFile::Append(sFolder, bytes); });
    WriteJournalAtCloseDown(drain, sFolder, 1);
}

} // namespace

bool StartQuerySQLErrorJournal()
{
    try {
        StopQuerySQLErrorJournal();
        const QString sDirectory = TValidate::GetQuerySQLErrorDirectory();
        if (!MakeOwnerOnlyFolder(sDirectory))
            return false;
        MyQuerySQLErrorFifo.Clear();
        const std::lock_guard guard(writerLock);
        writerRunning = true;
        writer = std::make_unique<TExecQuerySQLErrorThread>(sDirectory, writerRunning);
        writer->start(QThread::LowestPriority);
        return true;
    } catch (...) {
        return false;
    }
}

void StopQuerySQLErrorJournal()
{
    const std::lock_guard guard(writerLock);
    if (!writer)
        return;
    writer->RequestStop();
    writer->wait();
    writerRunning = false;
    writer.reset();
    WriteThrough();
}

void SaveSQLQuery(const QString &sText)
{
    try {
        if (QuerySQLErrorLine::IsRead(sText))
            return;
        int nRefused = 0;
        if (!MyQuerySQLErrorFifo.Push(QuerySQLErrorLine::Format(sText, std::atomic_ref(nDatabaseType).load()), nRefused)) {
            NoticeFullRing(nRefused);
            return;
        }
        // A writer that has left its loop (close-down) takes nothing more from the ring.
        if (!writerRunning)
            WriteThrough();
    } catch (...) {
        // A statement that cannot be stored is dropped; the journal never fails its caller.
    }
}
