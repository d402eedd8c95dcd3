// The audio devices of the SIP host: the system's default device first, under
// the default-device caption, then the voice engine's devices by name.

#include "telephony/host/Vax.h"

#include "core/records/Translate.h"
#include "platform/audio/AudioDevices.h"
#include "telephony/host/VaxGuard.h"

namespace {

// Id 0 is taken by the default device, so the engine's device n has the id n + 1. IdOf adds the
// one and EngineDeviceFor takes it off; the two must change together.
constexpr int nDefaultDeviceId = 0;

// The caption in any of the three languages, so that settings written in one
// language hold in another; a blank name is the default device too.
bool NamesTheDefaultDevice(const QString &sDeviceParam)
{
    if (sDeviceParam.trimmed().isEmpty())
        return true;
    // The caption is compared exactly and untrimmed; only the blank test above ignores spaces.
    for (int nIndex = 0; nIndex < 3; ++nIndex)
        if (sDeviceParam == TextIn(untTranslate::CAPTION_DEFAULT_DEVICE, nIndex))
            return true;
    return false;
}

// Without any device of the kind there is no default device either.
int TotalWithDefault(int nEngineTotal)
{
    // Three engine devices give 4, for the ids 0 to 3; no devices give 0, not 1.
    return nEngineTotal > 0 ? nEngineTotal + 1 : 0;
}

// With the engine's devices "Mic A" and "Mic B", "Mic B" is found at index 1 and gives id 2, and
// an unknown name gives -1. Of two devices with the same name the first is taken.
int IdOf(const QString &sDeviceParam, int nEngineTotal, const std::function<QString(int)> &name)
{
    // This test comes before the one for the default's name, so a blank name gives -1 rather than
    // 0 when there is no device at all.
    if (nEngineTotal <= 0)
        return -1;
    if (NamesTheDefaultDevice(sDeviceParam))
        return nDefaultDeviceId;
    for (int nEngineId = 0; nEngineId < nEngineTotal; ++nEngineId)
        if (name(nEngineId) == sDeviceParam)
            return nEngineId + 1;
    return -1;
}

// An entry's position in the list equals its device id, so the order here must match IdOf.
void ListWithDefault(QStringList &vStrings, int nEngineTotal, const std::function<QString(int)> &name)
{
    // Old entries would shift the positions away from the ids, and with no devices the caller must
    // get an empty list.
    vStrings.clear();
    if (nEngineTotal <= 0)
        return;
    // Shown in the current language only, while IdOf also accepts the caption in the others.
    vStrings << Tr(untTranslate::CAPTION_DEFAULT_DEVICE);
    for (int nEngineId = 0; nEngineId < nEngineTotal; ++nEngineId)
        vStrings << name(nEngineId);
}

// The engine's device that carries the system default's name; -1 (the
// engine's own default) when the engine has no such device.
int EngineDeviceFor(int nId, const QString &sSystemDefault, int nEngineTotal, const std::function<QString(int)> &name)
{
    // Id 2 becomes engine device 1. The id is not compared with nEngineTotal, so it must come from
    // the present device list.
    if (nId > nDefaultDeviceId)
        return nId - 1;
    // Ids 0 and -1 both arrive here. If the system's default is "Speakers" and the engine lists
    // that name at index 1, the result is 1.
    if (sSystemDefault.isEmpty())
        return -1;
    for (int nEngineId = 0; nEngineId < nEngineTotal; ++nEngineId)
        if (name(nEngineId) == sSystemDefault)
            return nEngineId;
    return -1;
}

} // namespace

int TVax::GetAudioInDeviceTotal()
{
    return VaxGuard::Run(QStringLiteral("GetAudioInDeviceTotal"), 0,
                         [&] { return TotalWithDefault(VaxSIP->audioInputDeviceCount()); });
}

int TVax::GetAudioOutDeviceTotal()
{
    return VaxGuard::Run(QStringLiteral("GetAudioOutDeviceTotal"), 0,
                         [&] { return TotalWithDefault(VaxSIP->audioOutputDeviceCount()); });
}

// True with an empty list means the engine has no input device; it is not a failure.
bool TVax::GetListAudioDeviceIn(QStringList &vStrings)
{
    return VaxGuard::Run(QStringLiteral("GetListAudioDeviceIn"), false, [&] {
        ListWithDefault(vStrings, VaxSIP->audioInputDeviceCount(),
                        [this](int nEngineId) { return VaxSIP->audioInputDeviceName(nEngineId); });
        return true;
    });
}

bool TVax::GetListAudioDeviceOut(QStringList &vStrings)
{
    return VaxGuard::Run(QStringLiteral("GetListAudioDeviceOut"), false, [&] {
        ListWithDefault(vStrings, VaxSIP->audioOutputDeviceCount(),
                        [this](int nEngineId) { return VaxSIP->audioOutputDeviceName(nEngineId); });
        return true;
    });
}

// The -1 for an unknown name can be handed straight to CallAudioDeviceIn, which then uses the
// default device.
int TVax::GetIDAudioDeviceIn(const QString &sDeviceParam)
{
    return VaxGuard::Run(QStringLiteral("GetIDAudioDeviceIn"), -1, [&] {
        return IdOf(sDeviceParam, VaxSIP->audioInputDeviceCount(),
                    [this](int nEngineId) { return VaxSIP->audioInputDeviceName(nEngineId); });
    });
}

int TVax::GetIDAudioDeviceOut(const QString &sDeviceParam)
{
    return VaxGuard::Run(QStringLiteral("GetIDAudioDeviceOut"), -1, [&] {
        return IdOf(sDeviceParam, VaxSIP->audioOutputDeviceCount(),
                    [this](int nEngineId) { return VaxSIP->audioOutputDeviceName(nEngineId); });
    });
}

// Ids are positions in the engine's list, so one obtained before a reload can mean another device
// afterwards; look it up again by name.
bool TVax::ReloadAudioDevices()
{
    return VaxGuard::Run(QStringLiteral("ReloadAudioDevices"), false, [&] { return VaxSIP->reloadAudioDevices(); });
}

int TVax::CallAudioDeviceIn(int nId)
{
    return VaxGuard::Run(QStringLiteral("CallAudioDeviceIn"), -1, [&] {
        // The system's default name is asked for at each call, so a default changed since the last
        // call is followed. An explicit id doesn't need it and passes an empty string.
        return EngineDeviceFor(nId, nId > nDefaultDeviceId ? QString() : AudioDevices::DefaultInputName(),
                               VaxSIP->audioInputDeviceCount(),
                               [this](int nEngineId) { return VaxSIP->audioInputDeviceName(nEngineId); });
    });
}

int TVax::CallAudioDeviceOut(int nId)
{
    // Works like the input side, but with the system's default output and the engine's output
    // list; input and output ids are not interchangeable.
    return VaxGuard::Run(QStringLiteral("CallAudioDeviceOut"), -1, [&] {
        return EngineDeviceFor(nId, nId > nDefaultDeviceId ? QString() : AudioDevices::DefaultOutputName(),
                               VaxSIP->audioOutputDeviceCount(),
                               [this](int nEngineId) { return VaxSIP->audioOutputDeviceName(nEngineId); });
    });
}
