/*
 * Builds the SIP host around one user agent, routes the agent's signals to the handlers, and holds
 * the small helpers that the host's call and event code shares. A signal is copied into a call
 * posted through EventDoor, which runs the handler later if the host and the telephony controller
 * still exist; only the server's NOTIFY is handled on the spot. The helpers work on the call
 * record in MyAppControl.MyTelephonyInfo, so a field must be written before the controller is told
 * and read before a hang-up resets it. The destructor cuts the signals before it shuts the agent
 * down.
 */
#include "telephony/host/Vax.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "platform/os/EventDoor.h"
#include "platform/sip/SipAgentModule.h"
#include "platform/sip/UnavailableUserAgent.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QPointer>

TVax *Vax = nullptr;

namespace {

// The agent over the voice engine's module; without the module, one that
// fails to start, which the host reports as any SIP layer that fails to start.
std::unique_ptr<SipUserAgent> ModuleAgent()
{
    // sError is read only when no agent came back; both ways out return a non-null agent.
    SipAgentModule::Loaded loaded = SipAgentModule::CreateAgent();
    if (loaded.agent)
        return std::move(loaded.agent);
    WriteLog(QStringLiteral("TVax.Create"), LOG_TYPE_SIP, LOG_LEVEL_WARNING,
             QStringLiteral("The voice engine's module could not be loaded: ") + loaded.sError);
    return std::make_unique<UnavailableUserAgent>();
}

} // namespace

// A null agent, the default argument, is replaced by ModuleAgent's, so VaxSIP always points to an
// agent and BindEvents can dereference it.
TVax::TVax(std::unique_ptr<SipUserAgent> agent, QObject *parent)
    : QObject(parent)
    , VaxSIP(agent ? std::move(agent) : ModuleAgent())
{
    BindEvents();
}

TVax::~TVax()
{
    // Disconnecting comes first: signals that uninitialize() raises would otherwise call into a
    // host already being destroyed.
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

// Args are deduced from the handler, so its parameter list decides what the signal must be able to
// deliver.
template <typename Signal, typename... Args>
void TVax::BindEvent(Signal signal, void (TVax::*handler)(Args...))
{
    // The line's events come from the agent's own timer: through the door
    // they wait for the handler or box running now, in the order they came.
    connect(VaxSIP.get(), signal, this, [this, handler](Args... args) {
        // The arguments are captured by value. A handler taking const QString & would otherwise
        // receive a reference to the signal's argument, which may be gone when the posted call
        // runs.
        EventDoor::Post([host = QPointer<TVax>(this), handler, args...] {
            // Tested when the call runs, not when it is posted, because the host or the controller
            // can go away in between. QPointer turns null by itself when the host is destroyed.
            if (host && ValidateTelephony)
                (host.data()->*handler)(args...);
        });
    });
}

void TVax::BindEvents()
{
    BindEvent(&SipUserAgent::incomingCall, &TVax::VaxSIPIncomingCall);
    BindEvent(&SipUserAgent::incomingCallRingingStarted, &TVax::VaxSIPIncomingCallRingingStart);
    BindEvent(&SipUserAgent::incomingCallRingingStopped, &TVax::VaxSIPIncomingCallRingingStop);
    BindEvent(&SipUserAgent::provisionalResponse, &TVax::VaxSIPProvisionalResponse);
    BindEvent(&SipUserAgent::connected, &TVax::VaxSIPSuccessToConnect);
    // Request failures (4xx) and server failures (5xx) share one handler.
    BindEvent(&SipUserAgent::requestFailureResponse, &TVax::VaxSIPRequestFailureResponse);
    BindEvent(&SipUserAgent::serverFailureResponse, &TVax::VaxSIPRequestFailureResponse);
    BindEvent(&SipUserAgent::generalFailureResponse, &TVax::VaxSIPGeneralFailureResponse);
    BindEvent(&SipUserAgent::callEnded, &TVax::VaxSIPDisconnectCall);
    BindEvent(&SipUserAgent::transferFailed, &TVax::VaxSIPFailToTransfer);
    BindEvent(&SipUserAgent::transferAccepted, &TVax::VaxSIPTransferAccepted);
    BindEvent(&SipUserAgent::transferSucceeded, &TVax::VaxSIPSuccessToTransfer);
    BindEvent(&SipUserAgent::dtmfReceived, &TVax::VaxSIPDTMFDigit);
    BindEvent(&SipUserAgent::registering, &TVax::VaxSIPTryingToRegister);
    BindEvent(&SipUserAgent::registered, &TVax::VaxSIPSuccessToRegister);
    // A failed registration has two signals, without and with a status code, and each keeps its
    // own handler; the same holds for a failed re-registration below.
    BindEvent(&SipUserAgent::registrationFailed, &TVax::VaxSIPFailToRegister);
    BindEvent(&SipUserAgent::registrationFailedWithStatus, &TVax::VaxSIPFailToRegisterEx);
    BindEvent(&SipUserAgent::reregistering, &TVax::VaxSIPTryingToReRegister);
    BindEvent(&SipUserAgent::reregistered, &TVax::VaxSIPSuccessToReRegister);
    BindEvent(&SipUserAgent::reregistrationFailed, &TVax::VaxSIPFailToReRegister);
    BindEvent(&SipUserAgent::reregistrationFailedWithStatus, &TVax::VaxSIPFailToReRegisterEx);
    BindEvent(&SipUserAgent::unregistering, &TVax::VaxSIPTryingToUnRegister);
    BindEvent(&SipUserAgent::unregistered, &TVax::VaxSIPSuccessToUnRegister);
    BindEvent(&SipUserAgent::unregistrationFailed, &TVax::VaxSIPFailToUnRegister);
    // A server command is taken in as it arrives, not after the handler or box
    // running then: it keeps its place before the line's later events, its
    // acknowledgement goes out at once, and the server's logout can put an
    // open box away. The command itself reaches the program through the door.
    connect(VaxSIP.get(), &SipUserAgent::notifyReceived, this, [this](const QString &Msg, const QString &Peer) {
        // Nothing waits between this test and the call, so one check is enough and Msg and Peer
        // need no copies.
        if (ValidateTelephony)
            VaxSIPMsgNOTIFY(Msg, Peer);
    });
}

// The state is stored before SetState runs, so the controller finds the new value in
// MyTelephonyInfo. ValidateTelephony is not tested here: call this only while the controller
// exists.
void TVax::MoveTo(TSIPState_OPT tState)
{
    MyAppControl.MyTelephonyInfo.tSIPState = tState;
    ValidateTelephony->SetState(false, false, false);
}

// Offline and registering count as idle because no call occupies the line. Every state not listed,
// such as STATE_DIALING, and any state added later, counts as busy.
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

// Names and values alternate: {"LineNo", "0", "StatusCode", "486"} is logged as "LineNo: 0" and
// "StatusCode: 486" on separate lines. An empty list is logged as "Null".
void TVax::LogReceived(const QString &sHandler, const QStringList &vNamesAndValues)
{
    QString sText = QStringLiteral("Received Parameters(");
    if (vNamesAndValues.isEmpty())
        sText += QStringLiteral("\r\nNull");
    // The bound i + 1 keeps the value inside the list; a last name without a value is left out.
    for (int i = 0; i + 1 < vNamesAndValues.size(); i += 2)
        sText += QStringLiteral("\r\n") + vNamesAndValues[i] + QStringLiteral(": ") + vNamesAndValues[i + 1];
    sText += QStringLiteral("\r\n)");
    WriteLog(QStringLiteral("TVax.") + sHandler, LOG_TYPE_SIP, LOG_LEVEL_VERBOSE, sText);
}

// The choice is made anew at each call, so lock the result for one scope and don't keep the
// reference across the creation of Validate.
std::mutex &TVax::HangupLock()
{
    static std::mutex ownLock;
    return Validate ? Validate->crsInHangupProcess : ownLock;
}

// The mutex is not recursive: a caller that already holds HangupLock() must not call this. HangUp
// sets the flag and its scope guard clears it, so the answer holds only for the moment of the
// call.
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
    // Slots not filled below stay empty strings; the position in the array is what identifies a
    // value.
    std::array<QString, 10> vData{};
    vData[0] = sAction;
    vData[1] = tel.MyOutgoingCallInfo.sSIPDialID;
    vData[2] = tel.MyOutgoingCallInfo.sSIPDialExten;
    // HangUp must call this before it sets nCallDuration back to 0, or the history would record a
    // call without length.
    if (sAction == QStringLiteral("HANGUP")) {
        vData[5] = QString::number(static_cast<int>(tel.tCallDisconnectedBy));
        vData[8] = QString::number(tel.nCallDuration);
    }
    // The core ids are taken from MyIncomingCallInfo for outgoing calls too.
    TValidate::InsertAgentHist(QStringLiteral("TEL_CALL"), vData, tel.MyIncomingCallInfo.MyParams.sCoreCtrlID,
                               tel.MyIncomingCallInfo.MyParams.sCoreHistID);
}

// Without the main controller no sound is played. "Lib/" is appended directly, so sAppFilePath has
// to end with its separator.
void TVax::PlayLibSound(int nDevice, const QString &sFileName)
{
    if (Validate)
        Validate->PlayAudioGeneric(nDevice, MyAppInfo.sAppFilePath + QStringLiteral("Lib/") + sFileName);
}

#include "moc_Vax.cpp"
