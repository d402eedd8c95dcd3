#pragma once

class QStackedWidget;
class QWidget;

// The customer area of the telephony tab: the pages of the call's customer
// (information, history, browser) in pgcTelephonyCallInfo and the narrow side
// bar that chooses between them. Answers the area to place in the tab and
// makes its two customer pages the ones the controller fills.
QWidget *InstallTelephonyCustomerArea(QStackedWidget &pgcTelephonyCallInfo);
