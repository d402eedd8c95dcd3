// The end of the working day (exit time, maximum work time, logout by the
// server) and the scheduled pauses of the day.

#include "ui/shell/timers/MainTimer.h"
#include "ui/shell/timers/MainTimerShared.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseWidgets.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/TimerTexts.h"
#include "ui/shell/timers/WorkingDayClock.h"

namespace {

constexpr int nWarningSeconds = 60;
constexpr int nWarningShownSeconds = 10;
// The company's maximum when the stored value cannot be read.
const QTime tDefaultMaxWorkTime(10, 0, 0);

// Scheduled-pause columns.
constexpr int nColDesc = 1;
constexpr int nColId = 16;
constexpr int nColActive = 17;
constexpr int nColDate = 21;
constexpr int nColTime = 22;
constexpr int nColNoticeShown = 30;

void Warn(const QString &sText)
{
    WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, nWarningShownSeconds);
}

qint64 MaxWorkSeconds()
{
    const QTime tMax = MyLoginConf.tEmpresaMaxWorkTime.isValid() && MyLoginConf.tEmpresaMaxWorkTime != QTime(0, 0)
                           ? MyLoginConf.tEmpresaMaxWorkTime
                           : tDefaultMaxWorkTime;
    return tMax.msecsSinceStartOfDay() / 1000;
}

QDate ReadDate(const QString &sText)
{
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate date = QDate::fromString(sText.trimmed(), QLatin1StringView(format));
        if (date.isValid())
            return date;
    }
    return {};
}

QTime ReadTime(const QString &sText)
{
    for (const char *format : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime time = QTime::fromString(sText.trimmed(), QLatin1StringView(format));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace

bool MainTimer::EndOfDay()
{
    bool bClosing = false;
    Step(QStringLiteral("MyLoginConf.tSYSHora >= MyLoginConf.tAgenteHorarioSaida"),
         [&] { bClosing = MyLoginConf.bScheduleWorktimeAct && ExitTime(); });
    if (bClosing)
        return true;
    Step(QStringLiteral("MyLoginConf.tSYSHora - MyGenericInfo.tFirstLogin) > (MyLoginConf.tEmpresaMaxWorkTime"),
         [&] { bClosing = MaximumWorkTime(); });
    if (bClosing)
        return true;
    Step(QStringLiteral("MyLoginAtivo.bDeslogado"), [&] { bClosing = MyLoginAtivo.bDeslogado && ForcedClose(3); });
    if (bClosing)
        return true;
    Step(QStringLiteral("MyLoginConf.tSYSHora >= StrToTime(MyPausasAgendadas.vPausa[22, nFor])"), [this] {
        if (MyPausasAgendadas.nTotalPausa > 0)
            ScheduledPauses();
    });
    return false;
}

bool MainTimer::ExitTime()
{
    if (!MyLoginConf.tAgenteDataSaida.isValid() || !MyLoginConf.tAgenteHoraSaida.isValid())
        return false;
    // Only on the exit's own date: a stale exit date from an earlier day has no effect.
    const QDateTime now = WorkingDayClock::ServerNow();
    if (now.date() != MyLoginConf.tAgenteDataSaida)
        return false;
    const int nNow = now.time().msecsSinceStartOfDay();
    const int nExit = MyLoginConf.tAgenteHoraSaida.msecsSinceStartOfDay();
    if (!MyAppInfo.bShowMessageBeforeClose && nNow + nWarningSeconds * 1000 >= nExit) {
        MyAppInfo.bShowMessageBeforeClose = true;
        Warn(MyLoginConf.sScheduleWorktimeMsg);
    }
    return nNow >= nExit && ForcedClose(2);
}

bool MainTimer::MaximumWorkTime()
{
    const qint64 nWorked = WorkingDayClock::FirstLogin().secsTo(WorkingDayClock::ServerNow());
    const qint64 nMax = MaxWorkSeconds();
    if (!MyAppInfo.bShowMessageBeforeWorktimeClose && nWorked + nWarningSeconds >= nMax) {
        MyAppInfo.bShowMessageBeforeWorktimeClose = true;
        Warn(Tr(untTranslateTimers::MSG_WORKTIME_WARNING));
    }
    return nWorked > nMax && ForcedClose(6);
}

// While a call, transfer, classification or chat runs, the close waits for
// the next tick and nothing is marked yet, so that a close by the agent
// meanwhile is still checked and questioned instead of dropping the call.
bool MainTimer::ForcedClose(std::uint8_t tLogoutType)
{
    if (TValidate::CheckServicesRunning(false))
        return false;
    MyAppInfo.bForceAppTerminate = true;
    MyAppInfo.tLogoutType = tLogoutType;
    WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, Tr(untTranslateTimers::MSG_LOGGED_OUT));
    if (CloseMainWindow)
        CloseMainWindow();
    return true;
}

void MainTimer::ScheduledPauses()
{
    TPausas &pauses = MyPausasAgendadas;
    const auto cell = [&pauses](int nColumn, int nRow) -> QString {
        return pauses.vPausa.value(nColumn).value(nRow);
    };
    const auto setCell = [&pauses](int nColumn, int nRow, const QString &sValue) {
        if (nColumn < pauses.vPausa.size() && nRow < pauses.vPausa[nColumn].size())
            pauses.vPausa[nColumn][nRow] = sValue;
    };
    // Scheduled pauses are of the server's present day, which passes the login day at midnight.
    const QDateTime tServerNow = WorkingDayClock::ServerNow();
    const QTime now = tServerNow.time();
    for (int nFor = 0; nFor < pauses.nTotalPausa; ++nFor) {
        if (!TUtil::StrToBoolEx(cell(nColActive, nFor)))
            continue;
        const QDate date = ReadDate(cell(nColDate, nFor));
        const QTime time = ReadTime(cell(nColTime, nFor));
        if (date != tServerNow.date() || !time.isValid())
            continue;
        // A minute ahead without wrapping past midnight, which would hide a notice due at 23:59.
        if (!TUtil::StrToBoolEx(cell(nColNoticeShown, nFor)) &&
            now.msecsSinceStartOfDay() + 60000 >= time.msecsSinceStartOfDay() &&
            MyLoginConf.bAlarmePausaAutoAct) {
            setCell(nColNoticeShown, nFor, QStringLiteral("True"));
            WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, MyLoginConf.sAlarmePausaAutoMsg);
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, MyLoginConf.sAlarmePausaAutoMsg, 5);
        }
        if (now < time || MyAppControl.MyPauseControl.tState != PAUSE_UNPAUSED)
            continue;
        QComboBox *selector = CurrentPauseWidgets().cboPause;
        QString sName = cell(nColDesc, nFor);
        int nIndex = -1;
        const int nShownBefore = selector ? selector->currentIndex() : -1;
        if (selector) {
            selector->addItem(sName);
            selector->setCurrentIndex(selector->count() - 1);
            sName = selector->currentText();
            nIndex = selector->currentIndex();
        }
        if (!TValidate::PauseControl(sName, nIndex, PAUSE_ACTION_PAUSEUNPAUSE, true, false, false)) {
            // Not taken: the schedule stays, the selector shows what it showed, and the next tick tries again.
            if (selector && nIndex >= 0) {
                selector->removeItem(nIndex);
                selector->setCurrentIndex(nShownBefore);
            }
            break;
        }
        setCell(nColActive, nFor, QStringLiteral("0"));
        TValidate::UpdateScheduledPause(cell(nColId, nFor).toInt());
        break;
    }
}
