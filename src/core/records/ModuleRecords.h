#pragma once

#include "core/records/Enumerations.h"
#include "core/records/SharedFlag.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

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
    QString sNumber2Dial;
    // The leads that have the number, one row of texts each.
    QList<QStringList> vTempLeads;
    int nTotalLeads = 0;
};

// The secure-payment data the server sends for the call.
struct TPCICallInfo {
    bool bInPCICall = false;
    QString sGenericID;
    int nClassID = -1;
    int nClassSubID = -1;
    QString sClassObs;
};

// The customer values of the call's screen pop, read in the background.
struct TTelephonyCustomerInfo : TReadFlags {
    int nTotal = 0;
    QStringList vInfo;
    // Custom-field pairs built by the last presentation.
    int nCountlblField = 0;
};

// The phones of one lead, in their order, at most ten: per row the id,
// active, number, last dial, dial count, class id, class name, sub-class id
// and sub-class name.
struct TGenericLeadsPhoneList {
    int nTotalLeadsPhoneList = 0;
    std::array<QStringList, 10> vLeadsPhoneListValue;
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
    int nRingCount = 0;
    TIncomingCallParametersInfo MyParams;
};

struct TOutgoingCallInfo {
    // Limits of the call in seconds, 0 for none.
    int nMaxCallTime = 0;
    int nMaxDialTime = 0;
    double tDialStartTime = 0;
    QString sSIPDialID;
    QString sSIPDialExten;
    int nSIPDialStatusCode = 0;
    QString sSIPDialStatus = QStringLiteral("UNKNOWN");
    bool bPlayCalling = false;
    int nCallingCount = 0;
    bool bDialSIPNotify = false;
    // The ids read "0", not empty, when there is no outgoing call.
    QString sCustomerCustomCode = QStringLiteral("0");
    TMainModuleType_OPT tDialedFromModule = MODULE_NONE;
    QString sModuleGenericID;
    QString sCoreCtrlID = QStringLiteral("0");
    QString sCoreHistID = QStringLiteral("0");
    int nQueue = 0;
};

// One channel's list of a customer's services: the rows its thread read.
struct TGeneric360ViewHistoryServices : TReadFlags {
    int nTotal = 0;
    QList<QStringList> vServices;
    // The time of each row's date (column 1) where the reader already read
    // it, in row order, invalid for a date that does not read; empty
    // otherwise, and then the timeline reads the dates itself.
    QList<QDateTime> vWhen;
};

// A customer's services in the three channels, each list read by its own thread.
struct TGenericCustomerHistory {
    TGeneric360ViewHistoryServices MyCallCustomerHistory;
    TGeneric360ViewHistoryServices MyChatCustomerHistory;
    TGeneric360ViewHistoryServices MyOfflineMessageCustomerHistory;
    bool bSearchByContactID = false;
    int nTimelineTotalSize = 0;
    // Step of the busy bar shown while the lists are read.
    SharedField<int> nProgressBarStep;
    // The detail value at the same index is a web address.
    std::array<bool, 40> bHasUrlAtTxt{};
};

struct TTransferCallInfo {
    TTransferState_OPT tTransferState = TRANSFER_NONE;
    // Line of the consultation call, -1 when none.
    int nLineNumber = -1;
    TBlindTransferType_OPT tBlindTransferType = BLIND_QUEUE;
    TAttendedOrSwappedTransferType_OPT tAttendedOrSwappedTransferType = ATTENDED_CONSULTATION;
    QString sTransferCod = QStringLiteral("0");
    QString sTransferDest = QStringLiteral("0");
    QString sTransferAddCod;
    int nTransferSwappedIndex = -1;
    QString sTransferLastHistID;
};

struct TTelephonyInfo {
    TSIPState_OPT tSIPState = STATE_NONE;
    TTransferCallInfo MyTransferCallInfo;
    // A manual or automatic classification of the last call is open.
    bool bInCallClassification = false;
    bool bInCallAutoClassification = false;
    // The current call leaves no records (classification, call and agent histories).
    bool bInNoCDR = false;
    TClickToCallLeadsInfo MyClickToCallLeadsInfo;
    TIncomingCallInfo MyIncomingCallInfo;
    TOutgoingCallInfo MyOutgoingCallInfo;
    // Counted by the one-second timer: ticks of the ring sounds.
    int nRingCount = 0;
    // The customer's history of services.
    TGenericCustomerHistory MyGenericCustomerHistory;

    // Lines of the SIP host and its registration.
    std::array<bool, 2> vLinesOpen{};
    int nTotalLine = 0;
    int nTimesOpenLine = 0;
    int nSIPStateRegisterToProxyCount = 0;
    int nSIPStateRegisterErrCount = 0;
    int nAudioDeviceIn = -1;
    int nAudioDeviceOut = -1;
    int nAudioDeviceRing = -1;
    // The SIP host's output devices by id as of the last device check: the
    // program's own sounds find their device by its name.
    QStringList vAudioDeviceOutNames;

    // The call on line 0.
    QString sNumber;
    TCallDirection_OPT tCallDirection = CALL_NONE;
    double tCallStartTime = 0;
    int nCallDuration = 0;
    TGenericDisconnected_OPT tCallDisconnectedBy = BY_SYSTEM;
    bool bHasMissedCall = false;
    bool bIsService = false;
    // Seconds spent in a failed-dial state.
    int nErrorCount = 0;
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

    // Wrap-up of the ended call. Times here are days with the time of day
    // (or a duration) in the fraction.
    double tClassificationStartTime = 0;
    int nClassificationID = -1;
    int nClassificationSubID = -1;
    bool bCallClassificationParametersSet = false;
    // Counts the calls whose data were reset: taken before a question, it
    // tells afterwards whether the panel still shows the same call.
    int nCallsReset = 0;
    QString sCallClassificationCustomFormID;
    QString sIntegratorLastResult;

    // Idle periods: "O" free and reachable, "S" not registered.
    bool bIdleRunning = false;
    double tIdleStartTime = 0;
    QString sIdleType;

    // Hold and microphone mute of the call: start, length of the last one,
    // sum over the call, and the start for the on-screen clock.
    double tHoldStartTime = 0;
    double tHoldEndTime = 0;
    double tHoldTotalTime = 0;
    double tHoldStartStepTime = 0;
    double tMuteStartTime = 0;
    double tMuteEndTime = 0;
    double tMuteTotalTime = 0;
    double tMuteStartStepTime = 0;

    // The customer of the call.
    bool bManualSearch = false;
    QString sLeadID;
    QString sLeadPhoneID;
    QString sMailingID;
    TPCICallInfo MyPCICallInfo;
    TTelephonyCustomerInfo MyTelephonyCustomerInfo;
    TGenericLeadsPhoneList MyTelephonyLeadsPhoneList;

    // Do-not-disturb of the telephony (kept by SetDoNotDisturb); the agent's
    // own switch is bInManualDND, and the pause control's is MyAppControl.bInDND.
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

// One history page's rows as the read gave them, one text per column; the
// user-interface thread alone writes them (the read hands them over).
struct TCallHistoryGeneric : TReadFlags {
    int nTotal = 0;
    QList<QStringList> vCalls;
};

// The ring-no-answer list also keeps the last count of unanswered calls the
// server reported and the day of the week it belongs to (the notice's, kept
// in the per-user file).
struct TCallHistoryRNA : TCallHistoryGeneric {
    int nLastCounter = 0;
    int nLastUpdateDay = 0;
};

// The NPS forms of the day, 53 texts a row.
using TCallHistoryNPS = TCallHistoryGeneric;

// A pause list also keeps the grid row of its "Total" line (-1: none).
struct TCallHistoryPause : TCallHistoryGeneric {
    int nARowTotal = -1;
};

// The figures of one channel's day on the summary page. Dates are local
// date-times; durations, averages and elapsed times whole seconds; an
// elapsed time counts only for a direction that had services.
struct TCallHistorySummary : TReadFlags {
    QDateTime tOutgoingLastCallDate;
    qint64 nOutgoingACW = 0;
    qint64 nOutgoingTotalCalls = 0;
    qint64 nOutgoingTotalDuration = 0;
    qint64 nOutgoingTMA = 0;
    QDateTime tIncomingLastCallDate;
    qint64 nIncomingACW = 0;
    qint64 nIncomingTotalCalls = 0;
    qint64 nIncomingTotalDuration = 0;
    qint64 nIncomingTMA = 0;
    QDateTime tTotalLastCallDate;
    qint64 nTotalACW = 0;
    qint64 nTotalTotalCalls = 0;
    qint64 nTotalTotalDuration = 0;
    qint64 nTotalTMA = 0;
};

struct TChatHistorySummary : TReadFlags {
    QDateTime tOutgoingLastChatDate;
    qint64 nOutgoingACW = 0;
    qint64 nOutgoingTotalChats = 0;
    qint64 nOutgoingTotalDuration = 0;
    qint64 nOutgoingTMA = 0;
    QDateTime tIncomingLastChatDate;
    qint64 nIncomingACW = 0;
    qint64 nIncomingTotalChats = 0;
    qint64 nIncomingTotalDuration = 0;
    qint64 nIncomingTMA = 0;
    QDateTime tTotalLastChatDate;
    qint64 nTotalACW = 0;
    qint64 nTotalTotalChats = 0;
    qint64 nTotalTotalDuration = 0;
    qint64 nTotalTMA = 0;
};

// Offline messages have no durations; the read, replied and forwarded
// counts go to the log, not to the page.
struct TOfflineMessageHistorySummary : TReadFlags {
    QDateTime tOutgoingLastOfflineMessageDate;
    qint64 nOutgoingACW = 0;
    qint64 nOutgoingTotalOfflineMessages = 0;
    QDateTime tIncomingLastOfflineMessageDate;
    qint64 nIncomingACW = 0;
    qint64 nIncomingTotalOfflineMessages = 0;
    qint64 nReadedTotalOfflineMessages = 0;
    qint64 nRepliedTotalOfflineMessages = 0;
    qint64 nForwardedTotalOfflineMessages = 0;
    QDateTime tTotalLastOfflineMessageDate;
    qint64 nTotalACW = 0;
    qint64 nTotalTotalOfflineMessages = 0;
};

struct THistoryInfo {
    TCallHistoryRNA MyRNAHistory;
    TCallHistorySummary MySummaryCallHistory;
    TChatHistorySummary MySummaryChatHistory;
    TOfflineMessageHistorySummary MySummaryOfflineMessageHistory;
    TGeneric360ViewHistoryServices MySummaryServicesCallHistory;
    TGeneric360ViewHistoryServices MySummaryServicesChatHistory;
    TGeneric360ViewHistoryServices MySummaryServicesOfflineMessageHistory;
    TReadFlags MyCallHistory;
    TCallHistoryNPS MyNPSHistory;
    TCallHistoryGeneric MyLoginHistory;
    TCallHistoryPause MyPauseHistorySummary;
    TCallHistoryPause MyPauseHistorySystemic;
    TCallHistoryPause MyPauseHistoryManual;
    // The width the summary's timeline needs, written by its builder.
    int nTimelineTotalSize = 0;
};

// One system-information list: its rows [row][column] as the last read left them.
struct TSystemInfoGeneric : TReadFlags {
    int nTotal = 0;
    QList<QStringList> vList;
};

struct TSystemInfoInfo {
    // Ramal, Nome, Equipe, Responsavel.
    TSystemInfoGeneric MyUserExtensionsList;
    // RamalVirtual, Descricao, Tipo.
    TSystemInfoGeneric MyVirtualExtensionsList;
};

// One chat position.
struct TChatControl {
    TChatState_OPT tChatState = CHAT_STATE_NONE;
    // The position's wrap-up classification is open.
    bool bInChatClassification = false;
    bool bInHold = false;
    double tChatStartTime = 0;
    double tHoldStartTime = 0;
    double tHoldStartStepTime = 0;
    double tClassificationStartTime = 0;
    TChatType_OPT tLastMsgType = CHAT_TYPE_NONE;
    QString sQueueDesc;
    QString sLeadID;
    QString sMailingID;
    // The phones of the chat's lead, offered beside its classification.
    TGenericLeadsPhoneList MyChatLeadsPhoneList;
    // The customer's inactivity: two notices, then the hang-up, each after its
    // own seconds of silence from the customer.
    bool bChatInactivityTimeOut = false;
    int nChatCountInactivityTimeOutFirst = 0;
    int nChatCountInactivityTimeOutSecond = 0;
    int nChatCountInactivityTimeOutEnd = 0;
    int nChatInactivityTimeOutFirstInterval = 30;
    int nChatInactivityTimeOutSecondInterval = 45;
    int nChatInactivityTimeOutEndInterval = 60;
    QString sChatInactivityTimeOutFirstMsg;
    QString sChatInactivityTimeOutSecondMsg;
    QString sChatInactivityTimeOutEndMsg;
    TGenericCustomerHistory MyGenericCustomerHistory;
    TReadFlags MyChatHistoryConversation;
    // A message of the conversation arrived while another tab was shown.
    bool bUnreadedMessage = false;
    TChatDirection_OPT tChatDirection = CHAT_NONE;
    int nClassificationID = -1;
    int nClassificationSubID = -1;
    TGenericDisconnected_OPT tChatDisconnectedBy = BY_SYSTEM;
    QString sIntegratorLastResult;
    // Message polls seen while ringing.
    int nCountRingingState = 0;
    // The server's control and history ids of the chat, and its room (position + 1).
    qint64 nCtrlID = -1;
    qint64 nHistID = -1;
    int nRoom = -1;
    TChatBlindTransferType_OPT tBlindTransferType = CHAT_BLIND_QUEUE;
    int nChatQueueWaitDuration = 0;
    QString sChatDefaultHangupMsg;
    QString sProtocol;
    QString sName;
    QString sEMail;
    QString sPhone;
    QString sDocument;
    QString sOrder;
    QString sExternalCod;
    QString sQueueCod;
    QString sURLLink;
    bool bHasContact = false;
    QString sContactID;
    QString sCampaignID;
    // 1 Facebook, 2 Telegram, 3 WhatsApp, 101 web chat, 0 none.
    std::uint8_t tChannelType = 0;
    bool bChatClassificationParametersSet = false;
    // The response clock: a customer message waits for the agent.
    bool bNoResponseMsg = false;
    double tNoResponseStart = 0;
    double tNoResponseEnd = 0;
    bool bChatSatisfactionSurveyAct = false;
    QString sChatSatisfactionSurveyCod;
    double tHoldEndTime = 0;
    double tHoldTotalTime = 0;
    // Megabytes, as the chat's first row gives them.
    QString sAttachmentLimitSize;
    QString sAttachmentFilterExts;
    // "Y#" + name + "#" + value when the field is active, "N##" when not.
    std::array<QString, 20> sCustomFieldValue{
        QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"),
        QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"),
        QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"),
        QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"),
        QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##"), QStringLiteral("N##")};
};

// The run-time view of one chat position: built, holding a chat, alerting.
struct TChatViewFlags {
    bool bCreated = false;
    bool bUsed = false;
    bool bAlert = false;
};

struct TChatInfo {
    std::array<TChatControl, 10> MyChatControl{};
    std::array<TChatViewFlags, 10> MyChatViewDynamic{};
    // Do-not-disturb as the chat applies it.
    bool bInDND = false;
    // Do-not-disturb the agent switched on for chat only.
    bool bInManualDND = false;
    // At least one active outgoing chat engine.
    bool bOutgoingEnabled = false;
    // Step of the chat history's busy bar.
    SharedField<int> nProgressBarStep;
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
// The row slots of each CRM module's list.
using TUnidimensionalContactsDBInfoArray = std::vector<TCRMGenericDBInfo>;
using TUnidimensionalLeadsDBInfoArray = std::vector<TCRMGenericDBInfo>;
using TUnidimensionalProposalsDBInfoArray = std::vector<TCRMGenericDBInfo>;
using TUnidimensionalDatebookDBInfoArray = QList<TCRMGenericDBInfo>;

// The flags of a CRM list read in two steps: the list operation's first step
// starts the thread, the second builds the list and clears bUpdatingList.
struct TCRMListReadState {
    SharedFlag bUpdatingList;
    SharedFlag bReadyToGetList;
    // Step of the list's busy bar.
    SharedField<int> nProgressBarStep;
};

struct TCRMLeadsListGoal {
    SharedFlag bUpdatingList;
    SharedFlag bReadyToGetGoal;
};

// The automatic opening of the next lead of the list.
struct TCRMLeadsListDynamic {
    bool bAutoOpenTimer = false;
    int nAutoOpenProgressPos = 0;
    int nTotalListNotContacted = 0;
};

// What the leads module keeps of its requests to the pool.
struct TCRMLeadsInfo : TCRMListReadState {
    int nLastCountRequest = 0;
    // The SLA block thread runs.
    SharedFlag bBlockingList;
    SharedField<TCRM_Leads_GettingMoreStep_OPT> tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
    TCRMLeadsListGoal MyLeadsListGoal;
    TCRMLeadsListDynamic MyLeadsListDynamic;
};

struct TCRMContactsInfo : TCRMListReadState {
    SharedField<TCRM_Contacts_GettingMoreStep_OPT> tGettingMoreStep = CRM_CONTACT_GETTINGMORE_NONE;
};

struct TCRMDatebookInfo : TCRMListReadState {
    SharedFlag bReadyToGetMonth;
};

// The open lead and its automatic dial.
struct TLeadsViewDynamicState : TViewDynamicState {
    bool bAutoDialTimer = false;
    int nAutoDialTimeout = 0;
    int nAutoDialProgressPos = 0;
};

struct TCRMInfo {
    TCRMLeadsInfo MyLeads;
    TCRMContactsInfo MyContacts;
    TCRMListReadState MyProposals;
    TCRMDatebookInfo MyDatebook;
    std::array<TViewDynamicState, 10> MyContactsViewDynamic{};
    TLeadsViewDynamicState MyLeadsViewDynamic;
    TViewDynamicState MyProposalsViewDynamic;
    std::array<TViewDynamicState, 10> MyDatebookViewSchedDynamic{};
};

// The flags of one row slot of the offline-message In or Out list.
struct TOfflineMessageGenericDBInfo {
    // An open reply or forward tab holds the row: a re-read leaves its slot alone.
    bool bUsedByOpenedTab = false;
    // The slot holds a row of the last read.
    bool bUsedByDB = false;
};
using TUnidimensionalOfflineMessageDBInfoArray = QList<TOfflineMessageGenericDBInfo>;

// What the list build keeps of one row of a message list.
struct TOfflineMessageListRow {
    QString sCtrlID;
    QString sHistID;
    bool bHasContact = false;
    QString sContactID;
    QString sMailFrom;
    int nTotalAttachment = 0;
    TOfflineMessage_Parent_OPT tParent = OFFLINEMESSAGE_PARENT_TODAY;
    // Page of the row within its group, from 1; -1 when the filters hide it.
    int nPagePos = -1;
};

// The rows of one message list as its last build saw them, one per row index.
struct TOfflineMessageListDynamic {
    // Only tells whether the list has entries.
    int nTotal = 0;
    QList<TOfflineMessageListRow> vRows;
};

// Paging of one day group: its current page, its page count and how many
// messages pass the filters.
struct TOfflineMessageGroupPage {
    int nCurrentPage = 1;
    int nTotalPages = 1;
    int nTotalShown = 0;
};

// One of the ten message view tabs.
struct TOfflineMessageViewSlot : TViewDynamicState {
    QString sCtrlID = QStringLiteral("-99");
    QString sHistID = QStringLiteral("-99");
    TOfflineMessage_Action_OPT tAction = OFFLINEMESSAGE_ACTION_NEW;
    TOfflineMessage_ChannelType_OPT tChannelType = OFFLINEMESSAGE_TYPE_MAIL;
    TOfflineMessage_List_OPT tSelectedMessageList = OFFLINEMESSAGE_LIST_NONE;
};

// One attachment list read from the database: id, file name and MIME type per row.
struct TOfflineMessageListAttachment {
    int nTotal = 0;
    QList<QStringList> vAttachments;
};

// The offline-message module. The In, Out and Search rows (1000 slots of 42
// texts after login) are written only under the module controller's list
// locks; everyone else reads copies.
struct TOfflineMessageInfo {
    int nLastReadedCntListIn = 0;
    int nTotalMessagesListIn = 0;
    bool bArrayChangedIn = false;
    QList<QStringList> vMessagesListIn;
    TUnidimensionalOfflineMessageDBInfoArray MyOfflineMessageInDBInfo;
    int nLastReadedCntListOut = 0;
    int nTotalMessagesListOut = 0;
    bool bArrayChangedOut = false;
    QList<QStringList> vMessagesListOut;
    TUnidimensionalOfflineMessageDBInfoArray MyOfflineMessageOutDBInfo;
    int nTotalMessagesListSearch = 0;
    QList<QStringList> vMessagesListSearch;
    TOfflineMessageListAttachment MyOfflineMessageListAttachment;

    // What the module keeps of its last request for more messages from the pool.
    int nLastCountRequest = 0;
    SharedFlag bUpdatingListIn;
    SharedFlag bReadyToReadListIn;
    SharedFlag bUpdatingListOut;
    SharedFlag bReadyToReadListOut;
    SharedFlag bUpdatingListSearch;
    SharedFlag bReadyToReadListSearch;
    // A message was sent: the Out list is read again once its running read ends.
    SharedFlag bReadyToReadAfterSendListOut;
    SharedField<TOfflineMessage_GettingMoreStep_OPT> tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_NONE;
    TOfflineMessage_List_OPT tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    int nSelectedMessageInPos = -1;
    int nSelectedMessageOutPos = -1;
    int nSelectedMessageSearchPos = -1;
    QString sSelectedMessageInHistID;
    QString sSelectedMessageOutHistID;
    TGenericCustomerHistory MyGenericCustomerHistory;
    // Day groups Today to Old of In and Out; In and Out of Search.
    std::array<TOfflineMessageGroupPage, 5> MyOfflineMessageListPageInfoIn{};
    std::array<TOfflineMessageGroupPage, 5> MyOfflineMessageListPageInfoOut{};
    std::array<TOfflineMessageGroupPage, 2> MyOfflineMessageListPageInfoSearch{};
    TOfflineMessageListDynamic MyOfflineMessageListInDynamic;
    TOfflineMessageListDynamic MyOfflineMessageListOutDynamic;
    TOfflineMessageListDynamic MyOfflineMessageListSearchDynamic;
    std::array<TOfflineMessageViewSlot, 10> MyOfflineMessageViewDynamic{};
    // Unread messages wait in the In list.
    bool bUnreadedMessageIn = false;
    // Step of the lists' busy bar.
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
