/*
 * Decides at the start, the end and on manual request whether an integration group runs for the
 * current call, and tells the agent when a run is refused. The start and end moments combine a
 * master switch of the login configuration with the direction switches, which are checked against
 * the shared telephony record. That record must therefore still describe the call when these
 * functions are called.
 */
#include "telephony/calls/CallIntegrations.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/agentday/IntegrationHooks.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"

namespace {

constexpr int nNoticeSeconds = 5;

void TellRefused(TIntegratorWhen_OPT tWhen)
{
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, IntegrationRefusedMessage(tWhen), nNoticeSeconds);
}

} // namespace

namespace CallIntegrations {

bool Qualifies(bool bInternalAct, bool bIncomingAct, bool bOutgoingAct)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    switch (tel.tCallDirection) {
    case CALL_OUTGOING:
        return (bOutgoingAct && !tel.bIsInternal) || (bInternalAct && tel.bIsInternal);
    case CALL_INCOMING_DDR:
    case CALL_INCOMING_QUEUE:
        // The internal switch replaces the direction switch: an internal incoming call with
        // bIncomingAct on and bInternalAct off does not qualify.
        return (bIncomingAct && !tel.bIsInternal) || (bInternalAct && tel.bIsInternal);
    case CALL_NONE:
        break;
    }
    // Reached without a known direction; the three switches play no part here.
    return !tel.bIsService;
}

void AtScreenPop()
{
    const TLoginConf &conf = MyLoginConf;
    if (conf.bIntegradorManualPhoneAct &&
        Qualifies(conf.bIntegradorManualPhoneInternalAct, conf.bIntegradorManualPhoneIncomingAct,
                  conf.bIntegradorManualPhoneOutgoingAct))
        if (TelephonyCustomerInfoPanel *panel = CurrentCustomerInfoPanel())
            panel->OfferIntegrator();
    // The run stands last in the condition, so a group that is switched off or does not qualify
    // neither runs nor shows the warning.
    if (conf.bIntegradorStartPhoneAct &&
        Qualifies(conf.bIntegradorStartPhoneInternalAct, conf.bIntegradorStartPhoneIncomingAct,
                  conf.bIntegradorStartPhoneOutgoingAct) &&
        !RunIntegrationGroup(QStringLiteral("TfrmPrincipal.tmrOneSecTimer"), INTEGRATOR_TELEPHONY,
                             INTEGRATOR_PHONE_START, -1, -1))
        TellRefused(INTEGRATOR_PHONE_START);
}

void AtHangUp()
{
    const TLoginConf &conf = MyLoginConf;
    if (conf.bIntegradorEndPhoneAct &&
        Qualifies(conf.bIntegradorEndPhoneInternalAct, conf.bIntegradorEndPhoneIncomingAct,
                  conf.bIntegradorEndPhoneOutgoingAct) &&
        !RunIntegrationGroup(QStringLiteral("TValidateTelephony.HangUp"), INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_END,
                             -1, -1))
        TellRefused(INTEGRATOR_PHONE_END);
}

void RunManual()
{
    // No switch or direction is tested here, so the caller decides whether the button may act.
    if (!RunIntegrationGroup(QStringLiteral("TfrmPrincipal.imgTelephonyCustomerInfoIntegratorClick"),
                             INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_MANUAL, -1, -1))
        TellRefused(INTEGRATOR_PHONE_MANUAL);
}

} // namespace CallIntegrations
