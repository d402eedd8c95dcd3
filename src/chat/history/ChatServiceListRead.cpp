/*
 * Runs one list query on a background thread and brings its rows back to the caller's target. The
 * thread only reads into its own local rows; layout, dump and every change to the target happen in
 * the delivery. That delivery passes two checks in turn: the login must still be the one that
 * asked, and the read must still be the newest of its LatestRead. An empty text skips the thread
 * and finishes the target before returning.
 */
#include "chat/history/ChatServiceListRead.h"

#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "config/statements/ValueDump.h"
#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginGeneration.h"
#include "core/records/ModuleRecords.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/sql/LatestRead.h"
#include "ui/shell/reads/ServiceListRead.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// "Containers and Values Received(" and the rows' cells as the dump names them.
QString RowsDump(const QList<QStringList> &vRows, const TServiceListDump &dump)
{
    // With the chat list's dump, the first cell of the second row becomes
    // "tChatCustomerHistoryThread.vServices[1, 0]Codigo::" and its value. A column beyond the
    // given names gets an empty name.
    const QString sLineBreak = QString::fromLatin1(sDumpLineBreak);
    QString sEntries = sLineBreak;
    for (qsizetype nRow = 0; nRow < vRows.size(); ++nRow)
        for (qsizetype nColumn = 0; nColumn < vRows[nRow].size(); ++nColumn)
            sEntries += dump.sTable + QLatin1Char('[') + QString::number(nRow) + QStringLiteral(", ") +
                        QString::number(nColumn) + QLatin1Char(']') + dump.vNames.value(nColumn) + QStringLiteral("::") +
                        vRows[nRow][nColumn] + sLineBreak;
    return ContainersDump(sEntries);
}

} // namespace

int StartChatServiceListRead(const TServiceListTarget &list, LatestRead &latest, const QString &sRoutine,
                             const QString &sText, const QStringList &vColumns,
                             const std::function<QStringList(const QStringList &)> &layout,
                             const TServiceListDump &dump, const QString &sThreadName)
{
    // Taken before the text is checked, so that even a request with an empty text makes older
    // reads stale.
    const quint64 nRead = latest.Begin();
    HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Get Values and Set Containers."));
    if (sText.trimmed().isEmpty()) {
        HelperSQLLog(sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, Empty SQL Text Received."));
        list.nTotal = 0;
        list.vRows.clear();
        list.flags.bReadyToRead = true;
        return -1;
    }
    list.flags.bReadyToRead = false;
    HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Run this (Select) Query on a Thread. SQL: \"") + sText + QLatin1Char('"'));
    const QString sThread =
        sThreadName.isEmpty() ? QStringLiteral("TRunQuerySQL_") + sRoutine + QStringLiteral("_Thread") : sThreadName;
    // The target is copied, but its members are references, and latest is captured by reference
    // too: all of them must outlive the thread. The login generation is taken here, at the
    // request, so that a login change during the query is noticed.
    QThread *thread = QThread::create([list, &latest, nRead, sRoutine, sText, vColumns, layout, sThread, dump,
                                       nLogin = LoginGeneration::Current()] {
        const QString sSender = sThread + QStringLiteral(".Execute");
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Starting ") + sThread + QStringLiteral(" Process."));
        int nCount = 0;
        TBidimensionalStringArray vRows;
        ListTarget target{QStringLiteral("MyGenericCustomerHistory"), QStringLiteral("vServices"),
                          ListColumns(vColumns), ListLayout::RowColumn, &nCount, &vRows};
        // A named dump is written once the rows are laid out, as the agent's lists hold them.
        if (!dump.sTable.isEmpty())
            target.dumps = [] { return QStringList(); };
        const int nCode = ReadList(
            {sRoutine, [sText] { return sText; }, TARGET_DATABASE_SLAVE, {}, sSender}, target);
        // A read the last login left fills nothing of the next.
        LoginGeneration::Deliver(nLogin, [list, &latest, nRead, nCode, sRoutine, vRows, layout, sSender, dump] {
            latest.Deliver(nRead, [&] {
                // Code 0 and -3 both replace the rows, and -3 sets the total to 0. After any other
                // code, a list that held 5 rows still holds them with its total of 5.
                if (nCode == 0 || nCode == -3) {
                    list.vRows = layout ? ServiceListRead::LayOut(vRows, layout, QStringLiteral("THelperSQL.") + sRoutine)
                                        : vRows;
                    // Counted after the layout, so the total matches the rows stored rather than
                    // the count the query gave.
                    list.nTotal = nCode == 0 ? static_cast<int>(list.vRows.size()) : 0;
                }
                // Checked first because the dump joins every cell of every row into one text.
                if (nCode == 0 && !dump.sTable.isEmpty() && ValueDumpsWanted())
                    WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_INTENSIVE, RowsDump(list.vRows, dump));
                // Raised last, once rows and total agree, and after a failure too, or whoever
                // waits for this list would wait on.
                list.flags.bReadyToRead = true;
            });
        });
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Finishing ") + sThread + QStringLiteral(" Process, this thread will be destroyed."));
    });
    BackgroundThreads::Start(thread);
    // Both lines are logged as soon as the thread is handed over; the query may still be running
    // then.
    HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, QStringLiteral("After Query Thread creation."));
    HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("After Get all Values and Set to the Containers."));
    return 0;
}
