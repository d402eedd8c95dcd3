#pragma once

#include <QObject>
#include <QString>

// Plays one sound file (PCM WAV, as the program's sounds are) at a time on a
// chosen output device, in the background, through the sound module, which
// the first sound loads (see SoundModule.h).
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    bool IsPlaying() const;
    // Starts the file on output device nDevice (an index into the machine's
    // outputs; any other number means the default output). False when the
    // machine has no output device, the file cannot be opened or the sound
    // module cannot be loaded; Finished() follows every true answer once the
    // sound has ended or failed.
    bool Play(int nDevice, const QString &sFileName);

    // The loudness of the program's sounds on every player, the sounds
    // playing included: 0 (silent) to 100 (as the files hold them); other
    // numbers are taken as the nearest end. The ring's volume bar and mute set it.
    static void SetVolume(int nPercent);
    static int Volume();

    // The names of the machine's outputs, in device-number order; none
    // without the sound module.
    static QStringList OutputNames();

signals:
    void Finished();

private:
    void End();

    // The sound playing; null once it has ended.
    QObject *sound = nullptr;
    bool bPlaying = false;
};
