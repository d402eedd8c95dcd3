/*
 * Takes stock of the callbacks that the program's modules plug into the shell, and logs those left
 * empty. ProgramHooks reads the shared hook records and the window's own parts and turns them into
 * one flat table of kind, name, owning module and filled or not. LogEmptyHooks walks that table
 * and writes a warning for each unfilled row. Nothing is called or changed on the way: a hook is
 * only tested for being there. Both need the window's panel closers, navigation and layout to
 * exist, and give a useful answer only once the modules have been wired.
 */
#include "app/HookList.h"

#include "app/WorkingDayWiring.h"
#include "core/log/Logger.h"
#include "core/util/ClickToCall.h"
#include "core/util/ListDial.h"
#include "crm/ProposalsOpeners.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

// The modules that fill hooks.
const QString sTelephony = QStringLiteral("telephony");
// Owns rows of two kinds only, the close-down hooks and the working-day parts that belong to no
// other module.
const QString sShell = QStringLiteral("shell");
// WireChatTab fills the tabChat layout and the two chat integration hooks, and returns early
// without a chat controller, so those rows can turn up empty together.
const QString sChat = QStringLiteral("chat");
// Owner names are put into the warning as they stand, before the word "module", so they are
// written in lower case and may contain a space.
const QString sOfflineMessages = QStringLiteral("offline messages");
// Also the owner of the GridBuild.ContactView rows: the grids shown in a contact's view are
// credited here and not to sContactView.
const QString sContacts = QStringLiteral("contacts");
// Used for two key rows only, the contact view's page cycle and its side bar clicks.
const QString sContactView = QStringLiteral("contact view");
// CancelSelectLead is listed twice under this owner, as a module hook and as a close-down hook.
// They are separate members of separate records, so one can be filled while the other is empty.
const QString sLeads = QStringLiteral("leads");
const QString sDatebook = QStringLiteral("datebook");
// Besides its own pages this module answers for the three 360 view hooks, which are listed as
// module hooks but kept in a record of their own.
const QString sHistory = QStringLiteral("history");
// Owns the two extension lists' second steps as well as the keys, closer, opener and layout of its
// tab.
const QString sSystemInfo = QStringLiteral("system information");
// Its three opener callbacks are listed as module hooks, while MODULE_CRM_PROPOSALS is a module
// opener. The two are filled separately.
const QString sProposals = QStringLiteral("proposals");
// Three rows: the module opener, the page layout and the workspace.
const QString sTickets = QStringLiteral("tickets");
// Owns only IntegratorGroup and BrowserNavigate. The other integration hooks are filled by the
// chat and the offline messages, so their rows name those modules.
const QString sIntegrations = QStringLiteral("integrations");

// The kinds below open the warning's text, before the hook's name. This one covers everything read
// from the timer operations record, including the entries of its two arrays.
const QString sTimer = QStringLiteral("timer operation");
// These rows come from the window's key handler. Without one, every row of this kind is reported
// as empty.
const QString sKey = QStringLiteral("key hook");
// One row for each of the six tabs asked about. A tab that gains slide-in panels needs a row here,
// or a missing closer goes unnoticed.
const QString sCloser = QStringLiteral("panel closer");
// Mixes two tests: whether navigation holds an opener of its own for a module code, and whether
// two of navigation's callbacks are set.
const QString sOpener = QStringLiteral("module opener");
// The history and offline message tabs have no row of this kind, so nothing is reported about a
// layout for them.
const QString sLayout = QStringLiteral("page layout");
// Wider than the module hooks record: these rows also come from the integration, 360 view, service
// list and proposals records, and from the tickets workspace.
const QString sModule = QStringLiteral("module hook");
// Read from the window itself and not from a shared record. WireCloseDown fills the settings and
// controller release hooks; the services check and the state machine come from InstallModuleHooks.
const QString sCloseDown = QStringLiteral("close-down hook");
// These rows get their answer from a map looked up by name, unlike the other kinds, which test a
// callback or ask a registry.
const QString sDayPart = QStringLiteral("working-day part");
// The two chat hooks of this kind are also listed as module hooks, both times from the same
// record. If they are empty, each gives two warnings.
const QString sIntegration = QStringLiteral("integration hook");

} // namespace

// The answers are taken at the moment of the call and stored as plain booleans. A hook filled
// afterwards still shows as empty in a table already returned, so call this after the wiring. A
// new hook is not found by itself: it needs its own row, with the owner that is to be named when
// it is missing.
std::vector<THook> ProgramHooks(const TfrmPrincipal &window)
{
    // The records are taken by reference, since they are only read and hold many callbacks.
    const TTimerOperations &t = CurrentTimerOperations();
    // The step's enum value is the index into the array, so the enum and the array's size have to
    // change together. Converting the entry to bool asks whether a callback is stored and does not
    // run it.
    const auto read = [&t](TReadSecondStep tStep) { return bool(t.ReadSecondStep[static_cast<int>(tStep)]); };
    // Same scheme for the grid builders: the enum value picks the slot and the slot's callback is
    // tested, not called.
    const auto grid = [&t](TGridBuild tGrid) { return bool(t.GridBuild[static_cast<int>(tGrid)]); };
    // Stands in when the window has no key handler. It must be a named local, because k may refer
    // to it until the table is built.
    const TMainWindowKeyHooks noKeys;
    // The key handler is the one part of the window that may be absent here. Its rows then come
    // out as empty and the function does not fail.
    const TMainWindowKeyHooks &k = window.Keys ? window.Keys->Hooks : noKeys;
    // Page cycles are kept by key, so a module counts as having filled one as soon as its entry
    // exists. What the entry holds is not examined.
    const auto cycle = [&k](TPageCycle tCycle) { return k.ShownPages.contains(tCycle); };
    // Rows that name a group, such as "imgLeadsLeadsView*Click (4 pages)", look up a single click,
    // here imgLeadsLeadsViewMainClick, and let it answer for the group. A module should therefore
    // register its group's clicks together. The name must match the registered one letter for
    // letter, otherwise the row is always reported as empty.
    const auto click = [&k](const char *sName) { return k.SideBarImageClicks.contains(QLatin1String(sName)); };
    // Dereferenced without a test, like navigation and windowLayout below, so the window must have
    // created all three before this is called.
    const DynamicPanelClosers &c = *window.panelClosers;
    using TTab = DynamicPanelClosers::TTab;
    // Asked for an opener of the module's own, so the rows tell a module that has supplied one
    // from a module that has not.
    const ModuleNavigation &n = *window.navigation;
    // Holds the per-page handlers that wiring such as WireChatTab registers under the page's
    // object name.
    const WindowLayout &l = *window.windowLayout;
    // The page name is the key used at registration. WireChatTab registers "tabChat", so
    // layout("tabChat") is true only after it has got past its controller check.
    const auto layout = [&l](const char *sPage) { return l.HasPageLayout(QLatin1String(sPage)); };
    // The actions that modules offer one another, such as opening a lead or dialling for a record.
    // An empty one means that its owner has not been wired.
    const TModuleHooks &m = CurrentModuleHooks();
    // Three callbacks, to create, clear and click the 360 view, tested one by one so that a partly
    // filled record shows exactly what is absent.
    const TCustomer360ViewHooks &v = CurrentCustomer360ViewHooks();
    // Both statements are credited to the telephony, the one for chats included, so a warning
    // about ServiceListStatement.Chat names the telephony module.
    const TServiceListStatementHooks &s = CurrentServiceListStatementHooks();
    // Kept apart from the module hooks, but listed under the same kind with a "Proposals." prefix
    // that tells the rows apart in the log.
    const TProposalsOpeners &p = CurrentProposalsOpeners();
    // The same record that WireChatTab fills. The module hook rows for ChatVariables and
    // SetChatLastResult fetch it again through CurrentIntegrationHooks and so agree with the rows
    // read from i.
    const TIntegrationHooks &i = CurrentIntegrationHooks();
    // A member of the window, so these rows describe this window only, while the shared records
    // serve the whole program.
    const TfrmPrincipal::TCloseDownHooks &d = window.CloseDownHooks;
    // Kept in a local because part looks names up in it for every working-day row.
    const std::map<QString, bool> parts = ProgramWorkingDayPartsBuilt();
    // at() throws std::out_of_range for a name the map lacks, and the whole table is then lost,
    // not just one row. A part that is renamed or removed in the working-day wiring must be
    // changed in the rows below too. A part that is known but not built has the value false and is
    // reported as empty.
    const auto part = [&parts](const char *sName) { return parts.at(QLatin1String(sName)); };

    // Each row gives kind, name, owner and filled, in that order. The first three are all strings,
    // so swapping them still compiles and only garbles the warning. The order of the rows is the
    // order of the warnings, grouped by kind.
    return {
        {sTimer, QStringLiteral("HangUp"), sTelephony, bool(t.HangUp)},
        {sTimer, QStringLiteral("RegisterToProxy"), sTelephony, bool(t.RegisterToProxy)},
        {sTimer, QStringLiteral("UnRegisterToProxy"), sTelephony, bool(t.UnRegisterToProxy)},
        {sTimer, QStringLiteral("EnableSIP"), sTelephony, bool(t.EnableSIP)},
        {sTimer, QStringLiteral("DisableSIP"), sTelephony, bool(t.DisableSIP)},
        {sTimer, QStringLiteral("SetState"), sTelephony, bool(t.SetState)},
        {sTimer, QStringLiteral("ValidateAudioDevices"), sTelephony, bool(t.ValidateAudioDevices)},
        {sTimer, QStringLiteral("CallClassification"), sTelephony, bool(t.CallClassification)},
        {sTimer, QStringLiteral("ClassificationPanelValues"), sTelephony, bool(t.ClassificationPanelValues)},
        {sTimer, QStringLiteral("PresentCustomerInfoOfCall"), sTelephony, bool(t.PresentCustomerInfoOfCall)},
        {sTimer, QStringLiteral("RequestChat"), sChat, bool(t.RequestChat)},
        {sTimer, QStringLiteral("ChatAutoClassification"), sChat, bool(t.ChatAutoClassification)},
        {sTimer, QStringLiteral("ChatSendMessage"), sChat, bool(t.ChatSendMessage)},
        {sTimer, QStringLiteral("ChatHangUp"), sChat, bool(t.ChatHangUp)},
        {sTimer, QStringLiteral("ChatReadSecondStep"), sChat, bool(t.ChatReadSecondStep)},
        {sTimer, QStringLiteral("StartDatebookNotifyInfoScheds"), sDatebook, bool(t.StartDatebookNotifyInfoScheds)},
        {sTimer, QStringLiteral("StartDatebookAutoRefresh"), sDatebook, bool(t.StartDatebookAutoRefresh)},
        {sTimer, QStringLiteral("StartOfflineMessageAutoRefresh"), sOfflineMessages,
         bool(t.StartOfflineMessageAutoRefresh)},
        {sTimer, QStringLiteral("StartContactsAutoRefresh"), sContacts, bool(t.StartContactsAutoRefresh)},
        {sTimer, QStringLiteral("StartLeadsAutoRefresh"), sLeads, bool(t.StartLeadsAutoRefresh)},
        {sTimer, QStringLiteral("StartLeadsAutoSLABlock"), sLeads, bool(t.StartLeadsAutoSLABlock)},
        {sTimer, QStringLiteral("DialOpenLeadFirstPhone"), sLeads, bool(t.DialOpenLeadFirstPhone)},
        {sTimer, QStringLiteral("LeadEditAtLeadsAutoOpen"), sLeads, bool(t.LeadEditAtLeadsAutoOpen)},
        {sTimer, QStringLiteral("LeadViewShown"), sLeads, bool(t.LeadViewShown)},
        {sTimer, QStringLiteral("ReadSecondStep.SummaryHistory"), sHistory, read(TReadSecondStep::SummaryHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.SummaryServicesHistory"), sHistory,
         read(TReadSecondStep::SummaryServicesHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.CallHistory"), sHistory, read(TReadSecondStep::CallHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.RNAHistory"), sHistory, read(TReadSecondStep::RNAHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.NPSHistory"), sHistory, read(TReadSecondStep::NPSHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.LoginHistory"), sHistory, read(TReadSecondStep::LoginHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.PauseHistorySummary"), sHistory,
         read(TReadSecondStep::PauseHistorySummary)},
        {sTimer, QStringLiteral("ReadSecondStep.PauseHistorySystemic"), sHistory,
         read(TReadSecondStep::PauseHistorySystemic)},
        {sTimer, QStringLiteral("ReadSecondStep.PauseHistoryManual"), sHistory,
         read(TReadSecondStep::PauseHistoryManual)},
        {sTimer, QStringLiteral("ReadSecondStep.UserExtensionsList"), sSystemInfo,
         read(TReadSecondStep::UserExtensionsList)},
        {sTimer, QStringLiteral("ReadSecondStep.VirtualExtensionsList"), sSystemInfo,
         read(TReadSecondStep::VirtualExtensionsList)},
        {sTimer, QStringLiteral("ReadSecondStep.TelephonyCustomerHistory"), sTelephony,
         read(TReadSecondStep::TelephonyCustomerHistory)},
        {sTimer, QStringLiteral("ReadSecondStep.DatebookList"), sDatebook, read(TReadSecondStep::DatebookList)},
        {sTimer, QStringLiteral("ReadSecondStep.DatebookMonth"), sDatebook, read(TReadSecondStep::DatebookMonth)},
        {sTimer, QStringLiteral("ReadSecondStep.ContactsList"), sContacts, read(TReadSecondStep::ContactsList)},
        {sTimer, QStringLiteral("ReadSecondStep.LeadsList"), sLeads, read(TReadSecondStep::LeadsList)},
        {sTimer, QStringLiteral("ReadSecondStep.LeadsChartContacted"), sLeads,
         read(TReadSecondStep::LeadsChartContacted)},
        {sTimer, QStringLiteral("ReadSecondStep.ProposalsList"), sProposals, read(TReadSecondStep::ProposalsList)},
        {sTimer, QStringLiteral("ReadSecondStep.OfflineMessageListIn"), sOfflineMessages,
         read(TReadSecondStep::OfflineMessageListIn)},
        {sTimer, QStringLiteral("ReadSecondStep.OfflineMessageListOut"), sOfflineMessages,
         read(TReadSecondStep::OfflineMessageListOut)},
        {sTimer, QStringLiteral("ReadSecondStep.OfflineMessageListSearch"), sOfflineMessages,
         read(TReadSecondStep::OfflineMessageListSearch)},
        {sTimer, QStringLiteral("ReadSecondStep.OfflineMessageListOutAfterSend"), sOfflineMessages,
         read(TReadSecondStep::OfflineMessageListOutAfterSend)},
        {sTimer, QStringLiteral("ReadSecondStep.OfflineMessageCustomerHistory"), sOfflineMessages,
         read(TReadSecondStep::OfflineMessageCustomerHistory)},
        {sTimer, QStringLiteral("GridBuild.ContactViewContactsLink"), sContacts,
         grid(TGridBuild::ContactViewContactsLink)},
        {sTimer, QStringLiteral("GridBuild.ContactViewContactsLinkSearch"), sContacts,
         grid(TGridBuild::ContactViewContactsLinkSearch)},
        {sTimer, QStringLiteral("GridBuild.ContactViewIndications"), sContacts,
         grid(TGridBuild::ContactViewIndications)},
        {sTimer, QStringLiteral("GridBuild.ContactViewDatebook"), sContacts, grid(TGridBuild::ContactViewDatebook)},
        {sTimer, QStringLiteral("GridBuild.ContactViewOrders"), sContacts, grid(TGridBuild::ContactViewOrders)},
        {sTimer, QStringLiteral("GridBuild.ContactViewHistoryTicket"), sContacts,
         grid(TGridBuild::ContactViewHistoryTicket)},
        {sTimer, QStringLiteral("GridBuild.ContactViewTickets"), sContacts, grid(TGridBuild::ContactViewTickets)},
        {sTimer, QStringLiteral("GridBuild.LeadViewDatebook"), sLeads, grid(TGridBuild::LeadViewDatebook)},
        {sTimer, QStringLiteral("GridBuild.ProposalCreateSelectContactSearch"), sProposals,
         grid(TGridBuild::ProposalCreateSelectContactSearch)},
        {sTimer, QStringLiteral("GridBuild.EditAttachmentList"), sOfflineMessages,
         grid(TGridBuild::EditAttachmentList)},
        {sTimer, QStringLiteral("GridBuild.ViewAttachmentListAtMessageInfo"), sOfflineMessages,
         grid(TGridBuild::ViewAttachmentListAtMessageInfo)},
        {sTimer, QStringLiteral("GridBuild.ViewAttachmentListAtMessageListTimeline"), sOfflineMessages,
         grid(TGridBuild::ViewAttachmentListAtMessageListTimeline)},
        {sTimer, QStringLiteral("GridBuild.ViewAttachmentListAtMessageViewTimeline"), sOfflineMessages,
         grid(TGridBuild::ViewAttachmentListAtMessageViewTimeline)},
        {sTimer, QStringLiteral("GridShown"), sContacts, bool(t.GridShown)},

        {sKey, QStringLiteral("Telephony.NumberBox"), sTelephony, bool(k.Telephony.NumberBox)},
        {sKey, QStringLiteral("Telephony.ShowDialPadKey"), sTelephony, bool(k.Telephony.ShowDialPadKey)},
        {sKey, QStringLiteral("Telephony.ClearClick"), sTelephony, bool(k.Telephony.ClearClick)},
        {sKey, QStringLiteral("Telephony.SendDigit"), sTelephony, bool(k.Telephony.SendDigit)},
        {sKey, QStringLiteral("Telephony.DialHangupClick"), sTelephony, bool(k.Telephony.DialHangupClick)},
        {sKey, QStringLiteral("Telephony.CloseDynamicPanels"), sTelephony, bool(k.Telephony.CloseDynamicPanels)},
        {sKey, QStringLiteral("imgTelephonyCallRingingRejectClick"), sTelephony,
         bool(k.imgTelephonyCallRingingRejectClick)},
        {sKey, QStringLiteral("ShownPages.TelephonyCallInfo"), sTelephony, cycle(TPageCycle::TelephonyCallInfo)},
        {sKey, QStringLiteral("imgTelephonyCustomerInfoClick"), sTelephony, click("imgTelephonyCustomerInfoClick")},
        {sKey, QStringLiteral("imgTelephonyCustomerInfoHistoryClick"), sTelephony,
         click("imgTelephonyCustomerInfoHistoryClick")},
        {sKey, QStringLiteral("imgTelephonyCustomerInfoBrowserClick"), sTelephony,
         click("imgTelephonyCustomerInfoBrowserClick")},
        {sKey, QStringLiteral("Chat.NumberBox"), sChat, bool(k.Chat.NumberBox)},
        {sKey, QStringLiteral("Chat.ShowDialPadKey"), sChat, bool(k.Chat.ShowDialPadKey)},
        {sKey, QStringLiteral("Chat.ClearClick"), sChat, bool(k.Chat.ClearClick)},
        {sKey, QStringLiteral("Chat.SendDigit"), sChat, bool(k.Chat.SendDigit)},
        {sKey, QStringLiteral("Chat.DialHangupClick"), sChat, bool(k.Chat.DialHangupClick)},
        {sKey, QStringLiteral("Chat.CloseDynamicPanels"), sChat, bool(k.Chat.CloseDynamicPanels)},
        {sKey, QStringLiteral("CurrentChatPosition"), sChat, bool(k.CurrentChatPosition)},
        {sKey, QStringLiteral("ChatTypingBoxFocused"), sChat, bool(k.ChatTypingBoxFocused)},
        {sKey, QStringLiteral("cmdChatViewSendMsgClick"), sChat, bool(k.cmdChatViewSendMsgClick)},
        {sKey, QStringLiteral("ClearChatTypingBox"), sChat, bool(k.ClearChatTypingBox)},
        {sKey, QStringLiteral("imgChatViewTabControlClick"), sChat, bool(k.imgChatViewTabControlClick)},
        {sKey, QStringLiteral("ShownPages.ChatView"), sChat, cycle(TPageCycle::ChatView)},
        {sKey, QStringLiteral("imgChatViewMainClick"), sChat, click("imgChatViewMainClick")},
        {sKey, QStringLiteral("imgChatViewHistoryClick"), sChat, click("imgChatViewHistoryClick")},
        {sKey, QStringLiteral("imgChatViewBrowserClick"), sChat, click("imgChatViewBrowserClick")},
        {sKey, QStringLiteral("imgDatebookDatebookListTabControlClick"), sDatebook,
         bool(k.imgDatebookDatebookListTabControlClick)},
        {sKey, QStringLiteral("imgContactsContactsListTabControlClick"), sContacts,
         bool(k.imgContactsContactsListTabControlClick)},
        {sKey, QStringLiteral("ShownPages.ContactsView"), sContactView, cycle(TPageCycle::ContactsView)},
        {sKey, QStringLiteral("imgContactsContactsView*Click (8 pages)"), sContactView,
         click("imgContactsContactsViewMainClick")},
        {sKey, QStringLiteral("ShownPages.LeadsView"), sLeads, cycle(TPageCycle::LeadsView)},
        {sKey, QStringLiteral("imgLeadsLeadsView*Click (4 pages)"), sLeads, click("imgLeadsLeadsViewMainClick")},
        {sKey, QStringLiteral("ShownPages.ProposalsView"), sProposals, cycle(TPageCycle::ProposalsView)},
        {sKey, QStringLiteral("imgProposalsProposalView*Click (4 pages)"), sProposals,
         click("imgProposalsProposalViewMainClick")},
        {sKey, QStringLiteral("imgOfflineMessageListTabControlClick"), sOfflineMessages,
         bool(k.imgOfflineMessageListTabControlClick)},
        {sKey, QStringLiteral("ShownPages.OfflineMessageList"), sOfflineMessages,
         cycle(TPageCycle::OfflineMessageList)},
        {sKey, QStringLiteral("imgOfflineMessageList*Click (7 pages)"), sOfflineMessages,
         click("imgOfflineMessageListMainClick")},
        {sKey, QStringLiteral("ShownPages.OfflineMessageView"), sOfflineMessages,
         cycle(TPageCycle::OfflineMessageView)},
        {sKey, QStringLiteral("imgOfflineMessageView*Click (5 pages)"), sOfflineMessages,
         click("imgOfflineMessageViewMainClick")},
        {sKey, QStringLiteral("ShownPages.History"), sHistory, cycle(TPageCycle::History)},
        {sKey, QStringLiteral("imgHistorySideBarHistory*Click (6 pages)"), sHistory,
         click("imgHistorySideBarHistorySummaryClick")},
        {sKey, QStringLiteral("ShownPages.SystemInfo"), sSystemInfo, cycle(TPageCycle::SystemInfo)},
        {sKey, QStringLiteral("imgSystemInfoSideBar*Click (3 pages)"), sSystemInfo,
         click("imgSystemInfoSideBarUserExtensionsListClick")},

        {sCloser, QStringLiteral("CloseTelephonyDynamicPanels"), sTelephony, c.Registered(TTab::Telephony)},
        {sCloser, QStringLiteral("CloseChatDynamicPanels"), sChat, c.Registered(TTab::Chat)},
        {sCloser, QStringLiteral("CloseHistoryGenericHistoryDynamicPanels"), sHistory, c.Registered(TTab::History)},
        {sCloser, QStringLiteral("CloseSystemInfoGenericListDynamicPanels"), sSystemInfo,
         c.Registered(TTab::SystemInfo)},
        {sCloser, QStringLiteral("CloseContactsContactsListDynamicPanels"), sContacts,
         c.Registered(TTab::ContactsList)},
        {sCloser, QStringLiteral("CloseLeadsLeadsListDynamicPanels"), sLeads, c.Registered(TTab::LeadsList)},

        {sOpener, QStringLiteral("MODULE_DATEBOOK"), sDatebook, n.HasOwnOpener(MODULE_DATEBOOK)},
        {sOpener, QStringLiteral("MODULE_CRM_CONTACTS"), sContacts, n.HasOwnOpener(MODULE_CRM_CONTACTS)},
        {sOpener, QStringLiteral("MODULE_CRM_LEADS"), sLeads, n.HasOwnOpener(MODULE_CRM_LEADS)},
        {sOpener, QStringLiteral("MODULE_CRM_PROPOSALS"), sProposals, n.HasOwnOpener(MODULE_CRM_PROPOSALS)},
        {sOpener, QStringLiteral("MODULE_CRM_TICKETS"), sTickets, n.HasOwnOpener(MODULE_CRM_TICKETS)},
        {sOpener, QStringLiteral("MODULE_HISTORY"), sHistory, n.HasOwnOpener(MODULE_HISTORY)},
        {sOpener, QStringLiteral("MODULE_SYSTEMINFO"), sSystemInfo, n.HasOwnOpener(MODULE_SYSTEMINFO)},
        {sOpener, QStringLiteral("OfflineMessageFirstVisit"), sOfflineMessages, bool(n.OfflineMessageFirstVisit)},
        {sOpener, QStringLiteral("ShowLeadChooser"), sLeads, bool(n.ShowLeadChooser)},

        {sLayout, QStringLiteral("tabTelephony"), sTelephony, layout("tabTelephony")},
        {sLayout, QStringLiteral("tabChat"), sChat, layout("tabChat")},
        {sLayout, QStringLiteral("tabDatebook"), sDatebook, layout("tabDatebook")},
        {sLayout, QStringLiteral("tabContacts"), sContacts, layout("tabContacts")},
        {sLayout, QStringLiteral("tabLeads"), sLeads, layout("tabLeads")},
        {sLayout, QStringLiteral("tabProposals"), sProposals, layout("tabProposals")},
        {sLayout, QStringLiteral("tabTickets"), sTickets, layout("tabTickets")},
        {sLayout, QStringLiteral("tabSystemInfo"), sSystemInfo, layout("tabSystemInfo")},

        {QStringLiteral("click-to-call"), QStringLiteral("ClickToCall::SetDial"), sTelephony, ClickToCall::HasDial()},
        {QStringLiteral("list dial"), QStringLiteral("ListDial::SetDial"), sTelephony, ListDial::HasDial()},

        {sModule, QStringLiteral("TelephonySetDoNotDisturb"), sTelephony, bool(m.TelephonySetDoNotDisturb)},
        {sModule, QStringLiteral("ChatSetDoNotDisturb"), sChat, bool(m.ChatSetDoNotDisturb)},
        {sModule, QStringLiteral("ChatAnswer"), sChat, bool(m.ChatAnswer)},
        {sModule, QStringLiteral("ChatVariables"), sChat, bool(CurrentIntegrationHooks().ChatVariables)},
        {sModule, QStringLiteral("SetChatLastResult"), sChat, bool(CurrentIntegrationHooks().SetChatLastResult)},
        {sModule, QStringLiteral("CancelRequestMoreLeads"), sLeads, bool(m.CancelRequestMoreLeads)},
        {sModule, QStringLiteral("CancelRequestMoreOfflineMessages"), sOfflineMessages,
         bool(m.CancelRequestMoreOfflineMessages)},
        {sModule, QStringLiteral("CancelSelectLead"), sLeads, bool(m.CancelSelectLead)},
        {sModule, QStringLiteral("DatebookCancelAllTodaySchedsByPhoneNumber"), sDatebook,
         bool(m.DatebookCancelAllTodaySchedsByPhoneNumber)},
        {sModule, QStringLiteral("GetLeadsByPhoneNumber"), sLeads, bool(m.GetLeadsByPhoneNumber)},
        {sModule, QStringLiteral("InsertLeadEvents"), sLeads, bool(m.InsertLeadEvents)},
        {sModule, QStringLiteral("GetLeadPhoneList"), sLeads, bool(m.GetLeadPhoneList)},
        {sModule, QStringLiteral("InsertLeadPhone"), sLeads, bool(m.InsertLeadPhone)},
        {sModule, QStringLiteral("UpdateLeadPhone"), sLeads, bool(m.UpdateLeadPhone)},
        {sModule, QStringLiteral("UpdateLeadPreview"), sLeads, bool(m.UpdateLeadPreview)},
        {sModule, QStringLiteral("DeleteLeadPhone"), sLeads, bool(m.DeleteLeadPhone)},
        {sModule, QStringLiteral("GetGenericLead"), sLeads, bool(m.GetGenericLead)},
        {sModule, QStringLiteral("OpenLeadView"), sLeads, bool(m.OpenLeadView)},
        {sModule, QStringLiteral("ShowTelephonyNumber"), sTelephony, bool(m.ShowTelephonyNumber)},
        {sModule, QStringLiteral("DialForRecord"), sTelephony, bool(m.DialForRecord)},
        {sModule, QStringLiteral("DialForAppointment"), sTelephony, bool(m.DialForAppointment)},
        {sModule, QStringLiteral("CreateNewMailMessage"), sOfflineMessages, bool(m.CreateNewMailMessage)},
        {sModule, QStringLiteral("CreateGeneric360ViewHistoryServices"), sHistory, bool(v.Create)},
        {sModule, QStringLiteral("ClearGeneric360ViewHistoryServices"), sHistory, bool(v.Clear)},
        {sModule, QStringLiteral("TimelineIndicatorClickFor360ViewHistoryServices"), sHistory,
         bool(v.TimelineIndicatorClick)},
        {sModule, QStringLiteral("ServiceListStatement.Call"), sTelephony, bool(s.Call)},
        {sModule, QStringLiteral("ServiceListStatement.Chat"), sTelephony, bool(s.Chat)},
        {sModule, QStringLiteral("TicketsWorkspace on tabTicketsOld"), sTickets, CurrentTicketsWorkspace() != nullptr},
        {sModule, QStringLiteral("Proposals.mniProposalsClick"), sProposals, bool(p.mniProposalsClick)},
        {sModule, QStringLiteral("Proposals.ProposalsViewAtContactsList"), sProposals,
         bool(p.ProposalsViewAtContactsList)},
        {sModule, QStringLiteral("Proposals.ProposalsViewAtProposalsList"), sProposals,
         bool(p.ProposalsViewAtProposalsList)},

        {sIntegration, QStringLiteral("IntegratorGroup"), sIntegrations, bool(i.IntegratorGroup)},
        {sIntegration, QStringLiteral("BrowserNavigate"), sIntegrations, bool(i.BrowserNavigate)},
        {sIntegration, QStringLiteral("ChatVariables"), sChat, bool(i.ChatVariables)},
        {sIntegration, QStringLiteral("SetChatLastResult"), sChat, bool(i.SetChatLastResult)},
        {sIntegration, QStringLiteral("ChatBrowserNavigate"), sChat, bool(i.ChatBrowserNavigate)},
        {sIntegration, QStringLiteral("OfflineMessageFields"), sOfflineMessages, bool(i.OfflineMessageFields)},
        {sIntegration, QStringLiteral("OfflineMessageBrowserNavigate"), sOfflineMessages,
         bool(i.OfflineMessageBrowserNavigate)},

        {sCloseDown, QStringLiteral("CheckServicesRunning"), sShell, bool(d.CheckServicesRunning)},
        {sCloseDown, QStringLiteral("SaveGeneralIniCloseApp"), sShell, bool(d.SaveGeneralIniCloseApp)},
        {sCloseDown, QStringLiteral("UpdateAgentStateMachine"), sShell, bool(d.UpdateAgentStateMachine)},
        {sCloseDown, QStringLiteral("CancelSelectLead"), sLeads, bool(d.CancelSelectLead)},
        {sCloseDown, QStringLiteral("FreeModuleControllers"), sShell, bool(d.FreeModuleControllers)},

        {sDayPart, QStringLiteral("ResizeWindow"), sShell, part("ResizeWindow")},
        {sDayPart, QStringLiteral("SetWindowLanguage"), sShell, part("SetWindowLanguage")},
        {sDayPart, QStringLiteral("EnableModuleControls"), sShell, part("EnableModuleControls")},
        {sDayPart, QStringLiteral("StopMainTimer"), sShell, part("StopMainTimer")},
        {sDayPart, QStringLiteral("StartTimers"), sShell, part("StartTimers")},
        {sDayPart, QStringLiteral("AddPauseItem"), sShell, part("AddPauseItem")},
        {sDayPart, QStringLiteral("ShowMainWindow"), sShell, part("ShowMainWindow")},
        {sDayPart, QStringLiteral("SetStatusBar"), sShell, part("SetStatusBar")},
        {sDayPart, QStringLiteral("OpenModule"), sShell, part("OpenModule")},
        {sDayPart, QStringLiteral("BlockDialPadPanel"), sTelephony, part("BlockDialPadPanel")},
        {sDayPart, QStringLiteral("CreateSipHost"), sTelephony, part("CreateSipHost")},
        {sDayPart, QStringLiteral("VerifySIPConf"), sTelephony, part("VerifySIPConf")},
        {sDayPart, QStringLiteral("StartServerCommandReader"), sTelephony, part("StartServerCommandReader")},
        {sDayPart, QStringLiteral("SetUpTelephonyPage"), sTelephony, part("SetUpTelephonyPage")},
        {sDayPart, QStringLiteral("StartExtensionStatusPoll"), sTelephony, part("StartExtensionStatusPoll")},
        {sDayPart, QStringLiteral("StartChat"), sChat, part("StartChat")},
        {sDayPart, QStringLiteral("StartOfflineMessages"), sOfflineMessages, part("StartOfflineMessages")},
        {sDayPart, QStringLiteral("StartCRM"), sContacts, part("StartCRM")},
        {sDayPart, QStringLiteral("StartDatebook"), sDatebook, part("StartDatebook")},
        {sDayPart, QStringLiteral("ReportEmptyHooks"), sShell, part("ReportEmptyHooks")},
    };
}

// Writes one warning per empty hook and nothing when all are filled. It returns no result and
// stops nothing, so the program goes on with the hooks it has.
void LogEmptyHooks(const TfrmPrincipal &window)
{
    // The table is built once and lives until the loop ends. A row of kind "panel closer", name
    // "CloseChatDynamicPanels" and owner "chat" that is not filled gives "panel closer
    // CloseChatDynamicPanels is empty: the chat module that fills it is not part of this build."
    for (const THook &hook : ProgramHooks(window))
        if (!hook.bFilled)
            WriteLog(QStringLiteral("TValidate.Login"), LOG_TYPE_APP, LOG_LEVEL_WARNING,
                     hook.sKind + u' ' + hook.sName + QStringLiteral(" is empty: the ") + hook.sOwner +
                         QStringLiteral(" module that fills it is not part of this build."));
}
