#include "core/db/StatementConnection.h"

#include "core/db/ConnectionAhead.h"
#include "core/db/ConnectionProbe.h"
#include "core/db/DatabaseTarget.h"
#include "platform/db/DatabaseConnection.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <utility>

namespace {

DatabaseConnection *kept = nullptr;
bool bKeptInUse = false;

void DeleteKept()
{
    delete kept;
    kept = nullptr;
}

bool OnInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

DatabaseConnection *Kept()
{
    if (!kept) {
        kept = new DatabaseConnection;
        // Closed while the database drivers are still there.
        qAddPostRoutine(DeleteKept);
    }
    // A connection opened ahead for the master replaces a kept one that
    // cannot serve it as it is (closed, elsewhere, or hung up by the server).
    const DatabaseSettings master = DatabaseTarget::Of(TARGET_DATABASE_MASTER);
    if (std::unique_ptr<DatabaseConnection> ahead = ConnectionAhead::Take(master)) {
        if (!kept->IsOpen() || !(kept->Settings() == master) || kept->PeerHungUp()) {
            delete kept;
            kept = ahead.release();
        }
    }
    return kept;
}

} // namespace

StatementConnection::StatementConnection() : bKept(OnInterfaceThread() && !bKeptInUse)
{
    if (bKept) {
        // In use from here: a statement run while an opening ahead is waited
        // for takes a connection of its own.
        bKeptInUse = true;
        connection = Kept();
    } else {
        connection = new DatabaseConnection;
    }
}

StatementConnection::~StatementConnection()
{
    if (bKept)
        bKeptInUse = false;
    else
        delete connection;
}

DatabaseConnection &StatementConnection::Get()
{
    return *connection;
}

void StatementConnection::Done()
{
    if (!bKept)
        connection->Close();
}

void StatementConnection::ProveAnswering()
{
    // One on other settings (another host picked) is closed by the check anyway.
    if (!bKept || !kept->IsOpen() || !(kept->Settings() == DatabaseTarget::Of(TARGET_DATABASE_MASTER)))
        return;
    const int nSeconds = kept->Settings().nConnectTimeoutSeconds;
    std::unique_ptr<DatabaseConnection> answered =
        ConnectionProbe::Answered(std::unique_ptr<DatabaseConnection>(std::exchange(kept, nullptr)), nSeconds);
    kept = answered ? answered.release() : new DatabaseConnection;
    connection = kept;
}

void StatementConnection::CloseKept()
{
    if (kept && !bKeptInUse)
        kept->Close();
}
