#pragma once

#include "platform/sip/SipUserAgent.h"

#include <QSet>
#include <QStringList>

// A SIP user agent that records what the host asks of it and answers as told.
class FakeSipUserAgent : public SipUserAgent
{
    Q_OBJECT

public:
    QStringList calls;              // "name arguments", in order
    QSet<int> takenPorts;           // initialize fails with LocalPortTaken on these
    QSet<QString> refused;          // operation names that answer false
    QSet<QString> throwing;         // operation names that throw
    SipFailure refusal = SipFailure::LineNotInCall;
    QSet<int> busyLines;
    QSet<int> heldLines;
    QSet<int> recordingLines;
    bool initialized = false;
    // The engine's input and output device of the last call connected or accepted.
    std::pair<int, int> callDevices{-2, -2};
    QStringList inputDevices{"Mic A", "Mic B"};
    QStringList outputDevices{"Spk A", "Spk B"};

    SipFailure lastFailure() const override { return failure; }
    bool initialize(const SipSettings &settings) override;
    bool uninitialize() override { initialized = false; return did("uninitialize"); }
    bool isInitialized() const override { return initialized; }
    bool setUserAgent(const QString &text) override { return did("setUserAgent " + text); }
    bool openLine(int line, int rtpPort) override { return did(QString("openLine %1 %2").arg(line).arg(rtpPort)); }
    bool closeLine(int line) override { return did(QString("closeLine %1").arg(line)); }
    void settle(int) override {}
    bool registerToProxy(int expiry) override { return did(QString("registerToProxy %1").arg(expiry)); }
    bool unregisterFromProxy() override { return did("unregisterFromProxy"); }
    bool enableKeepAlive(int seconds) override { return did(QString("enableKeepAlive %1").arg(seconds)); }
    bool connectCall(int line, const QString &uri, int, int) override;
    bool acceptCall(int line, const QString &callId, int, int) override;
    bool rejectCall(const QString &callId) override { return did("rejectCall " + callId); }
    bool disconnectCall(int line) override;
    bool isLineBusy(int line) const override { return busyLines.contains(line); }
    bool holdLine(int line) override;
    bool unholdLine(int line) override;
    bool isLineOnHold(int line) const override { return heldLines.contains(line); }
    // A REFER needs a call on the line; once taken, its outcome comes when
    // the test reports it, as the target may ring for a while.
    bool transferCall(int line, const QString &target) override
    {
        return did(QString("transferCall %1 %2").arg(line).arg(target)) && inCall(line);
    }
    bool joinLines(int a, int c) override { return did(QString("joinLines %1 %2").arg(a).arg(c)); }
    bool transferLineToLine(int a, int c) override { return did(QString("transferLineToLine %1 %2").arg(a).arg(c)); }
    bool sendDtmf(int line, const QString &digits) override { return did(QString("sendDtmf %1 %2").arg(line).arg(digits)); }
    bool setDtmfMode(SipDtmfMode mode) override { return did(QString("setDtmfMode %1").arg(int(mode))); }
    bool setDtmfVolume(int volume) override { return did(QString("setDtmfVolume %1").arg(volume)); }
    bool startRecording(int line, const QString &wavPath) override;
    bool stopRecording(int line) override;
    bool isRecording(int line) const override { return recordingLines.contains(line); }
    bool reloadAudioDevices() override { return true; }
    int audioInputDeviceCount() const override { return int(inputDevices.size()); }
    int audioOutputDeviceCount() const override { return int(outputDevices.size()); }
    QString audioInputDeviceName(int id) const override { return inputDevices.value(id); }
    QString audioOutputDeviceName(int id) const override { return outputDevices.value(id); }
    bool setSpeakerVolume(int volume) override { return did(QString("setSpeakerVolume %1").arg(volume)); }
    bool setMicrophoneVolume(int volume) override { return did(QString("setMicrophoneVolume %1").arg(volume)); }
    bool muteMicrophone(bool muted) override { return did(QString("muteMicrophone %1").arg(muted)); }
    bool muteSpeaker(bool muted) override { return did(QString("muteSpeaker %1").arg(muted)); }
    bool deselectAllCodecs() override { return did("deselectAllCodecs"); }
    bool selectCodec(SipCodec codec) override { return did(QString("selectCodec %1").arg(int(codec))); }
    bool enableEchoNoiseCancellation(bool on) override { return did(QString("enableEchoNoiseCancellation %1").arg(on)); }
    bool enableAutomaticGain(bool on) override { return did(QString("enableAutomaticGain %1").arg(on)); }
    bool enableMicrophoneBoost(bool on) override { return did(QString("enableMicrophoneBoost %1").arg(on)); }
    bool activateSipQos(int priority) override { return did(QString("activateSipQos %1").arg(priority)); }
    bool deactivateSipQos() override { return did("deactivateSipQos"); }
    bool activateRtpQos(int priority) override { return did(QString("activateRtpQos %1").arg(priority)); }
    bool deactivateRtpQos() override { return did("deactivateRtpQos"); }

    // The calls whose text starts with prefix.
    QStringList callsOf(const QString &prefix) const;
    // The peer hangs up: as the stack does, the line is cleared before the end is reported.
    void endCall(int line);

    // The agent's events come from its own timer at the top of the event loop;
    // a test emits them from its body. Once the host is bound, each event it
    // passes to the door is delivered as soon as it is emitted, unless a
    // handler's box holds the door, as from the timer.
    void deliverEachEventWhenEmitted();

private slots:
    void deliverWaitingEvents();

private:
    // Hold and unhold need a call on the line (LineNotInCall otherwise).
    bool inCall(int line);
    // Records the call; false (with refusal) when its name is in refused.
    bool did(const QString &call);
    SipFailure failure = SipFailure::None;
};
