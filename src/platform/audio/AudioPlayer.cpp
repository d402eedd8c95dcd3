#include "platform/audio/AudioPlayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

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
    for (AudioPlayer *player : std::as_const(vPlayers))
        if (player->effect)
            player->effect->setVolume(nVolume / 100.0);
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
    for (const QAudioDevice &device : QMediaDevices::audioOutputs())
        vNames.append(device.description());
    return vNames;
}

bool AudioPlayer::Play(int nDevice, const QString &sFileName)
{
    const QList<QAudioDevice> vOutputs = QMediaDevices::audioOutputs();
    if (vOutputs.isEmpty() || !QFileInfo(sFileName).isFile())
        return false;
    // A sound effect decodes the WAV itself and writes it straight to the
    // sound server. The media player would build a decoding pipeline of
    // plug-ins, and crashes while building it on a machine that lacks them.
    // Each sound gets its own effect, made on its output device; the one
    // before is silenced and freed once its own signals have returned.
    if (effect) {
        effect->disconnect(this);
        effect->stop();
        effect->deleteLater();
    }
    effect = new QSoundEffect(nDevice >= 0 && nDevice < vOutputs.size() ? vOutputs.at(nDevice)
                                                                       : QMediaDevices::defaultAudioOutput(),
                              this);
    connect(effect, &QSoundEffect::statusChanged, this, [this] {
        if (effect->status() == QSoundEffect::Error)
            End();
    });
    connect(effect, &QSoundEffect::playingChanged, this, [this] {
        if (!effect->isPlaying() && effect->status() != QSoundEffect::Loading)
            End();
    });
    effect->setVolume(nVolume / 100.0);
    bPlaying = true;
    effect->setSource(QUrl::fromLocalFile(sFileName));
    effect->play();
    return true;
}

void AudioPlayer::End()
{
    if (!bPlaying)
        return;
    bPlaying = false;
    effect->stop();
    emit Finished();
}

#include "moc_AudioPlayer.cpp"
