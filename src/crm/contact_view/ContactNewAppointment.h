#pragma once

#include <QString>

struct TContactsViewDynamic;

// A contact view's new appointment: the datebook opens a new appointment
// for the contact, with its first phone as the call's number.
namespace ContactNewAppointment {

void Bind(int nSlot, TContactsViewDynamic &c);

// The contact as the appointment view carries it: id, age level, origin,
// viewed, contacted and indication flags, joined by "#", read off the
// view's status images.
QString IndicatedByInfo(int nSlot);

void NewAppointment(int nSlot);

} // namespace ContactNewAppointment
