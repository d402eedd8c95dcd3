/*
 * Polls Redis from a worker thread and carries the status text of each listed extension into the
 * shared extension and spy lists. A pass copies the rows to read under the lock, asks Redis for
 * their hash fields without it, turns each answer into a reading and then into a text, and hands
 * the texts over for writing on the user-interface thread. The lists are touched only under
 * crsRedisExtenInfo, while vThreadExtenInfo needs no lock because only the pass uses it. A pass
 * starts only when the request flag is set, and the flag is cleared once the pass succeeds.
 */
#include "telephony/status/ExecRedisExtenInfoThread.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "platform/redis/RedisClient.h"
#include "telephony/status/ExtensionStatusTable.h"
#include "telephony/status/ExtensionStatusTexts.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <chrono>

using namespace untExtensionStatusTexts;

namespace {

// Both ends belong to the range: Store keeps 20001 and 29999 and refuses 20000 and 30000.
constexpr int nFirstExtension = 20001;
constexpr int nLastExtension = 29999;
constexpr auto tRedisTimeout = std::chrono::milliseconds(2000);
constexpr int nIntervalSliceMs = 100;
const QByteArray sHash = QByteArrayLiteral("data.redis_key.agent_info_by_agent");

QString WithAdmin(const TTextTriple &message)
{
    return Tr(message) + QStringLiteral("\r\n") + Tr(CONTACT_ADMIN);
}

// The flag is a plain bool shared between threads; going through atomic_ref makes the load and the
// store in run() atomic without changing its type.
std::atomic_ref<bool> RequestFlag()
{
    return std::atomic_ref<bool>(MyAppControl.bInRedisGetInfo);
}

// Column 0 of a row as an extension number; false when it is not an integer.
bool ExtensionOf(const QString &sCell, int &nExtension)
{
    bool bOk = false;
    nExtension = sCell.trimmed().toInt(&bOk);
    return bOk;
}

// The rows to read: the colleagues' list (row, column) and, when spying is on,
// the spy list (column, row), each with the cell its status goes to.
struct TStatusRow {
    int nExtension;
    bool bSpy;
    // An index into vUsers for a colleague; for a spy row, the second index of vSpy, whose first
    // index is the column.
    int nRow;
};

// The lists may have been built again while Redis answered: a status goes
// only to a row that still lists its extension.
void WriteStatus(const TStatusRow &row, const QString &sStatus)
{
    // The check and the write share one lock, so code that takes the same lock cannot replace the
    // list between them.
    QMutexLocker locker(&crsRedisExtenInfo());
    int nListed = 0;
    if (row.bSpy) {
        TBidimensionalStringArray &spy = MyTelephonySpy.vSpy;
        if (spy.size() > 3 && row.nRow < spy.at(0).size() && row.nRow < spy.at(3).size() &&
            ExtensionOf(spy.at(0).at(row.nRow), nListed) && nListed == row.nExtension)
            spy[3][row.nRow] = sStatus;
        return;
    }
    QList<QStringList> &users = MyUserExtensionsListByTeamWithHas.vUsers;
    if (row.nRow < users.size() && users.at(row.nRow).size() > 4 && ExtensionOf(users.at(row.nRow).at(0), nListed) &&
        nListed == row.nExtension)
        users[row.nRow][4] = sStatus;
}

// Returns copies, so the lock is released before the Redis round trip and a slow server does not
// hold up other users of the lists. An extension found in both lists gives two entries and is
// asked for twice.
QList<TStatusRow> RowsToRead()
{
    QList<TStatusRow> vRows;
    QMutexLocker locker(&crsRedisExtenInfo());
    const TUsersConf &users = MyUserExtensionsListByTeamWithHas;
    for (int r = 0; r < users.nTotalUsers && r < users.vUsers.size(); ++r) {
        int nExtension = 0;
        const QStringList &row = users.vUsers.at(r);
        if (row.size() > 4 && ExtensionOf(row.at(0), nExtension))
            vRows.append({nExtension, false, r});
    }
    const TBidimensionalStringArray &spy = MyTelephonySpy.vSpy;
    if (MyLoginConf.bFoneSpyAct && spy.size() > 3) {
        for (int r = 0; r < MyTelephonySpy.nTotalSpy && r < spy.at(0).size() && r < spy.at(3).size(); ++r) {
            int nExtension = 0;
            if (ExtensionOf(spy.at(0).at(r), nExtension))
                vRows.append({nExtension, true, r});
        }
    }
    return vRows;
}

} // namespace

void TExecRedisExtenInfoThread::Log(int nLevel, const QString &sMessage) const
{
    WriteLog(QStringLiteral("TExecRedisExtenInfoThread.Execute"), LOG_TYPE_APP, nLevel, sMessage);
}

void TExecRedisExtenInfoThread::Store(int nExtension, const QByteArray &value)
{
    // The range is checked before the map is indexed: operator[] would create a blank entry, which
    // StatusOf would report as offline instead of unknown.
    if (nExtension < nFirstExtension || nExtension > nLastExtension) {
        Log(LOG_LEVEL_ERROR, Tr(MSG_1049) + QString::number(nExtension));
        return;
    }
    if (!ExtensionStatus::Store(vThreadExtenInfo[nExtension], value))
        Log(LOG_LEVEL_ERROR, WithAdmin(MSG_1050));
}

QString TExecRedisExtenInfoThread::StatusOf(int nExtension)
{
    // An extension outside the table's range has no reading: its status is unknown.
    const auto found = vThreadExtenInfo.find(nExtension);
    if (found == vThreadExtenInfo.end())
        return Tr(STATUS_UNKNOWN);
    return ExtensionStatus::StatusText(found->second);
}

bool TExecRedisExtenInfoThread::ReadPass(RedisClient &redis)
{
    const QList<TStatusRow> vRows = RowsToRead();
    QList<QByteArray> vFields;
    vFields.reserve(vRows.size());
    for (const TStatusRow &row : vRows)
        vFields.append(QByteArray::number(row.nExtension));
    // The answers are matched to the rows by position, so vFields must keep one field per row in
    // the order of vRows.
    const auto values = redis.readHashFields(sHash, vFields);
    if (!values)
        return false;
    QList<std::pair<TStatusRow, QString>> vStatuses;
    for (qsizetype n = 0; n < vRows.size(); ++n) {
        const TStatusRow &row = vRows[n];
        const std::optional<QByteArray> &value = values->at(n);
        // An absent field becomes an empty record, which blanks the reading of the previous pass,
        // so the extension shows as offline rather than keeping an old status.
        Store(row.nExtension, value.value_or(QByteArray()));
        vStatuses.append({row, StatusOf(row.nExtension)});
    }
    // The statuses and the callback are captured by value because this code can run after the pass
    // has returned and the thread object has deleted itself. The texts are written before the
    // callback, which refreshes panels from them.
    LoginGeneration::Deliver(nLogin, [vStatuses, after = afterPass] {
        for (const auto &[row, sStatus] : vStatuses)
            WriteStatus(row, sStatus);
        if (after)
            after();
    });
    return true;
}

void TExecRedisExtenInfoThread::run()
{
    RedisClient redis;
    bool bOk = redis.connectTo(sThreadRedisHostName, nThreadRedisPort, tRedisTimeout);
    // A password that is blank after trimming means no authentication step; otherwise it is sent
    // untrimmed.
    if (bOk && !sThreadRedisAuthPass.trimmed().isEmpty())
        bOk = redis.authenticate(sThreadRedisAuthPass);
    // The interval is slept in slices, so that the close-down does not wait for it.
    const auto running = [] { return MyAppInfo.bIsRunning && !BackgroundThreads::Stopping(); };
    while (bOk && running()) {
        // An interval of 250 ms is slept as 100, 100 and 50, with the running test before each
        // slice.
        for (int nSlept = 0; nSlept < nThreadRedisGetInterval && running(); nSlept += nIntervalSliceMs)
            QThread::msleep(static_cast<unsigned long>(std::min(nIntervalSliceMs, nThreadRedisGetInterval - nSlept)));
        if (!running())
            break;
        // The flag is looked at only after a full interval, so a request can wait about that long.
        // The 1 ms sleep keeps the loop from spinning when the interval is 0.
        if (!RequestFlag().load()) {
            QThread::msleep(1);
            continue;
        }
        bOk = ReadPass(redis);
        if (!bOk)
            break;
        RequestFlag().store(false);
    }
    // Failure to connect, to authenticate or to read ends here; a normal close-down leaves bOk
    // true and logs nothing.
    if (!bOk)
        Log(LOG_LEVEL_ERROR, WithAdmin(MSG_1048) + QStringLiteral(" (") + redis.lastError() + QLatin1Char(')'));
    redis.close();
}

TExecRedisExtenInfoThread *StartExtensionStatusPoll()
{
    if (!MyLoginConf.bRedisAct)
        return nullptr;
    // The settings and the callback are filled in before Start, because run() reads them on the
    // worker thread without a lock.
    auto *thread = new TExecRedisExtenInfoThread();
    thread->sThreadRedisHostName = MyLoginConf.sRedisAddr;
    thread->nThreadRedisPort = MyLoginConf.nRedisPort;
    thread->sThreadRedisAuthPass = MyLoginConf.sRedisAuthPass;
    thread->nThreadRedisGetInterval = MyLoginConf.nRedisGetInterval;
    thread->afterPass = [] {
        if (ValidateTelephony)
            ValidateTelephony->RefreshTransferExtensionLists();
    };
    BackgroundThreads::Start(thread);
    return thread;
}
