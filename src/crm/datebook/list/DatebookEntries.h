#pragma once

#include "core/records/Enumerations.h"

#include <QDate>
#include <QString>
#include <QStringList>

// One appointment of the datebook list as the month, day and report views
// show it: its times, state, owner and the texts of its entry.
struct TSchedEntry {
    int nRow = -1;
    QString sId;
    QDate tDay;
    int nStartHour = 0;
    int nStartMinute = 0;
    int nEndHour = 0;
    int nEndMinute = 0;
    int nType = 0;
    TCRM_Datebook_SchedState_OPT tState = CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    QString sAgent;
    // Another agent's private appointment the agent did not create.
    bool bHidden = false;
    QString sSubject;
    // The entry's tool tip.
    QString sHint;
    // The report's two lines.
    QString sFirstLine;
    QString sSecondLine;

    bool FullDay() const { return nStartHour == 0 && nStartMinute == 0 && nEndHour == 23 && nEndMinute == 59; }
};

namespace DatebookEntries {

// Reads a list row (39 columns) for the views, in the agent's language.
TSchedEntry Read(const QStringList &vRow, int nRow);

// The view filter: every state when no flag is set.
bool IsSchedStateShown(TCRM_Datebook_SchedState_OPT tState, bool bShowActive, bool bShowInactive, bool bShowCanceled);

QString StateCaption(TCRM_Datebook_SchedState_OPT tState);

// "09h30 - 10h00".
QString TimeSpan(const TSchedEntry &entry);

} // namespace DatebookEntries
