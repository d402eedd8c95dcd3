#include "ui/shell/reads/ServiceListRead.h"

#include "config/statements/StatementExecutor.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/sql/LatestRead.h"

#include <QCoreApplication>
#include <QThread>

int ServiceListRead::Start(TGeneric360ViewHistoryServices &list, LatestRead &latest, const QString &sRoutine,
                           const QString &sText, const QStringList &vColumns, TRowLayout layout)
{
    const quint64 nRead = latest.Begin();
    if (sText.isEmpty()) {
        list.nTotal = 0;
        list.vServices.clear();
        list.bReadyToRead = true;
        return -1;
    }
    list.bReadyToRead = false;
    QThread *thread = QThread::create([&list, &latest, sRoutine, sText, vColumns, nRead, layout] {
        int nCount = 0;
        QList<QStringList> vRows;
        const ListTarget target{QStringLiteral("MyGenericCustomerHistory"), QStringLiteral("vServices"),
                                ListColumns(vColumns), ListLayout::RowColumn, &nCount, &vRows};
        const int nCode = ReadList({sRoutine, [sText] { return sText; }, TARGET_DATABASE_SLAVE}, target);
        // The layout looks names up in the configuration lists, and the view
        // reads the list: both only on the user-interface thread.
        QMetaObject::invokeMethod(
            qApp,
            [&list, &latest, nRead, nCode, nCount, vRows, layout] {
                latest.Deliver(nRead, [&] {
                    list.vServices.clear();
                    if (nCode == 0)
                        for (const QStringList &vRow : vRows)
                            list.vServices.append(layout(vRow));
                    list.nTotal = nCode == 0 ? nCount : 0;
                    list.bReadyToRead = true;
                });
            },
            Qt::QueuedConnection);
    });
    BackgroundThreads::Start(thread);
    return 0;
}
