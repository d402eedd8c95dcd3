/*
 * Both counts come from AudioDevices on each call; nothing is cached here.
 */
#include "core/util/Util.h"

#include "platform/audio/AudioDevices.h"

int TUtil::GetAudioOutDeviceCount()
{
    return AudioDevices::OutputCount();
}

int TUtil::GetAudioInDeviceCount()
{
    return AudioDevices::InputCount();
}
