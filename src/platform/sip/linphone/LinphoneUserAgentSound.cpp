// The sound cards of the agent's calls and of the library's own tones, and
// what becomes of them while the PulseAudio server is away.

#include "platform/sip/linphone/LinphoneUserAgent.h"

#include "platform/sip/linphone/SoundServerProbe.h"

#include <algorithm>

std::shared_ptr<linphone::AudioDevice> LinphoneUserAgent::device(linphone::AudioDevice::Capabilities capability,
                                                                 int id) const
{
    if (!core || id < 0 || !soundCardsReachable())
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

// The voice engine keeps the cards it found at start-up; a PulseAudio card
// among them is there only while its server is.
bool LinphoneUserAgent::soundCardsReachable() const
{
    if (!settings.useSoundDevice)
        return true;
    const auto cards = core->getExtendedAudioDevices();
    const bool pulse = std::any_of(cards.begin(), cards.end(),
                                   [](const auto &card) { return card->getDriverName() == "PulseAudio"; });
    return !pulse || SoundServerProbe::Answers();
}

// Before a call's media opens: with the sound server gone the engine would
// open a dead card and crash, so the call goes without sound (nothing played,
// nothing heard) and rings and connects as any other. Once the server is back
// the cards are read again and the next call has its sound.
void LinphoneUserAgent::chooseSoundCard()
{
    if (!settings.useSoundDevice)
        return;
    const bool silent = !soundCardsReachable();
    if (silent == silentCard)
        return;
    silentCard = silent;
    if (!silent)
        core->reloadSoundDevices();
    core->setUseFiles(silent);
    routeTones(silent);
}

// The library's own tones (the hold tone, the key pressed) open the playback
// card outside a call's media, and a PulseAudio card opened with its server
// gone crashes the engine: while the server is away they go to a card of
// another driver, which fails quietly, and come back with the server.
void LinphoneUserAgent::routeTones(bool silent)
{
    if (!silent) {
        if (!playbackBeforeSilence.empty())
            core->setPlaybackDevice(playbackBeforeSilence);
        if (!ringerBeforeSilence.empty())
            core->setRingerDevice(ringerBeforeSilence);
        return;
    }
    playbackBeforeSilence = core->getPlaybackDevice();
    ringerBeforeSilence = core->getRingerDevice();
    for (const auto &card : core->getExtendedAudioDevices()) {
        if (card->getDriverName() != "PulseAudio"
            && card->hasCapability(linphone::AudioDevice::Capabilities::CapabilityPlay)) {
            core->setPlaybackDevice(card->getId());
            core->setRingerDevice(card->getId());
            return;
        }
    }
}

// A headset plugged in since the last reading is offered, one unplugged is
// not. The cards of a call stay as they are until it ends. The engine's link
// to a PulseAudio server does not outlive the server: once the server has been
// seen away, a new reading would lose its cards, so the cards read before stay.
bool LinphoneUserAgent::reloadAudioDevices()
{
    if (!checkInitialized())
        return false;
    if (!settings.useSoundDevice || silentCard || core->getCallsNb() > 0)
        return succeed();
    if (!soundCardsReachable())
        soundServerLost = true;
    else if (!soundServerLost)
        core->reloadSoundDevices();
    return succeed();
}

bool LinphoneUserAgent::applyDevices(const std::shared_ptr<linphone::Call> &call, int inputDevice,
                                     int outputDevice)
{
    if (settings.useSoundDevice && !silentCard) {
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
