#pragma once

#include "platform/ui/notices/Notifier.h"

#include <QMetaObject>
#include <QPointer>
#include <QSystemTrayIcon>

class AudioPlayer;

// The notifier of a running program: message boxes, the main window's tray
// icon and its audio player.
class WidgetNotifier : public Notifier
{
public:
    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override;
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override;

    bool IsSoundPlaying() const override;
    bool PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished) override;

    void SetTrayIcon(QSystemTrayIcon *tray);
    void SetAudioPlayer(AudioPlayer *player);

    // The one used while no other notifier is installed.
    static WidgetNotifier &Default();

private:
    QPointer<QSystemTrayIcon> trayIcon;
    QPointer<AudioPlayer> audioPlayer;
    QMetaObject::Connection finishedConnection;
};
