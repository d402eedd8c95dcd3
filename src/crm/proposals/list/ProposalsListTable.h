#pragma once

#include "crm/proposals/ProposalsModuleRecord.h"

#include <QList>
#include <QStringList>

// The proposals list table as the read thread fills it and the user-interface
// thread copies it. Callers hold the proposals lock.
namespace ProposalsListTable {

// Sizes the table (1000 rows of 15 texts, with their flags) and empties it.
void Size(TProposalsModule &proposals);

// Puts the rows of a read into the table. A row held by the proposal view
// keeps its index, texts and flags; every other row is released first, and
// the rows read take the free rows in order. With no row held the table is
// the rows read.
void Place(TProposalsModule &proposals, const QList<QStringList> &vRows, bool bHasTabOpen, int nCountTabOpen);

} // namespace ProposalsListTable

// What an entry of the list shows of its table row.
struct TProposalsEntryTexts {
    QString sProposalID;
    QString sDateIssue;
    QString sDateExpiration;
    QString sContactFirstName;
    QString sContactSecondName;
    QString sUserFirstName;
    QString sUserSecondName;
    QString sStatus;
    QString sTotalValue;

    // The agent's name splits at blanks: the first word, then the others
    // joined by one blank. The total is the locale's money text when it is
    // an amount, else the stored text trimmed.
    static TProposalsEntryTexts Of(const QStringList &vRow);
};
