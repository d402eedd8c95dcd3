#include "platform/sip/linphone/LinphoneUserAgent.h"

#include "platform/sip/linphone/LinphoneCoreEvents.h"
#include "platform/sip/linphone/LinphoneText.h"
#include "platform/sip/linphone/PulseSoundCard.h"
#include "platform/sip/linphone/ReceiveTimestampHold.h"
#include "platform/sip/linphone/SipSocketWatch.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <linphone/core.h>

#include <algorithm>

namespace {

constexpr int IterateIntervalMs = 5;
// How long one turn may go on taking in waiting datagrams before the rest of
// the program gets the thread back.
constexpr int IntakeTurnMs = 2;
// Room asked for the SIP socket's waiting datagrams: some thousands of
// PBX messages.
constexpr int ReceiveQueueBytes = 4 * 1024 * 1024;
// Incoming calls ring until the caller gives up.
constexpr int RingingTimeoutSeconds = 24 * 60 * 60;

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
    iterateTimer.setInterval(IterateIntervalMs);
    connect(&iterateTimer, &QTimer::timeout, this, &LinphoneUserAgent::tick);
    // A zero timer runs once the event loop has nothing else to do: the
    // program's own timers and events go between the turns of a backlog.
    backlogTimer.setInterval(0);
    backlogTimer.setSingleShot(true);
    connect(&backlogTimer, &QTimer::timeout, this, &LinphoneUserAgent::takeInArrivals);
}

LinphoneUserAgent::~LinphoneUserAgent()
{
    uninitialize();
}

SipFailure LinphoneUserAgent::lastFailure() const
{
    return failure;
}

void LinphoneUserAgent::setMediaTimeout(int seconds)
{
    mediaTimeoutSeconds = seconds;
}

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
    uninitialize();
    if (wanted.lines < 1 || wanted.listenPort < 1 || wanted.listenPort > 65535)
        return fail(SipFailure::InvalidValue);
    if (!portIsFree(wanted.listenAddress, wanted.listenPort))
        return fail(SipFailure::LocalPortTaken);

    settings = wanted;
    scratchDir = std::make_unique<QTemporaryDir>();
    const QString scratch = scratchDir->path();
    const QString bindAddress = settings.listenAddress.isEmpty() ? "0.0.0.0" : settings.listenAddress;

    auto factory = linphone::Factory::get();
    // The system's plugin folder holds a plugin that drags another Qt into the
    // process; an empty folder of our own keeps it out.
    QDir(scratch).mkpath("plugins");
    factory->setMspluginsDir(toStd(scratch + "/plugins"));
    factory->setDataDir(toStd(scratch + "/"));
    factory->setConfigDir(toStd(scratch + "/"));

    // No databases: the library's call history and encryption-key cache would
    // be read on every incoming call and written, with a disk flush, as each
    // call ends, all on the user-interface thread; nothing here reads them.
    const QString config = QString("[sip]\nbind_address=%1\nuse_ipv6=0\nsip_random_port=0\n"
                                   "[rtp]\nbind_address=%1\n"
                                   "[video]\ncapture=0\ndisplay=0\nautomatically_initiate=0\nautomatically_accept=0\n"
                                   "[misc]\ntone_indications=0\n"
                                   "[storage]\nuri=null\ncall_logs_db_uri=null\nzrtp_secrets_db_uri=null\n")
                               .arg(bindAddress);
    timestampHold = std::make_unique<ReceiveTimestampHold>();
    core = factory->createCoreWithConfig(factory->createConfigFromString(toStd(config)), nullptr);
    if (!core)
        return fail(SipFailure::NotInitialized);

    events = std::make_shared<LinphoneCoreEvents>(*this);
    core->addListener(events);

    // The calls' sound goes through PulseAudio cards of our own (see PulseSoundCard.h).
    PulseSoundCard::Install(
        linphone_core_get_ms_factory(static_cast<LinphoneCore *>(linphone::Object::sharedPtrToCPtr(core))));
    core->reloadSoundDevices();

    // Without a sound device the play file stands for the microphone and the
    // speaker writes to the scratch folder; with one, these serve the calls
    // made while its sound server is away (no play file: silence).
    core->setUseFiles(!settings.useSoundDevice);
    core->setPlayFile(toStd(settings.useSoundDevice ? QString() : settings.playFile));
    core->setRecordFile(toStd(scratch + "/speaker.wav"));
    // The telephony plays its own ring and ring-back sounds: the library
    // neither opens a ring stream nor frees the last one as a call comes in.
    core->enableNativeRinging(true);
    core->setRing("");
    core->setRingback("");
    core->setRemoteRingbackTone("");
    core->setIncTimeout(RingingTimeoutSeconds);
    core->setNortpTimeout(mediaTimeoutSeconds);
    // Each call's media gets a port that is free as the call begins: a port
    // given by number would be nobody's between calls, and another program
    // could take it first (see CallMediaSockets.h).
    core->setAudioPort(-1);

    auto transports = factory->createTransports();
    transports->setUdpPort(settings.listenPort);
    transports->setTcpPort(0);
    transports->setTlsPort(0);
    transports->setDtlsPort(0);
    core->setTransports(transports);

    if (core->start() != linphone::Status(0)) {
        uninitialize();
        return fail(SipFailure::NotInitialized);
    }
    if (core->getTransportsUsed()->getUdpPort() != settings.listenPort) {
        uninitialize();
        return fail(SipFailure::LocalPortTaken);
    }

    auto params = core->createAccountParams();
    auto identity = factory->createAddress(toStd("sip:" + settings.userName + "@" + settings.realm));
    auto server = factory->createAddress(toStd("sip:" + settings.proxy + ";transport=udp"));
    if (!identity || !server) {
        uninitialize();
        return fail(SipFailure::InvalidUri);
    }
    identity->setDisplayName(toStd(settings.displayName));
    params->setIdentityAddress(identity);
    params->setServerAddress(server);
    // Calls go where their address says, as the registrar's own domain does.
    params->enableOutboundProxy(false);
    params->enableRegister(false);
    account = core->createAccount(params);
    core->addAccount(account);
    core->setDefaultAccount(account);
    core->addAuthInfo(factory->createAuthInfo(toStd(settings.userName), toStd(settings.login),
                                              toStd(settings.password), "", "", toStd(settings.realm)));

    lines.assign(static_cast<size_t>(settings.lines), SipLine{});
    watchSipSocket();
    iterateTimer.start();
    return succeed();
}

void LinphoneUserAgent::settle(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    while (core && !deadline.hasExpired()) {
        iterate();
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(IterateIntervalMs, deadline.remainingTime())));
    }
}

bool LinphoneUserAgent::uninitialize()
{
    if (!core)
        return succeed();
    ++generation;
    iterateTimer.stop();
    backlogTimer.stop();
    // The watch goes before the stack closes the socket it watches.
    sipSocket.reset();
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
    abandonedCalls.clear();
    lines.clear();
    pendingEvents.clear();
    events.reset();
    core.reset();
    timestampHold.reset();
    scratchDir.reset();
    everRegistered = false;
    lineRegistered = false;
    unregisterPending = false;
    codecsChosen = false;
    selectedCodecs.clear();
    dtmfMode = SipDtmfMode::Automatic;
    speakerVolume = microphoneVolume = dtmfVolume = 255;
    microphoneBoost = false;
    speakerMuted = false;
    silentCard = false;
    playbackBeforeSilence.clear();
    ringerBeforeSilence.clear();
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
    core->setUserAgent(toStd(userAgent), "");
    return succeed();
}

bool LinphoneUserAgent::openLine(int line, int rtpPort)
{
    if (!checkLine(line))
        return false;
    if (rtpPort < 1 || rtpPort > 65535)
        return fail(SipFailure::InvalidValue);
    if (lines[line].open)
        return fail(SipFailure::LineBusy);
    lines[line].open = true;
    return succeed();
}

bool LinphoneUserAgent::closeLine(int line)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].call)
        disconnectCall(line);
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
    unregisterPending = false;
    auto params = account->getParams()->clone();
    const bool alreadyOn = params->registerEnabled() && params->getExpires() == expirySeconds;
    params->setExpires(expirySeconds);
    params->enableRegister(true);
    if (account->setParams(params) != 0)
        return fail(SipFailure::RegisterRequestFailed);
    if (alreadyOn) {
        // A refresh goes out without the library reporting progress; only a
        // line whose registration failed is registering again.
        account->refreshRegister();
        if (everRegistered && !lineRegistered)
            post([this] { emit reregistering(); });
    }
    return succeed();
}

bool LinphoneUserAgent::unregisterFromProxy()
{
    if (!checkInitialized())
        return false;
    auto params = account->getParams()->clone();
    if (!params->registerEnabled())
        return succeed();
    const auto state = account->getState();
    params->enableRegister(false);
    if (account->setParams(params) != 0)
        return fail(SipFailure::UnregisterRequestFailed);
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
    if (seconds > 0)
        core->getConfig()->setInt("sip", "keepalive_period", seconds * 1000);
    core->enableKeepAlive(seconds > 0);
    return succeed();
}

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
    const QString reason = answered ? fromStd(error->getPhrase()) : QString();
    const bool again = everRegistered;

    switch (state) {
    case linphone::RegistrationState::Progress:
        // A refresh of a registered line, the keep-alive's un-REGISTER and
        // REGISTER included, is no reconnection: only its outcome is reported.
        if (!unregisterPending && !lineRegistered)
            post([this, again] { again ? emit reregistering() : emit registering(); });
        break;
    case linphone::RegistrationState::Ok:
        everRegistered = true;
        lineRegistered = true;
        post([this, again] { again ? emit reregistered() : emit registered(); });
        break;
    case linphone::RegistrationState::Cleared:
        // A registration after an un-REGISTER (a keep-alive) is a
        // re-registration: only a new start registers for the first time.
        if (unregisterPending) {
            unregisterPending = false;
            post([this] { emit unregistered(); });
        }
        break;
    case linphone::RegistrationState::Failed:
        if (unregisterPending) {
            unregisterPending = false;
            post([this] { emit unregistrationFailed(); });
            break;
        }
        lineRegistered = false;
        if (status > 0) {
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

// ---------------------------------------------------------------- event loop

void LinphoneUserAgent::post(std::function<void()> event)
{
    pendingEvents.push_back(std::move(event));
}

void LinphoneUserAgent::watchSipSocket()
{
    sipSocket = SipSocketWatch::find(settings.listenPort);
    if (!sipSocket)
        return;
    // A burst from the PBX waits in the socket while the stack works through
    // it; the system's default room holds about a hundred messages.
    sipSocket->widenReceiveQueue(ReceiveQueueBytes);
    connect(sipSocket.get(), &SipSocketWatch::readable, this, &LinphoneUserAgent::takeInArrivals);
}

// Datagrams are taken in as they arrive. A backlog that outlasts the turn is
// taken in by the next turns, each once the event loop has served the rest of
// the program: a socket that stays readable would keep the loop from ever
// running the program's timers.
void LinphoneUserAgent::takeInArrivals()
{
    const bool drained = takeInWaiting();
    if (!sipSocket)
        return;
    sipSocket->setWatching(drained);
    if (!drained)
        backlogTimer.start();
}

// The timer runs the stack's own timers (retransmissions, refreshes) and the
// media events, and finds the SIP socket again when the stack has replaced it
// (it opens the new one as it closes the old). Without a socket to watch, the
// timer alone takes in the datagrams, one an iteration.
void LinphoneUserAgent::tick()
{
    if (sipSocket && !sipSocket->stillBound())
        watchSipSocket();
    iterate();
}

// The stack takes in one datagram per iteration: iterates while datagrams
// wait, for at most one turn. True when none is left waiting.
bool LinphoneUserAgent::takeInWaiting()
{
    const QDeadlineTimer turn(IntakeTurnMs, Qt::PreciseTimer);
    do {
        iterate();
        if (!core || !sipSocket || !sipSocket->datagramWaiting())
            return true;
    } while (!turn.hasExpired());
    return false;
}

void LinphoneUserAgent::iterate()
{
    core->iterate();
    std::vector<std::function<void()>> due;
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

#include "moc_LinphoneUserAgent.cpp"
