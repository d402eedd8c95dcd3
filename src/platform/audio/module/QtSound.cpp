// The program's sounds over Qt Multimedia, in a module of its own that the
// program loads with the first sound it plays or the first devices it counts
// (see SoundModule.h), so its start does not load Qt Multimedia and the sound
// server's libraries.
#include "platform/audio/SoundEntries.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT int KytSoundOutputCount()
{
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

extern "C" Q_DECL_EXPORT int KytSoundInputCount()
{
    return static_cast<int>(QMediaDevices::audioInputs().size());
}

extern "C" Q_DECL_EXPORT void KytSoundOutputNames(QStringList &vNames)
{
    vNames.clear();
    for (const QAudioDevice &device : QMediaDevices::audioOutputs())
        vNames.append(device.description());
}

extern "C" Q_DECL_EXPORT void KytSoundDefaultOutputName(QString &sName)
{
    sName = QMediaDevices::defaultAudioOutput().description();
}

extern "C" Q_DECL_EXPORT void KytSoundDefaultInputName(QString &sName)
{
    sName = QMediaDevices::defaultAudioInput().description();
}

extern "C" Q_DECL_EXPORT QObject *KytMakeSound(QObject *owner, int nDevice, int nVolume,
                                               const std::function<void()> &onEnd)
{
    const QList<QAudioDevice> vOutputs = QMediaDevices::audioOutputs();
    if (vOutputs.isEmpty())
        return nullptr;
    // A sound effect decodes the WAV itself and writes it straight to the
    // sound server. The media player would build a decoding pipeline of
    // plug-ins, and crashes while building it on a machine that lacks them.
    auto *effect = new QSoundEffect(
        nDevice >= 0 && nDevice < vOutputs.size() ? vOutputs.at(nDevice) : QMediaDevices::defaultAudioOutput(), owner);
    QObject::connect(effect, &QSoundEffect::statusChanged, owner, [effect, onEnd] {
        if (effect->status() == QSoundEffect::Error)
            onEnd();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, owner, [effect, onEnd] {
        if (!effect->isPlaying() && effect->status() != QSoundEffect::Loading)
            onEnd();
    });
    effect->setVolume(nVolume / 100.0);
    return effect;
}

extern "C" Q_DECL_EXPORT void KytPlaySound(QObject *sound, const QString &sFileName)
{
    auto *effect = static_cast<QSoundEffect *>(sound);
    effect->setSource(QUrl::fromLocalFile(sFileName));
    effect->play();
}

extern "C" Q_DECL_EXPORT void KytSetSoundVolume(QObject *sound, int nVolume)
{
    static_cast<QSoundEffect *>(sound)->setVolume(nVolume / 100.0);
}

extern "C" Q_DECL_EXPORT void KytDiscardSound(QObject *sound)
{
    auto *effect = static_cast<QSoundEffect *>(sound);
    QObject::disconnect(effect, nullptr, effect->parent(), nullptr);
    effect->stop();
    effect->deleteLater();
}
