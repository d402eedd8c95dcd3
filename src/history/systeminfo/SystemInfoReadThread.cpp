/*
 * Runs the database read behind one of the two extension lists and hands its rows to the record
 * the pages show. The constructor draws a read number for its list, CopyRows gathers the rows as
 * text inside the thread object, and SetReady passes a copy on for delivery. Delivery checks the
 * login first and the read number second, then writes the record in MyAppControl.MySystemInfoInfo.
 * The outcome starts as Failed and moves to Empty and then Rows, which decides whether the
 * record's old rows are replaced.
 */
#include "history/systeminfo/SystemInfoReadThread.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/sql/LatestRead.h"
#include "history/systeminfo/SystemInfoRows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <array>

namespace {

// Indexed by the value of TSystemInfoList, so the order must follow the enum. The names also build
// the thread name and the dump's member name.
const char *const sSystemInfoListNames[] = {"UserExtensionsList", "VirtualExtensionsList"};

std::size_t ListIndex(TSystemInfoList tList)
{
    return static_cast<std::size_t>(tList);
}

// One counter per list, kept for the whole run: a new user read does not supersede a virtual one.
LatestRead &ListReads(TSystemInfoList tList)
{
    static std::array<LatestRead, std::size(sSystemInfoListNames)> reads;
    return reads[ListIndex(tList)];
}

// The names must match the column aliases of the select statements. Their order fixes the
// positions used later: EquipeCod lands at position 2, where SystemInfoRows::UserExtensions looks
// for the team.
QStringList SystemInfoColumns(TSystemInfoList tList)
{
    if (tList == TSystemInfoList::UserExtensions)
        return {QStringLiteral("Ramal"), QStringLiteral("Nome"), QStringLiteral("EquipeCod")};
    return {QStringLiteral("RamalVirtual"), QStringLiteral("Descricao"), QStringLiteral("Tipo")};
}

// The status poll's pass may take the whole interval; the wait ends early
// when the program closes down.
void WaitForStatusPoll(int nMs)
{
    // Qt takes -1 as a deadline that never expires, so a negative interval is raised to 0 and does
    // not wait.
    const QDeadlineTimer deadline(std::max(0, nMs));
    // Sleeping in slices of at most 50 ms lets the closing flag be noticed soon: 120 ms is slept
    // as about 50, 50 and 20.
    while (!deadline.hasExpired() && MyAppInfo.bIsRunning)
        QThread::msleep(std::min<qint64>(50, std::max<qint64>(1, deadline.remainingTime())));
}

} // namespace

// The read number is taken while the object is built, so the order of the requests decides which
// read is newest, not the order in which answers arrive.
TSystemInfoReadThread::TSystemInfoReadThread(TSystemInfoList tReadList)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_") + QString::fromLatin1(sSystemInfoListNames[ListIndex(tReadList)]) +
                             QStringLiteral("_Thread")),
      tList(tReadList), nRead(ListReads(tReadList).Begin())
{
}

TSystemInfoGeneric &TSystemInfoReadThread::Record(TSystemInfoList tList)
{
    TSystemInfoInfo &info = MyAppControl.MySystemInfoInfo;
    return tList == TSystemInfoList::UserExtensions ? info.MyUserExtensionsList : info.MyVirtualExtensionsList;
}

void TSystemInfoReadThread::ResetTarget()
{
    // Empty still writes the record at delivery: vRows holds nothing, so the list is emptied and
    // nTotal becomes 0.
    tOutcome = TOutcome::Empty;
}

void TSystemInfoReadThread::CopyRows(QSqlQuery &rows, int nRows)
{
    const QStringList vColumns = SystemInfoColumns(tList);
    vRows.reserve(nRows);
    while (rows.next()) {
        QStringList vRow;
        for (const QString &sColumn : vColumns)
            vRow.append(DatabaseText(rows.value(ResultColumn(rows, sColumn))));
        vRows.append(vRow);
    }
    tOutcome = TOutcome::Rows;
    if (tList == TSystemInfoList::UserExtensions && bThreadRedisAct)
        WaitForStatusPoll(nThreadRedisGetInterval);
}

QString TSystemInfoReadThread::DumpTarget() const
{
    const QString sMember = QStringLiteral("MyAppControl.MySystemInfoInfo.My") + QString::fromLatin1(sSystemInfoListNames[ListIndex(tList)]) +
                            QStringLiteral(".vList[");
    // The users are logged as the list keeps them: the team's rows, with the team and its supervisor.
    const bool bUsers = tList == TSystemInfoList::UserExtensions;
    // A line of the dump reads, for row 0 and column 1,
    // "MyAppControl.MySystemInfoInfo.MyUserExtensionsList.vList[0, 1]Nome::" and then the value.
    const QStringList vColumns = bUsers ? QStringList{QStringLiteral("Ramal"), QStringLiteral("Nome"),
                                                      QStringLiteral("Equipe"), QStringLiteral("Responsavel")}
                                        : SystemInfoColumns(tList);
    const QList<QStringList> vKept = bUsers ? SystemInfoRows::UserExtensions(vRows, sThreadSearchTeam) : vRows;
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    for (qsizetype r = 0; r < vKept.size(); ++r)
        for (qsizetype c = 0; c < vColumns.size(); ++c)
            sDump += sMember + QString::number(r) + QStringLiteral(", ") + QString::number(c) + QLatin1Char(']') +
                     vColumns[c] + QStringLiteral("::") + vKept[r].value(c) + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

// The closure takes copies, so delivery does not depend on the thread object still living; it is
// mutable so that its own vRows can be filtered and moved into the record.
void TSystemInfoReadThread::SetReady()
{
    // A read of the last session has no rows for this one.
    LoginGeneration::Deliver(nLogin, [tList = tList, nRead = nRead, tOutcome = tOutcome, vRows = vRows,
                                      sTeam = sThreadSearchTeam]() mutable {
        ListReads(tList).Deliver(nRead, [&] {
            TSystemInfoGeneric &record = Record(tList);
            // After a failed read the record keeps its former rows and total.
            if (tOutcome != TOutcome::Failed) {
                if (tList == TSystemInfoList::UserExtensions)
                    vRows = SystemInfoRows::UserExtensions(vRows, sTeam);
                record.nTotal = static_cast<int>(vRows.size());
                record.vList = std::move(vRows);
            }
            // Raised last, once nTotal and vList agree, and after a failure too.
            record.bReadyToRead = true;
        });
    });
}
