/*
 * Holds a write lock on one table from a second thread with a session of its own, and shares its
 * progress with the caller through flags under one mutex and condition variable. Construction
 * waits for the lock attempt, destruction lets the hold go and joins the thread.
 */
#include "support/TableHold.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

// The thread is the last member, so the mutex, the condition variable and the flags exist before
// Hold touches them.
TableHold::TableHold(const DatabaseSettings &settings, const QString &sTable, std::chrono::milliseconds limit)
    : database(settings), thread([this, settings, sTable, limit] { Hold(settings, sTable, limit); })
{
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return bStarted; });
}

TableHold::~TableHold()
{
    Release();
    thread.join();
}

bool TableHold::Held() const
{
    const std::lock_guard guard(lock);
    return bHeld;
}

bool TableHold::Waited() const
{
    DatabaseConnection connection;
    if (!connection.Open(database))
        return false;
    DatabaseQuery query;
    query.Attach(connection);
    query.SetSQL(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE STATE LIKE 'Waiting for table%' "
                                "AND DB = '") +
                 database.sDatabase + QLatin1Char('\''));
    return query.Open() && query.Rows().next() && query.Rows().value(0).toInt() > 0;
}

void TableHold::Release()
{
    const std::lock_guard guard(lock);
    bReleased = true;
    changed.notify_all();
}

void TableHold::Hold(const DatabaseSettings &settings, const QString &sTable, std::chrono::milliseconds limit)
{
    DatabaseConnection connection;
    DatabaseQuery query;
    bool bLocked = false;
    if (connection.Open(settings)) {
        query.Attach(connection);
        query.SetSQL(QStringLiteral("LOCK TABLES ") + sTable + QStringLiteral(" WRITE"));
        bLocked = query.ExecSQL();
    }
    std::unique_lock guard(lock);
    // Set even when the connection or the lock failed, or the constructor would wait forever.
    bStarted = true;
    bHeld = bLocked;
    changed.notify_all();
    // Waiting gives up the mutex, so Held and Release can run; the predicate catches a Release
    // made before the wait began.
    changed.wait_for(guard, limit, [this] { return bReleased; });
    guard.unlock();
    if (bLocked) {
        query.SetSQL(QStringLiteral("UNLOCK TABLES"));
        query.ExecSQL();
    }
}
