#pragma once

#include "ui/shell/timers/ServerClock.h"

#include <QString>

#include <array>
#include <functional>

class QTimer;
class QWidget;

// The main window's one-second timer: the server clock, the durations on
// screen with their limits and alarms, the ring sounds, the pause duties, the
// second steps of the background reads, the deferred grid builds, the lead
// auto-open and auto-dial countdowns, the tray-balloon window and the count
// of the close-down.
class OneSecondTimer
{
public:
    // window holds the labels, views and progress controls the steps show
    // things in; a control not there is skipped.
    OneSecondTimer(QTimer *timer, QWidget *window);

    // One tick. The timer stays off while it runs, so a window opened by a
    // step does not run the next tick inside it.
    void Tick();

private:
    // Steps 3 to 8; false when a hang-up by the system ended the tick.
    bool CallSteps();
    void CallInProgress(bool &bHungUp);
    void CallAlarms(qint64 nDuration);
    void ChatDurations();
    void FailedDial();
    void DialLimit(bool &bHungUp);
    void RingSounds();
    void WrapUpAndIdle();
    void LeadAutoOpen();
    void LeadAutoDialCountdown();
    void TrayWindow();

    bool Step(const QString &sTag, const std::function<void()> &body);
    void ShowText(const QString &sLabel, const QString &sText) const;

    QTimer *timer;
    QWidget *window;
    ServerClock clock;
    // The call alarms already shown for the call that started at tAlarmCall.
    double tAlarmCall = 0;
    std::array<bool, 3> vAlarmShown{};
};
