#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QTimer;

namespace TimerStep {

// Runs one step of a timer's tick in its own guard. A failure is logged at
// level 0 as "Error: <what> during <timer> (<tag>) Process." under the
// timer's sender and the cursor goes back to the default; the tick goes on.
// False when the step failed.
bool Run(const QString &sSender, const QString &sTimer, const QString &sTag, const std::function<void()> &body);

// A sub-timer of nSeconds counted in ticks of nTickMs: counts one tick and
// answers whether it fires (the count passed nSeconds x 1000 / nTickMs);
// firing restarts the count.
bool SubTimerFires(int &nCount, int nSeconds, int nTickMs);

// Whole seconds from a stored date-time (days since 30 December 1899) to now;
// 0 for a moment not set. Past midnight and past a day this keeps counting.
qint64 SecondsSince(double tStart, const QDateTime &now);

// "hh:nn:ss" of a clock: past 24 hours it shows and counts from 00:00:00 again.
QString Duration(qint64 nSeconds);

// Keeps a timer off while its tick runs, so that a window opened by a step
// cannot run the next tick inside it; the timer goes on again at the end
// unless KeepOff was called.
class TickHold
{
public:
    explicit TickHold(QTimer *timer);
    ~TickHold();
    TickHold(const TickHold &) = delete;
    TickHold &operator=(const TickHold &) = delete;
    void KeepOff() { bKeepOff = true; }
    // For a step that may open a modal window in which later ticks must go
    // on (the expired-pause lock): the timer runs while the scope lives.
    class Release
    {
    public:
        explicit Release(TickHold &held);
        ~Release();
        Release(const Release &) = delete;
        Release &operator=(const Release &) = delete;

    private:
        TickHold &hold;
    };

private:
    QTimer *timer;
    bool bKeepOff = false;
};

} // namespace TimerStep
