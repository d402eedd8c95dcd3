// Whether the agent can take a call on the telephony, the idle periods that
// follow from it, and the agent's own do-not-disturb switch.

#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/validate/Validate.h"
#include "platform/os/Clock.h"
#include "telephony/calls/CallTexts.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephonyGuard.h"

namespace {

// Derives from the line state whether the agent can take a call, and keeps the idle periods in
// step with it. SetDoNotDisturb sorts the state into busy, available or unregistered, sets bInDND
// and starts or ends an idle period accordingly. The manual switch is a separate flag,
// bInManualDND, which has its own history and no effect on idle periods. The tab shows
// do-not-disturb when either flag is set.
constexpr int nDoNotDisturbNoticeSeconds = 5;

// Writes the running period to the history under its kind. Periods under one second are dropped,
// and calling it with none running only resets the kind.
void EndIdlePeriod(TTelephonyInfo &tel)
{
    if (tel.bIdleRunning) {
        tel.bIdleRunning = false;
        const qint64 nSeconds =
            DayCountDateTime::toQDateTime(tel.tIdleStartTime).secsTo(Clock::Now());
        if (nSeconds >= 1)
            TValidate::InsertIdleHist(int(nSeconds), tel.sIdleType);
    }
    tel.sIdleType = QStringLiteral("O");
}

// An idle period of the kind already running goes on: the line reports
// itself online again at every registration refresh, which is no new period.
void StartIdlePeriod(TTelephonyInfo &tel, const QString &sKind)
{
    if (tel.bIdleRunning && tel.sIdleType == sKind)
        return;
    // Must come before the new values are set, because the old start time and kind are still
    // needed for the history.
    EndIdlePeriod(tel);
    tel.bIdleRunning = true;
    tel.tIdleStartTime = DayCountDateTime::fromQDateTime(Clock::Now());
    tel.sIdleType = sKind;
}

void ShowDoNotDisturb(const TTelephonyInfo &tel)
{
    if (TelephonyTab *tab = CurrentTelephonyTab())
        tab->CallPanels()->ShowDoNotDisturb(tel.bInDND || tel.bInManualDND);
}

} // namespace

bool TValidateTelephony::SetDoNotDisturb()
{
    return ValidateTelephonyGuard("SetDoNotDisturb", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // A forced shutdown counts as busy, so no further call is taken while the application
        // closes.
        if (MyAppInfo.bForceAppTerminate)
            MyAppControl.bInDND = true;
        const TSIPState_OPT tState = tel.tSIPState;
        const bool bTransfer = tel.MyTransferCallInfo.tTransferState != TRANSFER_NONE;
        // A transfer matters only while online, since the in-call, dialing and ringing states are
        // busy by themselves.
        const bool bBusy = MyAppControl.bInDND || tel.bInCallClassification || tel.bInCallAutoClassification ||
                           (tState == STATE_ONLINE && bTransfer) || tState == STATE_INCALL ||
                           tState == STATE_DIALING || tState == STATE_RINGING;
        if (bBusy) {
            // The clock restarts only on entering the busy state, not at each repeated update.
            if (!tel.bInDND)
                if (TelephonyTab *tab = CurrentTelephonyTab())
                    tab->CallPanels()->ResetDurationClock();
            tel.bInDND = true;
            EndIdlePeriod(tel);
        } else if (tState == STATE_ONLINE || tState == STATE_DIAL_BUSY || tState == STATE_DIAL_NOANSWER ||
                   tState == STATE_DIAL_ERROR) {
            // A failed dial counts as available again, just like the online state.
            StartIdlePeriod(tel, QStringLiteral("O"));
            tel.bInDND = false;
        } else if (tState == STATE_NONE || tState == STATE_OFFLINE || tState == STATE_REGISTERING) {
            // The keep-alive registers the free line again every half minute,
            // through "registering" and back online: the line stays reachable,
            // and the available period goes on through it.
            if (!(tState == STATE_REGISTERING && tel.bIdleRunning && tel.sIdleType == QLatin1String("O")))
                StartIdlePeriod(tel, QStringLiteral("S"));
            // An unregistered line cannot be reached, so it shows as do-not-disturb although an
            // idle period is running.
            tel.bInDND = true;
        }
        ShowDoNotDisturb(tel);
        return true;
    });
}

bool TValidateTelephony::SetManualDoNotDisturb()
{
    return ValidateTelephonyGuard("SetManualDoNotDisturb", [&] {
        if (!MyLoginConf.bFoneExibirBotaoDND)
            return true;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Flipped first, because the history entry, the notice and the display below all use the
        // new value.
        tel.bInManualDND = !tel.bInManualDND;
        InsertDNDHist(tel.bInManualDND);
        const QString sNotice = Tr(tel.bInManualDND ? untCallTexts::DND_MANUAL_ON : untCallTexts::DND_MANUAL_OFF);
        WriteLog(QStringLiteral("TValidateTelephony.SetManualDoNotDisturb"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
                 sNotice);
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, nDoNotDisturbNoticeSeconds);
        ShowDoNotDisturb(tel);
        return true;
    });
}

bool TValidateTelephony::InsertDNDHist(bool bDNDStart)
{
    return ValidateTelephonyGuard("InsertDNDHist", [&] {
        // All three strings come from one system time value, so date and time in the entry always
        // agree.
        const QDateTime &tNow = MyLoginConf.tSYSDataHora;
        return TValidate::InsertDNDHist(tNow.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                        tNow.toString(QStringLiteral("yyyy-MM-dd")),
                                        tNow.toString(QStringLiteral("HH:mm:ss")), bDNDStart, Tr(untCallTexts::DND_MODULE_NAME));
    });
}
