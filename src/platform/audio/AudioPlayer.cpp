#include "platform/audio/AudioPlayer.h"

#include "platform/audio/SoundModule.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

int nVolume = 100;
// The players alive, all on the user-interface thread.
QList<AudioPlayer *> vPlayers;

} // namespace

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent)
{
    vPlayers.append(this);
}

AudioPlayer::~AudioPlayer()
{
    vPlayers.removeOne(this);
}

void AudioPlayer::SetVolume(int nPercent)
{
    nVolume = std::clamp(nPercent, 0, 100);
    // A player has a sound only once the module is loaded.
    for (AudioPlayer *player : std::as_const(vPlayers))
        if (player->sound)
            SoundModule::Loaded().setVolume(player->sound, nVolume);
}

int AudioPlayer::Volume()
{
    return nVolume;
}

bool AudioPlayer::IsPlaying() const
{
    return bPlaying;
}

QStringList AudioPlayer::OutputNames()
{
    QStringList vNames;
    if (const TSoundOutputNames outputNames = SoundModule::Loaded().outputNames)
        outputNames(vNames);
    return vNames;
}

bool AudioPlayer::Play(int nDevice, const QString &sFileName)
{
    if (!QFileInfo(sFileName).isFile())
        return false;
    const SoundModule::Entries &module = SoundModule::Loaded();
    if (!module.make)
        return false;
    // Each sound gets its own effect, made on its output device; the one
    // before is silenced and freed once its own signals have returned.
    QObject *next = module.make(this, nDevice, nVolume, [this] { End(); });
    if (!next)
        return false;
    if (sound)
        module.discard(sound);
    sound = next;
    bPlaying = true;
    module.play(sound, sFileName);
    return true;
}

void AudioPlayer::End()
{
    if (!bPlaying)
        return;
    bPlaying = false;
    SoundModule::Loaded().discard(std::exchange(sound, nullptr));
    emit Finished();
}

#include "moc_AudioPlayer.cpp"
