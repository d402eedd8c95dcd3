#pragma once

#include "core/records/DatebookAppointment.h"
#include "core/records/TextTriple.h"

#include <QString>

// What an appointment view's inputs hold when Save is clicked, as texts and
// flags, and its check into the appointment the statements write.
struct TAppointmentForm {
    bool bInsert = true;
    QString sSubject;
    int nTypeIndex = -1;
    QString sDate; // "dd/mm/yyyy"
    QString sStart; // "hh:nn"
    QString sEnd;
    bool bAllDay = false;
    bool bPublic = true;
    bool bNotify = false;
    int nNotifyIndex = 0;
    bool bAutoExec = false;
    QString sData;
    QString sPlace;
    QString sNotes;
    QString sAgentCod;
    bool bContact = false;
    QString sContactID;
    bool bLead = false;
    QString sLeadID;
    QString sLeadTelID;
};

namespace AppointmentForm {

// Fills the appointment from the form, or answers the message that refuses
// it: an empty subject, a type, date or time that does not read, or an end
// not after the start. The whole day stores 00:00 to 23:59.
const TTextTriple *Check(const TAppointmentForm &form, TDatebookAppointment &appointment);

} // namespace AppointmentForm
