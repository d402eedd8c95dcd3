// Placing and answering calls.

#include "telephony/calls/ValidateTelephony.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseWidgets.h"
#include "telephony/calls/CallTexts.h"
#include "telephony/calls/DialString.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/tab/TelephonyTabTexts.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "telephony/host/Vax.h"

#include <QRandomGenerator>

#include <exception>

namespace {

const QString sDialSender = QStringLiteral("TValidateTelephony.Dial");

// Log and tray notice get the same translated text, so what the agent saw can be found in the log.
void Warn(const QString &sSender, const TTextTriple &text, TTrayMessages_OPT tKind, int nLevel)
{
    WriteLog(sSender, LOG_TYPE_VALIDATE, nLevel, Tr(text));
    TValidate::ShowTrayIconMessage(tKind, Tr(text), nTrayNoticeSeconds);
}

// RotaCod of the first route whose name, trimmed, is sRoute; empty when none is.
QString RouteCode(const QString &sRoute)
{
    const TBidimensionalStringArray &routes = MyCentroCustoConf.vCentroCusto;
    // Column 0 holds the codes and column 1 the names. The check on both columns is needed before
    // routes[1] is read by index.
    if (routes.size() < 2)
        return {};
    // Bounded by the configured count and by the real length of the name column, so a count that
    // is too high cannot read past the end. The first match wins, and letter case matters.
    for (int nRow = 0; nRow < MyCentroCustoConf.nTotalCentroCusto && nRow < routes[1].size(); ++nRow)
        if (routes[1][nRow].trimmed() == sRoute.trimmed())
            return routes[0].value(nRow);
    return {};
}

// Being online is not enough: a pending transfer or a classification still in progress also keeps
// the line from being used for a new call.
bool LineIsFree(const TTelephonyInfo &tel)
{
    return tel.tSIPState == STATE_ONLINE && tel.MyTransferCallInfo.tTransferState == TRANSFER_NONE &&
           !tel.bInCallClassification && !tel.bInCallAutoClassification;
}

// What a dial writes into the call record, kept to put back when the dial is refused.
struct TDialedCall {
    QString sNumber;
    TCallDirection_OPT tCallDirection;
    bool bIsInternal;
    bool bIsService;
    QString sLeadPhoneID;
    TOutgoingCallInfo outgoing;

    // The braces fill the members by position, so this list must keep the order of the
    // declarations above. Swapping the two flags would still compile.
    static TDialedCall Of(const TTelephonyInfo &tel)
    {
        return {tel.sNumber, tel.tCallDirection, tel.bIsInternal, tel.bIsService, tel.sLeadPhoneID,
                tel.MyOutgoingCallInfo};
    }
    // Has to cover every field of the record that Dial writes. A new field written there needs a
    // member here as well, or it would survive a refused dial.
    void PutBack(TTelephonyInfo &tel) const
    {
        tel.sNumber = sNumber;
        tel.tCallDirection = tCallDirection;
        tel.bIsInternal = bIsInternal;
        tel.bIsService = bIsService;
        tel.sLeadPhoneID = sLeadPhoneID;
        tel.MyOutgoingCallInfo = outgoing;
    }
};

} // namespace

bool TValidateTelephony::Dial(const QString &sRoute, int nMaxDialTime, int nMaxCallTime, const QString &sPrefix,
                              const QString &sNumber, const QString &sCustomerCustomCode,
                              const QString &sLeadDialPhoneID, TMainModuleType_OPT tDialedFromModule,
                              const QString &sModuleGenericID, bool bDialSIPNotify, bool bDialFeature, int nQueueID)
{
    return ValidateTelephonyGuard("Dial", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (!MyLoginConf.bFoneDialpadAct) {
            Warn(sDialSender, untCallTexts::MSG_6025, MSG_TRAYWARNING, LOG_LEVEL_INTENSIVE);
            return false;
        }
        const QString sTyped = sNumber.trimmed();
        // The number box shows a prompt while empty, and that text can arrive here as the number;
        // it is treated as no number at all.
        if (sTyped.isEmpty() || sTyped == Tr(untTelephonyTabTexts::NUMBER_PROMPT)) {
            ShowAppMessage(MSG_KIND_ERROR, Tr(untCallTexts::MSG_6073));
            return false;
        }
        // The number ends up inside the SIP address: only dial characters go there.
        const QString sDialNumber = DialString::Dialable(sTyped);
        if (sDialNumber.isEmpty()) {
            WriteLog(sDialSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("Refused a number with characters that cannot be dialled: ") + sTyped);
            ShowAppMessage(MSG_KIND_ERROR, Tr(untCallTexts::MSG_6073));
            return false;
        }
        // Only a feature code that starts with an asterisk is a service call: *55 with
        // bDialFeature set gives bService true and bInternal false. The same text without
        // bDialFeature is never a service.
        const bool bService = bDialFeature && sDialNumber.startsWith(u'*');
        const bool bInternal = !bDialFeature && DialString::IsInternal(sDialNumber);
        // Only an external number needs a route. Features and internal extensions pass without
        // one; otherwise the route list is opened so the agent can pick.
        if (!bDialFeature && !bInternal && sRoute.trimmed().isEmpty()) {
            Warn(sDialSender, untCallTexts::MSG_6005, MSG_TRAYWARNING, LOG_LEVEL_INTENSIVE);
            if (TelephonyTab *tab = CurrentTelephonyTab())
                tab->CallPanels()->DropDownRoutes();
            return false;
        }
        const TPauseControl &pause = MyAppControl.MyPauseControl;
        // A pause blocks dialling unless that kind of pause allows it.
        if (pause.tState != PAUSE_UNPAUSED && !pause.bPauseCanDial) {
            ShowAppMessage(MSG_KIND_ERROR,
                           Tr(untCallTexts::MSG_6011) + pause.sPauseName + Tr(untCallTexts::MSG_6011_END));
            return false;
        }
        if (!LineIsFree(tel)) {
            // Tells an unregistered line, which gets an error box, from one that is merely
            // occupied, which gets a tray notice.
            if (tel.tSIPState == STATE_NONE || tel.tSIPState == STATE_OFFLINE || tel.tSIPState == STATE_REGISTERING)
                ShowAppMessage(MSG_KIND_ERROR, Tr(untCallTexts::MSG_6072));
            else
                Warn(sDialSender, untCallTexts::MSG_6020, MSG_TRAYINFO, LOG_LEVEL_NOTICE);
            return false;
        }

        // A refused dial leaves the record as it found it: the line stays
        // free, and the state rows and the next classification must not name
        // a call that never went out.
        const TDialedCall before = TDialedCall::Of(tel);
        tel.sNumber = sDialNumber;
        tel.tCallDirection = CALL_OUTGOING;
        // A service call is marked internal too, so code that tests bIsInternal alone treats both
        // alike.
        tel.bIsInternal = bInternal || bService;
        tel.bIsService = bService;
        // Internal numbers get a fixed code and skip the table. For a feature the code found here
        // is not used, since its dial string is the bare number.
        const QString sRouteCode = bInternal ? QStringLiteral("00000") : RouteCode(sRoute);
        const QString sLeadPhoneId = sLeadDialPhoneID.trimmed();
        if (!sLeadPhoneId.isEmpty())
            tel.sLeadPhoneID = sLeadPhoneId;
        TOutgoingCallInfo &outgoing = tel.MyOutgoingCallInfo;
        // Zero or a negative value means no limit was given, and the one already in the record
        // stays.
        if (nMaxDialTime > 0)
            outgoing.nMaxDialTime = nMaxDialTime;
        if (nMaxCallTime > 0)
            outgoing.nMaxCallTime = nMaxCallTime;

        QString sDialId;
        bool bIdFailed = false;
        // Caught here, not left to the guard around the lambda, because the record has already
        // been changed and must be put back before returning.
        try {
            // The callback supplies a random number from 0 to 99998, as bounded() excludes its
            // upper limit.
            sDialId = DialString::DialId(DayCountDateTime::fromQDateTime(MyLoginConf.tSYSDataHora),
                                         [] { return int(QRandomGenerator::global()->bounded(99999)); });
        } catch (const std::exception &) {
            bIdFailed = true;
        }
        if (bIdFailed || sDialId.isEmpty()) {
            const QString sMessage = Tr(bIdFailed ? untCallTexts::MSG_6078 : untTranslate::MSG_6077);
            WriteLog(sDialSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sMessage + QStringLiteral(" (") + sDialId + u')');
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, nTrayNoticeSeconds);
            before.PutBack(tel);
            return false;
        }
        outgoing.sSIPDialID = sDialId;
        outgoing.bDialSIPNotify = bDialSIPNotify;
        outgoing.sCustomerCustomCode = sCustomerCustomCode.trimmed();
        outgoing.tDialedFromModule = tDialedFromModule;
        outgoing.sModuleGenericID = sModuleGenericID;
        outgoing.nQueue = nQueueID;
        // A feature code is sent exactly as checked. Other numbers are wrapped with the dial id,
        // route code, agent data, prefix and lead phone id.
        outgoing.sSIPDialExten = bDialFeature
                                     ? sDialNumber
                                     : DialString::Compose(sDialId, sRouteCode, MyLoginConf.sAgenteCod,
                                                           MyLoginConf.sAgentePais, sPrefix.trimmed(), sDialNumber,
                                                           sLeadPhoneId);

        // The record is complete before this call, so whatever reads it while the call is being
        // set up finds the new data.
        if (!Vax->Dial(0, outgoing.sSIPDialExten)) {
            Warn(sDialSender, untCallTexts::MSG_6026, MSG_TRAYWARNING, LOG_LEVEL_WARNING);
            before.PutBack(tel);
            return false;
        }
        // Reached only when the dial was accepted, so refused numbers do not enter the list;
        // feature codes are left out too. The cleaned number is stored, not the typed text.
        if (!bDialFeature)
            UpdateLastCalls(sDialNumber, false);
        return true;
    });
}

bool TValidateTelephony::Answer()
{
    return ValidateTelephonyGuard("Answer", [&] {
        const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Automatic answering changes only what is logged and shown; the steps below are the same
        // for both ways of answering.
        if (tel.bInAutoAnswer) {
            WriteLog(QStringLiteral("TValidateTelephony.Answer"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     Tr(untCallTexts::AUTO_ANSWERED));
            if (MyAppControl.MyNotifications.bFonePopupInfoAct)
                TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(untCallTexts::AUTO_ANSWERED), nTrayNoticeSeconds);
        }
        StartScreenPopOfAnsweredCall();
        // The secure-payment IVR hands the customer back to an agent it
        // paused: the call ends that pause.
        if (tel.MyIncomingCallInfo.MyParams.sCallType == QStringLiteral("PCI")
            && MyAppControl.MyPauseControl.tState == PAUSE_PAUSED)
            if (const QComboBox *selector = CurrentPauseWidgets().cboPause)
                TValidate::PauseControl(selector->currentText(), selector->currentIndex(), PAUSE_ACTION_PAUSEUNPAUSE,
                                        false, true, false);
        if (!Vax->Answer(0)) {
            Warn(QStringLiteral("TValidateTelephony.Answer"), untCallTexts::MSG_6029, MSG_TRAYWARNING,
                 LOG_LEVEL_WARNING);
            return false;
        }
        // Reached only once Vax has accepted the answer; after a refusal the window is left as it
        // was.
        TValidate::SetWindowFlash(false);
        TValidate::ForceForegroundNoActivate();
        return true;
    });
}
