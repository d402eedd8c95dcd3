#include "platform/audio/AudioPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

AudioPlayer::AudioPlayer(QObject *parent) : QObject(parent)
{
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
    // The player is made at the first sound: a program that never plays one
    // never loads the media back end.
    if (!player) {
        player = new QMediaPlayer(this);
        output = new QAudioOutput(this);
        player->setAudioOutput(output);
        connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                End();
        });
        connect(player, &QMediaPlayer::errorOccurred, this, [this] { End(); });
    }
    output->setDevice(nDevice >= 0 && nDevice < vOutputs.size() ? vOutputs.at(nDevice)
                                                                : QMediaDevices::defaultAudioOutput());
    bPlaying = true;
    player->setSource(QUrl::fromLocalFile(sFileName));
    player->play();
    return true;
}

void AudioPlayer::End()
{
    if (!bPlaying)
        return;
    bPlaying = false;
    player->stop();
    emit Finished();
}
