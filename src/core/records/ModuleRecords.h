#pragma once

#include "core/records/Enumerations.h"
#include "core/records/SharedField.h"

#include <QDateTime>
#include <QString>

#include <array>

// The run-time records of the modules, one member of MyAppControl each. Each
// module grows its own record; what is here is what the core and the main
// window already read.

// The agent's pause. Durations are whole seconds taken between date-times,
// so that they stay right past midnight and past a day.
struct TPauseControl {
    // The lock window of an expired restrictive pause is up.
    bool bPauseExpiredTimeWindow = false;
    // The lock window of a locking pause is up.
    bool bPauseBlockedModeWindow = false;
    TPauseState_OPT tState = PAUSE_NONE;
    // When the current state began: the pause, the scheduled wait or the unpaused period.
    QDateTime tStart;
    // Elapsed time of the current pause, kept by the one-second timer.
    qint64 tDuration = 0;
    QString sPauseName;
    QString sGenericID;
    QString sPauseID;
    // Item of the current pause in the pause selector; -1 when none.
    int nPauseIndex = -1;
    qint64 tPauseMinTime = 0;
    // The pause has a maximum duration (a restrictive pause).
    bool bPauseActMaxTime = false;
    qint64 tPauseMaxTime = 0;
    bool bPauseLockApp = false;
    bool bPauseCanDial = false;
    bool bPauseCanReceiveXFer = false;
    // The pause came from the scheduled-pause list.
    bool bPauseScheduled = false;
    // The login pause: 1 while its timer runs, 2 while its notice runs.
    int nPauseLoginStep = 0;
    // The pause allows outgoing calls and its idle time is watched.
    bool bActivePauseControl = false;
    bool bActivePauseRunning = false;
    QDateTime tActivePauseStart;
    qint64 tActivePauseDuration = 0;
    qint64 tActivePauseMaxDuration = 0;
};

struct TClickToCallLeadsInfo {
    bool bIsInSelectLead = false;
};

// The context the PBX puts into an incoming call's display name.
struct TIncomingCallParametersInfo {
    QString sCallType;
    int nOperationType = -1;
    QString sCoreCtrlID;
    QString sCoreHistID;
    QString sQueue;
    QString sQueueDesc;
    QString sProtocol;
    QString sStoreName;
};

struct TIncomingCallInfo {
    QString sCallId;
    // Items separated by "#"; what each means belongs to the telephony.
    QString sDisplayName;
    QString sFromURI;
    QString sToURI;
    // The address the call's INVITE came from, as the SIP layer saw it.
    QString sPeer;
    QString sAgentToAgentUserName;
    TIncomingCallParametersInfo MyParams;
};

struct TOutgoingCallInfo {
    double tDialStartTime = 0;
    QString sSIPDialID;
    QString sSIPDialExten;
    int nSIPDialStatusCode = 0;
    QString sSIPDialStatus = QStringLiteral("UNKNOWN");
    bool bPlayCalling = false;
    int nCallingCount = 0;
    bool bDialSIPNotify = false;
};

struct TTransferCallInfo {
    TTransferState_OPT tTransferState = TRANSFER_NONE;
    // Line of the consultation call, -1 when none.
    int nLineNumber = -1;
};

// The read of one list of a customer's history, done by its own query thread.
struct TCustomerHistoryRead {
    SharedField<bool> bUpdating;
};

// A customer's calls, chats and offline messages, read side by side.
struct TGenericCustomerHistory {
    TCustomerHistoryRead MyCallCustomerHistory;
    TCustomerHistoryRead MyChatCustomerHistory;
    TCustomerHistoryRead MyOfflineMessageCustomerHistory;
    // Step of the busy bar shown while the lists are read.
    SharedField<int> nProgressBarStep;
};

struct TTelephonyInfo {
    TSIPState_OPT tSIPState = STATE_NONE;
    TGenericCustomerHistory MyGenericCustomerHistory;
    TTransferCallInfo MyTransferCallInfo;
    // A manual or automatic classification of the last call is open.
    bool bInCallClassification = false;
    bool bInCallAutoClassification = false;
    // The current call leaves no records (classification, call and agent histories).
    bool bInNoCDR = false;
    TClickToCallLeadsInfo MyClickToCallLeadsInfo;
    TIncomingCallInfo MyIncomingCallInfo;
    TOutgoingCallInfo MyOutgoingCallInfo;

    // Lines of the SIP host and its registration.
    std::array<bool, 2> vLinesOpen{};
    int nTotalLine = 0;
    int nTimesOpenLine = 0;
    int nSIPStateRegisterToProxyCount = 0;
    int nSIPStateRegisterErrCount = 0;
    int nAudioDeviceIn = -1;
    int nAudioDeviceOut = -1;
    int nAudioDeviceRing = -1;

    // The call on line 0.
    QString sNumber;
    TCallDirection_OPT tCallDirection = CALL_NONE;
    double tCallStartTime = 0;
    int nCallDuration = 0;
    TGenericDisconnected_OPT tCallDisconnectedBy = BY_SYSTEM;
    bool bHasMissedCall = false;
    bool bInChanSpy = false;
    bool bIsInternal = false;
    // Read and written only under TValidate::crsInHangupProcess.
    bool bInHangupProcess = false;

    // Switches of the call.
    bool bInHold = false;
    bool bInMicMute = false;
    bool bInSpkMute = false;
    bool bInDTMFMute = false;
    bool bInRingMute = false;
    bool bInAutoAnswer = false;
    bool bInRec = false;
    QString sRecFileName;
    // The ring bar's position (0 to 10) once the controller set the ring
    // volume, which keeps ten times it in nRingVol; -1 before.
    int nRingVolPosition = -1;

    // Do-not-disturb of the telephony.
    bool bInDND = false;
    bool bInManualDND = false;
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

// One chat position.
struct TChatHistoryConversation {
    SharedField<bool> bUpdating;
};

struct TChatControl {
    TChatState_OPT tChatState = CHAT_STATE_NONE;
    // The position's wrap-up classification is open.
    bool bInChatClassification = false;
    // A message came in that the agent has not seen yet.
    bool bUnreadedMessage = false;
    TChatHistoryConversation MyChatHistoryConversation;
};

struct TChatInfo {
    std::array<TChatControl, 10> MyChatControl{};
    SharedField<int> nProgressBarStep;
    // Do-not-disturb as the chat applies it.
    bool bInDND = false;
};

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

// What the leads module keeps of its requests to the pool.
struct TCRMLeadsInfo {
    int nLastCountRequest = 0;
    SharedField<bool> bUpdatingList;
    SharedField<TCRM_Leads_GettingMoreStep_OPT> tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
    SharedField<int> nProgressBarStep;
};

struct TCRMContactsInfo {
    SharedField<bool> bUpdatingList;
    SharedField<TCRM_Contacts_GettingMoreStep_OPT> tGettingMoreStep = CRM_CONTACT_GETTINGMORE_NONE;
    SharedField<int> nProgressBarStep;
};

// The proposals and the datebook lists: read as a whole, never in pieces.
struct TCRMListReadInfo {
    SharedField<bool> bUpdatingList;
    SharedField<int> nProgressBarStep;
};

struct TCRMInfo {
    TCRMContactsInfo MyContacts;
    TCRMLeadsInfo MyLeads;
    TCRMListReadInfo MyProposals;
    TCRMListReadInfo MyDatebook;
    std::array<TViewDynamicState, 10> MyContactsViewDynamic{};
    TViewDynamicState MyLeadsViewDynamic;
    TViewDynamicState MyProposalsViewDynamic;
    std::array<TViewDynamicState, 10> MyDatebookViewSchedDynamic{};
};

struct TOfflineMessageInfo {
    // What the module keeps of its last request for more messages from the pool.
    int nLastCountRequest = 0;
    std::array<TViewDynamicState, 10> MyOfflineMessageViewDynamic{};
    // Unread messages wait in the In list.
    bool bUnreadedMessageIn = false;
    SharedField<bool> bUpdatingListIn;
    SharedField<bool> bUpdatingListOut;
    SharedField<bool> bUpdatingListSearch;
    SharedField<TOfflineMessage_GettingMoreStep_OPT> tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_NONE;
    TGenericCustomerHistory MyGenericCustomerHistory;
    SharedField<int> nProgressBarStep;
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
