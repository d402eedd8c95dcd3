#pragma once

#include "platform/sip/SipCallEnd.h"
#include "platform/sip/SipCodec.h"
#include "platform/sip/SipDtmfMode.h"
#include "platform/sip/SipFailure.h"
#include "platform/sip/SipSettings.h"

#include <QObject>
#include <QString>

// A SIP user agent with numbered lines: registration, calls, hold, transfer,
// join, DTMF, recording, audio devices and media settings.
//
// Every operation answers true when done; after a false, lastFailure() says why.
// Events are signals raised on the thread that owns the object (the user-interface
// thread), never from inside an operation.
class SipUserAgent : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual SipFailure lastFailure() const = 0;

    // Life
    virtual bool initialize(const SipSettings &settings) = 0;
    virtual bool uninitialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual bool setUserAgent(const QString &text) = 0;
    virtual bool openLine(int line, int rtpPort) = 0;
    virtual bool closeLine(int line) = 0;
    // Runs the stack by itself for about the time given, blocking: its
    // messages go out and come in, its timers and events run, and nothing
    // else of the program does. For the close-down's last requests.
    virtual void settle(int milliseconds) = 0;

    // Registration
    virtual bool registerToProxy(int expirySeconds) = 0;
    virtual bool unregisterFromProxy() = 0;
    virtual bool enableKeepAlive(int seconds) = 0;

    // Calls. A device id of -1 is the default device.
    virtual bool connectCall(int line, const QString &uri, int inputDevice, int outputDevice) = 0;
    virtual bool acceptCall(int line, const QString &callId, int inputDevice, int outputDevice) = 0;
    virtual bool rejectCall(const QString &callId) = 0;
    virtual bool disconnectCall(int line) = 0;
    virtual bool isLineBusy(int line) const = 0;
    virtual bool holdLine(int line) = 0;
    virtual bool unholdLine(int line) = 0;
    virtual bool isLineOnHold(int line) const = 0;
    // A target without a scheme is a number at the proxy's domain.
    virtual bool transferCall(int line, const QString &target) = 0;
    // The two calls and the agent talk together; the agent must be registered.
    virtual bool joinLines(int firstLine, int secondLine) = 0;
    // Attended transfer: the party on line is asked to call the party on
    // otherLine in its place (REFER with Replaces); the agent leaves both calls.
    virtual bool transferLineToLine(int line, int otherLine) = 0;
    virtual bool sendDtmf(int line, const QString &digits) = 0;
    // For every line.
    virtual bool setDtmfMode(SipDtmfMode mode) = 0;
    // Level 0 (silent) to 255 of the key tone the agent hears for each digit sent.
    virtual bool setDtmfVolume(int volume) = 0;

    // Recording of a line's call, both directions, to a WAV file that is complete
    // once the recording stops or the call ends.
    virtual bool startRecording(int line, const QString &wavPath) = 0;
    virtual bool stopRecording(int line) = 0;
    virtual bool isRecording(int line) const = 0;

    // Audio devices, numbered from 0 in the order the system lists them. The
    // list is the one read at start-up or at the last reload; a reload while a
    // call is up leaves it as it is.
    virtual bool reloadAudioDevices() = 0;
    virtual int audioInputDeviceCount() const = 0;
    virtual int audioOutputDeviceCount() const = 0;
    virtual QString audioInputDeviceName(int id) const = 0;
    virtual QString audioOutputDeviceName(int id) const = 0;

    // Volumes 0 to 255; 255 leaves the sound as it is.
    virtual bool setSpeakerVolume(int volume) = 0;
    virtual bool setMicrophoneVolume(int volume) = 0;
    virtual bool muteMicrophone(bool muted) = 0;
    virtual bool muteSpeaker(bool muted) = 0;

    // Codecs are offered in the order they were selected.
    virtual bool deselectAllCodecs() = 0;
    virtual bool selectCodec(SipCodec codec) = 0;
    virtual bool enableEchoNoiseCancellation(bool enabled) = 0;
    virtual bool enableAutomaticGain(bool enabled) = 0;
    virtual bool enableMicrophoneBoost(bool enabled) = 0;

    // QoS priorities 0 (lowest) to 5 (highest), marked as DSCP classes; the RTP
    // marking holds for every line.
    virtual bool activateSipQos(int priority) = 0;
    virtual bool deactivateSipQos() = 0;
    virtual bool activateRtpQos(int priority) = 0;
    virtual bool deactivateRtpQos() = 0;

signals:
    // peer: the address the INVITE came from, empty when its Via does not say
    // so unambiguously (see NotifyText::peerFromVia).
    void incomingCall(const QString &callId, const QString &displayName, const QString &userName,
                      const QString &fromUri, const QString &toUri, const QString &peer);
    void incomingCallRingingStarted(const QString &callId);
    void incomingCallRingingStopped(const QString &callId);

    void provisionalResponse(int line, int statusCode, const QString &reason);
    void requestFailureResponse(int line, int statusCode, const QString &reason); // 4xx
    void serverFailureResponse(int line, int statusCode, const QString &reason);  // 5xx
    void generalFailureResponse(int line, int statusCode, const QString &reason); // 6xx
    void connected(int line);
    void callEnded(int line, SipCallEnd by);
    void transferFailed(int line, int statusCode, const QString &reason); // status 0 when unknown
    // The REFER was accepted: the first NOTIFY of its subscription came.
    void transferAccepted(int line);
    // The transferred party reached the target (the final NOTIFY said 200).
    void transferSucceeded(int line);
    void dtmfReceived(int line, QChar digit);

    void registering();
    void registered();
    void registrationFailed();
    void registrationFailedWithStatus(int statusCode, const QString &reason);
    void reregistering();
    void reregistered();
    void reregistrationFailed();
    void reregistrationFailedWithStatus(int statusCode, const QString &reason);
    void unregistering();
    void unregistered();
    void unregistrationFailed();

    // The whole NOTIFY as text (request line, headers, blank line, body) and the
    // address it came from, empty when that cannot be told.
    void notifyReceived(const QString &message, const QString &peer);
};
