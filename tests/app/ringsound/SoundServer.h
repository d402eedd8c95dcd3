#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own, with a null speaker and microphone,
// that the test can take away and bring back as a restarting sound server does.
class SoundServer
{
public:
    ~SoundServer();
    // Starts the server and waits until its socket answers; false when it did not.
    bool Start();
    // Ends the server and waits for it; its socket goes with it.
    void Stop();
    // The PULSE_SERVER value that names it.
    QString Address() const;

private:
    QTemporaryDir folder;
    QProcess server;
};
