#pragma once

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "support/WindowClicks.h"

#include <QLabel>

#include <mutex>

// A double click on a views' entry of a list row, named, tagged and carrying
// its appointment's id as the month, day and report views make theirs.
inline void DoubleClickEntry(const char *sPrefix, int nRow)
{
    QLabel entry;
    entry.setObjectName(QString::fromLatin1(sPrefix) + QString::number(nRow));
    entry.setProperty("Tag", nRow);
    {
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        entry.setProperty("sSchedID", MyDatebook.vDatebookList.value(nRow).value(DatebookRows::COL_ID));
    }
    DatebookTabHandlers::OpenOnDoubleClick(&entry);
    entry.resize(60, 20);
    entry.show();
    WindowClicks::DoubleClick(&entry);
}
