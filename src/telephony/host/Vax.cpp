#include "telephony/host/Vax.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "platform/sip/SipAgentModule.h"
#include "platform/sip/UnavailableUserAgent.h"
#include "telephony/calls/ValidateTelephony.h"

TVax *Vax = nullptr;

namespace {

// The agent over the voice engine's module; without the module, one that
// fails to start, which the host reports as any SIP layer that fails to start.
std::unique_ptr<SipUserAgent> ModuleAgent()
{
    SipAgentModule::Loaded loaded = SipAgentModule::CreateAgent();
    if (loaded.agent)
        return std::move(loaded.agent);
    WriteLog(QStringLiteral("TVax.Create"), LOG_TYPE_SIP, LOG_LEVEL_WARNING,
             QStringLiteral("The voice engine's module could not be loaded: ") + loaded.sError);
    return std::make_unique<UnavailableUserAgent>();
}

} // namespace

TVax::TVax(std::unique_ptr<SipUserAgent> agent, QObject *parent)
    : QObject(parent)
    , VaxSIP(agent ? std::move(agent) : ModuleAgent())
{
    BindEvents();
}

TVax::~TVax()
{
    VaxSIP->disconnect(this);
    VaxSIP->uninitialize();
}

void TVax::SetPlayFileInsteadOfSoundDevice(const QString &sWavFile)
{
    sPlayFile = sWavFile;
}

void TVax::SetListenAddress(const QString &sAddress)
{
    sListenAddress = sAddress;
}

void TVax::BindEvents()
{
    SipUserAgent *agent = VaxSIP.get();
    connect(agent, &SipUserAgent::incomingCall, this, &TVax::VaxSIPIncomingCall);
    connect(agent, &SipUserAgent::incomingCallRingingStarted, this, &TVax::VaxSIPIncomingCallRingingStart);
    connect(agent, &SipUserAgent::incomingCallRingingStopped, this, &TVax::VaxSIPIncomingCallRingingStop);
    connect(agent, &SipUserAgent::provisionalResponse, this, &TVax::VaxSIPProvisionalResponse);
    connect(agent, &SipUserAgent::connected, this, &TVax::VaxSIPSuccessToConnect);
    // Request failures (4xx) and server failures (5xx) share one handler.
    connect(agent, &SipUserAgent::requestFailureResponse, this, &TVax::VaxSIPRequestFailureResponse);
    connect(agent, &SipUserAgent::serverFailureResponse, this, &TVax::VaxSIPRequestFailureResponse);
    connect(agent, &SipUserAgent::generalFailureResponse, this, &TVax::VaxSIPGeneralFailureResponse);
    connect(agent, &SipUserAgent::callEnded, this, &TVax::VaxSIPDisconnectCall);
    connect(agent, &SipUserAgent::transferFailed, this, &TVax::VaxSIPFailToTransfer);
    connect(agent, &SipUserAgent::transferAccepted, this, &TVax::VaxSIPTransferAccepted);
    connect(agent, &SipUserAgent::transferSucceeded, this, &TVax::VaxSIPSuccessToTransfer);
    connect(agent, &SipUserAgent::dtmfReceived, this, &TVax::VaxSIPDTMFDigit);
    connect(agent, &SipUserAgent::registering, this, &TVax::VaxSIPTryingToRegister);
    connect(agent, &SipUserAgent::registered, this, &TVax::VaxSIPSuccessToRegister);
    connect(agent, &SipUserAgent::registrationFailed, this, &TVax::VaxSIPFailToRegister);
    connect(agent, &SipUserAgent::registrationFailedWithStatus, this, &TVax::VaxSIPFailToRegisterEx);
    connect(agent, &SipUserAgent::reregistering, this, &TVax::VaxSIPTryingToReRegister);
    connect(agent, &SipUserAgent::reregistered, this, &TVax::VaxSIPSuccessToReRegister);
    connect(agent, &SipUserAgent::reregistrationFailed, this, &TVax::VaxSIPFailToReRegister);
    connect(agent, &SipUserAgent::reregistrationFailedWithStatus, this, &TVax::VaxSIPFailToReRegisterEx);
    connect(agent, &SipUserAgent::unregistering, this, &TVax::VaxSIPTryingToUnRegister);
    connect(agent, &SipUserAgent::unregistered, this, &TVax::VaxSIPSuccessToUnRegister);
    connect(agent, &SipUserAgent::unregistrationFailed, this, &TVax::VaxSIPFailToUnRegister);
    connect(agent, &SipUserAgent::notifyReceived, this, &TVax::VaxSIPMsgNOTIFY);
}

void TVax::MoveTo(TSIPState_OPT tState)
{
    MyAppControl.MyTelephonyInfo.tSIPState = tState;
    ValidateTelephony->SetState(false, false, false);
}

bool TVax::LineIsIdle()
{
    switch (MyAppControl.MyTelephonyInfo.tSIPState) {
    case STATE_NONE:
    case STATE_ONLINE:
    case STATE_OFFLINE:
    case STATE_REGISTERING:
        return true;
    default:
        return false;
    }
}

void TVax::LogReceived(const QString &sHandler, const QStringList &vNamesAndValues)
{
    QString sText = QStringLiteral("Received Parameters(");
    if (vNamesAndValues.isEmpty())
        sText += QStringLiteral("\r\nNull");
    for (int i = 0; i + 1 < vNamesAndValues.size(); i += 2)
        sText += QStringLiteral("\r\n") + vNamesAndValues[i] + QStringLiteral(": ") + vNamesAndValues[i + 1];
    sText += QStringLiteral("\r\n)");
    WriteLog(QStringLiteral("TVax.") + sHandler, LOG_TYPE_SIP, LOG_LEVEL_VERBOSE, sText);
}

std::mutex &TVax::HangupLock()
{
    static std::mutex ownLock;
    return Validate ? Validate->crsInHangupProcess : ownLock;
}

bool TVax::StepAsideDuringHangUp(const QString &sSender)
{
    const std::lock_guard lock(HangupLock());
    if (!MyAppControl.MyTelephonyInfo.bInHangupProcess)
        return false;
    WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
             QStringLiteral("Error: we are in Hangup Process, avoid this event. State is %1.")
                 .arg(static_cast<int>(MyAppControl.MyTelephonyInfo.tSIPState)));
    return true;
}

void TVax::InsertCallHistory(const QString &sAction)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    std::array<QString, 10> vData{};
    vData[0] = sAction;
    vData[1] = tel.MyOutgoingCallInfo.sSIPDialID;
    vData[2] = tel.MyOutgoingCallInfo.sSIPDialExten;
    if (sAction == QStringLiteral("HANGUP")) {
        vData[5] = QString::number(static_cast<int>(tel.tCallDisconnectedBy));
        vData[8] = QString::number(tel.nCallDuration);
    }
    TValidate::InsertAgentHist(QStringLiteral("TEL_CALL"), vData, tel.MyIncomingCallInfo.MyParams.sCoreCtrlID,
                               tel.MyIncomingCallInfo.MyParams.sCoreHistID);
}

void TVax::PlayLibSound(int nDevice, const QString &sFileName)
{
    if (Validate)
        Validate->PlayAudioGeneric(nDevice, MyAppInfo.sAppFilePath + QStringLiteral("Lib/") + sFileName);
}

#include "moc_Vax.cpp"
