#pragma once

#include "crm/datebook/list/DatebookList.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The reminders of the agent's own active appointments that carry a lead
// time, the count of the overdue ones and of those of the next two weeks.
// The lead time is measured to the appointment's start; a reminder whose
// time passed while the program was off comes at the first check before the
// start, never after it.
namespace DatebookReminders {

struct TCheck {
    QList<int> vDueRows; // list rows whose reminder is due, in list order
    int nOverdue = 0;
    int nUpcoming = 0;
};

// Seconds before the start of lead-time index 1 to 23; 0 for none or an unknown index.
qint64 LeadSeconds(int nIndex);
// "15 minutos", "1 dia", ... in the agent's language.
QString LeadText(int nIndex);

// The balloon of a due reminder ("Compromisso em 15 minutos:", CR LF, the
// subject) and the overdue warning, in the agent's language.
QString ReminderText(int nLeadIndex, const QString &sSubject);
QString OverdueText(int nOverdue);

// The check over a copy of the list at the server's present moment.
TCheck Check(const DatebookList::TLocalCopy &copy, const QDateTime &tNow);

// Announces the due reminders once each (claimed in the database first), warns
// of overdue appointments and shows the count of upcoming ones on the
// toolbar's datebook button. Nothing while a list read runs. False when the
// check failed.
bool DatebookNotifyInfoScheds();

} // namespace DatebookReminders
