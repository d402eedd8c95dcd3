#include "app/TimerOperationsInstall.h"

#include "chat/positions/ValidateChat.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/timers/TimerOperations.h"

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
    operations.CallClassification = [](const TCallClassificationParams &tParams) {
        return WithTelephony([&](TValidateTelephony &tel) { return tel.CallClassification(tParams); });
    };
    operations.ClassificationPanelValues = [] { return ClassificationAsPanelShows(); };
    operations.RequestChat = [](int nRoom, const QString &sInQueueID) {
        return ValidateChat && ValidateChat->RenewRequest(nRoom, sInQueueID);
    };
    SetTimerOperations(std::move(operations));
}
