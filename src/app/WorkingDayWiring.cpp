#include "app/WorkingDayWiring.h"

#include "app/ChatTabWiring.h"
#include "app/HookList.h"
#include "app/TelephonyTabWiring.h"
#include "chat/positions/ValidateChat.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/contacts/ContactsStart.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/datebook/autoexec/DatebookAutoExec.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookToolbarBadge.h"
#include "crm/leads/LeadsStart.h"
#include "crm/leads/LeadsTab.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/tickets/TicketsPage.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "history/pages/HistoryTab.h"
#include "history/systeminfo/SystemInfoTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/navigation/WebModulePage.h"
#include "ui/shell/window/frmPrincipal.h"

#include "telephony/status/ExecRedisExtenInfoThread.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/MainWindowWorkingDayParts.h"

#include <type_traits>

namespace {

// The sender stores at most one chat message a second.
constexpr int nChatSendIntervalMs = 1000;
// How often the customers' new messages are read.
constexpr int nChatPollIntervalMs = 5000;

class ProgramWorkingDayParts : public MainWindowWorkingDayParts
{
public:
    explicit ProgramWorkingDayParts(TfrmPrincipal &principal)
        : MainWindowWorkingDayParts(principal), mainWindow(principal)
    {
    }

    TSipHostStart CreateSipHost() override
    {
        return ValidateTelephony ? ValidateTelephony->CreateSipHost() : TSipHostStart::Failed;
    }

    bool BlockDialPadPanel(bool bBlock) override
    {
        return ValidateTelephony && ValidateTelephony->BlockDialPadPanel(bBlock);
    }

    bool VerifySIPConf() override
    {
        return ValidateTelephony && ValidateTelephony->VerifySIPConf();
    }

    bool StartServerCommandReader() override
    {
        return ValidateTelephony && ValidateTelephony->StartServerCommandReader();
    }

    // The transfer, conference and spy panels' lists.
    bool SetUpTelephonyPage() override
    {
        return ValidateTelephony && ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr)
               && ValidateTelephony->SetWindowTelephonyAttendedTransfer(nullptr)
               && ValidateTelephony->SetWindowTelephonySwappedTransfer(nullptr)
               && ValidateTelephony->SetWindowConference() && ValidateTelephony->SetWindowSpy(nullptr);
    }

    // The selections, the view slots and the lists' 1000 slots of a new login.
    bool StartOfflineMessages() override
    {
        if (!ValidateOfflineMessage)
            return false;
        ValidateOfflineMessage->StartOfTheDay();
        return true;
    }

    bool StartExtensionStatusPoll() override
    {
        return ::StartExtensionStatusPoll() != nullptr;
    }

    // The first list read (the classification counters are seeded at its
    // end) and the automatic execution of due appointments.
    bool StartDatebook() override
    {
        const bool bList = DatebookList::StartAtLogin();
        return DatebookAutoExec::StartAtLogin() && bList;
    }

    bool StartCRM() override
    {
        const bool bContacts = StartContacts();
        const bool bLeads = StartLeads();
        const bool bProposals = StartProposals();
        if (TicketsWorkspace *workspace = CurrentTicketsWorkspace())
            workspace->ResetForLogin();
        return bContacts && bLeads && bProposals;
    }

    // The sender of the agent's messages and the poll of the customers', the
    // outgoing engines, the positions from the highest room down (so that
    // position 0 is the one shown), then the last numbers.
    bool StartChat() override
    {
        if (!ValidateChat)
            return false;
        ValidateChat->StartSendChatMessageThread(nChatSendIntervalMs);
        ValidateChat->StartGetChatMessageThread(nChatPollIntervalMs);
        MyAppControl.MyChatInfo.bOutgoingEnabled = ValidateChat->SetWindowChatRoutes(3);
        bool bEnabled = true;
        for (int nChatPos = 9; nChatPos >= 0; --nChatPos)
            bEnabled = ValidateChat->EnableChat(nChatPos) && bEnabled;
        return ValidateChat->UpdateLastCalls(QString(), true) && bEnabled;
    }

    // The telephony tab is built when the first working day dresses the
    // window, not at start-up: the day works with it from its first steps on
    // (the dial pad, the transfer lists, the window opening on it). So are
    // the contacts and leads tabs and the tickets workspace, which the day's
    // CRM start, its stock reads and its screen pops fill, and the datebook
    // tab, whose list and toolbar badge the day's first read fills.
    void SetWindowLanguage() override
    {
        WireTelephonyTab(mainWindow);
        BuildDatebookTab(mainWindow);
        // The toolbar badge counted the previous session's appointments; the
        // new day's first check counts the agent's own.
        DatebookToolbarBadge::Show(0);
        BuildContactsTab(mainWindow);
        BuildLeadsTab(mainWindow);
        BuildTicketsWorkspace(mainWindow);
        MainWindowWorkingDayParts::SetWindowLanguage();
        // Nor are the previous session's new missed calls this agent's: the
        // self-management button, the history item and the side bar start
        // unmarked until the queue counters report the agent's own.
        TValidate::NotifySelfManagement(false, false);
    }

    // After the day has started every module, so that what the day fills counts.
    void ReportEmptyHooks() override
    {
        LogEmptyHooks(mainWindow);
    }

protected:
    void SetTabsLanguage() override
    {
        // The telephony tab, then the others in the order the agent's
        // self-management, chat, CRM, datebook and offline messages follow.
        if (TelephonyTab *tab = CurrentTelephonyTab())
            tab->SetWindowLanguage();
        if (HistoryTab *tab = CurrentHistoryTab())
            tab->SetWindowLanguage();
        if (SystemInfoTab *tab = CurrentSystemInfoTab())
            tab->SetWindowLanguage();
        if (ValidateChat)
            ValidateChat->SetViewsLanguage();
        if (ContactsTab *tab = CurrentContactsTab())
            tab->SetWindowLanguage();
        if (LeadsTab *tab = CurrentLeadsTab())
            tab->SetWindowLanguage();
        if (ProposalsTab *tab = CurrentProposalsTab())
            tab->SetWindowLanguage();
        if (WebModulePage *page = TicketsPage::Current())
            page->SetWindowLanguage();
        if (TicketsWorkspace *workspace = CurrentTicketsWorkspace())
            workspace->SetWindowLanguage();
        if (DatebookTab *tab = CurrentDatebookTab())
            tab->SetWindowLanguage();
        if (OfflineMessageTab *tab = CurrentOfflineMessageTab())
            tab->SetWindowLanguage();
    }

private:
    TfrmPrincipal &mainWindow;
};

} // namespace

// A part counts as built when a class above the base declares it.
#define KYT_BUILT_PART(Name)                                                                                          \
    {                                                                                                                  \
        QStringLiteral(#Name),                                                                                         \
            !std::is_same_v<decltype(&ProgramWorkingDayParts::Name), decltype(&WorkingDayParts::Name)>                \
    }

std::map<QString, bool> ProgramWorkingDayPartsBuilt()
{
    return {
        KYT_BUILT_PART(ResizeWindow),      KYT_BUILT_PART(SetWindowLanguage),  KYT_BUILT_PART(EnableModuleControls),
        KYT_BUILT_PART(StopMainTimer),     KYT_BUILT_PART(StartTimers),        KYT_BUILT_PART(AddPauseItem),
        KYT_BUILT_PART(ShowMainWindow),    KYT_BUILT_PART(SetStatusBar),       KYT_BUILT_PART(OpenModule),
        KYT_BUILT_PART(BlockDialPadPanel), KYT_BUILT_PART(CreateSipHost),      KYT_BUILT_PART(VerifySIPConf),
        KYT_BUILT_PART(StartServerCommandReader), KYT_BUILT_PART(SetUpTelephonyPage),
        KYT_BUILT_PART(StartExtensionStatusPoll), KYT_BUILT_PART(StartChat),  KYT_BUILT_PART(StartOfflineMessages),
        KYT_BUILT_PART(StartCRM),          KYT_BUILT_PART(StartDatebook),      KYT_BUILT_PART(ReportEmptyHooks),
    };
}

#undef KYT_BUILT_PART

void WireWorkingDay(TfrmPrincipal &window)
{
    SetWorkingDayParts(std::make_unique<ProgramWorkingDayParts>(window));
    WireChatTab(window);
    InstallOfflineMessageTab(window);
    // The tab is built when the module is first opened: its lists are read then.
    if (window.navigation)
        window.navigation->OfflineMessageFirstVisit = [&window] {
            if (OfflineMessageTab *tab = BuildOfflineMessageTab(window))
                tab->FirstVisit();
        };
    InstallContactsTab(window);
    InstallLeadsTab(window);
    InstallProposalsTab(window);
    TicketsPage::Install(window);
    InstallTicketsWorkspace(window);
    InstallDatebookTab(window);
    InstallHistoryTab(window);
    InstallSystemInfoTab(window);
}
