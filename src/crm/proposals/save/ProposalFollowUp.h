#pragma once

#include "crm/proposals/save/ProposalInsertValues.h"
#include "crm/proposals/save/ProposalSaveForm.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The appointment a saved proposal books in the agent's datebook for its
// payment, when its campaign asks for one.
namespace ProposalFollowUp {

// The appointment's day: the proposal's validity under the rule "VALIDADE"
// (the next day without one), else the payment's due date (the days of a due
// list from today, the first listed when none is chosen, else one); none for
// a payment without due dates.
QDate Day(const QString &sRule, const QDate &dValidity, const QString &sDueKind, const QDate &dDue,
          const QString &sFirstDueChoice, const QDateTime &tClock);

// Books the appointment after the proposal was stored; a failure shows 7104
// with its code and leaves the proposal as it is.
void Book(const TProposalSaveForm &form, const TProposalInsert &values, qint64 nNewID);

} // namespace ProposalFollowUp
