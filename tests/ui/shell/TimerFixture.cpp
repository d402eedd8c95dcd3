/*
 * Brings the process-wide records, the clocks and the timer operations to a known state before a
 * test and takes the hooks out after it. Both clocks are read through lambdas that look at the
 * fixture's own members, so Advance changes what they tell without setting them again.
 */
#include "TimerFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "platform/os/SteadyClock.h"

void TimerFixture::SetUp()
{
    MyAppControl = TAppControl{};
    MyMainTimer = TMainTimer{};
    MyOneSecTimer = TOneSecTimer{};
    MyLoginConf = TLoginConf{};
    MyGenericInfo = TGenericInfo{};
    MyAppInfo.bIsRunning = true;
    MyAppInfo.bForceAppTerminate = false;
    MyAppInfo.tLogoutType = 1;
    MyAppInfo.bShowMessageBeforeClose = false;
    MyAppInfo.bShowMessageBeforeWorktimeClose = false;
    MyAppInfo.nTimesToClose = 0;
    MyPausasAgendadas = TPausas{};
    nLanguage = LANGUAGE_BR;
    now = QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0));
    Clock::SetForTests([this] { return now; });
    SteadyClock::SetForTests([this] { return nSteadyMs; });
    window = std::make_unique<QWidget>();
    ops = TTimerOperations{};
    SetTimerOperations(ops);
}

void TimerFixture::TearDown()
{
    // The clock lambdas hold this, so they are cleared before the fixture is destroyed; a later
    // read would reach a dead object.
    SetTimerOperations({});
    Clock::SetForTests({});
    SteadyClock::SetForTests({});
}

void TimerFixture::Advance(qint64 nMSecs)
{
    now = now.addMSecs(nMSecs);
    nSteadyMs += nMSecs;
}

void TimerFixture::Record(std::function<bool()> &operation, const QString &sName, bool bAnswer)
{
    // Name and answer are captured by copy, so the operation can outlast both arguments.
    operation = [this, sName, bAnswer] {
        calls.append(sName);
        return bAnswer;
    };
}

QStringList TimerFixture::TrayTexts() const
{
    QStringList texts;
    for (const RecordingNotifier::Shown &shown : notifier.trayMessages)
        texts.append(shown.sText.trimmed());
    return texts;
}
