#pragma once

#include "core/records/CustomerHistoryRecords.h"

#include <QStringList>

#include <functional>

struct TCustomerInfoPageValues;

// The screen pop's work outside the controller's declared operations.
namespace ScreenPop {

// The code shown: the contact id, else the lead id, else the service code.
QString ShownCode(const QStringList &vInfo);

// The update of the customer presented last, with the page's texts: each
// custom value goes to its own field's column with its flag and description,
// and fields not shown keep what they hold.
TCustomerInfoUpdate UpdateOfPage(const TCustomerInfoPageValues &values);

// The one-second timer's step once the call's values are in: the contact and
// lead icons, the customer page and the read of the customer's history.
bool PresentCustomerInfoOfCall();

// The one-second timer's step once the history lists are in.
bool ShowCustomerHistory();

// The customer's pages emptied once the call is over: the customer's values,
// the history lists and the history page's content; the customer page shown.
// Each part done is told to step.
void ClearCustomerPages(const std::function<void(const QString &)> &step);

// The customer page brought to the front, as its side image's click does;
// nothing when the telephony tab has no customer pages.
void ShowCustomerInfoPage();

} // namespace ScreenPop
