#include "chat/history/ChatServiceListRead.h"

#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginGeneration.h"
#include "core/records/ModuleRecords.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/sql/LatestRead.h"
#include "ui/shell/reads/ServiceListRead.h"

#include <QThread>

int StartChatServiceListRead(const TServiceListTarget &list, LatestRead &latest, const QString &sRoutine,
                             const QString &sText, const QStringList &vColumns,
                             const std::function<QStringList(const QStringList &)> &layout)
{
    const quint64 nRead = latest.Begin();
    if (sText.trimmed().isEmpty()) {
        list.nTotal = 0;
        list.vRows.clear();
        list.flags.bReadyToRead = true;
        return -1;
    }
    list.flags.bReadyToRead = false;
    HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Run this (Select) Query on a Thread. SQL: \"") + sText + QLatin1Char('"'));
    const QString sThread = QStringLiteral("TRunQuerySQL_") + sRoutine + QStringLiteral("_Thread");
    QThread *thread = QThread::create([list, &latest, nRead, sRoutine, sText, vColumns, layout, sThread,
                                       nLogin = LoginGeneration::Current()] {
        const QString sSender = sThread + QStringLiteral(".Execute");
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Starting ") + sThread + QStringLiteral(" Process."));
        int nCount = 0;
        TBidimensionalStringArray vRows;
        const ListTarget target{QStringLiteral("MyGenericCustomerHistory"), QStringLiteral("vServices"),
                                ListColumns(vColumns), ListLayout::RowColumn, &nCount, &vRows};
        const int nCode = ReadList({sRoutine, [sText] { return sText; }, TARGET_DATABASE_SLAVE}, target);
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Finishing ") + sThread + QStringLiteral(" Process, this thread will be destroyed."));
        // A read the last login left fills nothing of the next.
        LoginGeneration::Deliver(nLogin, [list, &latest, nRead, nCode, sRoutine, vRows, layout] {
            latest.Deliver(nRead, [&] {
                if (nCode == 0 || nCode == -3) {
                    list.vRows = layout ? ServiceListRead::LayOut(vRows, layout, QStringLiteral("THelperSQL.") + sRoutine)
                                        : vRows;
                    list.nTotal = nCode == 0 ? static_cast<int>(list.vRows.size()) : 0;
                }
                list.flags.bReadyToRead = true;
            });
        });
    });
    BackgroundThreads::Start(thread);
    HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, QStringLiteral("After Query Thread creation."));
    return 0;
}
