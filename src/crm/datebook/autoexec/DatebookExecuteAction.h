#pragma once

#include <QString>

// The action of an appointment view: a call appointment dials its number
// with the customer's data, an e-mail appointment opens a new e-mail to its
// address; the other types need nothing.
namespace DatebookExecuteAction {

// Whom the view's appointment is for, as the dial names it.
struct TDialTarget {
    enum Kind { Nobody, Contact, Lead } tKind = Nobody;
    QString sID;
    QString sLeadPhoneID;
};

TDialTarget DialTargetOf(int nSlot);

// True when the action was carried out or needs nothing. A lead's call
// records one "clickCall" lead event, dialled or refused.
bool DatebookViewExecuteAction(int nSlot);

} // namespace DatebookExecuteAction
