/*
 * Answers the SipUserAgent interface with constants: it holds no state, opens no device or socket
 * and emits none of the signals it inherits. A caller learns of the failure from the false an
 * operation returns and can then ask lastFailure() for the reason. The order of calls does not
 * matter, since no call changes what a later one answers.
 */
#pragma once

#include "platform/sip/SipUserAgent.h"

// The user agent of a program whose voice engine could not be loaded: every
// operation fails as on an agent that never started, so the telephony host
// reports it the way it reports a SIP layer that fails to start.
class UnavailableUserAgent : public SipUserAgent
{
public:
    using SipUserAgent::SipUserAgent;

    // The reason is the same before and after other calls, so even a caller that asks without a
    // failed operation first does not get None.
    SipFailure lastFailure() const override { return SipFailure::NotInitialized; }

    bool initialize(const SipSettings &) override { return false; }
    // LinphoneUserAgent answers true when there is nothing to stop; here the answer is false,
    // which does not mean that something is still running.
    bool uninitialize() override { return false; }
    bool isInitialized() const override { return false; }
    bool setUserAgent(const QString &) override { return false; }
    bool openLine(int, int) override { return false; }
    bool closeLine(int) override { return false; }
    // Returns at once instead of blocking for the time given, as there is no stack whose messages
    // could go out.
    void settle(int) override {}

    bool registerToProxy(int) override { return false; }
    bool unregisterFromProxy() override { return false; }
    bool enableKeepAlive(int) override { return false; }

    bool connectCall(int, const QString &, int, int) override { return false; }
    bool acceptCall(int, const QString &, int, int) override { return false; }
    bool rejectCall(const QString &) override { return false; }
    bool disconnectCall(int) override { return false; }
    // For this query and the other is... ones, false is a plain state rather than a failure: no
    // line here carries a call.
    bool isLineBusy(int) const override { return false; }
    bool holdLine(int) override { return false; }
    bool unholdLine(int) override { return false; }
    bool isLineOnHold(int) const override { return false; }
    bool transferCall(int, const QString &) override { return false; }
    bool joinLines(int, int) override { return false; }
    bool transferLineToLine(int, int) override { return false; }
    bool sendDtmf(int, const QString &) override { return false; }
    bool setDtmfMode(SipDtmfMode) override { return false; }
    bool setDtmfVolume(int) override { return false; }

    bool startRecording(int, const QString &) override { return false; }
    bool stopRecording(int) override { return false; }
    bool isRecording(int) const override { return false; }

    bool reloadAudioDevices() override { return false; }
    // With a count of 0, a loop over ids from 0 up to the count runs no turn, so it asks for no
    // device name.
    int audioInputDeviceCount() const override { return 0; }
    int audioOutputDeviceCount() const override { return 0; }
    // A null QString whatever the id, -1 for the default device included; isEmpty() is true for
    // it.
    QString audioInputDeviceName(int) const override { return {}; }
    QString audioOutputDeviceName(int) const override { return {}; }

    bool setSpeakerVolume(int) override { return false; }
    bool setMicrophoneVolume(int) override { return false; }
    bool muteMicrophone(bool) override { return false; }
    bool muteSpeaker(bool) override { return false; }

    bool deselectAllCodecs() override { return false; }
    bool selectCodec(SipCodec) override { return false; }
    bool enableEchoNoiseCancellation(bool) override { return false; }
    bool enableAutomaticGain(bool) override { return false; }
    bool enableMicrophoneBoost(bool) override { return false; }

    bool activateSipQos(int) override { return false; }
    bool deactivateSipQos() override { return false; }
    bool activateRtpQos(int) override { return false; }
    bool deactivateRtpQos() override { return false; }
};
