/*
 * Starts outgoing calls for numbers that come from elsewhere than the dial box: click-to-call, a
 * list, or a record. Each path dials through ValidateTelephony with the route the panels show, and
 * passes on customer information only once Dial has accepted the call. The click-to-call and list
 * paths also put the number in the box and add the agent's click-to-call prefix; the record path
 * does neither.
 */
#include "telephony/tab/TelephonyClickToCall.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "login/agentday/ModuleHooks.h"
#include "telephony/calls/ClickToCallLead.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/tab/TelephonyCallPanels.h"

namespace {

const QString sClickToCallSender = QStringLiteral("TUtil.ProcessParam");

// Leaves a warning in the log when a module hook is unset; the caller then carries on without that
// step.
void NotBuilt(const char *sOperation)
{
    WriteLog(sClickToCallSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
             QString::fromLatin1(sOperation) + QStringLiteral(" is not part of this build: skipped."));
}

} // namespace

// Returns true on every path, also when Dial refuses, so the result does not tell whether a call
// is under way.
bool DialClickToCall(TelephonyCallPanels &panels, const std::function<void()> &openTelephony, const QString &sNumber)
{
    openTelephony();
    panels.ShowNumber(sNumber);
    MyWindowComponentInfo.MyPanelTelephonyInfo.sDigits = sNumber;
    MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.sNumber2Dial = sNumber;

    const TModuleHooks &modules = CurrentModuleHooks();
    // Runs before the lead is looked up and the call is dialed, so it happens even if no call
    // follows.
    if (modules.DatebookCancelAllTodaySchedsByPhoneNumber)
        modules.DatebookCancelAllTodaySchedsByPhoneNumber(sNumber);
    else
        NotBuilt("TValidateCRM.DatebookCancelAllTodaySchedsByPhoneNumber");
    const TClickToCallLead lead = ClickToCallLeadOf(sNumber, sClickToCallSender);
    // The agent picks one of several leads first; the chooser dials.
    if (lead.bChoosing)
        return true;

    if (ValidateTelephony &&
        ValidateTelephony->Dial(panels.RouteShown(), 0, 0, MyLoginConf.sFoneClickToCallPrefix, sNumber, QString(),
                                lead.sLeadPhoneID, lead.tModule, lead.sLeadID, false, false, lead.nQueueID)) {
        TCustomerInfoParams params;
        params.tCallDirection = CALL_OUTGOING;
        params.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_LEAD;
        params.sCod = lead.sLeadID;
        params.sPhoneNumber = sNumber;
        ValidateTelephony->SetCustomerInfoParams(params);
    }
    // Outside the dialing branch, so the event is recorded for a refused call too, but not when
    // the lead chooser took over.
    if (modules.InsertLeadEvents)
        modules.InsertLeadEvents(lead.sLeadID, QStringLiteral("clickCall"), sNumber);
    else
        NotBuilt("TValidate.InsertLeadEvents");
    return true;
}

bool DialFromList(TelephonyCallPanels &panels, const std::function<void()> &openTelephony, const QString &sNumber,
                  TMainModuleType_OPT tModule, bool bDial, const QString &sFeature)
{
    panels.ShowNumber(sNumber);
    MyWindowComponentInfo.MyPanelTelephonyInfo.sDigits = sNumber;
    // Without bDial the number is only placed in the box, and that counts as success.
    if (!bDial)
        return true;
    openTelephony();
    // A feature code replaces only what is dialed. With sFeature "*99" and sNumber "5551234", Dial
    // gets "*99" and a true feature flag, while the box and the customer information keep
    // "5551234".
    const bool bFeature = !sFeature.isEmpty();
    if (!ValidateTelephony ||
        !ValidateTelephony->Dial(panels.RouteShown(), 0, 0, MyLoginConf.sFoneClickToCallPrefix,
                                 bFeature ? sFeature : sNumber, QString(), QString(), tModule, QString(), false,
                                 bFeature, 0))
        return false;
    TCustomerInfoParams params;
    params.tCallDirection = CALL_OUTGOING;
    params.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_GENERIC;
    params.sPhoneNumber = sNumber;
    ValidateTelephony->SetCustomerInfoParams(params);
    return true;
}

bool DialForRecord(TelephonyCallPanels &panels, const QString &sNumber, TMainModuleType_OPT tModule,
                   const QString &sModuleGenericID, const TCustomerInfoParams &customer, const QString &sLeadPhoneID,
                   int nQueueID)
{
    // Capturing by reference is enough, as the other overload runs the function before it returns.
    return DialForRecord(panels, sNumber, tModule, sModuleGenericID, [&customer] { return customer; }, sLeadPhoneID,
                         nQueueID);
}

bool DialForRecord(TelephonyCallPanels &panels, const QString &sNumber, TMainModuleType_OPT tModule,
                   const QString &sModuleGenericID, const std::function<TCustomerInfoParams()> &customer,
                   const QString &sLeadPhoneID, int nQueueID)
{
    if (!ValidateTelephony || !ValidateTelephony->Dial(panels.RouteShown(), 0, 0, QString(), sNumber, QString(),
                                                       sLeadPhoneID, tModule, sModuleGenericID, false, false, nQueueID))
        return false;
    // The customer information is built only now, so a refused call never runs the caller's
    // function.
    ValidateTelephony->SetCustomerInfoParams(customer());
    return true;
}
