/*
 * Answers how many sound outputs and inputs there are and which are the defaults, by calling the
 * sound module through pointers to its table's members. Counts set by a test take precedence; the
 * default names come from the module in every case.
 */
#include "platform/audio/AudioDevices.h"

#include "platform/audio/SoundModule.h"

namespace {

std::function<int()> outputCount;
std::function<int()> inputCount;

// The machine's count by the sound module, which this loads; 0 without it.
int MachineCount(TSoundDeviceCount SoundModule::Entries::*entry)
{
    const TSoundDeviceCount count = SoundModule::Loaded().*entry;
    return count ? count() : 0;
}

// The name stays empty when the module lacks the entry.
QString MachineDefault(TSoundDefaultName SoundModule::Entries::*entry)
{
    QString sName;
    if (const TSoundDefaultName name = SoundModule::Loaded().*entry)
        name(sName);
    return sName;
}

} // namespace

namespace AudioDevices {

int OutputCount()
{
    return outputCount ? outputCount() : MachineCount(&SoundModule::Entries::outputCount);
}

int InputCount()
{
    return inputCount ? inputCount() : MachineCount(&SoundModule::Entries::inputCount);
}

QString DefaultOutputName()
{
    return MachineDefault(&SoundModule::Entries::defaultOutputName);
}

QString DefaultInputName()
{
    return MachineDefault(&SoundModule::Entries::defaultInputName);
}

void SetCountsForTests(std::function<int()> outputs, std::function<int()> inputs)
{
    // An empty function tests as false, which brings the machine's count back.
    outputCount = std::move(outputs);
    inputCount = std::move(inputs);
}

} // namespace AudioDevices
