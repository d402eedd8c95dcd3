#pragma once

#include "core/records/ModuleRecords.h"

#include <QList>
#include <QStringList>

#include <mutex>
#include <vector>

struct TTextTriple;

// A CRM list's shared table as its read thread leaves it under the list's
// lock: the row count, the rows and their flags. sList names the operations
// in the log ("TValidateCRM.SetLocal<word>Variables"); failure is the tray
// notice when they fail.
struct TListTableSource {
    QString sList;
    std::mutex &lock;
    const int &nTotal;
    const QList<QStringList> &vTable;
    std::vector<TCRMGenericDBInfo> &vFlags;
    const TTextTriple &copyFailure;
    const TTextTriple &flagFailure;
};

// The copy the user-interface thread works on.
bool CopyListTable(const TListTableSource &source, int &nTotal, QList<QStringList> &vTable,
                   std::vector<TCRMGenericDBInfo> &vFlags);
// Marks the row as held, or not, by an open view.
bool FlagListRow(const TListTableSource &source, int nRow, bool bValue);
