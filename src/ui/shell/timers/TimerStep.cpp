#include "ui/shell/timers/TimerStep.h"

#include "core/log/Logger.h"
#include "core/util/time/DayCountDateTime.h"

#include <QGuiApplication>
#include <QTimer>

#include <exception>

namespace TimerStep {

namespace {

void Failed(const QString &sSender, const QString &sTimer, const QString &sTag, const QString &sWhat)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sWhat + QStringLiteral(" during ") + sTimer + QStringLiteral(" (") + sTag +
                 QStringLiteral(") Process."));
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

bool Run(const QString &sSender, const QString &sTimer, const QString &sTag, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        Failed(sSender, sTimer, sTag, QString::fromUtf8(e.what()));
    } catch (...) {
        Failed(sSender, sTimer, sTag, QStringLiteral("unknown exception"));
    }
    return false;
}

bool SubTimerFires(int &nCount, int nSeconds, int nTickMs)
{
    ++nCount;
    if (nCount <= nSeconds * 1000.0 / nTickMs)
        return false;
    nCount = 0;
    return true;
}

qint64 SecondsSince(double tStart, const QDateTime &now)
{
    if (tStart == 0)
        return 0;
    const QDateTime start = DayCountDateTime::toQDateTime(tStart);
    return start.isValid() ? std::max<qint64>(0, start.secsTo(now)) : 0;
}

QString Duration(qint64 nSeconds)
{
    nSeconds = std::max<qint64>(0, nSeconds);
    return QStringLiteral("%1:%2:%3")
        .arg(nSeconds / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(nSeconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(nSeconds % 60, 2, 10, QLatin1Char('0'));
}

TickHold::TickHold(QTimer *heldTimer) : timer(heldTimer)
{
    if (timer)
        timer->stop();
}

TickHold::~TickHold()
{
    if (timer && !bKeepOff)
        timer->start();
}

TickHold::Release::Release(TickHold &held) : hold(held)
{
    if (hold.timer)
        hold.timer->start();
}

TickHold::Release::~Release()
{
    if (hold.timer)
        hold.timer->stop();
}

} // namespace TimerStep
