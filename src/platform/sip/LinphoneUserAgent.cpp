/*
 * Runs a multi-line SIP phone on the Linphone core, with one account, a fixed set of lines and a
 * table of ringing calls that belong to no line yet. initialize() builds the core and starts a
 * timer; each tick of iterate() lets the library work, and its callbacks reach the handler
 * methods. Those update the line state at once but queue their signals with post(), so receivers
 * run after the library has returned. Commands check their preconditions, then leave the outcome
 * for lastFailure(). Recordings are written to scratch files and moved to the caller's path when
 * they finish.
 */
#include "platform/sip/LinphoneUserAgent.h"

#include "platform/sip/LinphoneCoreEvents.h"
#include "platform/sip/NotifyText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QUdpSocket>

#include <array>
#include <cmath>

namespace {

// Also roughly how long a queued signal waits, since iterate() is what emits it.
constexpr int IterateIntervalMs = 5;
// Added to the microphone gain; +20 dB is ten times the amplitude.
constexpr float MicrophoneBoostDb = 20.0f;
constexpr float SilenceDb = -60.0f;
// Incoming calls ring until the caller gives up.
constexpr int RingingTimeoutSeconds = 24 * 60 * 60;

std::string text(const QString &value)
{
    return value.toStdString();
}

QString qtext(const std::string &value)
{
    return QString::fromStdString(value);
}

// Volume 255 is unity gain; lower volumes attenuate on a logarithmic scale.
float gainDb(int volume)
{
    // Zero has no logarithm, so it is mapped to the floor directly.
    if (volume <= 0)
        return SilenceDb;
    // Volume 128 gives 20 * log10(128 / 255), about -6 dB. Volume 1 gives about -48 dB, still
    // above the floor, so the clamp does not change a volume from 1 to 255.
    return std::max(SilenceDb, 20.0f * std::log10(static_cast<float>(volume) / 255.0f));
}

// DSCP classes for priorities 0 (lowest) to 5 (highest): CS1 to CS5, then EF.
constexpr std::array<int, 6> DscpByPriority{0x08, 0x10, 0x18, 0x20, 0x28, 0x2e};

// Name and clock rate are matched together, because one MIME name can be listed at several rates.
struct CodecName {
    const char *mime;
    int rate;
};

CodecName codecName(SipCodec codec)
{
    switch (codec) {
    case SipCodec::Gsm610:
        return {"GSM", 8000};
    case SipCodec::Ilbc:
        return {"iLBC", 8000};
    case SipCodec::G711ALaw:
        return {"PCMA", 8000};
    case SipCodec::G711ULaw:
        return {"PCMU", 8000};
    case SipCodec::G729:
        return {"G729", 8000};
    }
    return {"", 0};
}

bool isTelephoneEvent(const std::shared_ptr<linphone::PayloadType> &payload)
{
    return QString::fromStdString(payload->getMimeType()).compare("telephone-event", Qt::CaseInsensitive) == 0;
}

// Tries a UDP bind and gives the port back when the probe is destroyed on return. The answer holds
// for that moment only, which is why initialize() also checks the port the core really got.
bool portIsFree(const QString &address, int port)
{
    QUdpSocket probe;
    const QHostAddress host = address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(address);
    return probe.bind(host, static_cast<quint16>(port));
}

} // namespace

LinphoneUserAgent::LinphoneUserAgent(QObject *parent)
    : SipUserAgent(parent)
{
    // The library writes its own log to standard output; only its errors are
    // worth that.
    linphone::LoggingService::get()->setLogLevelMask(static_cast<unsigned>(linphone::LogLevel::Error)
                                                     | static_cast<unsigned>(linphone::LogLevel::Fatal));
    // The timer is only prepared here; initialize() starts it, since iterate() needs a core.
    iterateTimer.setInterval(IterateIntervalMs);
    connect(&iterateTimer, &QTimer::timeout, this, &LinphoneUserAgent::iterate);
}

LinphoneUserAgent::~LinphoneUserAgent()
{
    // The listener was built with a reference to this agent, so the core has to be stopped before
    // the agent's members are destroyed.
    uninitialize();
}

SipFailure LinphoneUserAgent::lastFailure() const
{
    return failure;
}

// Returns false so that a check can record its reason and leave in one statement. succeed() is the
// counterpart and wipes the previous failure.
bool LinphoneUserAgent::fail(SipFailure why)
{
    failure = why;
    return false;
}

bool LinphoneUserAgent::succeed()
{
    failure = SipFailure::None;
    return true;
}

// The checks build on each other: a core, a valid line number, an open line, a call on that line.
// The first one that does not hold leaves its reason in failure, so callers just return false and
// must not call fail() again.
bool LinphoneUserAgent::checkInitialized()
{
    return core ? true : fail(SipFailure::NotInitialized);
}

bool LinphoneUserAgent::checkLine(int line)
{
    if (!checkInitialized())
        return false;
    return line >= 0 && line < static_cast<int>(lines.size()) ? true : fail(SipFailure::InvalidLine);
}

bool LinphoneUserAgent::checkOpenLine(int line)
{
    if (!checkLine(line))
        return false;
    return lines[line].open ? true : fail(SipFailure::LineNotOpen);
}

bool LinphoneUserAgent::checkLineInCall(int line)
{
    if (!checkOpenLine(line))
        return false;
    return lines[line].call ? true : fail(SipFailure::LineNotInCall);
}

// Compares call pointers; -1 means the call is on no line, as while it is still ringing. A null
// call would match the first idle line, so callers have to pass a real one.
int LinphoneUserAgent::lineOf(const std::shared_ptr<linphone::Call> &call) const
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].call == call)
            return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- life

bool LinphoneUserAgent::initialize(const SipSettings &wanted)
{
    // The old core must give up its port before the probe below looks at it. A failed
    // re-initialisation therefore leaves the agent uninitialised, not back on its former settings.
    uninitialize();
    if (wanted.lines < 1 || wanted.listenPort < 1 || wanted.listenPort > 65535)
        return fail(SipFailure::InvalidValue);
    if (!portIsFree(wanted.listenAddress, wanted.listenPort))
        return fail(SipFailure::LocalPortTaken);

    settings = wanted;
    // Holds the library's own files and the unfinished recordings; the folder is deleted together
    // with this object.
    scratchDir = std::make_unique<QTemporaryDir>();
    const QString scratch = scratchDir->path();
    const QString bindAddress = settings.listenAddress.isEmpty() ? "0.0.0.0" : settings.listenAddress;

    auto factory = linphone::Factory::get();
    // The system's plugin folder holds a plugin that drags another Qt into the
    // process; an empty folder of our own keeps it out.
    QDir(scratch).mkpath("plugins");
    factory->setMspluginsDir(text(scratch + "/plugins"));
    factory->setDataDir(text(scratch + "/"));
    factory->setConfigDir(text(scratch + "/"));

    // The single arg() fills both places marked %1, so signalling and media are bound to the same
    // address.
    const QString config = QString("[sip]\nbind_address=%1\nuse_ipv6=0\nsip_random_port=0\n"
                                   "[rtp]\nbind_address=%1\n"
                                   "[video]\ncapture=0\ndisplay=0\nautomatically_initiate=0\nautomatically_accept=0\n"
                                   "[misc]\ntone_indications=0\n")
                               .arg(bindAddress);
    core = factory->createCoreWithConfig(factory->createConfigFromString(text(config)), nullptr);
    if (!core)
        return fail(SipFailure::NotInitialized);

    events = std::make_shared<LinphoneCoreEvents>(*this);
    // Added before start(), so that state changes during the start are heard as well.
    core->addListener(events);

    // Without a sound device the core sends playFile as the microphone signal and writes the
    // received audio to speaker.wav in the scratch folder.
    core->setUseFiles(!settings.useSoundDevice);
    if (!settings.useSoundDevice) {
        core->setPlayFile(text(settings.playFile));
        core->setRecordFile(text(scratch + "/speaker.wav"));
    }
    // The telephony plays its own ring and ring-back sounds.
    core->setRing("");
    core->setRingback("");
    core->setRemoteRingbackTone("");
    core->setIncTimeout(RingingTimeoutSeconds);

    // Only UDP is opened; port 0 switches a transport off.
    auto transports = factory->createTransports();
    transports->setUdpPort(settings.listenPort);
    transports->setTcpPort(0);
    transports->setTlsPort(0);
    transports->setDtlsPort(0);
    core->setTransports(transports);

    // uninitialize() ends in succeed(), which clears the failure. That is why fail() comes after
    // it here and in the branches below.
    if (core->start() != linphone::Status(0)) {
        uninitialize();
        return fail(SipFailure::NotInitialized);
    }
    // Another program may have taken the port since portIsFree() looked, so the port actually in
    // use is compared with the one wanted.
    if (core->getTransportsUsed()->getUdpPort() != settings.listenPort) {
        uninitialize();
        return fail(SipFailure::LocalPortTaken);
    }

    auto params = core->createAccountParams();
    auto identity = factory->createAddress(text("sip:" + settings.userName + "@" + settings.realm));
    auto server = factory->createAddress(text("sip:" + settings.proxy + ";transport=udp"));
    if (!identity || !server) {
        uninitialize();
        return fail(SipFailure::InvalidUri);
    }
    identity->setDisplayName(text(settings.displayName));
    params->setIdentityAddress(identity);
    params->setServerAddress(server);
    // Calls go where their address says, as the registrar's own domain does.
    params->enableOutboundProxy(false);
    // The account starts without registering; registerToProxy() switches that on.
    params->enableRegister(false);
    account = core->createAccount(params);
    core->addAccount(account);
    core->setDefaultAccount(account);
    core->addAuthInfo(factory->createAuthInfo(text(settings.userName), text(settings.login),
                                              text(settings.password), "", "", text(settings.realm)));

    // All lines start closed, and openLine() gives each its RTP port. The timer comes last, once
    // everything iterate() can reach is in place.
    lines.assign(static_cast<size_t>(settings.lines), SipLine{});
    iterateTimer.start();
    return succeed();
}

// May be called without a core and reports success in either case. The order follows the
// dependencies: finishing a recording needs both the call and the scratch folder, so recordings
// come first and the folder goes after the core.
bool LinphoneUserAgent::uninitialize()
{
    if (!core)
        return succeed();
    // Tells an iterate() that is still handing out events that the rest of them belong to a core
    // that is gone.
    ++generation;
    iterateTimer.stop();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].call) {
            finishRecording(static_cast<int>(i));
            lines[i].call->terminate();
        }
    }
    core->stop();
    core->removeListener(events);
    conference.reset();
    account.reset();
    ringingCalls.clear();
    lines.clear();
    // Terminating calls and stopping the core can still queue events through the listener, so the
    // queue is emptied after stop(), not before.
    pendingEvents.clear();
    events.reset();
    core.reset();
    scratchDir.reset();
    everRegistered = false;
    unregisterPending = false;
    codecsChosen = false;
    selectedCodecs.clear();
    return succeed();
}

bool LinphoneUserAgent::isInitialized() const
{
    return core != nullptr;
}

bool LinphoneUserAgent::setUserAgent(const QString &userAgent)
{
    if (!checkInitialized())
        return false;
    core->setUserAgent(text(userAgent), "");
    return succeed();
}

bool LinphoneUserAgent::openLine(int line, int rtpPort)
{
    if (!checkLine(line))
        return false;
    if (rtpPort < 1 || rtpPort > 65535)
        return fail(SipFailure::InvalidValue);
    // An open line keeps its port; to move it to another one, close it first.
    if (lines[line].open)
        return fail(SipFailure::LineBusy);
    if (!portIsFree(settings.listenAddress, rtpPort))
        return fail(SipFailure::LocalPortTaken);
    lines[line].open = true;
    lines[line].rtpPort = rtpPort;
    // The library gives an incoming call its media port when the INVITE arrives,
    // before it is answered on a line: that is line 0's port.
    if (line == 0)
        core->setAudioPort(rtpPort);
    return succeed();
}

bool LinphoneUserAgent::closeLine(int line)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].call)
        disconnectCall(line);
    // Replacing the whole struct forgets the port, the call and the recording state together, so
    // the line can be opened again on a different port.
    lines[line] = SipLine{};
    return succeed();
}

// ---------------------------------------------------------------- registration

bool LinphoneUserAgent::registerToProxy(int expirySeconds)
{
    if (!checkInitialized())
        return false;
    if (expirySeconds < 1)
        return fail(SipFailure::InvalidValue);
    // A new registration overrides an unregister still in progress, so the states that follow are
    // reported as registering again.
    unregisterPending = false;
    // The account hands out its parameters read-only; a clone is edited and set back as a whole.
    auto params = account->getParams()->clone();
    // Asking for 300 s while already registering with 300 s changes no parameter that could prompt
    // a new REGISTER, so in that case the refresh is requested explicitly below.
    const bool alreadyOn = params->registerEnabled() && params->getExpires() == expirySeconds;
    params->setExpires(expirySeconds);
    params->enableRegister(true);
    if (account->setParams(params) != 0)
        return fail(SipFailure::RegisterRequestFailed);
    if (alreadyOn)
        account->refreshRegister();
    return succeed();
}

bool LinphoneUserAgent::unregisterFromProxy()
{
    if (!checkInitialized())
        return false;
    auto params = account->getParams()->clone();
    if (!params->registerEnabled())
        return succeed();
    // Read before the parameters change, because setting them can move the account to another
    // state.
    const auto state = account->getState();
    params->enableRegister(false);
    if (account->setParams(params) != 0)
        return fail(SipFailure::UnregisterRequestFailed);
    // Only a registration that stands or is under way has something to withdraw. In other states
    // the call succeeds without a signal.
    if (state == linphone::RegistrationState::Ok || state == linphone::RegistrationState::Progress) {
        unregisterPending = true;
        post([this] { emit unregistering(); });
    }
    return succeed();
}

bool LinphoneUserAgent::enableKeepAlive(int seconds)
{
    if (!checkInitialized())
        return false;
    if (seconds < 0)
        return fail(SipFailure::InvalidValue);
    // The setting is in milliseconds: 30 becomes 30000. Zero leaves the period alone and merely
    // switches keep-alive off.
    if (seconds > 0)
        core->getConfig()->setInt("sip", "keepalive_period", seconds * 1000);
    core->enableKeepAlive(seconds > 0);
    return succeed();
}

// Turns the account's states into signals. everRegistered chooses between the first-time and the
// repeated form, and unregisterPending tells the end of a requested unregister from other changes.
void LinphoneUserAgent::handleRegistrationState(const std::shared_ptr<linphone::Account> &changed,
                                                linphone::RegistrationState state)
{
    if (changed != account)
        return;
    auto error = account->getErrorInfo();
    // When the registrar never answered, the stack makes up a 503 of its own:
    // that is a failure without a status.
    const bool answered = error && error->getReason() != linphone::Reason::IOError;
    const int status = answered ? error->getProtocolCode() : 0;
    const QString reason = answered ? qtext(error->getPhrase()) : QString();
    // Taken before Ok sets the flag, so the first success is registered() and later ones are
    // reregistered(). The lambdas carry this copy because the flag may have changed by the time
    // they run.
    const bool again = everRegistered;

    switch (state) {
    case linphone::RegistrationState::Progress:
        // While unregistering, Progress belongs to that request, which unregistering() has already
        // announced.
        if (!unregisterPending)
            post([this, again] { again ? emit reregistering() : emit registering(); });
        break;
    case linphone::RegistrationState::Ok:
        everRegistered = true;
        post([this, again] { again ? emit reregistered() : emit registered(); });
        break;
    case linphone::RegistrationState::Cleared:
        // A Cleared state that was not requested is dropped. After a requested one the next
        // registration counts as a first one again.
        if (unregisterPending) {
            unregisterPending = false;
            everRegistered = false;
            post([this] { emit unregistered(); });
        }
        break;
    case linphone::RegistrationState::Failed:
        // While an unregister is pending, the failure is reported as its own, whatever the status
        // says.
        if (unregisterPending) {
            unregisterPending = false;
            post([this] { emit unregistrationFailed(); });
        } else if (status > 0) {
            post([this, again, status, reason] {
                again ? emit reregistrationFailedWithStatus(status, reason)
                      : emit registrationFailedWithStatus(status, reason);
            });
        } else {
            post([this, again] { again ? emit reregistrationFailed() : emit registrationFailed(); });
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- calls

std::shared_ptr<linphone::Address> LinphoneUserAgent::addressOf(const QString &target) const
{
    // A target with a colon is taken as a complete URI; a bare number such as 100 becomes sip:100@
    // followed by the proxy. The result is null if the library cannot make an address of it, so
    // callers have to check.
    const QString uri = target.contains(':') ? target : "sip:" + target + "@" + settings.proxy;
    return linphone::Factory::get()->createAddress(text(uri));
}

// The id counts only devices with the wanted capability. With a loudspeaker, microphone A and
// microphone B listed in that order, recording id 1 is microphone B. A negative id, an id past the
// end or a missing core gives null.
std::shared_ptr<linphone::AudioDevice> LinphoneUserAgent::device(linphone::AudioDevice::Capabilities capability,
                                                                 int id) const
{
    if (!core || id < 0)
        return nullptr;
    int index = 0;
    for (const auto &candidate : core->getExtendedAudioDevices()) {
        if (!candidate->hasCapability(capability))
            continue;
        if (index++ == id)
            return candidate;
    }
    return nullptr;
}

// With a null call this only checks that the devices exist, which lets connectCall() refuse before
// it dials and apply them afterwards. A negative id leaves that direction as it is. In file mode
// both ids are ignored.
bool LinphoneUserAgent::applyDevices(const std::shared_ptr<linphone::Call> &call, int inputDevice,
                                     int outputDevice)
{
    if (settings.useSoundDevice) {
        if (inputDevice >= 0) {
            auto input = device(linphone::AudioDevice::Capabilities::CapabilityRecord, inputDevice);
            if (!input)
                return fail(SipFailure::MicrophoneUnavailable);
            if (call)
                call->setInputAudioDevice(input);
        }
        if (outputDevice >= 0) {
            auto output = device(linphone::AudioDevice::Capabilities::CapabilityPlay, outputDevice);
            if (!output)
                return fail(SipFailure::SpeakerUnavailable);
            if (call)
                call->setOutputAudioDevice(output);
        }
    }
    return true;
}

QString LinphoneUserAgent::newRecordingScratch(int line)
{
    // The serial is shared by all lines and grows with each call, so no two calls write to the
    // same file: line0-1.wav may be followed by line1-2.wav.
    return QString("%1/line%2-%3.wav").arg(scratchDir->path()).arg(line).arg(++recordingSerial);
}

bool LinphoneUserAgent::connectCall(int line, const QString &uri, int inputDevice, int outputDevice)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].call)
        return fail(SipFailure::LineBusy);
    auto address = addressOf(uri);
    if (!address)
        return fail(SipFailure::InvalidUri);
    if (!applyDevices(nullptr, inputDevice, outputDevice))
        return false;

    // The audio port is a setting of the core, not of the call, so it is set right before the
    // invite to give this call its own line's port.
    core->setAudioPort(lines[line].rtpPort);
    auto params = core->createCallParams(nullptr);
    params->enableVideo(false);
    // The file has to be named in the call's parameters before the call starts, whether or not
    // anyone will record. startRecording() later just switches the recorder on.
    lines[line].recordingScratch = newRecordingScratch(line);
    params->setRecordFile(text(lines[line].recordingScratch));
    auto call = core->inviteAddressWithParams(address, params);
    if (!call)
        return fail(SipFailure::ConnectRequestFailed);
    applyDevices(call, inputDevice, outputDevice);
    lines[line].call = call;
    lines[line].connectedReported = false;
    return succeed();
}

bool LinphoneUserAgent::acceptCall(int line, const QString &callId, int inputDevice, int outputDevice)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].call)
        return fail(SipFailure::LineBusy);
    auto call = ringingCalls.value(callId);
    if (!call)
        return fail(SipFailure::InvalidValue);
    if (!applyDevices(call, inputDevice, outputDevice))
        return false;

    auto params = core->createCallParams(call);
    params->enableVideo(false);
    lines[line].recordingScratch = newRecordingScratch(line);
    params->setRecordFile(text(lines[line].recordingScratch));
    // The library reports the connection from inside the accept.
    lines[line].call = call;
    lines[line].connectedReported = false;
    if (call->acceptWithParams(params) != linphone::Status(0)) {
        // Frees the line again. The entry in ringingCalls is removed only after a successful
        // accept, so the same id can still be accepted or rejected.
        lines[line].call.reset();
        return fail(SipFailure::ConnectRequestFailed);
    }
    // From here on the call's end is handled through its line, not through the ringing table.
    ringingCalls.remove(callId);
    post([this, callId] { emit incomingCallRingingStopped(callId); });
    return succeed();
}

bool LinphoneUserAgent::rejectCall(const QString &callId)
{
    if (!checkInitialized())
        return false;
    // take() removes the entry before the decline, so the End state that follows finds nothing in
    // the table and the ringing-stopped signal is queued once.
    auto call = ringingCalls.take(callId);
    if (!call)
        return fail(SipFailure::InvalidValue);
    call->decline(linphone::Reason::Declined);
    post([this, callId] { emit incomingCallRingingStopped(callId); });
    return succeed();
}

bool LinphoneUserAgent::disconnectCall(int line)
{
    if (!checkOpenLine(line))
        return false;
    auto call = lines[line].call;
    if (!call)
        return succeed();
    // Needs the call still on the line, to stop its recorder.
    finishRecording(line);
    // The line lets go before terminate(), so the End state finds no line and no callEnded() is
    // emitted for a hang-up requested here. The local copy keeps the call alive for the checks
    // below.
    lines[line].call.reset();
    // A call that is already over is not terminated again; only a terminate() that was tried and
    // refused counts as a failure.
    if (call->getState() != linphone::Call::State::End && call->getState() != linphone::Call::State::Released
        && call->getState() != linphone::Call::State::Error && call->terminate() != linphone::Status(0))
        return fail(SipFailure::DisconnectRequestFailed);
    return succeed();
}

// Tests the same conditions as the line checks but leaves lastFailure() untouched, so asking does
// not disturb the result of an earlier command.
bool LinphoneUserAgent::isLineBusy(int line) const
{
    return core && line >= 0 && line < static_cast<int>(lines.size()) && lines[line].call;
}

bool LinphoneUserAgent::holdLine(int line)
{
    if (!checkLineInCall(line))
        return false;
    // Pausing already counts as held, so no second pause() is sent while the first is under way.
    const auto state = lines[line].call->getState();
    if (state == linphone::Call::State::Paused || state == linphone::Call::State::Pausing)
        return succeed();
    return lines[line].call->pause() == linphone::Status(0) ? succeed() : fail(SipFailure::LineNotInCall);
}

bool LinphoneUserAgent::unholdLine(int line)
{
    if (!checkLineInCall(line))
        return false;
    const auto state = lines[line].call->getState();
    // A line that is not on hold has nothing to resume, which counts as success.
    if (state != linphone::Call::State::Paused && state != linphone::Call::State::Pausing)
        return succeed();
    return lines[line].call->resume() == linphone::Status(0) ? succeed() : fail(SipFailure::LineNotInCall);
}

bool LinphoneUserAgent::isLineOnHold(int line) const
{
    if (!isLineBusy(line))
        return false;
    const auto state = lines[line].call->getState();
    return state == linphone::Call::State::Paused || state == linphone::Call::State::Pausing;
}

bool LinphoneUserAgent::transferCall(int line, const QString &target)
{
    if (!checkLineInCall(line))
        return false;
    auto address = addressOf(target);
    if (!address)
        return fail(SipFailure::InvalidUri);
    // Success means that the request was sent. A refusal by the other side comes later, through
    // handleTransferState().
    return lines[line].call->transferTo(address) == linphone::Status(0) ? succeed()
                                                                        : fail(SipFailure::ConnectRequestFailed);
}

bool LinphoneUserAgent::joinLines(int firstLine, int secondLine)
{
    if (!checkLineInCall(firstLine) || !checkLineInCall(secondLine))
        return false;
    if (firstLine == secondLine)
        return fail(SipFailure::InvalidLine);
    // The library's conference needs the Contact a registration gives; without
    // one it crashes when a joined call ends.
    if (!account->getContactAddress())
        return fail(SipFailure::NotInitialized);
    // One conference serves every join and is kept until uninitialize().
    if (!conference) {
        auto params = core->createConferenceParams();
        params->enableLocalParticipant(true);
        params->enableVideo(false);
        conference = core->createConferenceWithParams(params);
        if (!conference)
            return fail(SipFailure::ConnectRequestFailed);
    }
    // The held call goes in last: resuming it must not put the other on hold.
    const bool firstHeld = isLineOnHold(firstLine);
    // With the first line on hold the order is second, first; otherwise it is first, second.
    for (int line : {firstHeld ? secondLine : firstLine, firstHeld ? firstLine : secondLine}) {
        if (lines[line].call->getConference() == conference)
            continue;
        // This call answers true (1) when the call was added.
        if (!conference->addParticipant(lines[line].call))
            return fail(SipFailure::ConnectRequestFailed);
    }
    return succeed();
}

bool LinphoneUserAgent::sendDtmf(int line, const QString &digits)
{
    if (!checkLineInCall(line))
        return false;
    static const QString Allowed = "0123456789*#ABCDabcd";
    // Empty input needs its own test, because all_of() is true for an empty range. One invalid
    // character refuses the whole string before any digit is sent.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return Allowed.contains(c); }))
        return fail(SipFailure::InvalidValue);
    return lines[line].call->sendDtmfs(text(digits.toUpper())) == linphone::Status(0)
               ? succeed()
               : fail(SipFailure::LineNotInCall);
}

bool LinphoneUserAgent::setDtmfMode(SipDtmfMode mode)
{
    if (!checkInitialized())
        return false;
    dtmfMode = mode;
    core->setUseInfoForDtmf(mode == SipDtmfMode::SipInfo);
    core->setUseRfc2833ForDtmf(mode != SipDtmfMode::SipInfo);
    // Whether telephone-event is offered depends on the mode just stored, so the codec list has to
    // be rebuilt.
    applyCodecs();
    return succeed();
}

void LinphoneUserAgent::handleCallState(const std::shared_ptr<linphone::Call> &call, linphone::Call::State state)
{
    using State = linphone::Call::State;
    // -1 for a call on no line; the signals that carry a line number are then left out.
    const int line = lineOf(call);

    switch (state) {
    case State::IncomingReceived: {
        // The same id goes out with incomingCall() and is the key by which acceptCall() and
        // rejectCall() find the call again.
        const QString callId = qtext(call->getCallLog()->getCallId());
        auto remote = call->getRemoteAddress();
        auto to = call->getToAddress();
        ringingCalls.insert(callId, call);
        const QString displayName = qtext(remote->getDisplayName());
        const QString userName = qtext(remote->getUsername());
        const QString fromUri = qtext(remote->asStringUriOnly());
        const QString toUri = to ? qtext(to->asStringUriOnly()) : QString();
        // The texts are captured by value because the lambda runs after this handler has returned.
        // Both signals share one event, so incomingCall() is emitted before the ringing starts.
        post([=, this] {
            emit incomingCall(callId, displayName, userName, fromUri, toUri);
            emit incomingCallRingingStarted(callId);
        });
        break;
    }
    case State::OutgoingRinging:
        if (line >= 0)
            post([this, line] { emit provisionalResponse(line, 180, "Ringing"); });
        break;
    case State::OutgoingEarlyMedia:
        if (line >= 0)
            post([this, line] { emit provisionalResponse(line, 183, "Session Progress"); });
        break;
    case State::Connected:
        // Limits connected() to one per call; the flag also tells handleLineCallEnd() later
        // whether the call ever got through.
        if (line >= 0 && !lines[line].connectedReported) {
            lines[line].connectedReported = true;
            post([this, line] { emit connected(line); });
        }
        break;
    case State::StreamsRunning:
        // This state can come more than once in a call, for example after a hold, and a mute or a
        // recording may have been requested before the media ran. Both are therefore applied each
        // time it is reached.
        if (speakerMuted)
            call->setSpeakerMuted(true);
        if (line >= 0 && !lines[line].recordingTarget.isEmpty())
            call->startRecording();
        break;
    case State::Error:
    case State::End:
        if (line >= 0)
            handleLineCallEnd(line, state);
        else
            handleIncomingCallEnd(call);
        break;
    default:
        break;
    }
}

// Reached for any ended call without a line. Only one still in the ringing table is announced, as
// when the caller gives up; a call that disconnectCall() took off its line is not in the table and
// ends quietly.
void LinphoneUserAgent::handleIncomingCallEnd(const std::shared_ptr<linphone::Call> &call)
{
    const QString callId = ringingCalls.key(call);
    if (callId.isEmpty())
        return;
    ringingCalls.remove(callId);
    post([this, callId] { emit incomingCallRingingStopped(callId); });
}

// Frees the line and queues one closing signal. A dialled call answered with 486 goes to
// reportFailure(), while a call that had connected gives callEnded() even if it finishes in the
// Error state. The line is already free when the receiver hears of it.
void LinphoneUserAgent::handleLineCallEnd(int line, linphone::Call::State state)
{
    // This copy keeps the call alive once the line has let go; its direction is still needed
    // below.
    auto call = lines[line].call;
    auto error = call->getErrorInfo();
    const int status = error ? error->getProtocolCode() : 0;
    const QString reason = error ? qtext(error->getPhrase()) : QString();
    const bool wasConnected = lines[line].connectedReported;
    // Has to run before the reset, while the line can still reach the recorder.
    finishRecording(line);
    lines[line].call.reset();
    lines[line].connectedReported = false;

    // A dialled call that never connected ends with the peer's final answer;
    // a call that was talking ends with a hang-up.
    if (!wasConnected && call->getDir() == linphone::Call::Dir::Outgoing && status >= 300)
        reportFailure(line, status, reason);
    else if (state == linphone::Call::State::End || wasConnected)
        post([this, line] { emit callEnded(line); });
    else
        reportFailure(line, status, reason);
}

// Sorts by status class: 603 is a general failure, 503 a server failure, 486 a request failure.
// Zero, used when there is no error information, is reported as a server failure.
void LinphoneUserAgent::reportFailure(int line, int statusCode, const QString &reason)
{
    post([=, this] {
        if (statusCode >= 600)
            emit generalFailureResponse(line, statusCode, reason);
        else if (statusCode >= 500 || statusCode <= 0)
            emit serverFailureResponse(line, statusCode, reason);
        else
            emit requestFailureResponse(line, statusCode, reason);
    });
}

void LinphoneUserAgent::handleDtmf(const std::shared_ptr<linphone::Call> &call, int dtmf)
{
    const int line = lineOf(call);
    // The number is a character code, not the digit's value: 53 becomes the character 5.
    if (line >= 0)
        post([this, line, dtmf] { emit dtmfReceived(line, QChar(dtmf)); });
}

// The state here describes the transfer, not the call itself. Steps other than a failure are
// ignored, and the line keeps its call in either case.
void LinphoneUserAgent::handleTransferState(const std::shared_ptr<linphone::Call> &call, linphone::Call::State state)
{
    const int line = lineOf(call);
    if (line < 0 || state != linphone::Call::State::Error)
        return;
    auto error = call->getErrorInfo();
    const int status = error ? error->getProtocolCode() : 0;
    const QString reason = error ? qtext(error->getPhrase()) : QString();
    post([=, this] { emit transferFailed(line, status, reason); });
}

void LinphoneUserAgent::handleNotify(const std::shared_ptr<linphone::Event> &event,
                                     const std::shared_ptr<const linphone::Content> &body)
{
    // Turned into text right away, so the queued event does not have to hold on to the library's
    // objects.
    const QString message = NotifyText::message(event, body);
    const QString peer = NotifyText::peer(event);
    post([=, this] { emit notifyReceived(message, peer); });
}

// ---------------------------------------------------------------- recording

bool LinphoneUserAgent::startRecording(int line, const QString &wavPath)
{
    if (!checkLineInCall(line))
        return false;
    if (wavPath.isEmpty())
        return fail(SipFailure::WaveFileNotOpened);
    {
        // Opening for writing shows early that the path can be used, and creates or empties the
        // file. The inner block closes it again before the recording is moved there.
        QFile target(wavPath);
        if (!target.open(QIODevice::WriteOnly))
            return fail(SipFailure::WaveFileNotOpened);
    }
    // A recording already running on the line is finished into its own file before the new target
    // replaces it.
    if (!lines[line].recordingTarget.isEmpty())
        finishRecording(line);
    lines[line].recordingTarget = wavPath;
    // If the media is not running yet, handleCallState() starts the recorder once it is.
    if (lines[line].call->getState() == linphone::Call::State::StreamsRunning)
        lines[line].call->startRecording();
    return succeed();
}

bool LinphoneUserAgent::stopRecording(int line)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].recordingTarget.isEmpty())
        return succeed();
    // finishRecording() clears the field, so the path is kept here to check whether the file
    // arrived.
    const QString target = lines[line].recordingTarget;
    finishRecording(line);
    return QFile::exists(target) ? succeed() : fail(SipFailure::WaveWriteFailed);
}

bool LinphoneUserAgent::isRecording(int line) const
{
    return core && line >= 0 && line < static_cast<int>(lines.size()) && !lines[line].recordingTarget.isEmpty();
}

// The library writes the WAV header when its recorder closes; only then is the
// file moved to where the caller wants it.
void LinphoneUserAgent::finishRecording(int line)
{
    // A non-empty recordingTarget is what marks a line as recording. Callers have to come here
    // before they drop the line's call, or the recorder would not be stopped before the file is
    // moved.
    SipLine &current = lines[line];
    if (current.recordingTarget.isEmpty())
        return;
    if (current.call)
        current.call->stopRecording();
    // QFile's rename() and copy() do not overwrite, and startRecording() has already created the
    // target, so it is removed first. The copy is tried when the rename fails.
    QFile::remove(current.recordingTarget);
    if (!QFile::rename(current.recordingScratch, current.recordingTarget))
        QFile::copy(current.recordingScratch, current.recordingTarget);
    // Ends the recording state; without it the next StreamsRunning would start the recorder again.
    current.recordingTarget.clear();
}

// ---------------------------------------------------------------- audio

int LinphoneUserAgent::audioInputDeviceCount() const
{
    // Ids run from 0 without gaps, so the first id that finds no device equals the count. Without
    // a core the count is 0.
    int count = 0;
    while (device(linphone::AudioDevice::Capabilities::CapabilityRecord, count))
        ++count;
    return count;
}

int LinphoneUserAgent::audioOutputDeviceCount() const
{
    int count = 0;
    while (device(linphone::AudioDevice::Capabilities::CapabilityPlay, count))
        ++count;
    return count;
}

QString LinphoneUserAgent::audioInputDeviceName(int id) const
{
    auto found = device(linphone::AudioDevice::Capabilities::CapabilityRecord, id);
    return found ? qtext(found->getDeviceName()) : QString();
}

QString LinphoneUserAgent::audioOutputDeviceName(int id) const
{
    auto found = device(linphone::AudioDevice::Capabilities::CapabilityPlay, id);
    return found ? qtext(found->getDeviceName()) : QString();
}

// Recomputes both gains from the stored settings, so changing one keeps the others. Microphone
// volume 128 with the boost gives about -6 + 20 = 14 dB. Needs a core, which the callers have
// checked.
void LinphoneUserAgent::applyGains()
{
    core->setPlaybackGainDb(gainDb(speakerVolume));
    core->setMicGainDb(gainDb(microphoneVolume) + (microphoneBoost ? MicrophoneBoostDb : 0.0f));
}

bool LinphoneUserAgent::setSpeakerVolume(int volume)
{
    if (!checkInitialized())
        return false;
    if (volume < 0 || volume > 255)
        return fail(SipFailure::InvalidValue);
    speakerVolume = volume;
    applyGains();
    return succeed();
}

bool LinphoneUserAgent::setMicrophoneVolume(int volume)
{
    if (!checkInitialized())
        return false;
    if (volume < 0 || volume > 255)
        return fail(SipFailure::InvalidValue);
    microphoneVolume = volume;
    applyGains();
    return succeed();
}

bool LinphoneUserAgent::muteMicrophone(bool muted)
{
    if (!checkInitialized())
        return false;
    core->enableMic(!muted);
    return succeed();
}

bool LinphoneUserAgent::muteSpeaker(bool muted)
{
    if (!checkInitialized())
        return false;
    // Stored as well as applied, so that calls whose media starts later pick it up in
    // handleCallState().
    speakerMuted = muted;
    for (const auto &line : lines)
        if (line.call)
            line.call->setSpeakerMuted(muted);
    return succeed();
}

bool LinphoneUserAgent::enableMicrophoneBoost(bool enabled)
{
    if (!checkInitialized())
        return false;
    microphoneBoost = enabled;
    applyGains();
    return succeed();
}

// ---------------------------------------------------------------- codecs and media

bool LinphoneUserAgent::deselectAllCodecs()
{
    if (!checkInitialized())
        return false;
    // An empty selection with codecsChosen set makes applyCodecs() switch off every voice codec;
    // selectCodec() then adds them back one at a time.
    selectedCodecs.clear();
    codecsChosen = true;
    applyCodecs();
    return succeed();
}

bool LinphoneUserAgent::selectCodec(SipCodec codec)
{
    if (!checkInitialized())
        return false;
    const CodecName name = codecName(codec);
    // Asks for the mono variant. A codec the library does not offer is refused before the
    // selection changes.
    if (!core->getPayloadType(name.mime, name.rate, 1))
        return fail(SipFailure::CodecNotSupported);
    // Selecting a codec again keeps its original place in the order of preference.
    if (!selectedCodecs.contains(codec))
        selectedCodecs.append(codec);
    codecsChosen = true;
    applyCodecs();
    return succeed();
}

// Selected codecs first, in the order chosen; every other voice codec stays
// listed but off. telephone-event carries RFC 2833 digits, so in-band DTMF
// switches it off.
void LinphoneUserAgent::applyCodecs()
{
    std::list<std::shared_ptr<linphone::PayloadType>> ordered;
    std::list<std::shared_ptr<linphone::PayloadType>> rest;
    auto available = core->getAudioPayloadTypes();
    // Until the first choice is made the voice codecs keep the state they have, and only
    // telephone-event is adjusted.
    if (codecsChosen) {
        // Selecting G729 and then G711ULaw puts G729 first, PCMU second and the remaining payloads
        // behind them.
        for (SipCodec codec : selectedCodecs) {
            const CodecName name = codecName(codec);
            for (const auto &payload : available) {
                if (QString::fromStdString(payload->getMimeType()).compare(name.mime, Qt::CaseInsensitive) == 0
                    && payload->getClockRate() == name.rate) {
                    payload->enable(true);
                    ordered.push_back(payload);
                }
            }
        }
    }
    for (const auto &payload : available) {
        // Payloads are recognised by pointer, which works because both loops walk the same list.
        // Skipping those already placed keeps them from being listed twice or switched off again.
        if (std::find(ordered.begin(), ordered.end(), payload) != ordered.end())
            continue;
        if (isTelephoneEvent(payload))
            payload->enable(dtmfMode != SipDtmfMode::InBand);
        else if (codecsChosen)
            payload->enable(false);
        rest.push_back(payload);
    }
    ordered.splice(ordered.end(), rest);
    core->setAudioPayloadTypes(ordered);
}

bool LinphoneUserAgent::enableEchoNoiseCancellation(bool enabled)
{
    if (!checkInitialized())
        return false;
    core->enableEchoCancellation(enabled);
    core->getConfig()->setInt("sound", "noisegate", enabled ? 1 : 0);
    return succeed();
}

bool LinphoneUserAgent::enableAutomaticGain(bool enabled)
{
    if (!checkInitialized())
        return false;
    core->getConfig()->setInt("sound", "agc", enabled ? 1 : 0);
    return succeed();
}

bool LinphoneUserAgent::activateSipQos(int priority)
{
    if (!checkInitialized())
        return false;
    // The priority is an index into the table, so the limit follows its size: 0 gives 0x08, 5
    // gives 0x2e.
    if (priority < 0 || priority >= static_cast<int>(DscpByPriority.size()))
        return fail(SipFailure::InvalidValue);
    core->setSipDscp(DscpByPriority[static_cast<size_t>(priority)]);
    return succeed();
}

bool LinphoneUserAgent::deactivateSipQos()
{
    if (!checkInitialized())
        return false;
    // DSCP 0 is the ordinary best-effort class.
    core->setSipDscp(0);
    return succeed();
}

bool LinphoneUserAgent::activateRtpQos(int priority)
{
    if (!checkInitialized())
        return false;
    if (priority < 0 || priority >= static_cast<int>(DscpByPriority.size()))
        return fail(SipFailure::InvalidValue);
    // Marks the audio packets only; signalling has its own setting in activateSipQos().
    core->setAudioDscp(DscpByPriority[static_cast<size_t>(priority)]);
    return succeed();
}

bool LinphoneUserAgent::deactivateRtpQos()
{
    if (!checkInitialized())
        return false;
    core->setAudioDscp(0);
    return succeed();
}

// ---------------------------------------------------------------- event loop

void LinphoneUserAgent::post(std::function<void()> event)
{
    // The queue has no lock, so events have to be posted from the thread that runs iterate(). They
    // are emitted in the order they were posted.
    pendingEvents.push_back(std::move(event));
}

void LinphoneUserAgent::iterate()
{
    core->iterate();
    std::vector<std::function<void()>> due;
    // Taking the whole queue leaves an empty one behind. A handler may then post new events or
    // clear the queue without disturbing the loop below, and what it posts waits for the next
    // tick.
    due.swap(pendingEvents);
    // A handler may uninitialise the agent: what the old core reported after
    // that is dropped.
    const quint64 current = generation;
    for (auto &event : due) {
        if (generation != current)
            break;
        event();
    }
}
