/*
 * Connects the shell and the login to the modules above them by filling their hooks with small
 * forwarding lambdas and function pointers. One set is built locally and handed over whole, the
 * integration hooks are changed in place, and the close-down hooks are stored on the main window
 * itself. Nothing is forwarded during installation: each lambda does its work when its hook is
 * called. Those that need a controller look at its global pointer at that moment.
 */
#include "app/ModuleHooksInstall.h"

#include "chat/positions/ValidateChat.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactReads.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/leads/data/LeadEvents.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/list/LeadPhoneLookup.h"
#include "crm/leads/data/LeadPhones.h"
#include "crm/leads/view/LeadViewHooks.h"
#include "integrations/ValidateIntegrator.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "login/agentday/SelfManagementNotice.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/tab/LeadChooser.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"
#include "ui/shell/window/frmPrincipal.h"

void InstallModuleHooks(TfrmPrincipal &mainWindow)
{
    // A controller whose creation failed is skipped (the program is ending then).
    TModuleHooks hooks;
    // The pointer is read on each call, not captured, so a controller created or removed after the
    // installation is still seen correctly.
    hooks.TelephonySetDoNotDisturb = [] { return ValidateTelephony && ValidateTelephony->SetDoNotDisturb(); };
    // False has two meanings here: there is no chat controller, or the controller itself returned
    // false. The caller can't tell them apart.
    hooks.ChatSetDoNotDisturb = [](int nChatPos, bool bAvoidThisFunction) {
        return ValidateChat && ValidateChat->SetDoNotDisturb(nChatPos, bAvoidThisFunction);
    };
    hooks.ChatAnswer = [](int nChatPos, qint64 nCtrlID, qint64 nHistID, int nRoom, int nChannelType) {
        return ValidateChat && ValidateChat->Answer(nChatPos, nCtrlID, nHistID, nRoom, nChannelType);
    };
    hooks.CancelRequestMoreLeads = [](int nMotivo) { return ValidateCRM && ValidateCRM->CancelRequestMoreLeads(nMotivo); };
    hooks.CancelRequestMoreOfflineMessages = [] {
        return ValidateOfflineMessage && ValidateOfflineMessage->CancelRequestMoreOfflineMessages();
    };
    // The cancel is a static function and uses no controller object, yet it is still held back
    // until ValidateCRM exists; without it the answer is false and the datebook is left alone.
    hooks.DatebookCancelAllTodaySchedsByPhoneNumber = [](const QString &sPhoneNumber) {
        return ValidateCRM && DatebookList::DatebookCancelAllTodaySchedsByPhoneNumber(sPhoneNumber);
    };
    hooks.CancelSelectLead = [] { LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick(); };
    // vLeads is passed on by reference, so what the lookup writes lands in the caller's list. The
    // reference parameters of the phone, lead and contact hooks below work the same way.
    hooks.GetLeadsByPhoneNumber = [](const QString &sNumber, QList<QStringList> &vLeads) {
        return LeadPhoneLookup::GetLeadsByPhoneNumber(sNumber, vLeads);
    };
    hooks.InsertLeadEvents = [](const QString &sLeadID, const QString &sEvent, const QString &sData) {
        return LeadEvents::InsertLeadEvents(sLeadID, sEvent, sData);
    };
    hooks.GetLeadPhoneList = [](const QString &sLeadID, TGenericLeadsPhoneList &phones) {
        return LeadPhones::GetLeadPhoneList(sLeadID, phones);
    };
    // Two results come back: the returned value and sNewPhoneID, which the callee can set through
    // the reference. Keep the & if the signature changes, or the caller's variable stays as it
    // was.
    hooks.InsertLeadPhone = [](const QString &sLeadID, const QString &sMailingID, const QString &sPhoneID,
                               const QString &sPhoneNumber, QString &sNewPhoneID) {
        return LeadPhones::InsertLeadPhone(sLeadID, sMailingID, sPhoneID, sPhoneNumber, sNewPhoneID);
    };
    hooks.UpdateLeadPhone = [](const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                               bool bOnlyActiveAgain) {
        return LeadPhones::UpdateLeadPhone(sLeadID, sPhoneID, sPhoneNumber, bOnlyActiveAgain);
    };
    hooks.UpdateLeadPreview = [](const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                                 const QString &sDialStatus) {
        return LeadPhones::UpdateLeadPreview(sLeadID, sPhoneID, sCallDateTime, sDialStatus);
    };
    hooks.DeleteLeadPhone = [](const QString &sLeadID, const QString &sPhoneID) {
        return LeadPhones::DeleteLeadPhone(sLeadID, sPhoneID);
    };
    hooks.GetGenericLead = [](TOpenGenericLead &lead, const QString &sLeadID) {
        return LeadGenericLookup::GetGenericLead(lead, sLeadID);
    };
    hooks.OpenLeadView = [](const TOpenGenericLead &lead) { return OpenLeadView(lead); };
    hooks.GetGenericContact = [](TOpenGenericContact &contact, const QString &sContactID) {
        return ContactReads::GetGenericContact(contact, sContactID);
    };
    // Holds a reference to the window, not a copy, so this hook must not be called once mainWindow
    // is destroyed.
    hooks.OpenContactView = [&mainWindow](const TOpenGenericContact &contact) {
        return ContactsModuleEntry::OpenContactView(mainWindow, contact);
    };
    hooks.CreateNewMailMessage = [](const QString &sAddress) {
        return ValidateOfflineMessage && ValidateOfflineMessage->CreateNewMailMessage(sAddress);
    };
    // Gives the whole set away; a hook assigned to the local object after this line would not
    // reach the installed ones.
    SetModuleHooks(std::move(hooks));
    SetSelfManagementNotice(TValidate::NotifySelfManagement);
    // Filled by position: create, clear, then indicator click. Their order must match the fields
    // of the hook structure.
    SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices, TValidate::ClearGeneric360ViewHistoryServices,
                             TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
    // ServiceListStatements runs once, here, and its result is what gets installed.
    SetServiceListStatementHooks(CustomerHistoryRead::ServiceListStatements());
    // The chat and the offline messages add their own parts of these hooks.
    TIntegrationHooks &integrations = CurrentIntegrationHooks();
    // Assigned field by field through the reference, because replacing the whole structure would
    // wipe the parts other modules have set.
    integrations.IntegratorGroup = [](TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01, int nPos02) {
        return TValidateIntegrator::IntegratorGroup(tChannel, tWhen, nPos01, nPos02);
    };
    integrations.BrowserNavigate = [](TIntegrator_OPT tChannel, const QString &sURL, int nPos01) {
        return TValidateIntegrator::BrowserNavigate(tChannel, sURL, nPos01);
    };
    integrations.ChatBrowserNavigate = [](int nChatPos, const QString &sURL) {
        return ValidateChat && ValidateChat->BrowserNavigate(nChatPos, sURL);
    };
    // Without the controller the result is nullopt, which a caller can tell from a list that is
    // present but empty.
    integrations.OfflineMessageFields = [](int nRow) -> std::optional<QStringList> {
        return ValidateOfflineMessage ? ValidateOfflineMessage->IntegrationFields(nRow) : std::nullopt;
    };
    integrations.OfflineMessageBrowserNavigate = [](const QString &sURL) {
        // The current tab is fetched on every call and held in a local, so the null test and the
        // navigation use the same pointer; with no tab the result is false.
        OfflineMessageTab *tab = CurrentOfflineMessageTab();
        return tab && tab->BrowserNavigate(sURL);
    };
    // These two belong to this window object rather than to a shared set, so another TfrmPrincipal
    // would need its own installation.
    mainWindow.CloseDownHooks.CheckServicesRunning = [](bool bOnlyVerifyTelephony) {
        return TValidate::CheckServicesRunning(bOnlyVerifyTelephony);
    };
    mainWindow.CloseDownHooks.UpdateAgentStateMachine = [](TAgentStateMachine_OPT tAction, const QString &sId1,
                                                           const QString &sId2, const QString &sParam) {
        TValidate::UpdateAgentStateMachine(tAction, sId1, sId2, sParam);
    };
}
