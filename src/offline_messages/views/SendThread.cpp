/*
 * Stores an outgoing message and its files in one transaction on a connection opened for that
 * send. StartOfflineMessageSend copies the order into a background task, which runs
 * RunOfflineMessageSend and hands the outcome back under the login that was current at the start.
 * RunOfflineMessageSend gets the connection and gives it to StoreAll, which checks the sizes, then
 * reads and stores file after file and stores the message last. Every way a send can end travels
 * back as a TSendOutcome.
 */
#include "offline_messages/views/SendThread.h"

#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/StoredProcedure.h"
#include "core/util/BackgroundThreads.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

namespace {

const QString sSender = QStringLiteral("TRunQuerySQL_SendOfflineMessage_Thread.Execute");

void Log(int nLevel, const QString &sText)
{
    WriteLog(sSender, LOG_TYPE_HELPERSQL, nLevel, sText);
}

// The largest statement the server takes; 0 when it cannot be read.
qint64 MaxAllowedPacket(DatabaseConnection &connection)
{
    QSqlQuery query(connection.Handle());
    if (!query.exec(QStringLiteral("SELECT @@max_allowed_packet")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

// Parameters are added in the order of vParams and without names, so that order must match the
// procedure's own. A failure is logged here, but the rollback is left to the caller.
bool Call(DatabaseConnection &connection, const QString &sName, const QList<QVariant> &vParams)
{
    StoredProcedure procedure;
    procedure.Attach(connection);
    procedure.SetName(sName);
    for (const QVariant &value : vParams)
        procedure.AddParam(value);
    if (procedure.Exec())
        return true;
    Log(LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process. SP: ") + sName + QStringLiteral(" (") +
                               procedure.LastError().sText + QLatin1Char(')'));
    return false;
}

// Reads one file whole; its size must still be the one checked when Send started.
TSendOutcome ReadFile(const TOfflineMessageSendFile &file, qint64 nPacketRoom, QByteArray &vContent)
{
    QFile source(file.sPath);
    if (!source.open(QIODevice::ReadOnly))
        return TSendOutcome::FileUnreadable;
    // Tested before the read, so that a file that has outgrown the room is not loaded into memory.
    // Only the limit is compared: a file whose size changed but still fits is stored as it is now.
    if (source.size() > nPacketRoom)
        return TSendOutcome::FileTooLarge;
    vContent = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return TSendOutcome::FileUnreadable;
    // The file may have grown between the size test and the read, so the bytes really read are
    // measured again.
    return vContent.size() > nPacketRoom ? TSendOutcome::FileTooLarge : TSendOutcome::Stored;
}

TSendOutcome StoreAll(DatabaseConnection &connection, const TOfflineMessageSendOrder &order)
{
    // The statement around a blob needs room of its own within the server's packet.
    const qint64 nPacketRoom = MaxAllowedPacket(connection) - 64 * 1024;
    // Refuses an oversized file before a transaction is opened. With a limit of 16777216 the room
    // is 16711680 bytes. With a limit that could not be read it is -65536, so an order with files
    // ends here as FileTooLarge, while one without files goes on.
    for (const TOfflineMessageSendFile &file : order.vFiles)
        if (file.nSize > nPacketRoom)
            return TSendOutcome::FileTooLarge;
    // Copies of a QSqlDatabase refer to the same connection, so this transaction also covers the
    // procedures run through connection.
    QSqlDatabase database = connection.Handle();
    if (!database.transaction())
        return TSendOutcome::Failed;
    const QMimeDatabase types;
    for (const TOfflineMessageSendFile &file : order.vFiles) {
        QByteArray vContent;
        const TSendOutcome tRead = ReadFile(file, nPacketRoom, vContent);
        if (tRead != TSendOutcome::Stored) {
            database.rollback();
            return tRead;
        }
        // The type is judged from the bytes, so a wrong or missing file extension does not matter.
        const QString sMime = types.mimeTypeForData(vContent).name();
        if (!Call(connection, QStringLiteral("spMensageriaAttachment"),
                  SendOrder::AttachmentParams(order, sMime, file.sName, vContent))) {
            database.rollback();
            return TSendOutcome::Failed;
        }
    }
    // The commit is tried only after the message's procedure succeeded; when either fails, the
    // files stored above are rolled back too.
    if (!Call(connection, SendOrder::ProcedureOf(order), SendOrder::ParamsOf(order)) || !database.commit()) {
        database.rollback();
        return TSendOutcome::Failed;
    }
    return TSendOutcome::Stored;
}

} // namespace

TSendOutcome RunOfflineMessageSend(const TOfflineMessageSendOrder &order)
{
    return guarded<TSendOutcome>(sSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), TSendOutcome::Failed,
                                 [&] {
        Log(LOG_LEVEL_VERBOSE, QStringLiteral("Starting RunQuerySQL_SendOfflineMessage_Thread Process."));
        // Qt ties a database connection to the thread that opened it, so this one is made inside
        // the run and not taken from the caller.
        DatabaseConnection connection;
        if (!dtmDataTalk || !dtmDataTalk->CheckConnection(connection, nDatabaseConnectAttempts, TARGET_DATABASE_MASTER)) {
            Log(LOG_LEVEL_WARNING, QStringLiteral("Error during CheckConnection process."));
            return TSendOutcome::NoDatabase;
        }
        const TSendOutcome tOutcome = StoreAll(connection, order);
        Log(LOG_LEVEL_VERBOSE, QStringLiteral("Finishing RunQuerySQL_SendOfflineMessage_Thread Process, this thread will "
                                              "be destroyed. (Outcome: ") +
                                   QString::number(static_cast<int>(tOutcome)) + QLatin1Char(')'));
        return tOutcome;
    });
}

void StartOfflineMessageSend(const TOfflineMessageSendOrder &order, std::function<void(TSendOutcome)> done)
{
    // Order and callback are captured by value, as the caller's own may be gone when the task
    // runs. The login is read now, before the task starts, so that a later login can be told from
    // the one that sent.
    RunInBackground([order, done = std::move(done), nLogin = LoginGeneration::Current()] {
        const TSendOutcome tOutcome = RunOfflineMessageSend(order);
        // The close-down waited for this send; the answer below is no longer
        // handled, and the log takes lines only straight to its files now.
        if (!MyAppInfo.bIsRunning)
            WriteLogNow(sSender, LOG_TYPE_HELPERSQL, tOutcome == TSendOutcome::Stored ? LOG_LEVEL_NOTICE : LOG_LEVEL_ERROR,
                QStringLiteral("The message being sent as the program closed was ") +
                    (tOutcome == TSendOutcome::Stored ? QStringLiteral("stored") : QStringLiteral("not stored")) +
                    QStringLiteral(". (UID: ") + order.sUID + QStringLiteral(", Outcome: ") +
                    QString::number(static_cast<int>(tOutcome)) + QLatin1Char(')'));
        // The outcome is the agent's: it reaches the slot that sent, and only in the login that sent.
        LoginGeneration::Deliver(nLogin, [done, tOutcome] { done(tOutcome); });
    });
}
