#pragma once

#include "platform/sip/linphone/SipLine.h"
#include "platform/sip/SipUserAgent.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <linphone++/linphone.hh>

class LinphoneCoreEvents;
class ReceiveTimestampHold;
class SipSocketWatch;

// The SIP user agent over liblinphone. The core runs on the thread that owns this
// object: a timer iterates it, and so do datagrams that reach its SIP socket;
// what the core reports during an iteration is raised as signals once the
// iteration has returned.
class LinphoneUserAgent : public SipUserAgent
{
    Q_OBJECT

public:
    explicit LinphoneUserAgent(QObject *parent = nullptr);
    ~LinphoneUserAgent() override;

    SipFailure lastFailure() const override;

    // A talking call whose peer sends no media for this long is ended by the
    // stack; taken at the next initialize.
    void setMediaTimeout(int seconds);

    bool initialize(const SipSettings &settings) override;
    bool uninitialize() override;
    bool isInitialized() const override;
    bool setUserAgent(const QString &text) override;
    bool openLine(int line, int rtpPort) override;
    bool closeLine(int line) override;
    void settle(int milliseconds) override;

    bool registerToProxy(int expirySeconds) override;
    bool unregisterFromProxy() override;
    bool enableKeepAlive(int seconds) override;

    bool connectCall(int line, const QString &uri, int inputDevice, int outputDevice) override;
    bool acceptCall(int line, const QString &callId, int inputDevice, int outputDevice) override;
    bool rejectCall(const QString &callId) override;
    bool disconnectCall(int line) override;
    bool isLineBusy(int line) const override;
    bool holdLine(int line) override;
    bool unholdLine(int line) override;
    bool isLineOnHold(int line) const override;
    bool transferCall(int line, const QString &target) override;
    bool joinLines(int firstLine, int secondLine) override;
    bool transferLineToLine(int line, int otherLine) override;
    bool sendDtmf(int line, const QString &digits) override;
    bool setDtmfMode(SipDtmfMode mode) override;
    bool setDtmfVolume(int volume) override;

    bool startRecording(int line, const QString &wavPath) override;
    bool stopRecording(int line) override;
    bool isRecording(int line) const override;

    bool reloadAudioDevices() override;
    int audioInputDeviceCount() const override;
    int audioOutputDeviceCount() const override;
    QString audioInputDeviceName(int id) const override;
    QString audioOutputDeviceName(int id) const override;

    bool setSpeakerVolume(int volume) override;
    bool setMicrophoneVolume(int volume) override;
    bool muteMicrophone(bool muted) override;
    bool muteSpeaker(bool muted) override;

    bool deselectAllCodecs() override;
    bool selectCodec(SipCodec codec) override;
    bool enableEchoNoiseCancellation(bool enabled) override;
    bool enableAutomaticGain(bool enabled) override;
    bool enableMicrophoneBoost(bool enabled) override;

    bool activateSipQos(int priority) override;
    bool deactivateSipQos() override;
    bool activateRtpQos(int priority) override;
    bool deactivateRtpQos() override;

private:
    friend class LinphoneCoreEvents;

    void handleCallState(const std::shared_ptr<linphone::Call> &call, linphone::Call::State state);
    void handleRegistrationState(const std::shared_ptr<linphone::Account> &account,
                                 linphone::RegistrationState state);
    void handleDtmf(const std::shared_ptr<linphone::Call> &call, int dtmf);
    void handleTransferState(const std::shared_ptr<linphone::Call> &call, linphone::Call::State state);
    void handleConferenceState(const std::shared_ptr<linphone::Conference> &changed,
                               linphone::Conference::State state);
    void handleNotify(const std::shared_ptr<linphone::Event> &event,
                      const std::shared_ptr<const linphone::Content> &body);

    void handleIncomingCallEnd(const std::shared_ptr<linphone::Call> &call);
    void handleLineCallEnd(int line, linphone::Call::State state);
    void reportFailure(int line, int statusCode, const QString &reason);
    bool changeHold(int line, bool hold);
    void sendPendingHold(int line);
    void sendPendingTransfer(int line);

    bool fail(SipFailure failure);
    bool succeed();
    bool checkInitialized();
    bool checkLine(int line);
    bool checkOpenLine(int line);
    bool checkLineInCall(int line);
    int lineOf(const std::shared_ptr<linphone::Call> &call) const;
    QString newRecordingScratch(int line);
    void finishRecording(int line);
    bool applyDevices(const std::shared_ptr<linphone::Call> &call, int inputDevice, int outputDevice);
    bool soundCardsReachable() const;
    void chooseSoundCard();
    void routeTones(bool silent);
    std::shared_ptr<linphone::AudioDevice> device(linphone::AudioDevice::Capabilities capability, int id) const;
    std::shared_ptr<linphone::Address> addressOf(const QString &target) const;
    void applyCodecs();
    void applyGains();
    void post(std::function<void()> event);
    void watchSipSocket();
    void takeInArrivals();
    void tick();
    bool takeInWaiting();
    void iterate();

    SipFailure failure = SipFailure::None;
    SipSettings settings;
    int mediaTimeoutSeconds = 30;
    std::shared_ptr<linphone::Core> core;
    std::shared_ptr<LinphoneCoreEvents> events;
    std::shared_ptr<linphone::Account> account;
    std::shared_ptr<linphone::Conference> conference;
    std::unique_ptr<QTemporaryDir> scratchDir;
    std::unique_ptr<SipSocketWatch> sipSocket;
    std::unique_ptr<ReceiveTimestampHold> timestampHold;
    QTimer iterateTimer;
    QTimer backlogTimer;
    std::vector<SipLine> lines;
    QHash<QString, std::shared_ptr<linphone::Call>> ringingCalls;
    QSet<QString> abandonedCalls; // calls whose caller gave up while they rang
    std::vector<std::function<void()>> pendingEvents;
    quint64 generation = 0;
    int recordingSerial = 0;

    bool everRegistered = false;
    // From the registrar's first yes until a registration fails: refreshes
    // and the keep-alive go between without the line ceasing to count as registered.
    bool lineRegistered = false;
    bool unregisterPending = false;

    QList<SipCodec> selectedCodecs;
    bool codecsChosen = false;
    SipDtmfMode dtmfMode = SipDtmfMode::Automatic;
    int speakerVolume = 255;
    int dtmfVolume = 255;
    int microphoneVolume = 255;
    bool microphoneBoost = false;
    bool speakerMuted = false;
    // Calls run without a sound card while the sound server is away, and the
    // library's tones on a card of another driver.
    bool silentCard = false;
    // The sound server went away once since the cards were read.
    bool soundServerLost = false;
    std::string playbackBeforeSilence;
    std::string ringerBeforeSilence;
};
