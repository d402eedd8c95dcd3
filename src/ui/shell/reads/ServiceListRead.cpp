/*
 * Reads one history list on a worker thread and publishes it on the user-interface thread. Start
 * takes a read number and the current login on the calling thread, the worker fills only its own
 * local rows, and the delivery passes a login check and then a newest-read check before it touches
 * the list. bReadyToRead is false from the start of a read until its rows are in place.
 */
#include "ui/shell/reads/ServiceListRead.h"

#include "config/statements/StatementExecutor.h"
#include "core/records/LoginGeneration.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "core/util/sql/LatestRead.h"

#include <QThread>

std::optional<QStringList> ServiceListRead::LaidOut(const QStringList &vRead, const TRowLayout &layout,
                                                   const QString &sReader)
{
    // A layout that fails yields the fallback, none, so LayOut drops that one row and keeps the
    // order of the others.
    return guarded<std::optional<QStringList>>(sReader, LOG_TYPE_HELPERSQL, QStringLiteral("Row Layout Process."),
                                               std::nullopt, [&] { return std::optional(layout(vRead)); });
}

QList<QStringList> ServiceListRead::LayOut(const QList<QStringList> &vRead, const TRowLayout &layout,
                                           const QString &sReader)
{
    QList<QStringList> vRows;
    vRows.reserve(vRead.size());
    for (const QStringList &vRow : vRead)
        if (std::optional<QStringList> vLaidOut = LaidOut(vRow, layout, sReader))
            vRows.append(std::move(*vLaidOut));
    return vRows;
}

int ServiceListRead::Start(TGeneric360ViewHistoryServices &list, LatestRead &latest, const QString &sRoutine,
                           const QString &sText, const QStringList &vColumns, TRowLayout layout)
{
    // Begun before the empty-text test, so that an empty request also outdates a read still under
    // way, whose late rows would otherwise refill the cleared list.
    const quint64 nRead = latest.Begin();
    if (sText.isEmpty()) {
        list.nTotal = 0;
        list.vServices.clear();
        list.bReadyToRead = true;
        return -1;
    }
    list.bReadyToRead = false;
    // The list and latest are captured by reference and must outlive the thread and its delivery;
    // the rest is copied. The login number is taken here, when the read is asked for, not when the
    // thread gets to run.
    QThread *thread = QThread::create([&list, &latest, sRoutine, sText, vColumns, nRead, layout,
                                       nLogin = LoginGeneration::Current()] {
        int nCount = 0;
        QList<QStringList> vRows;
        const ListTarget target{QStringLiteral("MyGenericCustomerHistory"), QStringLiteral("vServices"),
                                ListColumns(vColumns), ListLayout::RowColumn, &nCount, &vRows};
        const int nCode = ReadList({sRoutine, [sText] { return sText; }, TARGET_DATABASE_SLAVE}, target);
        // The layout looks names up in the configuration lists, and the view
        // reads the list: both only on the user-interface thread. A read the
        // last login left fills nothing of the next.
        LoginGeneration::Deliver(nLogin, [&list, &latest, sRoutine, nRead, nCode, vRows, layout] {
            latest.Deliver(nRead, [&] {
                list.vServices = nCode == 0 ? LayOut(vRows, layout, QStringLiteral("THelperSQL.") + sRoutine)
                                            : QList<QStringList>{};
                // Counts the rows laid out, not those read: ten rows read with one refused by the
                // layout give 9.
                list.nTotal = static_cast<int>(list.vServices.size());
                list.bReadyToRead = true;
            });
        });
    });
    BackgroundThreads::Start(thread);
    return 0;
}
