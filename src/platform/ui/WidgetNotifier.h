#pragma once

#include "platform/ui/Notifier.h"

#include <QPointer>
#include <QSystemTrayIcon>

// The notifier of a running program: message boxes and the main window's tray icon.
class WidgetNotifier : public Notifier
{
public:
    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override;
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override;

    void SetTrayIcon(QSystemTrayIcon *tray);

    // The one used while no other notifier is installed.
    static WidgetNotifier &Default();

private:
    QPointer<QSystemTrayIcon> trayIcon;
};
