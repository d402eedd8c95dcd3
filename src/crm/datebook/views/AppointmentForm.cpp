/*
 * Turns the raw inputs of an appointment view into the record to be stored, or names the message
 * that refuses them. The checks run in a fixed order, subject first, then readability, then the
 * order of the times, and the first failure decides the message. Each refusal has one message for
 * a new appointment and one for a change.
 */
#include "crm/datebook/views/AppointmentForm.h"

#include "crm/datebook/views/AppointmentViewTexts.h"

#include <QDate>
#include <QTime>

namespace AppointmentForm {

using namespace untAppointmentViewTexts;

// Null means accepted. On a refusal the caller's appointment is left untouched, because it is
// reset only after the last check.
const TTextTriple *Check(const TAppointmentForm &form, TDatebookAppointment &appointment)
{
    if (form.sSubject.trimmed().isEmpty())
        return form.bInsert ? &MSG_3061 : &MSG_3062;
    const QDate tDate = QDate::fromString(form.sDate.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // The whole day replaces both texts before they are read, so an unreadable time left in a
    // disabled field does not refuse the form.
    const QString sStart = form.bAllDay ? QStringLiteral("00:00") : form.sStart.trimmed();
    const QString sEnd = form.bAllDay ? QStringLiteral("23:59") : form.sEnd.trimmed();
    const QTime tStart = QTime::fromString(sStart, QStringLiteral("HH:mm"));
    const QTime tEnd = QTime::fromString(sEnd, QStringLiteral("HH:mm"));
    if (form.nTypeIndex < 0 || form.nTypeIndex > 4 || !tDate.isValid() || !tStart.isValid() || !tEnd.isValid())
        return form.bInsert ? &MSG_3023 : &MSG_3027;
    // Equal times are refused too, and so is an end past midnight: 23:30 to 00:30 gives -82800
    // seconds. Validity is checked before this, as secsTo answers 0 for an invalid time.
    if (tStart.secsTo(tEnd) <= 0)
        return form.bInsert ? &MSG_3030 : &MSG_3031;

    appointment = TDatebookAppointment{};
    appointment.sData = tDate.toString(QStringLiteral("yyyy-MM-dd"));
    appointment.sHoraInicio = tStart.toString(QStringLiteral("HH:mm"));
    appointment.sHoraTermino = tEnd.toString(QStringLiteral("HH:mm"));
    appointment.nTipo = form.nTypeIndex;
    appointment.sDado = form.sData;
    appointment.sLocal = form.sPlace;
    appointment.sAssunto = form.sSubject;
    appointment.sAnotacao = form.sNotes;
    appointment.nPublicoPrivado = form.bPublic ? 0 : 1;
    appointment.nAvisar = form.bNotify ? form.nNotifyIndex : 0;
    appointment.bAutoExec = form.bAutoExec;
    appointment.sAgenteCod = form.sAgentCod;
    // A link counts only when its box is set and its id is not blank; the flag is derived from the
    // id so the two agree. The lead's telephone id is kept only with a lead.
    appointment.sUseContactContactID = form.bContact ? form.sContactID.trimmed() : QString();
    appointment.bUseContact = !appointment.sUseContactContactID.isEmpty();
    appointment.sUseLeadLeadID = form.bLead ? form.sLeadID.trimmed() : QString();
    appointment.bUseLead = !appointment.sUseLeadLeadID.isEmpty();
    appointment.sUseLeadTelID = appointment.bUseLead ? form.sLeadTelID.trimmed() : QString();
    return nullptr;
}

} // namespace AppointmentForm
