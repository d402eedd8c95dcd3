#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/Enumerations.h"
#include "core/records/ModuleRecords.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

class ListPage;

// The copy of a list's shared table its steps lay out.
struct TListTable {
    int nTotal = 0;
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
};

// What one list gives the steps: its read flags, paging and per-row record,
// the copy of its table, its page, and its rules for a row.
struct TListParts {
    // The list's word: the steps log as "TValidateCRM.<word>List" and "...ListChangePage".
    QString sList;
    TCRMListReadState &state;
    TCRMListPageInfo &pages;
    // The rows the list holds, and those presented.
    int &nTotal;
    int &nPresented;
    // Per table row: its id (sFreeID for a hole) and the page its entry is on (-1: none).
    std::vector<QString> &vIDs;
    std::vector<int> &vPagePos;
    QString sFreeID;
    int nIDColumn = 0;
    // The list's page, when its tab is open.
    std::function<ListPage *()> page;
    std::function<bool(TListTable &)> copy;
    // Whether the filters present the row.
    std::function<bool(const QStringList &)> shows;
    // As shows, counting the row in the list's own counters; the reset comes first.
    std::function<bool(const QStringList &)> present;
    std::function<void()> resetCounts;
    // Once every row is counted (may be empty), and the counters the page shows.
    std::function<void()> counted;
    std::function<std::vector<int>()> counters;
    // Builds the row's entry on the page, at the top given.
    std::function<void(int nRow, const QStringList &vRow, int nTop)> build;
};

// The steps every CRM list takes: the first starts the list's read, the
// second lays the table out on pages and shows the first, and a page turn
// swaps the shown entries.
class ListSteps
{
public:
    explicit ListSteps(const TListParts &listParts) : parts(listParts) {}

    // The first step (unless bOnlyFilter) starts the read with startRead,
    // which is false when no read could start; a first step while the list
    // updates, or one refused returns true and does nothing. The second
    // step, or a re-filter, frees the entries and lays the table out again;
    // bResetTotal counts the rows anew.
    bool List(bool bOnlyFilter, bool bFirstStep, bool bResetTotal, const std::function<bool()> &refused,
              const std::function<void()> &begun, const std::function<bool()> &startRead) const;
    bool Present(bool bOnlyFilter) const;
    bool ChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage) const;

private:
    void ClearEntries() const;
    void EndUpdating() const;

    const TListParts &parts;
};
