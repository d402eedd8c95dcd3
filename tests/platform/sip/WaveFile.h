#pragma once

#include <QString>

// What a test needs to know of a WAV file.
struct WaveFile {
    bool valid = false;
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
    double peak = 0; // largest sample magnitude, 0 to 1
    // The RIFF and data sizes count no byte the file does not hold.
    bool sizesMatch = false;

    static WaveFile read(const QString &path);
    // A 16-bit tone, played by the agent as its microphone (mono) and by the
    // program as its ring and beep sounds.
    static bool writeTone(const QString &path, double seconds, int sampleRate = 8000, int channels = 1);
};
