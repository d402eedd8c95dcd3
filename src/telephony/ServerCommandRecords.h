#pragma once

#include "core/records/Enumerations.h"

#include <QString>

// The call being passed to the secure-payment IVR, with what its
// classification will need.
struct TPCICallInfo {
    bool bInPCICall = false;
    QString sGenericID;
    int nClassID = -1;
    int nClassSubID = -1;
    QString sClassObs;
};

// What the server commands leave for the transfer, the classification and the
// click-to-call to read.
struct TServerCommandCallInfo {
    TPCICallInfo MyPCICallInfo;
    TBlindTransferType_OPT tBlindTransferType = BLIND_QUEUE;
    // The number a server command dials.
    QString sNumber2Dial;
};

extern TServerCommandCallInfo MyServerCommandCallInfo;
