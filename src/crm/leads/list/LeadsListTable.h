#pragma once

#include "crm/leads/LeadsModuleRecord.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// One row of a list read: its 35 cells and whether the lead still has retries left.
struct TLeadsListRow {
    QStringList vCells;
    bool bWorkable = false;
};

// The leads list table as the read thread fills it and the user-interface
// thread copies it. Callers hold the leads lock.
namespace LeadsListTable {

// Sizes the table (1000 slots of 35 texts, with their flags) and empties it.
void Size(TLeadsModule &leads);

// Puts the rows of a read into the table. Slots held by the lead view keep
// their index, texts and flags; every other slot is released first, and the
// rows read take the free slots in order. With no slot held the table is the
// rows read. Every row placed is flagged expired when its service time ran
// out on the server clock, so a read never revives an expired lead.
void Place(TLeadsModule &leads, const QList<TLeadsListRow> &vRows, bool bHasTabOpen, int nCountTabOpen,
           const QDateTime &tServerNow);

// The slots held by the lead view among those in use.
int CountHeld(const TLeadsModule &leads);

// True when a lead with nRetry attempts (text from the row) is still workable
// under the mailing's retry limit (text from the configuration): a retry
// count that is not a number counts 0, a limit that is not one counts 1.
bool Workable(const QString &sRetry, const QString &sLimit);

} // namespace LeadsListTable
