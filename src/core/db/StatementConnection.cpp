#include "core/db/StatementConnection.h"

#include "platform/db/DatabaseConnection.h"

#include <QCoreApplication>
#include <QThread>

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
    return kept;
}

} // namespace

StatementConnection::StatementConnection() : bKept(OnInterfaceThread() && !bKeptInUse)
{
    if (bKept) {
        connection = Kept();
        bKeptInUse = true;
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

void StatementConnection::CloseKept()
{
    if (kept && !bKeptInUse)
        kept->Close();
}
