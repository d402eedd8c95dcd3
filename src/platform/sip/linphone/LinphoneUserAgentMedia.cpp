// Audio devices, volumes, codecs and the media settings of the agent.

#include "platform/sip/linphone/LinphoneUserAgent.h"

#include "platform/sip/linphone/LinphoneText.h"

#include <linphone/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float MicrophoneBoostDb = 20.0f;
// Floor of the scale, and the gain of volume 0, whose logarithm would be minus infinity.
constexpr float SilenceDb = -60.0f;

// Volume 255 is unity gain; lower volumes attenuate on a logarithmic scale.
float gainDb(int volume)
{
    if (volume <= 0)
        return SilenceDb;
    // Volume 128 gives 20 * log10(128 / 255), about -6 dB, and volume 1 about -48 dB, still above
    // the floor.
    return std::max(SilenceDb, 20.0f * std::log10(static_cast<float>(volume) / 255.0f));
}

// DSCP classes for priorities 0 (lowest) to 5 (highest): CS1 to CS5, then EF.
constexpr std::array<int, 6> DscpByPriority{0x08, 0x10, 0x18, 0x20, 0x28, 0x2e};

struct CodecName {
    const char *mime;
    int rate;
};

// Name and clock rate together pick out a payload type, both for the lookup in selectCodec and for
// the matching in applyCodecs, so the two must go through this table.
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
    return fromStd(payload->getMimeType()).compare("telephone-event", Qt::CaseInsensitive) == 0;
}

} // namespace

// ---------------------------------------------------------------- audio

int LinphoneUserAgent::audioInputDeviceCount() const
{
    // Ids run without gaps from 0, so the first id without a device is the count. device also
    // answers null without a core or while the sound server is away, and the count is then 0.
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
    return found ? fromStd(found->getDeviceName()) : QString();
}

QString LinphoneUserAgent::audioOutputDeviceName(int id) const
{
    auto found = device(linphone::AudioDevice::Capabilities::CapabilityPlay, id);
    return found ? fromStd(found->getDeviceName()) : QString();
}

void LinphoneUserAgent::applyGains()
{
    // Both gains are worked out anew from the stored fields, so the setters can come in any order.
    // Microphone volume 128 with the boost on gives about -6 + 20 = 14 dB.
    core->setPlaybackGainDb(gainDb(speakerVolume));
    core->setMicGainDb(gainDb(microphoneVolume) + (microphoneBoost ? MicrophoneBoostDb : 0.0f));
}

bool LinphoneUserAgent::setSpeakerVolume(int volume)
{
    if (!checkInitialized())
        return false;
    // Checked before the field is written, so a refused value leaves both the stored volume and
    // the gain as they were.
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
    // The library's switch means on, hence the negation. The gain is not touched, so muting does
    // not lose the volume.
    core->enableMic(!muted);
    return succeed();
}

bool LinphoneUserAgent::muteSpeaker(bool muted)
{
    if (!checkInitialized())
        return false;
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
    selectedCodecs.clear();
    // An empty choice is not the same as none made: with this flag set applyCodecs turns the voice
    // codecs off, without it their enabled state is left alone.
    codecsChosen = true;
    applyCodecs();
    return succeed();
}

bool LinphoneUserAgent::selectCodec(SipCodec codec)
{
    if (!checkInitialized())
        return false;
    const CodecName name = codecName(codec);
    // Asked for in mono, and before the list changes, so a codec the library lacks leaves the
    // earlier choice in force.
    if (!core->getPayloadType(name.mime, name.rate, 1))
        return fail(SipFailure::CodecNotSupported);
    // A codec selected twice keeps its first place in the order.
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
    if (codecsChosen) {
        // The outer loop runs over the choice, so that decides the order. With PCMA then GSM
        // chosen and PCMU, GSM, PCMA, telephone-event available, the result is PCMA, GSM, PCMU
        // (off), telephone-event.
        for (SipCodec codec : selectedCodecs) {
            const CodecName name = codecName(codec);
            for (const auto &payload : available) {
                if (fromStd(payload->getMimeType()).compare(name.mime, Qt::CaseInsensitive) == 0
                    && payload->getClockRate() == name.rate) {
                    payload->enable(true);
                    ordered.push_back(payload);
                }
            }
        }
    }
    for (const auto &payload : available) {
        // Compares pointers, which works because both passes walk the same available list.
        if (std::find(ordered.begin(), ordered.end(), payload) != ordered.end())
            continue;
        // Tested ahead of codecsChosen, so choosing voice codecs, or deselecting them all, does
        // not turn the digits off.
        if (isTelephoneEvent(payload))
            payload->enable(dtmfMode != SipDtmfMode::InBand);
        else if (codecsChosen)
            payload->enable(false);
        rest.push_back(payload);
    }
    // Moves the nodes over and leaves rest empty. Types that are off go back too, so a later
    // selectCodec still finds them in the library's list.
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
    // The C++ wrapper leaves this switch out; the C library has it.
    linphone_core_enable_agc(core->cPtr(), enabled);
    return succeed();
}

bool LinphoneUserAgent::activateSipQos(int priority)
{
    if (!checkInitialized())
        return false;
    // Keeps the index inside the table: priority 0 gives 0x08 (8), priority 5 gives 0x2e (46), and
    // 6 is refused.
    if (priority < 0 || priority >= static_cast<int>(DscpByPriority.size()))
        return fail(SipFailure::InvalidValue);
    core->setSipDscp(DscpByPriority[static_cast<size_t>(priority)]);
    return succeed();
}

bool LinphoneUserAgent::deactivateSipQos()
{
    if (!checkInitialized())
        return false;
    // 0 is the default best-effort class, not the same as priority 0, which marks packets with 8.
    core->setSipDscp(0);
    return succeed();
}

bool LinphoneUserAgent::activateRtpQos(int priority)
{
    if (!checkInitialized())
        return false;
    if (priority < 0 || priority >= static_cast<int>(DscpByPriority.size()))
        return fail(SipFailure::InvalidValue);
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
