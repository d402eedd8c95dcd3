#pragma once

#include "core/records/CallSeams.h"
#include "core/records/Enumerations.h"

#include <QString>

#include <functional>

class TelephonyCallPanels;

// The telephony's half of a click-to-call, for a number already reduced to
// its dial characters: the telephony tab opens (openTelephony, as its
// toolbar button does) and shows the number, today's appointments for it are
// cancelled, the number is dialled with the click-to-call prefix and the
// call's customer set, and the "clickCall" lead event recorded. Answers true:
// a failed dial reports itself.
bool DialClickToCall(TelephonyCallPanels &panels, const std::function<void()> &openTelephony,
                     const QString &sNumber);

// The telephony's half of dialling a number clicked in a list: the number
// shows in the number box and, when bDial, the telephony tab opens and the
// number is dialled as coming from tModule, with the click-to-call prefix and
// generic customer data; a feature string, when given, is dialled unchanged
// in the number's place. True when the dial was accepted (or not asked for).
bool DialFromList(TelephonyCallPanels &panels, const std::function<void()> &openTelephony, const QString &sNumber,
                  TMainModuleType_OPT tModule, bool bDial, const QString &sFeature = QString());

// A CRM record's dial (a contact's phone icon, an appointment): the number
// dialled as the record's call on the route shown, with the lead phone and
// queue it names, and once placed the call's customer set. False when the
// dial was refused.
bool DialForRecord(TelephonyCallPanels &panels, const QString &sNumber, TMainModuleType_OPT tModule,
                   const QString &sModuleGenericID, const TCustomerInfoParams &customer,
                   const QString &sLeadPhoneID = QString(), int nQueueID = 0);
// The same with the customer looked up only once the dial was accepted.
bool DialForRecord(TelephonyCallPanels &panels, const QString &sNumber, TMainModuleType_OPT tModule,
                   const QString &sModuleGenericID, const std::function<TCustomerInfoParams()> &customer,
                   const QString &sLeadPhoneID, int nQueueID);
