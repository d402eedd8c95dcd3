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

struct TIncomingCallInfo {
    // Items separated by "#"; what each means belongs to the telephony.
    QString sDisplayName;
};

struct TTelephonyInfo {
    TSIPState_OPT tSIPState = STATE_NONE;
    // The current call leaves no records (classification, call and agent histories).
    bool bInNoCDR = false;
    TClickToCallLeadsInfo MyClickToCallLeadsInfo;
    TIncomingCallInfo MyIncomingCallInfo;
    // Volume levels 0 to 10, set by the login from the agent's audio controls.
    int nMicVol = 0;
    int nSpkVol = 0;
    int nDTMFVol = 0;
    int nRingVol = 0;
    bool bBlindTransferEnabled = false;
    bool bAttendedTransferEnabled = false;
    bool bSwappedTransferEnabled = false;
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

// The flags of one row slot of a CRM list read from the database.
struct TCRMGenericDBInfo {
    bool bUsedByOpenedTab = false;
    bool bUsedByDB = false;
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
