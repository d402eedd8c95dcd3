#pragma once

#include "core/records/CallSeams.h"
#include "core/records/Enumerations.h"

#include <QString>

#include <array>
#include <functional>

// The same for one chat position's wrap-up.
struct TChatClassificationRequest {
    int nChatPos = 0;
    bool bAvoidValidation = true;
    QString sQueue;
    QString sClassification;
    QString sSubClassification;
    QString sSchedule;
    QString sDate;
    QString sHour;
    QString sObservation;
    QString sLeadID;
    QString sMailingID;
    QString sLeadNextDialPhoneID;
    // Told once the chat is stored, also when the request waited for a
    // classification under way and was carried out after it.
    std::function<void()> Stored;
};

// The second steps of the background reads that the one-second timer finishes.
enum class TReadSecondStep {
    SummaryHistory,
    SummaryServicesHistory,
    CallHistory,
    RNAHistory,
    NPSHistory,
    LoginHistory,
    PauseHistorySummary,
    PauseHistorySystemic,
    PauseHistoryManual,
    UserExtensionsList,
    VirtualExtensionsList,
    TelephonyCustomerHistory,
    DatebookList,
    DatebookMonth,
    ContactsList,
    LeadsList,
    LeadsChartContacted,
    ProposalsList,
    OfflineMessageListIn,
    OfflineMessageListOut,
    OfflineMessageListSearch,
    OfflineMessageListOutAfterSend,
    OfflineMessageCustomerHistory,
    Count
};

// Chat reads, per position.
enum class TChatReadSecondStep { CustomerHistory, HistoryConversation, Count };

// Grids whose images are drawn again once a second while shown; the
// per-slot ones take the view slot, the others ignore it.
enum class TGridBuild {
    ContactViewContactsLink,
    ContactViewContactsLinkSearch,
    ContactViewIndications,
    ContactViewDatebook,
    ContactViewOrders,
    ContactViewHistoryTicket,
    ContactViewTickets,
    LeadViewDatebook,
    ProposalCreateSelectContactSearch,
    EditAttachmentList,
    ViewAttachmentListAtMessageInfo,
    ViewAttachmentListAtMessageListTimeline,
    ViewAttachmentListAtMessageViewTimeline,
    Count
};

// The operations of the module controllers that the main window's timers
// call. The start-up installs those of the controllers that exist; an
// operation not installed is skipped with a log line and counts as failed,
// so no step reports work that was not done.
struct TTimerOperations {
    // Telephony controller.
    std::function<bool(bool bMissedCall, bool bRejectingCall, TGenericDisconnected_OPT tBy)> HangUp;
    std::function<bool()> RegisterToProxy;
    std::function<bool()> UnRegisterToProxy;
    std::function<bool()> EnableSIP;
    std::function<bool()> DisableSIP;
    std::function<bool(bool bMissedCall, bool bRejectingCall, bool bEndOfWrapUpTime)> SetState;
    std::function<bool(const QString &sIn, const QString &sOut, const QString &sRing)> ValidateAudioDevices;
    std::function<bool(const TCallClassificationParams &)> CallClassification;
    // What the classification panel shows, for the wrap-up's time-out.
    std::function<TCallClassificationParams()> ClassificationPanelValues;
    // The screen pop once the call's customer information is read: the start
    // integrations, the contact and lead icons, the customer panel and the
    // read of the customer's history.
    std::function<bool()> PresentCustomerInfoOfCall;

    // Chat controller and the chat queue request of the pause control.
    std::function<bool(int nRoom, const QString &sInQueueID)> RequestChat;
    // Classifies the position's wrap-up with what its panel holds, as the time-out does.
    // stored is told once the chat is stored.
    std::function<bool(int nChatPos, std::function<void()> stored)> ChatAutoClassification;
    // The position's wrap-up pause ran out: its time-out classification is near.
    std::function<bool(int nChatPos)> ChatWrapUpEnding;
    std::function<bool(int nChatPos, TChatType_OPT tType, const QString &sMessage)> ChatSendMessage;
    std::function<bool(int nChatPos, TGenericDisconnected_OPT tBy, int nCode)> ChatHangUp;
    std::function<bool(int nChatPos, TChatReadSecondStep tRead)> ChatReadSecondStep;

    // Refresh threads of the modules and the lead view's dial.
    std::function<bool()> StartDatebookNotifyInfoScheds;
    std::function<bool()> StartDatebookAutoRefresh;
    std::function<bool()> StartOfflineMessageAutoRefresh;
    std::function<bool()> StartContactsAutoRefresh;
    std::function<bool()> StartLeadsAutoRefresh;
    std::function<bool()> StartLeadsAutoSLABlock;
    std::function<bool()> DialOpenLeadFirstPhone;
    // Opens the next lead of the list; false when none could be opened.
    std::function<bool()> LeadEditAtLeadsAutoOpen;
    std::function<bool()> LeadViewShown;

    std::array<std::function<bool()>, static_cast<int>(TReadSecondStep::Count)> ReadSecondStep;
    std::array<std::function<bool(int nSlot)>, static_cast<int>(TGridBuild::Count)> GridBuild;
    // Whether the grid of an entry (of view slot nSlot) is on screen, asked of
    // the module that owns the view.
    std::function<bool(TGridBuild tGrid, int nSlot)> GridShown;
};

void SetTimerOperations(TTimerOperations operations);
TTimerOperations &CurrentTimerOperations();

void LogOperationMissing(const char *sName);

// Runs an operation, or logs that it is not part of this build and answers false.
template <typename Operation, typename... Args>
bool CallTimerOperation(const Operation &operation, const char *sName, Args &&...args)
{
    if (!operation) {
        LogOperationMissing(sName);
        return false;
    }
    return operation(std::forward<Args>(args)...);
}
