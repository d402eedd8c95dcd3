#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>

// The run-time records of the modules, one member of MyAppControl each. Each
// module grows its own record; what is here is what the core and the main
// window already read.

struct TPauseControl {
    TPauseState_OPT tState = PAUSE_NONE;
    QString sPauseName;
    QString sPauseID;
    bool bPauseExpiredTimeWindow = false;
};

struct TClickToCallLeadsInfo {
    bool bIsInSelectLead = false;
};

struct TTelephonyInfo {
    TSIPState_OPT tSIPState = STATE_NONE;
    // The current call leaves no records (classification, call and agent histories).
    bool bInNoCDR = false;
    TClickToCallLeadsInfo MyClickToCallLeadsInfo;
};

struct TRNAHistory {
    int nLastCounter = 0;
    int nLastUpdateDay = 0;
};

struct THistoryInfo {
    TRNAHistory MyRNAHistory;
};

struct TSystemInfoInfo {};

struct TChatInfo {};

// An open editing view: in use, and holding changes not yet saved.
struct TViewDynamicState {
    bool bUsed = false;
    bool bModified = false;
};

struct TCRMInfo {
    std::array<TViewDynamicState, 10> MyContactsViewDynamic{};
    TViewDynamicState MyLeadsViewDynamic;
    TViewDynamicState MyProposalsViewDynamic;
    std::array<TViewDynamicState, 10> MyDatebookViewSchedDynamic{};
};

struct TOfflineMessageInfo {
    std::array<TViewDynamicState, 10> MyOfflineMessageViewDynamic{};
};

struct TFaqInfo {};

struct TNotificationsInfo {
    bool bFonePopupInfoAct = false;
    bool bFonePopupAudioAct = false;
    bool bFonePlayHangupBeep = false;
    bool bChatPopupNovasInfoAct = false;
    bool bChatPopupNovasAudioAct = false;
    bool bChatPopupRespostasInfoAct = false;
    bool bChatPopupRespostasAudioAct = false;
    bool bChatPlayHangupBeep = false;
    bool bMensageriaPopupInfoAct = false;
    bool bMensageriaPopupAudioAct = false;
    bool bDatebookPopupVencidosInfoAct = false;
    bool bDatebookPopupVencidosAudioAct = false;
    bool bDatebookPopupFuturosInfoAct = false;
    bool bDatebookPopupFuturosAudioAct = false;
};
