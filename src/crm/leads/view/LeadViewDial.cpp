/*
 * Dials a phone of the open lead and records the outcome. A click or the countdown enters through
 * the one public function, which stops the countdown, has the lead checked again, stores a number
 * that is not yet a phone of the lead, and only then hands the call to the telephony hook. The
 * view, the lead's events and the list are marked only after the hook reports the call as placed.
 * The slot in a label's Tag ties a phone row to the arrays of MyLeadsViewDynamic, and the label's
 * tool tip carries the stored phone's ID.
 */
#include "crm/leads/view/LeadViewDial.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/data/LeadDialCheck.h"
#include "crm/leads/data/LeadEvents.h"
#include "crm/leads/data/LeadPhones.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/list/LeadsListEntryPanel.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace LeadViewDial {

namespace {

const QString sSender = QStringLiteral("TfrmPrincipal.imgLeadsLeadsViewMainInfoPhoneExecuteClick");
// RGB 153, 153, 153.
constexpr int nDialledNumberGrey = 0x999999;

// An edit that is not found gives an empty text, so the call's data goes out with that field blank
// instead of stopping the dial.
QString FieldText(const LeadViewPage &page, const char *sField)
{
    const auto *edit = page.findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfo") + QLatin1String(sField));
    return edit ? edit->text() : QString();
}

// The tab is changed only when telephony is not already in front; a page that cannot be determined
// counts as another one.
void ShowTelephony()
{
    if (!frmPrincipal || !frmPrincipal->navigation)
        return;
    const QWidget *shown = frmPrincipal->pgcMain ? frmPrincipal->pgcMain->currentWidget() : nullptr;
    if (!shown || shown->objectName() != QLatin1String("tabTelephony"))
        frmPrincipal->navigation->cmdTelephonyClick();
}

// The open lead's customer data for the call.
TCustomerInfoParams Customer(const LeadViewPage &page, const QString &sNumber)
{
    // The visible texts come from the edits, while the codes, the custom fields and the NPS values
    // come from the record.
    const TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    const auto &v = MyLeadsModule.MyLeadsViewValues.vLeadPersonalValue;
    TCustomerInfoParams p;
    p.tCallDirection = CALL_OUTGOING;
    p.sCallType = Tr(LeadViewTexts::CALL_TYPE_PREVIEW);
    p.sCampaign = FieldText(page, "Campaign");
    p.sMailing = FieldText(page, "MailingInfo");
    p.sMailingCod = view.sMailingID;
    p.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_LEAD;
    p.sCod = LeadViewLook::LeadCode(MyLeadsModule.sLeadID);
    p.sPhoneNumber = sNumber;
    p.sName = FieldText(page, "Name");
    p.sEMail = FieldText(page, "EMail");
    p.sDocument = FieldText(page, "Document");
    p.sOrder = FieldText(page, "Order");
    p.sExternalCod = FieldText(page, "ExternalCod");
    // The custom fields in use are packed together without gaps: with fields 0 and 3 in use, they
    // land in places 0 and 1. The loop also ends when the places run out, so further fields are
    // left off.
    std::size_t nPacked = 0;
    for (std::size_t n = 0; n < view.bCustomFieldInUse.size() && nPacked < p.vTelephonyPresentCustomerInfo.vEnabledField.size(); ++n) {
        if (!view.bCustomFieldInUse[n])
            continue;
        p.vTelephonyPresentCustomerInfo.vEnabledField[nPacked] = true;
        p.vTelephonyPresentCustomerInfo.vDescField[nPacked] = view.sCustomFieldDesc[n];
        p.vTelephonyPresentCustomerInfo.vValueField[nPacked] = view.sCustomFieldValue[n];
        ++nPacked;
    }
    p.sLeadType = v[LEAD_VIEW_TIPO];
    p.sNPSNote = v[LEAD_VIEW_NPS_NOTA];
    p.sNPSClass = v[LEAD_VIEW_NPS_CLASSIFICACAO];
    p.sNPSSubClass1 = v[LEAD_VIEW_NPS_SUBMOTIVO01];
    p.sNPSSubClass2 = v[LEAD_VIEW_NPS_SUBMOTIVO02];
    p.sNPSJustification = v[LEAD_VIEW_NPS_JUSTIFICATIVA];
    return p;
}

// A number the dial has just stored is the lead's phone: fixed, and no longer
// removable, whether or not the call then goes out, so that the view shows
// what is stored.
void FixStoredRow(const TLeadPhoneRow &row)
{
    // Not each row has a link to remove it, hence the test.
    if (row.lnkLeadsLeadsViewMainInfoPhoneDel)
        row.lnkLeadsLeadsViewMainInfoPhoneDel->hide();
    row.txtLeadsLeadsViewMainInfoPhoneValue->setReadOnly(true);
}

// The row shows the call: its number fixed, its state a dialled phone's; a
// number typed in takes the grey of a dialled one.
void ShowDialled(const TLeadPhoneRow &row, int nSlot, const QString &sPhoneID, const QString &sNumber, bool bTypedIn)
{
    TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    const auto k = static_cast<std::size_t>(nSlot);
    // sPhoneDesc takes the phone's ID, and a later dial of this row then no longer counts as typed
    // in. The caller therefore works out bTypedIn before it gets here.
    view.sPhoneDesc[k] = sPhoneID;
    view.sPhoneValue[k] = sNumber;
    view.sPhoneLastDialDate[k] = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    ++view.nPhoneRetry[k];
    QLineEdit *edit = row.txtLeadsLeadsViewMainInfoPhoneValue;
    FixStoredRow(row);
    // The look is taken after the record has been updated, so it already reflects the stored
    // number; only its font colour is replaced.
    if (bTypedIn) {
        TLeadPhoneLook fixed = LeadViewLook::Phone(view, nSlot);
        fixed.nFont = nDialledNumberGrey;
        LeadViewLook::ApplyPhoneLook(*edit, fixed);
    }
    // A phone that is not active keeps the look it has by now and does not get the call in
    // progress text.
    if (!view.bPhoneActive[k])
        return;
    // The call in progress text goes into a copy, because it is only for display. The record keeps
    // the phone's real class and subclass for the next time the row is drawn from it.
    TLeadsViewDynamic shown = view;
    shown.sClassDesc[k] = Tr(LeadViewTexts::CALL_IN_PROGRESS);
    shown.sSubClassDesc[k] = shown.sClassDesc[k];
    const TLeadPhoneLook look = LeadViewLook::Phone(shown, nSlot);
    LeadViewLook::ApplyPhoneLook(*edit, look);
}

// The lead's list entry shows it contacted, and so does its list row.
void MarkContacted(const QString &sLeadID)
{
    const TLeadsListSlots &listSlots = MyLeadsModule.MyLeadsListDynamic;
    // Both the stated total and the array's size bound the search, and the first slot with this
    // lead's ID ends it.
    for (int s = 0; s < listSlots.nTotal && s < static_cast<int>(listSlots.sLeadID.size()); ++s) {
        if (listSlots.sLeadID[static_cast<std::size_t>(s)] != sLeadID)
            continue;
        if (LeadsTab *tab = CurrentLeadsTab())
            if (LeadsListEntryPanel *panel = tab->ListPage()->Entry(s).pnlLead)
                panel->ShowContacted();
        if (!ValidateCRM)
            return;
        // The list rows are touched under crsLeads, the lock for vLeadsList. The size checks come
        // after it is taken, so that the list cannot change between check and write under a holder
        // of the same lock.
        std::lock_guard lock(ValidateCRM->crsLeads);
        if (s >= MyLeadsModule.vLeadsList.size() || LEADS_LIST_CONTATADO >= MyLeadsModule.vLeadsList[s].size())
            return;
        bool bRowOk = false;
        bool bLeadOk = false;
        QStringList &vRow = MyLeadsModule.vLeadsList[s];
        // Slot s is expected to match list row s, but the row's own code is compared before it is
        // marked, in case the list has moved on. The codes are compared as numbers, so "0123"
        // equals "123"; both must be readable, as two unreadable ones would each give 0 and match.
        if (vRow[LEADS_LIST_COD].trimmed().toLongLong(&bRowOk) == sLeadID.trimmed().toLongLong(&bLeadOk) && bRowOk &&
            bLeadOk)
            vRow[LEADS_LIST_CONTATADO] = QStringLiteral("True");
        return;
    }
}

// The lead is read again on the master: one blocked by its service level,
// deleted or (for the countdown) handed to a colleague since the view was
// built is not dialled. A manual dial that cannot read the lead goes on; the
// countdown's does not.
bool StillDialable(const QString &sLeadID, bool bAutomatic)
{
    using LeadDialCheck::Verdict;
    const Verdict verdict = LeadDialCheck::Check(sLeadID, bAutomatic);
    // Logs each refusal, and shows a tray notice only when a message is given. It returns false so
    // that a case can refuse in one line.
    const auto refuse = [](const QString &sWhy, const TTextTriple *message) {
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, QStringLiteral("Lead not dialled: ") + sWhy);
        if (message)
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(*message), nTrayNoticeSeconds);
        return false;
    };
    switch (verdict) {
    case Verdict::Dial:
        return true;
    // With a manual dial the agent has decided and the call may go on; the countdown has nobody
    // behind it, so it is refused and only logged.
    case Verdict::Unread:
        if (!bAutomatic)
            return true;
        return refuse(QStringLiteral("it could not be read again."), nullptr);
    case Verdict::Inactive:
        return refuse(QStringLiteral("it is no longer active."), &LeadViewTexts::MSG_7064);
    case Verdict::PastServiceLevel:
        return refuse(QStringLiteral("its service level has run out."), &LeadViewTexts::MSG_7031);
    // Refused without a tray notice; the log line alone tells why the call did not go out.
    case Verdict::OtherOwner:
        return refuse(QStringLiteral("it now belongs to another agent."), nullptr);
    }
    // Reached only by a value that is none of the cases above, and then the lead is not dialled.
    return false;
}

} // namespace

// Returns true only when the call was placed; each way out before that gives false. The steps are
// ordered by what they leave behind: plain checks, the countdown stopped, the phone stored, then
// the call and its marks.
bool imgLeadsLeadsViewMainInfoPhoneExecuteClick(const IndexedImage *Sender, bool bAutomatic)
{
    return guarded(sSender, LOG_TYPE_APP, duringProcess(QStringLiteral("imgLeadsLeadsViewMainInfoPhoneXExecuteClick")),
                   false, [&] {
        LeadsTab *tab = CurrentLeadsTab();
        if (!tab || !Sender || !Sender->isEnabled())
            return false;
        LeadViewPage &page = *tab->ViewPage();
        // The row is found from the picture pressed; a negative result means the picture belongs
        // to none of the page's rows.
        const int nRow = page.PhoneRowOf(Sender);
        if (nRow < 0)
            return false;
        // The mask's characters are removed first, then whatever cannot be dialled. An empty
        // result leaves here before the countdown is touched, so pressing an empty row does not
        // stop it.
        const QString sNumber = TUtil::KeepDialChars(
            LeadViewLook::PhoneDigits(page.PhoneRow(nRow).txtLeadsLeadsViewMainInfoPhoneValue->text()));
        if (sNumber.isEmpty())
            return false;
        // The countdown stops before the lead is read again: its own dial must
        // not go out while this one waits, nor after this one was refused.
        page.ArmAutoDial(0);
        // The shared state is cleared along with the page's countdown, so that both agree that
        // none is running.
        TLeadsViewDynamicState &state = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
        state.bAutoDialTimer = false;
        state.nAutoDialTimeout = 0;
        state.nAutoDialProgressPos = 0;
        // A copy is needed, since the member may name another lead by the time the check returns.
        const QString sLeadID = MyLeadsModule.sLeadID;
        if (!StillDialable(sLeadID, bAutomatic))
            return false;
        // Another lead may have been opened while this one was read again.
        if (MyLeadsModule.sLeadID != sLeadID || page.PhoneRowOf(Sender) != nRow)
            return false;
        // The row is taken only now: a reference from before the check could point to a row that
        // has since been rebuilt.
        const TLeadPhoneRow &row = page.PhoneRow(nRow);

        TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
        QLabel *label = row.lblLeadsLeadsViewMainInfoPhoneDesc;
        // Slots count from 0 here but are stored from 1, so the phone in slot 0 is inserted under
        // "1".
        const int nSlot = label->property("Tag").toInt();
        QString sPhoneID = label->toolTip().trimmed();
        // A number typed in this opening has no stored phone behind it in the view yet.
        const bool bTypedIn = view.sPhoneDesc[static_cast<std::size_t>(nSlot)].trimmed().isEmpty();
        // Either sign is enough to treat the number as not yet stored: no ID on the label, or a
        // slot not in use. The call needs a phone ID, so a failed insert ends the dial.
        if (sPhoneID.isEmpty() || !view.bPhoneInUse[static_cast<std::size_t>(nSlot)]) {
            QString sNewID;
            if (!LeadPhones::InsertLeadPhone(sLeadID, view.sMailingID, QString::number(nSlot + 1), sNumber, sNewID)) {
                WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(LeadViewTexts::MSG_3111));
                TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(LeadViewTexts::MSG_3111), nTrayNoticeSeconds);
                return false;
            }
            sPhoneID = sNewID;
            // The new ID and the used slot are kept at once, so that if the call then fails, a
            // second press dials the stored phone and does not insert it again.
            label->setToolTip(sNewID);
            view.bPhoneInUse[static_cast<std::size_t>(nSlot)] = true;
            FixStoredRow(row);
            page.ResizeLeadsCustomInfo();
        }
        const TModuleHooks &hooks = CurrentModuleHooks();
        if (hooks.ShowTelephonyNumber)
            hooks.ShowTelephonyNumber(sNumber);
        // Tested after the number has been stored and shown, so an agent without telephony still
        // keeps the new phone on the lead.
        if (!MyLoginConf.bFoneAct) {
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(untTranslate::MSG_3185));
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(untTranslate::MSG_3185), nTrayNoticeSeconds);
            return false;
        }
        ShowTelephony();
        bool bDialled = false;
        // The customer data is passed as a function, to be gathered when the hook asks for it. It
        // refers to locals of this call, so the hook must not keep it after returning.
        if (hooks.DialForAppointment)
            bDialled = hooks.DialForAppointment(sNumber, MODULE_CRM_LEADS, sLeadID, sPhoneID, view.nQueueID,
                                                [&] { return Customer(page, sNumber); });
        else
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                     QStringLiteral("TValidateTelephony.Dial is not part of this build: skipped."));
        if (!bDialled)
            return false; // a refused dial (line busy, no SIP) leaves the lead not contacted
        // ShowDialled comes first because it sets the dial date that ShowDialPlaced reads on the
        // next line.
        ShowDialled(row, nSlot, sPhoneID, sNumber, bTypedIn);
        page.ShowDialPlaced(view.sPhoneLastDialDate[static_cast<std::size_t>(nSlot)]);
        page.ResizeLeadsCustomInfo();
        // The event and the contacted mark follow a placed call only, so a refused one leaves no
        // trace of contact in either.
        LeadEvents::InsertLeadEvents(sLeadID, QStringLiteral("clickCall"), sNumber);
        MarkContacted(sLeadID);
        return true;
    });
}

} // namespace LeadViewDial
