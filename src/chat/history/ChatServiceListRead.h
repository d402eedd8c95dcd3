#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "core/records/ModuleRecords.h"

class LatestRead;

// Where a read's rows go: the rows and their count, and the flags that say it finished.
struct TServiceListTarget {
    QList<QStringList> &vRows;
    int &nTotal;
    TReadFlags &flags;
};

// How a read's rows are written to the log once laid out, as the query
// thread's dump: one entry "<sTable>[row, column]<name>::<value>" per cell.
struct TServiceListDump {
    QString sTable;
    QStringList vNames;
};

// Reads rows of sText on a thread of its own from the read replica. The
// rows are laid out (layout runs on the user-interface thread) and handed
// to the target there, unless a newer read of latest began meanwhile; the
// target is then finished (bReadyToRead) whatever the outcome: a failed read
// keeps the rows it had, a read without rows empties them. An empty text
// starts nothing and finishes the target empty at once. With a dump's table
// the laid-out rows are dumped, not the rows as read. 0 started, -1 empty text.
int StartChatServiceListRead(const TServiceListTarget &target, LatestRead &latest, const QString &sRoutine,
                             const QString &sText, const QStringList &vColumns,
                             const std::function<QStringList(const QStringList &)> &layout,
                             const TServiceListDump &dump = {}, const QString &sThreadName = {});
