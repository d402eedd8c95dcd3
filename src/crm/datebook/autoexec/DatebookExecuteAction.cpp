/*
 * Carries out what an open appointment view asks for, by the type selected in it: a call or a
 * mail. DatebookViewExecuteAction checks the slot and its controls, then passes the number to Call
 * or the address to Mail. Call works out through DialTargetOf whether a contact or a lead is
 * behind the appointment and leaves the dial to a module hook, with a function that looks the
 * customer up on demand. Hooks may be unset: the operation is then logged and skipped. The result
 * tells the caller whether the action was accepted.
 */
#include "crm/datebook/autoexec/DatebookExecuteAction.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/autoexec/DatebookExecuteTexts.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace DatebookExecuteAction {

namespace {

namespace T = untDatebookExecuteTexts;

const QString sSender = QStringLiteral("TValidateCRM.DatebookViewExecuteAction");

// The values are compared with the current index of the view's type selector, so the order of its
// entries must match them.
enum Action { ACTION_NONE = 0, ACTION_CALL = 1, ACTION_MAIL = 2 };

void Tell(const TTextTriple &message)
{
    // Told twice on purpose: the log keeps the text after the tray message has gone.
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nTrayNoticeSeconds);
}

void NotPartOfThisBuild(const char *sOperation)
{
    // Only logged, with no tray message, since the agent can do nothing about an unset hook.
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
             QString::fromLatin1(sOperation) + QStringLiteral(" is not part of this build: skipped."));
}

// The main window is reached through its pointer only, which the close-down
// clears before the window goes (and the execution stops before that). The
// tab's button is pressed through a plain call: GCC's type check of a call
// through a pointer to member reads a register it never loaded, and the
// sanitized program stopped on a window that was alive.
void ShowPage(const char *sTab, const std::function<void(ModuleNavigation &)> &press)
{
    TfrmPrincipal *window = frmPrincipal;
    if (!window || !window->navigation)
        return;
    // The button is pressed only when another page is shown, recognised by its object name. If the
    // page control or its current page is missing, the press is made anyway.
    const QWidget *shown = window->pgcMain ? window->pgcMain->currentWidget() : nullptr;
    if (!shown || shown->objectName() != QLatin1String(sTab))
        press(*window->navigation);
}

TCustomerInfoParams ContactCustomer(const QString &sContactID)
{
    TCustomerInfoParams p;
    // The kind is set before any check, so a failed lookup still returns a record marked as a
    // contact, with the other fields left at their defaults.
    p.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_CONTACT;
    if (sContactID.isEmpty()) {
        Tell(T::MSG_7059);
        return p;
    }
    const auto &get = CurrentModuleHooks().GetGenericContact;
    TOpenGenericContact contact;
    if (!get) {
        NotPartOfThisBuild("TValidate.GetGenericContact");
    } else if (!get(contact, sContactID)) {
        Tell(T::MSG_7060);
    } else {
        p.sCod = contact.sContactID;
        p.sName = contact.sName + QLatin1Char(' ') + contact.sSecondName;
        p.sDocument = contact.sDocument01;
        p.sEMail = contact.sEMail01;
        p.sExternalCod = contact.sExternalCod;
    }
    return p;
}

TCustomerInfoParams LeadCustomer(const QString &sLeadID, int nSchedOrigin)
{
    TCustomerInfoParams p;
    p.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_LEAD;
    if (sLeadID.isEmpty()) {
        Tell(T::MSG_7061);
        return p;
    }
    // Follows the same pattern as ContactCustomer: a missing id, an unset hook or a failed lookup
    // leaves only the kind set.
    const auto &get = CurrentModuleHooks().GetGenericLead;
    TOpenGenericLead lead;
    if (!get) {
        NotPartOfThisBuild("TValidate.GetGenericLead");
    } else if (!get(lead, sLeadID)) {
        Tell(T::MSG_7062);
    } else {
        p.sCod = lead.sLeadID;
        p.sName = lead.sName;
        p.sDocument = lead.sDocument01;
        p.sEMail = lead.sEMail01;
        p.sOrder = lead.sOrder;
        p.sExternalCod = lead.sExternalCod;
        p.sCampaign = lead.sCampaignName;
        p.sCampaignCod = lead.sCampaignCod;
        p.sMailing = lead.sMailingName;
        p.sMailingCod = lead.sMailingCod;
        // Origin 1 is labelled as a scheduled call, any other value as an outgoing one.
        p.sCallType = Tr(nSchedOrigin == 1 ? T::CALL_TYPE_SCHEDULED : T::CALL_TYPE_OUTGOING);
        // Only enabled fields are copied, each to the same index, so field 4 of the lead stays
        // field 4 on the telephony side. The target's arrays must be at least as long as the
        // lead's.
        for (std::size_t n = 0; n < lead.vCustomerInfo.vEnabledField.size(); ++n) {
            if (!lead.vCustomerInfo.vEnabledField[n])
                continue;
            p.vTelephonyPresentCustomerInfo.vEnabledField[n] = true;
            p.vTelephonyPresentCustomerInfo.vDescField[n] = lead.vCustomerInfo.vDescField[n];
            p.vTelephonyPresentCustomerInfo.vValueField[n] = lead.vCustomerInfo.vValueField[n];
        }
    }
    return p;
}

bool Call(int nSlot, const QString &sNumber)
{
    const TModuleHooks &hooks = CurrentModuleHooks();
    // The number is shown before the telephony right is checked, so the agent sees it even when
    // the dial is refused below.
    if (hooks.ShowTelephonyNumber)
        hooks.ShowTelephonyNumber(sNumber);
    if (!MyLoginConf.bFoneAct) {
        Tell(untTranslate::MSG_3185);
        return false;
    }
    ShowPage("tabTelephony", [](ModuleNavigation &navigation) { navigation.cmdTelephonyClick(); });
    const TDatebookViewSched &s = MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
    const TDialTarget target = DialTargetOf(nSlot);
    // An appointment with neither contact nor lead is dialled on behalf of the datebook itself.
    const TMainModuleType_OPT tModule = target.tKind == TDialTarget::Contact ? MODULE_CRM_CONTACTS
                                        : target.tKind == TDialTarget::Lead  ? MODULE_CRM_LEADS
                                                                             : MODULE_DATEBOOK;
    // Looked up (and 7059-7062 told) only for a dial that was accepted.
    const auto customer = [&] {
        TCustomerInfoParams p;
        if (target.tKind == TDialTarget::Contact)
            p = ContactCustomer(target.sID);
        else if (target.tKind == TDialTarget::Lead)
            p = LeadCustomer(target.sID, s.nSchedOrigin);
        // Set after the lookup, because the lookup replaces the whole record and would wipe out
        // direction and number. They are thus filled in even when no customer was found.
        p.tCallDirection = CALL_OUTGOING;
        p.sPhoneNumber = sNumber;
        return p;
    };
    // Stays false when no dial hook is set, so the automatic execution gives its claim back.
    bool bDialled = false;
    if (hooks.DialForAppointment)
        bDialled = hooks.DialForAppointment(sNumber, tModule, target.sID, target.sLeadPhoneID, s.nSchedQueueCod,
                                            customer);
    else
        NotPartOfThisBuild("TValidateTelephony.Dial");
    // The lead's event is recorded here whatever the dial returned. A contact's is not written
    // here; the automatic execution adds it after an accepted dial.
    if (target.tKind == TDialTarget::Lead) {
        if (hooks.InsertLeadEvents)
            hooks.InsertLeadEvents(target.sID, QStringLiteral("clickCall"), sNumber);
        else
            NotPartOfThisBuild("TValidate.InsertLeadEvents");
    }
    return bDialled;
}

bool Mail(const QString &sAddress)
{
    // An empty address is refused without a message, before the page is changed.
    if (sAddress.isEmpty())
        return false;
    if (!MyLoginConf.bMensageriaAct) {
        Tell(T::MSG_7020);
        return false;
    }
    ShowPage("tabOfflineMessage", [](ModuleNavigation &navigation) { navigation.cmdOfflineMessageClick(); });
    const auto &create = CurrentModuleHooks().CreateNewMailMessage;
    if (!create) {
        NotPartOfThisBuild("TValidateOfflineMessage.CreateNewMailMessage");
        return false;
    }
    return create(sAddress);
}

} // namespace

TDialTarget DialTargetOf(int nSlot)
{
    // The slot is not checked here; the caller must pass one within range.
    const TDatebookViewSched &s = MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
    TDialTarget target;
    // The contact wins when both flags are set.
    if (s.bContactIndicatedBy) {
        target.tKind = TDialTarget::Contact;
        // The id is the part before the first "#": "123#X" gives "123", and a text without "#" is
        // taken whole.
        target.sID = s.sContactIndicatedByInfo.section(QLatin1Char('#'), 0, 0).trimmed();
    } else if (s.bLeadIndicatedBy) {
        target.tKind = TDialTarget::Lead;
        target.sID = s.sLeadIndicatedByInfo.trimmed();
        // The id of the lead's phone is carried in the tool tip of the value field, so changing
        // that tip changes what is dialled for.
        if (const QLineEdit *value = s.txtDatebookDatebookViewTypeValue)
            target.sLeadPhoneID = value->toolTip().trimmed();
    }
    return target;
}

bool DatebookViewExecuteAction(int nSlot)
{
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("DatebookViewExecuteAction")), false,
                         [&] {
        // The range is tested first because the slot is used as an array index below; a slot that
        // is not in use is refused as well.
        if (nSlot < 0 || nSlot >= nDatebookViewSlots || !DatebookEdit::SlotUsed(nSlot))
            return false;
        const TDatebookViewSched &s = MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
        const QComboBox *type = s.cboDatebookDatebookViewTypeDescChangeOpt;
        const QLineEdit *value = s.txtDatebookDatebookViewTypeValue;
        if (!type || !value)
            return false;
        switch (type->currentIndex()) {
        case ACTION_CALL: {
            const QString sNumber = TUtil::KeepDialChars(value->text()).trimmed();
            // A value with no dialable characters left is refused before Call, so neither the page
            // nor the number display changes.
            return !sNumber.isEmpty() && Call(nSlot, sNumber);
        }
        case ACTION_MAIL: return Mail(value->text().trimmed());
        // These types have nothing to carry out and count as done. An index outside 0 to 4, such
        // as -1 for no selection, returns false.
        case ACTION_NONE:
        case 3:
        case 4: return true;
        default: return false;
        }
    });
}

} // namespace DatebookExecuteAction
