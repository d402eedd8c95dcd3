#include "app/TimerOperationsInstall.h"

#include "telephony/ScreenPop.h"
#include "telephony/ValidateTelephony.h"
#include "ui/shell/TimerOperations.h"

namespace {

// The controller is freed during the close-down while the timers still tick.
template <typename Call>
bool WithTelephony(Call call)
{
    return ValidateTelephony && call(*ValidateTelephony);
}

} // namespace

void InstallTimerOperations()
{
    TTimerOperations operations;
    operations.HangUp = [](bool bMissedCall, bool bRejectingCall, TGenericDisconnected_OPT tBy) {
        return WithTelephony([&](TValidateTelephony &tel) { return tel.HangUp(bMissedCall, bRejectingCall, tBy); });
    };
    operations.RegisterToProxy = [] { return WithTelephony([](TValidateTelephony &tel) { return tel.RegisterToProxy(); }); };
    operations.UnRegisterToProxy = [] {
        return WithTelephony([](TValidateTelephony &tel) { return tel.UnRegisterToProxy(); });
    };
    operations.EnableSIP = [] { return WithTelephony([](TValidateTelephony &tel) { return tel.EnableSIP(); }); };
    operations.DisableSIP = [] { return WithTelephony([](TValidateTelephony &tel) { return tel.DisableSIP(); }); };
    operations.SetState = [](bool bMissedCall, bool bRejectingCall, bool bEndOfWrapUpTime) {
        return WithTelephony(
            [&](TValidateTelephony &tel) { return tel.SetState(bMissedCall, bRejectingCall, bEndOfWrapUpTime); });
    };
    operations.ValidateAudioDevices = [](const QString &sIn, const QString &sOut, const QString &sRing) {
        return WithTelephony([&](TValidateTelephony &tel) { return tel.ValidateAudioDevices(sIn, sOut, sRing); });
    };
    operations.PresentCustomerInfoOfCall = [] { return ScreenPop::PresentCustomerInfoOfCall(); };
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::TelephonyCustomerHistory)] = [] {
        return ScreenPop::ShowCustomerHistory();
    };
    operations.CallClassification = [](const TCallClassificationRequest &r) {
        return WithTelephony([&](TValidateTelephony &tel) {
            TCallClassificationParams p;
            p.bIgnoreErrors = r.bIgnoreErrors;
            p.sQueue = r.sQueue;
            p.bAutoClassification = r.bAutoClassification;
            p.nAutoClassificationType = r.nAutoClassificationType;
            p.sClassification = r.sClassification;
            p.sSubClassification = r.sSubClassification;
            p.sSchedule = r.sSchedule;
            p.sDate = r.sDate;
            p.sHour = r.sHour;
            p.sAgenteCod = r.sAgenteCod;
            p.nQualify = r.nQualify;
            p.sObservation = r.sObservation;
            p.bAskRecording = r.bAskRecording;
            p.sLeadID = r.sLeadID;
            p.sLeadPhoneID = r.sLeadPhoneID;
            p.sMailingID = r.sMailingID;
            p.sLeadNextDialPhoneID = r.sLeadNextDialPhoneID;
            return tel.CallClassification(p);
        });
    };
    SetTimerOperations(std::move(operations));
}
