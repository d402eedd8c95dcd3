#pragma once

#include "core/records/Enumerations.h"

#include <QString>

// The lead a click-to-call or the server's dial order dials as.
struct TClickToCallLead {
    TMainModuleType_OPT tModule = MODULE_TELEPHONY;
    QString sLeadID;
    QString sLeadPhoneID;
    int nQueueID = 0;
    // Several leads have the number: the agent picks one in the lead chooser,
    // which dials; nothing is dialled now.
    bool bChoosing = false;
};

// With the leads module on, looks the number up among the agent's leads
// (into MyClickToCallLeadsInfo): one lead is dialled as that lead; for
// several the agent is first put into the operation pause and the chooser
// opens (a refusal is logged under sSender and shown for 2 seconds, and
// nothing is dialled either); none is a plain call.
TClickToCallLead ClickToCallLeadOf(const QString &sNumber, const QString &sSender);

// A queue id as the dial takes it: 0 when the text is not a number.
int QueueIdOf(const QString &sQueueID);
