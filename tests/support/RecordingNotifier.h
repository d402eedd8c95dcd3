#pragma once

#include "platform/ui/notices/Notifier.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Records every box and tray notice instead of showing it, and answers boxes
// with scripted buttons (Yes when nothing is scripted). Installed for its lifetime.
class RecordingNotifier : public Notifier
{
public:
    struct Shown {
        QString sKind;
        QString sCaption;
        QString sText;
        int nTimeoutMs = 0;
    };

    RecordingNotifier();
    ~RecordingNotifier() override;

    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override;
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override;
    // Sounds are recorded as playing until the test ends them.
    bool IsSoundPlaying() const override;
    bool PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished) override;
    void FinishSound();

    QList<Shown> messages;
    QList<Shown> trayMessages;
    QList<int> scriptedButtons;
    // Runs once while the next box is open, as timers and server commands
    // run inside a real box's event loop.
    std::function<void()> whileOpen;
    QStringList sounds;

private:
    std::function<void()> soundFinished;
};
