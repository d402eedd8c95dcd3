#pragma once

#include "core/records/Enumerations.h"
#include "core/records/ModuleRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One appointment made at a classification, counted against the
// classification's per-day limits.
struct TDatebookClassificationControl {
    QString sID;
    QDate tCreationDate;
    QDate tEventDate;
};

// What the datebook keeps besides the read flags of
// MyAppControl.MyCRMInfo.MyDatebook, which the shell's timers read.
struct TDatebook {
    // The list, [row][column], and one flag pair per row; the two and the
    // count are guarded by the datebook lock.
    int nTotalDatebookList = 0;
    QList<QStringList> vDatebookList;
    TUnidimensionalDatebookDBInfoArray MyDatebookDBInfo;
    // Result of the overlap count.
    int nConcurrentCount = 0;
    // Months whose appointments are in the list, [year - 2010][month - 1].
    std::array<std::array<bool, 12>, 41> vDatesReadList{};
    // The classification counters, seeded by the first list read after login.
    int nTotalDatebookClassificationControl = 0;
    QList<TDatebookClassificationControl> vDatebookClassificationControl;
    bool bFirstTimeDatebookClassificationControl = false;
    // The view last rebuilt, its date and month: asking for the same again
    // rebuilds nothing. No date before the first build.
    TCRM_Datebook_List_OPT tCurrentListType = CRM_DATEBOOK_LIST_MONTH;
    QDate tCurrentDate;
    int wCurrentMonth = 0;
};

extern TDatebook MyDatebook;
