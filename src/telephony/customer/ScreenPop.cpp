// The screen pop of a call: the hand-over of its customer values, their
// presentation on the customer page, and saving the agent's corrections.

#include "telephony/classification/LeadHooks.h"
#include "telephony/customer/ScreenPop.h"


#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "telephony/customer/CustomerFields.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/customer/CustomerInfoRead.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/customer/TelephonyCustomerTexts.h"
#include "telephony/calls/CallIntegrations.h"
#include "telephony/calls/SameCall.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/calls/ValidateTelephonyGuard.h"

#include <QToolButton>

namespace T = untTelephonyCustomerTexts;

namespace {

constexpr int nScreenPopNoticeSeconds = 5;

// What the page shows was built from these entries; a save addresses that
// customer and keeps its hidden fields even when a newer call's values have
// arrived since.
struct TPresented {
    QStringList vInfo;
    std::vector<CustomerFields::TShownField> vShown;
};
// Written by PresentCustomerInfo alone and read by UpdateOfPage and CreateCustomerHistoryCall;
// empty until a customer was first presented.
TPresented presented;

TTelephonyCustomerInfo &PoppedCustomer()
{
    return MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo;
}

// The call's shared entry list, grown if needed so that the fixed indexes used in this file exist.
// It is a reference: what is written through it changes the call's own data.
QStringList &Entries()
{
    QStringList &vInfo = PoppedCustomer().vInfo;
    if (vInfo.size() < CustomerFields::nEntries)
        vInfo.resize(CustomerFields::nEntries);
    return vInfo;
}

// Any direction but CALL_OUTGOING is tested as incoming, CALL_NONE too, so callers sort that one
// out beforehand. With SCREENPOPUP_NONE the result is false for both directions.
bool Covers(TCallDirection_OPT tDirection)
{
    const TScreenPopup_OPT tConf = MyLoginConf.tFoneExibirAtendimentoConf;
    if (tDirection == CALL_OUTGOING)
        return tConf == SCREENPOPUP_OUTGOING || tConf == SCREENPOPUP_BOTH;
    return tConf == SCREENPOPUP_INCOMING || tConf == SCREENPOPUP_BOTH;
}

// A positive integer id, trimmed; empty when there is none.
QString IdOf(const QString &sEntry)
{
    bool bOk = false;
    const QString sID = sEntry.trimmed();
    // toLongLong clears bOk for text that is no number or overflows, and bOk is read after the
    // conversion has run. The text itself is returned, so "0042" keeps its zeros, while
    // "0000000000" and "-5" give an empty string.
    return !sID.isEmpty() && sID.toLongLong(&bOk) > 0 && bOk ? sID : QString();
}

// Writes the entries by fixed position, the same layout the presentation and the save read back.
// The list must already be sized and cleared: positions such as 1 and 11 to 13 are not written
// here and would keep an earlier call's values.
void FillOutgoing(const TCustomerInfoParams &p, QStringList &vInfo)
{
    vInfo[0] = p.sCod;
    vInfo[2] = p.sCallType.isEmpty() ? Tr(T::TYPE_OUTGOING) : p.sCallType;
    vInfo[3] = p.sDID;
    vInfo[4] = p.sPhoneNumber;
    vInfo[5] = p.sName;
    vInfo[6] = p.sEMail;
    vInfo[7] = p.sDocument;
    vInfo[8] = p.sOrder;
    vInfo[9] = p.sCampaign;
    vInfo[10] = p.sMailing;
    // The one code goes to entry 14 for a contact or 15 for a lead, and the other stays empty.
    // PresentContactIcon and PresentLeadIcon later tell the two kinds apart by these positions.
    vInfo[14] = p.tGenericSetCustomerInfo == CUSTOMER_SET_INFO_CONTACT ? p.sCod : QString();
    vInfo[15] = p.tGenericSetCustomerInfo == CUSTOMER_SET_INFO_LEAD ? p.sCod : QString();
    vInfo[16] = p.sCampaignCod;
    vInfo[17] = p.sMailingCod;
    const QString vLead[] = {p.sLeadType, p.sNPSNote, p.sNPSClass, p.sNPSSubClass1, p.sNPSSubClass2,
                             p.sNPSJustification, p.sExternalCod};
    // The order of vLead is the layout of entries 18 to 24: the lead type lands in 18, where
    // PresentCustomerInfo compares it with "NPS", and the external code in 24.
    for (int n = 0; n < 7; ++n)
        vInfo[18 + n] = vLead[n];
    const TGenericPresentCustomerInfo &custom = p.vTelephonyPresentCustomerInfo;
    // The three lists share one index. A field keeps its own slot even when those before it are
    // skipped: with i = 2, a description " City " and a value "Rome", entry nFirstCustom + 2
    // becomes "True#City#Rome". A disabled field or one with a blank description leaves its slot
    // empty.
    for (std::size_t i = 0; i < custom.vEnabledField.size(); ++i)
        if (custom.vEnabledField[i] && !custom.vDescField[i].trimmed().isEmpty())
            vInfo[CustomerFields::nFirstCustom + static_cast<int>(i)] =
                QStringLiteral("True#") + custom.vDescField[i].trimmed() + QLatin1Char('#') + custom.vValueField[i].trimmed();
}

// The flag tells the search which criterion to use, the contact or the phone; both values are
// passed along, and the unused one may be empty.
TCustomerHistoryRequest ByContactOrPhone(bool bHasContact, const QString &sContactID, const QString &sPhoneNumber)
{
    TCustomerHistoryRequest request;
    request.tModule = MODULE_TELEPHONY;
    request.bUsingContactID = bHasContact;
    request.sContactID = sContactID;
    request.sPhoneNumber = sPhoneNumber;
    return request;
}

} // namespace

// An outgoing call brings its customer values in the parameters, and they are written to the
// entries at once. Any other call has them read by its control id. CALL_NONE returns false before
// anything is changed.
bool TValidateTelephony::SetCustomerInfoParams(const TCustomerInfoParams &p)
{
    return ValidateTelephonyGuard("SetCustomerInfoParams", [&] {
        // This setting starts the screen pop whatever the direction settings say; those are
        // consulted when it is off.
        bool bShow = MyLoginConf.bIntegradorStartPhoneAct;
        if (p.tCallDirection == CALL_NONE)
            return false;
        bool bFilledOrRead = false;
        if (p.tCallDirection == CALL_OUTGOING) {
            bShow = bShow || (MyLoginConf.bFoneExibirAtendimento && Covers(CALL_OUTGOING));
            // These values replace whatever an earlier call's read may still bring.
            CustomerInfoRead::Supersede();
            // Cleared even when the pop will not be shown, so that no entry of an earlier customer
            // is taken for this call's.
            QStringList &vInfo = Entries();
            for (QString &sValue : vInfo)
                sValue.clear();
            if (bShow) {
                FillOutgoing(p, vInfo);
                TTelephonyCustomerInfo &customer = PoppedCustomer();
                // PresentCustomerInfo returns early while nTotal is zero or less, so one filled
                // customer has to be counted here.
                customer.nTotal = 1;
                customer.bUpdating = true;
                customer.bReadyToRead = true;
                bFilledOrRead = true;
            }
        } else {
            bShow = bShow || (MyLoginConf.bFoneExibirAtendimento && Covers(p.tCallDirection));
            const QString sCtrlID = MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sCoreCtrlID.trimmed();
            if (bShow && !sCtrlID.isEmpty()) {
                TValidate::GetTelephonyCustomerInfo(sCtrlID);
                bFilledOrRead = true;
            }
        }
        // Just for a call whose customer was neither filled nor requested above. For the others
        // PresentCustomerInfoOfCall asks for the history, and it can search by contact instead of
        // by phone.
        if (MyLoginConf.bFoneExibirHistoricoContato && !bFilledOrRead && !p.sPhoneNumber.isEmpty())
            TValidate::GetTelephonyCustomerHistory(ByContactOrPhone(false, QString(), p.sPhoneNumber));
        return true;
    });
}

// Passes on the direction and the number alone. For an outgoing call that is shown, the entries
// then hold little more than the phone and the default type caption; for an incoming one the
// number serves the history search, as the customer is read by control id.
bool TValidateTelephony::StartScreenPopOfAnsweredCall()
{
    return ValidateTelephonyGuard("StartScreenPopOfAnsweredCall", [&] {
        const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        TCustomerInfoParams params;
        params.tCallDirection = tel.tCallDirection;
        params.sPhoneNumber = tel.sNumber.trimmed();
        return SetCustomerInfoParams(params);
    });
}

bool TValidateTelephony::PresentCustomerInfo()
{
    return ValidateTelephonyGuard("PresentCustomerInfo", [&] {
        TelephonyCustomerInfoPanel *panel = CurrentCustomerInfoPanel();
        TTelephonyCustomerInfo &customer = PoppedCustomer();
        // Done before the early return below, so that a call without a customer does not keep the
        // custom fields of the one before.
        if (panel)
            panel->BuildCustomFields({});
        customer.nCountlblField = 0;
        if (customer.nTotal <= 0)
            return true;
        const QStringList &vInfo = Entries();
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.sLeadID = vInfo[15];
        tel.sMailingID = vInfo[17];
        // Taken before the panel is checked, because the lead and mailing ids and this snapshot
        // are used outside the page too. Both members must come from the same vInfo: ColumnsToSave
        // receives them together with the page's values.
        presented = {vInfo, CustomerFields::ShownFields(vInfo)};
        if (!panel)
            return true;
        panel->ShowMainValues(vInfo, vInfo[18] == u"NPS");
        panel->BuildCustomFields(presented.vShown);
        customer.nCountlblField = panel->CustomFieldCount();
        // With automatic saving on and a call that has bDialSIPNotify set, the page can be edited
        // at once and the three button flags are off. Otherwise the first flag is on and the
        // editing state is left as it was.
        if (tel.MyOutgoingCallInfo.bDialSIPNotify && MyLoginConf.bFoneAutoSalvarHistoricoContato) {
            SetCustomerInfoReadOnly(false);
            panel->SetButtons(false, false, false);
        } else {
            panel->SetButtons(true, false, false);
        }
        return true;
    });
}

// Fills one of the two outputs and empties the other where a contact exists: its id with true, or
// the phone with false. False therefore means "search by phone" to PresentCustomerInfoOfCall, and
// the id is returned even when no panel is there to show it.
bool TValidateTelephony::PresentContactIcon(QString &sContactID, QString &sPhoneNumber)
{
    return ValidateTelephonyGuard("PresentContactIcon", [&] {
        const QStringList &vInfo = Entries();
        sContactID = IdOf(vInfo[14]);
        if (sContactID.isEmpty()) {
            sPhoneNumber = vInfo[4].trimmed();
            return false;
        }
        sPhoneNumber.clear();
        if (TelephonyCustomerInfoPanel *panel = CurrentCustomerInfoPanel())
            panel->ShowContact(Tr(T::CALL_WITH_CONTACT) + QStringLiteral(" (") + sContactID + QLatin1Char(')'), sContactID);
        return true;
    });
}

// Returns true with or without a lead, so the result does not tell whether an icon was shown.
bool TValidateTelephony::PresentLeadIcon()
{
    return ValidateTelephonyGuard("PresentLeadIcon", [&] {
        const QString sLeadID = IdOf(Entries()[15]);
        if (!sLeadID.isEmpty())
            if (TelephonyCustomerInfoPanel *panel = CurrentCustomerInfoPanel())
                panel->ShowLead(Tr(T::CALL_WITH_LEAD) + QStringLiteral(" (") + sLeadID + QLatin1Char(')'), sLeadID);
        return true;
    });
}

bool TValidateTelephony::SetCustomerInfoReadOnly(bool bReadOnly)
{
    return ValidateTelephonyGuard("SetCustomerInfoReadOnly", [&] {
        if (TelephonyCustomerInfoPanel *panel = CurrentCustomerInfoPanel())
            panel->SetEditable(!bReadOnly);
        return true;
    });
}

// True means that there was nothing to save or that the update was started, not that it was
// stored. A failure to start returns false; one that comes later reaches the agent through the
// callback's tray message.
bool TValidateTelephony::AutoSaveCustomerInfo()
{
    return ValidateTelephonyGuard("AutoSaveCustomerInfo", [&] {
        const TCallDirection_OPT tDirection = MyAppControl.MyTelephonyInfo.tCallDirection;
        // SCREENPOPUP_BOTH needs no direction. The other settings do, and CALL_NONE is excluded
        // first because Covers would count it as incoming.
        const bool bApplies = MyLoginConf.bFoneExibirAtendimento && MyLoginConf.bFoneAutoSalvarHistoricoContato &&
                              (MyLoginConf.tFoneExibirAtendimentoConf == SCREENPOPUP_BOTH ||
                               (tDirection != CALL_NONE && Covers(tDirection)));
        TelephonyCustomerInfoPanel *panel = CurrentCustomerInfoPanel();
        if (!bApplies || !panel)
            return true;
        const TCustomerInfoPageValues values = panel->PageValues();
        // The DID and the phone do not count as content, so a page holding just those is not
        // saved. The document is tested without separators, since its mask could leave some in an
        // empty field.
        bool bAllEmpty = values.sName.isEmpty() && values.sEMail.isEmpty() &&
                         TUtil::StripSeparators(values.sDocument).isEmpty() && values.sOrder.isEmpty();
        for (const QString &sValue : values.vCustom)
            bAllEmpty = bAllEmpty && sValue.isEmpty();
        if (bAllEmpty)
            return true;
        // Captures nothing, so the copy held by the callback stays valid when the answer arrives
        // after this method has returned.
        const auto failed = [] {
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(T::MSG_3060), nScreenPopNoticeSeconds);
        };
        if (TValidate::UpdateTelephonyCustomerInfo(ScreenPop::UpdateOfPage(values), [failed](bool bSaved) {
                if (!bSaved)
                    failed();
            }))
            return true;
        failed();
        return false;
    });
}

// The search captions come from the presented snapshot rather than the live entries, so they match
// the custom fields of the customer last presented.
bool TValidateTelephony::CreateCustomerHistoryCall()
{
    return ValidateTelephonyGuard("CreateCustomerHistoryCall", [&] {
        if (TelephonyCustomerHistoryPanel *panel = CurrentCustomerHistoryPanel()) {
            QStringList vCaptions;
            for (const CustomerFields::TShownField &shown : presented.vShown)
                vCaptions.append(shown.field.sDescription);
            panel->FillSearchFields(vCaptions);
            panel->ShowContent(true);
        }
        return true;
    });
}

bool TValidateTelephony::ClearCustomerHistoryCall()
{
    return ValidateTelephonyGuard("ClearCustomerHistoryCall", [&] {
        if (TelephonyCustomerHistoryPanel *panel = CurrentCustomerHistoryPanel()) {
            // Nothing of the previous customer stays behind the hidden view.
            panel->ClearDetails(MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory);
            panel->ShowContent(false);
        }
        return true;
    });
}

namespace ScreenPop {

// The contact's code goes before the lead's, and entry 0 is the fallback. Blank and ten-zero codes
// are passed over: "0000000000" in 14 and "57" in 15 give "57". A list too short for an index
// counts as empty there, so the result can be empty.
QString ShownCode(const QStringList &vInfo)
{
    for (int n : {14, 15}) {
        const QString sValue = vInfo.value(n).trimmed();
        if (!sValue.isEmpty() && sValue != u"0000000000")
            return sValue;
    }
    return vInfo.value(0).trimmed();
}

// Joins three sources: the id, the phone and the custom fields' layout from the presented
// snapshot, the editable values from the page, and the direction and dial id from the current
// call. Before any presentation the id and phone are empty.
TCustomerInfoUpdate UpdateOfPage(const TCustomerInfoPageValues &values)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    TCustomerInfoUpdate update;
    update.sCustomerID = presented.vInfo.value(0);
    update.sDDR = values.sDID;
    // The phone field is never edited and its mask's literals ("(11)") are no
    // part of the number: the number written is the call's, so that the row
    // keeps a phone its history and outgoing updates can still match.
    update.sTelefone = TUtil::StripSeparators(presented.vInfo.value(4));
    update.sNome = values.sName;
    update.sEMail = values.sEMail;
    // The company mask's "/" is no part of the number either.
    update.sDocumento = TUtil::StripSeparators(values.sDocument).remove(QLatin1Char('/'));
    update.sPedido = values.sOrder;
    update.vCamposCustom = CustomerFields::ColumnsToSave(presented.vInfo, presented.vShown, values.vCustom);
    update.tCallDirection = tel.tCallDirection;
    update.sDialCode = tel.MyOutgoingCallInfo.sSIPDialID;
    return update;
}

// Runs in a fixed order: contact and lead icons, page, lead phones, integrations, history. The
// contact comes first because it decides how the history is searched. False means that
// ValidateTelephony is missing, that the page could not be presented, or that the call changed
// while waiting.
bool PresentCustomerInfoOfCall()
{
    if (!ValidateTelephony)
        return false;
    QString sContactID;
    QString sPhoneNumber;
    const bool bHasContact = ValidateTelephony->PresentContactIcon(sContactID, sPhoneNumber);
    ValidateTelephony->PresentLeadIcon();
    bool bResult = true;
    bool bPresented = false;
    if (MyLoginConf.tFoneExibirAtendimentoConf != SCREENPOPUP_NONE) {
        bPresented = ValidateTelephony->PresentCustomerInfo();
        if (!bPresented) {
            WriteLog(QStringLiteral("TfrmPrincipal.tmrOneSecTimer"), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(T::MSG_3174));
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_3174), nScreenPopNoticeSeconds);
            bResult = false;
        }
    }
    // The lead's phones and the integrations wait for their answers, and the
    // call may end and be classified meanwhile: what follows is this call's only.
    const SameCall call(QStringLiteral("TfrmPrincipal.tmrOneSecTimer"));
    // The classification panel offers the phones of the lead the screen pop showed.
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // bPresented matters because PresentCustomerInfo is what copies the lead id into tel; if it
    // was skipped or failed, the id may belong to an earlier call.
    if (bPresented && !tel.sLeadID.trimmed().isEmpty()) {
        // The hook works on a copy, which replaces the call's list once the call is known to be
        // the same. An answer that comes too late is dropped with the copy.
        TGenericLeadsPhoneList phones = tel.MyTelephonyLeadsPhoneList;
        CallLeadHook("GetLeadPhoneList", CurrentModuleHooks().GetLeadPhoneList, tel.sLeadID, phones);
        if (!call.Holds())
            return false;
        tel.MyTelephonyLeadsPhoneList = std::move(phones);
        ValidateTelephony->PresentCallClassificationLeadsPhone();
    }
    // After the page is filled, so that its clearing cannot take the manual button back.
    CallIntegrations::AtScreenPop();
    // Checked a second time because the integrations may have waited as well; without it the
    // history of this customer could be requested into the next call.
    if (!call.Holds())
        return false;
    if (MyLoginConf.bFoneExibirHistoricoContato)
        TValidate::GetTelephonyCustomerHistory(ByContactOrPhone(bHasContact, sContactID, sPhoneNumber));
    return bResult;
}

// Fills the lists before CreateCustomerHistoryCall makes the content visible. Without
// ValidateTelephony the lists are still filled, but the result is false.
bool ShowCustomerHistory()
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    TGenericCustomerHistory &history = tel.MyGenericCustomerHistory;
    if (TelephonyCustomerHistoryPanel *panel = CurrentCustomerHistoryPanel())
        panel->ShowLists(history, history.bSearchByContactID || tel.bManualSearch);
    return ValidateTelephony && ValidateTelephony->CreateCustomerHistoryCall();
}

void ShowCustomerInfoPage()
{
    // The button is found by its object name in the panel's window, so renaming it there turns
    // this into a silent no-op. click() runs the button's own handlers, as if the agent had
    // pressed it.
    if (TelephonyCustomerInfoPanel *info = CurrentCustomerInfoPanel())
        if (auto *page = info->window()->findChild<QToolButton *>(QStringLiteral("imgTelephonyCustomerInfo")))
            page->click();
}

// step is called after each stage, also when a panel is missing, so the numbered trace stays
// complete. It must hold a function: calling an empty std::function throws and would leave the
// later stages undone.
void ClearCustomerPages(const std::function<void(const QString &)> &step)
{
    if (TelephonyCustomerInfoPanel *info = CurrentCustomerInfoPanel())
        info->Clear();
    step(QStringLiteral("26 - Customer information cleared"));
    // A search still running for the ended call's customer brings nothing back.
    CustomerHistoryRead::Supersede(MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory);
    if (TelephonyCustomerHistoryPanel *history = CurrentCustomerHistoryPanel()) {
        history->ClearLists(MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory);
        // The next caller's search starts from no criteria of this one.
        history->ResetSearch();
    }
    step(QStringLiteral("27 - Customer history view cleared"));
    if (ValidateTelephony)
        ValidateTelephony->ClearCustomerHistoryCall();
    step(QStringLiteral("28 - Customer history of the call cleared"));
    ShowCustomerInfoPage();
}

} // namespace ScreenPop
