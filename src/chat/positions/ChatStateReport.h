#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>

struct TChatControl;

// How a position's state is shown on the toolbar and recorded on the server.
struct TChatStateReport {
    // The chat button's picture: 2 idle, 19 busy.
    int nToolbarImage = 2;
    TChatState_OPT tRecorded = CHAT_STATE_NONE;
    // Whether the record carries the chat's channel (else channel 0).
    bool bWithChannel = true;
    // Whether the window information is refreshed before the record.
    bool bUpdateWindowInfo = false;
};

// bInChatClassification: the position is in its wrap-up.
TChatStateReport ChatStateReport(TChatState_OPT tState, bool bInChatClassification);

// The SIP state-machine code a chat state is recorded with.
int ChatStateCode(TChatState_OPT tState);

// What a record of the position carries: control id, history id, queue and two empty texts.
std::array<QString, 5> ChatStateParams(const TChatControl &chat);
