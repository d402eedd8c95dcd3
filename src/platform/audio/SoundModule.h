#pragma once

#include "platform/audio/SoundEntries.h"

// The sound module, loaded on first use by whichever thread asks first. When it
// cannot be loaded, which is logged once, every entry is null: no sound plays
// and the machine counts no devices.
namespace SoundModule {

struct Entries {
    TSoundDeviceCount outputCount = nullptr;
    TSoundDeviceCount inputCount = nullptr;
    TSoundOutputNames outputNames = nullptr;
    TSoundDefaultName defaultOutputName = nullptr;
    TSoundDefaultName defaultInputName = nullptr;
    TMakeSound make = nullptr;
    TPlaySound play = nullptr;
    TSetSoundVolume setVolume = nullptr;
    TDiscardSound discard = nullptr;
};

const Entries &Loaded();

// Where the module's load failure goes; the audio layer knows nothing of the
// program's log. Without one it goes to the standard error output.
void SetFailureLog(std::function<void(const QString &sText)> log);

} // namespace SoundModule
