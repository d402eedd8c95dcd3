#pragma once

#include "core/records/Enumerations.h"
#include "crm/contacts/records/ContactRecordReads.h"
#include "crm/datebook/views/AppointmentValues.h"

#include <QString>
#include <QStringList>

#include <array>

// How the rows of a contact's appointments, proposals and tickets are shown
// and what their clicks hand over; each value falls back on its own when its
// text does not convert.
namespace ContactRecordRows {

// Active while the flag says so (a blank flag too, as the datebook reads
// it); otherwise by the reason: 1 or not a number completed, 3 anticipated,
// any other number cancelled.
TCRM_Datebook_SchedState_OPT AppointmentState(const std::array<QString, 30> &vRow);
QString AppointmentStateName(TCRM_Datebook_SchedState_OPT tState);
// The datebook's type names 0 to 4, an empty or non-numeric type counting as
// 0; any other code is shown as read.
QString AppointmentTypeName(const QString &sType);

// The captions of an appointments grid, in the agent's language.
QStringList AppointmentGridTitles();

// The day of an appointment as the grid shows it (dd/MM/yyyy), as read when
// the database did not write a date.
QString AppointmentDay(const QString &sData);

// The contact's state images (age, origin, viewed, contacted, indication),
// -1 for an image that is not there.
using TStateImages = std::array<int, 5>;
// "id#age#origin#viewed#contacted#indication", as the datebook keeps who
// an appointment is for.
QString IndicatedBy(const QString &sContactID, const TStateImages &vImages);

// What an appointment row opens in the datebook. The date is read as the
// database writes it (yyyy-MM-dd), today when it is not a date.
TAppointmentValues AppointmentToOpen(const std::array<QString, 30> &vRow, const QString &sContactID,
                                     const QString &sContactName, const QString &sIndicatedBy, const QDate &tToday);

// A proposal's value as money of the workstation, or as read when it is not
// an amount.
QString ProposalValue(const QString &sValue);

// The ticket page's address: the configured page, the contact and, for an
// existing ticket, "&id=" and its id. Empty when an id is not made of digits
// or the result is not an http or https address.
QString TicketAddress(const QString &sPage, const QString &sContactID, const QString &sTicketID = {});

} // namespace ContactRecordRows
