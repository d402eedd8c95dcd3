#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QTimer;
class QWidget;

// The main window's five-second timer: the end of the working day, the
// scheduled pauses, the log cadence, the after-call pauses and automatic
// classifications, the SIP re-registration and proxy switch-over, chat
// inactivity, the audio-device check and the modules' refresh threads.
class MainTimer
{
public:
    // window holds the controls the steps read (pause selector,
    // classification panel, chat and lead views); a control not there reads empty.
    MainTimer(QTimer *timer, QWidget *window);

    // One tick: the timer is off while it runs and on again after it, except
    // after a forced close.
    void Tick();

    // Closes the main window and ends the program, without checks or question.
    std::function<void()> CloseMainWindow;
    // The short pause between unregistering and registering again.
    std::function<void(int nMs)> SleepMs;

private:
    // Steps 1a to 1d; true when the window is closing.
    bool EndOfDay();
    bool ExitTime();
    bool MaximumWorkTime();
    bool ForcedClose(std::uint8_t tLogoutType);
    void ScheduledPauses();
    void LogCadence();
    void CallAfterAnswerPause();
    void CallAutoClassification();
    bool ClassifyCallAsPanelShows();
    void ChatAfterAnswerPauses();
    void ChatAutoClassifications();
    void KeepAlive();
    void RetryRegister();
    void ChatInactivity();
    void AudioDevices();
    void QueueCounters();
    void DatebookNotification();
    void DatebookRefresh();
    void OfflineMessageRefresh();
    void ContactsRefresh();
    void LeadsRefresh();
    void LeadsSLABlock();
    void LeadsAutoDial();

    bool Step(const QString &sTag, const std::function<void()> &body);
    void Pause100Ms();

    QTimer *timer;
    QWidget *window;
};

// Texts of the timers' notices shown in the agent's language.
namespace MainTimerTexts {
QString AfterAnswerPauseNotice(const QString &sConfigured, int nSeconds);
}
