#pragma once

#include "platform/ui/Notifier.h"

#include <QList>
#include <QString>

// Records every box and tray notice instead of showing it, and answers boxes
// with scripted buttons (Yes when nothing is scripted). Installed for its lifetime.
class RecordingNotifier : public Notifier
{
public:
    struct Shown {
        QString sKind;
        QString sCaption;
        QString sText;
    };

    RecordingNotifier();
    ~RecordingNotifier() override;

    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override;
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override;

    QList<Shown> messages;
    QList<Shown> trayMessages;
    QList<int> scriptedButtons;
};
