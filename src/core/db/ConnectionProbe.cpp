#include "core/db/ConnectionProbe.h"

#include "core/log/Logger.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/SessionSocket.h"

#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

namespace {

void LogProbe(int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("TdtmDataTalk.ConnectionProbe"), LOG_TYPE_DATATALK, nLevel, sText);
}

} // namespace

namespace ConnectionProbe {

std::unique_ptr<DatabaseConnection> Answered(std::unique_ptr<DatabaseConnection> connection, int nSeconds)
{
    const int nSocket = connection->Socket();
    if (nSocket < 0)
        return connection;
    QThread *owner = QThread::currentThread();
    DatabaseConnection *asked = connection.get();
    std::atomic<bool> bAnswered{false};
    // The connection belongs to the probe's thread while it asks, and comes
    // back to this one when it is done, whatever the answer.
    std::unique_ptr<QThread> thread(QThread::create([asked, owner, &bAnswered] {
        {
            QSqlQuery probe(asked->Handle());
            bAnswered = probe.exec(QStringLiteral("SELECT 1"));
        }
        asked->MoveToThread(owner);
    }));
    connection->MoveToThread(thread.get());
    thread->start();
    if (!thread->wait(QDeadlineTimer(nSeconds * 1000))) {
        // Its read fails at once and its thread ends.
        SessionSocketShutDown(nSocket);
        thread->wait();
        bAnswered = false;
    }
    if (bAnswered)
        return connection;
    LogProbe(LOG_LEVEL_WARNING,
        QStringLiteral("The open connection did not answer within %1 seconds: it is closed.").arg(nSeconds));
    connection->Close();
    return nullptr;
}

} // namespace ConnectionProbe
