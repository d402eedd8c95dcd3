#pragma once

#include "DriverTools.h"

#include "platform/ui/notices/WidgetNotifier.h"

#include <QStringList>

// The program's own notifier, with each tray notice also printed as
// "TRAY <kind> <text>" and kept.
class SayingNotifier : public Notifier
{
public:
    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override
    {
        return WidgetNotifier::Default().ShowMessage(kind, sCaption, sText);
    }
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override
    {
        vShown.append(sText.trimmed());
        DriverTools::Say(QStringLiteral("TRAY %1 ").arg(static_cast<int>(kind)) + vShown.constLast());
        WidgetNotifier::Default().ShowTrayMessage(kind, sTitle, sText, nTimeoutMs);
    }
    bool IsSoundPlaying() const override { return WidgetNotifier::Default().IsSoundPlaying(); }
    bool PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished) override
    {
        return WidgetNotifier::Default().PlaySound(nDevice, sFileName, std::move(onFinished));
    }

    // A notice holding the text was shown.
    bool Shown(const QString &sPart) const { return !vShown.filter(sPart).isEmpty(); }

private:
    QStringList vShown;
};
