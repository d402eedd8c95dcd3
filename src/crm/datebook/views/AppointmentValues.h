#pragma once

#include "core/records/Enumerations.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <functional>

// What one appointment view shows, before any control is built: read from a
// list row, handed over by a contact or a lead, or the defaults of a new
// appointment. Kept apart from the widgets so the rules can be checked alone.
struct TAppointmentValues {
    TCRM_Datebook_SchedState_OPT tState = CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    int nOrigin = 0;
    int nQueue = 0;
    QString sAgentID;
    QString sCreatedByID;
    QString sCreatedByDesc;
    // The appointment is in the agent's own agenda; the agent created it.
    bool bAssigned = true;
    bool bCreated = true;
    // The share of the appointment's agenda lets the agent change it.
    bool bEditRight = true;
    QString sSubject;
    QString sPlace;
    int nType = 1;
    QString sData;
    TCRM_Datebook_Type_OPT tPublicPrivate = CRM_DATEBOOK_PUBLIC;
    bool bHasContact = false;
    QString sContactID;
    QString sContactShown;
    QString sContactInfo;
    bool bHasLead = false;
    QString sLeadID;
    QString sLeadTelID;
    QString sLeadShown;
    QDate tDate;
    QTime tStart;
    QTime tEnd;
    bool bAllDay = false;
    int nNotify = 3;
    bool bAutoExec = false;
    QString sNotes;
    // Where ✗ on a new appointment takes the agent back to: the screen it was
    // asked from; none, the datebook list.
    std::function<void()> backTo;

    bool Editable() const { return bAssigned || bCreated; }
    // Another agent's private appointment that the agent did not create.
    bool Masked() const { return tPublicPrivate == CRM_DATEBOOK_PRIVATE && !bAssigned && !bCreated; }
    // Nothing but the link to the contact or lead may be used.
    bool Locked() const { return tState != CRM_DATEBOOK_SCHED_STATE_ACTIVE || !bEditRight; }
};

namespace AppointmentValues {

// The hot-level limits of a contact's age, in seconds.
using TAgeLimits = std::array<int, 5>;
// The agent's limits, from the login row.
TAgeLimits LoginAgeLimits();

// "1" to "6" by the limits the seconds reach, "0" for an empty text.
QString HotLevel(const QString &sSeconds, const TAgeLimits &limits);
// The contact's origin: empty, 0 or above 4 counts as 1.
QString Origin(const QString &sOrigin);

// A new appointment at the date: "FULLDAY", an hour "0" to "23" (minute 0,
// an hour long) or anything else (from tNow, an hour long).
void SetInsertTimes(TAppointmentValues &values, const QString &sInsertHourStart, const QTime &tNow);

// A list row of 39 columns, read for the agent sOwnCod.
TAppointmentValues FromListRow(const QStringList &vRow, const QString &sOwnCod, const TAgeLimits &limits);

// Whether a start and end stored for an appointment mean the whole day.
bool IsAllDay(const QString &sStart, const QString &sEnd);

// "*" for every character.
QString Stars(const QString &sText);

} // namespace AppointmentValues
