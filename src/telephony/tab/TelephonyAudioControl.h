#pragma once

#include <QWidget>

#include <array>

class IndexedImage;
class QSlider;

enum class TMuteKind { Microphone, Speaker, DTMF, Ring };

// The audio control's slide-in panel: for the microphone, the speaker, the
// DTMF tones and the ring, a mute image and a volume bar from 0 to 10.
class TelephonyAudioControl : public QWidget
{
public:
    // imgTelephonyMicMute: the action bar's microphone button, which follows
    // the microphone row.
    TelephonyAudioControl(QWidget *parent, IndexedImage *imgTelephonyMicMute);

    // The mute image's click: switches the sound and shows the result.
    void MuteClick(TMuteKind tKind);
    // The bars at the volumes in use (the login's, until the agent moves them).
    void ShowVolumes();

private:
    struct TRow {
        IndexedImage *image = nullptr;
        QSlider *bar = nullptr;
        int nImageOn = 0;
    };
    void AddRow(TMuteKind tKind, const char *sName, int nTop, int nImageOn);

    IndexedImage *imgTelephonyMicMute;
    std::array<TRow, 4> rows;
};
