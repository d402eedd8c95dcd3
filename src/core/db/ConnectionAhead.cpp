#include "core/db/ConnectionAhead.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

void Log(int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("TdtmDataTalk.ConnectAhead"), LOG_TYPE_DATATALK, nLevel, sText);
}

// One opening: the thread writes the connection, the user-interface thread
// takes it or gives it up, under the lock. A connection is freed on the
// thread it belongs to at that moment.
struct Opening {
    ~Opening()
    {
        if (thread)
            thread->wait();
    }

    DatabaseSettings settings;
    std::unique_ptr<QThread> thread;
    std::mutex lock;
    std::unique_ptr<DatabaseConnection> opened;
    bool bGivenUp = false;
};

std::shared_ptr<Opening> current;
// Openings given up while their thread still ran; the program's end waits for them.
std::vector<std::shared_ptr<Opening>> givenUp;

void Open(Opening *opening, QThread *owner)
{
    auto connection = std::make_unique<DatabaseConnection>();
    const bool bOpened = connection->Open(opening->settings);
    std::lock_guard guard(opening->lock);
    if (!bOpened || opening->bGivenUp)
        return; // freed here, on the thread that opened it
    connection->MoveToThread(owner);
    opening->opened = std::move(connection);
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("The connection is open ahead of the first statement."));
}

void GiveUp(const std::shared_ptr<Opening> &opening)
{
    std::unique_ptr<DatabaseConnection> opened;
    {
        std::lock_guard guard(opening->lock);
        opening->bGivenUp = true;
        opened = std::move(opening->opened);
    }
    if (!opening->thread->isFinished())
        givenUp.push_back(opening);
}

// The program's end: no thread may outlive the database drivers.
void WaitForEveryOpening()
{
    if (current)
        GiveUp(std::exchange(current, nullptr));
    givenUp.clear();
}

} // namespace

namespace ConnectionAhead {

void Start(const DatabaseSettings &settings)
{
    if (current && current->settings == settings)
        return;
    static const bool bEndRegistered = [] {
        qAddPostRoutine(WaitForEveryOpening);
        return true;
    }();
    Q_UNUSED(bEndRegistered);
    if (current)
        GiveUp(std::exchange(current, nullptr));
    std::erase_if(givenUp, [](const std::shared_ptr<Opening> &opening) { return opening->thread->isFinished(); });

    auto opening = std::make_shared<Opening>();
    opening->settings = settings;
    QThread *owner = QThread::currentThread();
    // The opening outlives its thread: it waits for it before it goes.
    opening->thread.reset(QThread::create([raw = opening.get(), owner] { Open(raw, owner); }));
    current = opening;
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Opening the connection ahead of the first statement."));
    opening->thread->start();
}

std::unique_ptr<DatabaseConnection> Take(const DatabaseSettings &settings)
{
    if (!current)
        return nullptr;
    if (!(current->settings == settings)) {
        GiveUp(std::exchange(current, nullptr));
        return nullptr;
    }
    const std::shared_ptr<Opening> opening = current;
    // Waited for as any statement is: nothing else of the program runs meanwhile.
    if (!opening->thread->wait(QDeadlineTimer((settings.nConnectTimeoutSeconds + 1) * 1000)))
        return nullptr;
    current.reset();
    std::lock_guard guard(opening->lock);
    if (opening->opened) {
        // The statements are built in the dialect of the connection they run
        // on, which every connection sets as it opens.
        std::atomic_ref(nDatabaseType).store(settings.driver == DatabaseDriver::SqlServer ? 1 : 0);
        Log(LOG_LEVEL_VERBOSE, QStringLiteral("The connection opened ahead is taken."));
    } else {
        Log(LOG_LEVEL_NOTICE, QStringLiteral("The connection opened ahead did not open."));
    }
    return std::move(opening->opened);
}

} // namespace ConnectionAhead
