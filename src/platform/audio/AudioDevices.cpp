#include "platform/audio/AudioDevices.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

std::function<int()> outputCount;
std::function<int()> inputCount;

} // namespace

namespace AudioDevices {

int OutputCount()
{
    return outputCount ? outputCount() : static_cast<int>(QMediaDevices::audioOutputs().size());
}

int InputCount()
{
    return inputCount ? inputCount() : static_cast<int>(QMediaDevices::audioInputs().size());
}

void SetCountsForTests(std::function<int()> outputs, std::function<int()> inputs)
{
    outputCount = std::move(outputs);
    inputCount = std::move(inputs);
}

} // namespace AudioDevices
