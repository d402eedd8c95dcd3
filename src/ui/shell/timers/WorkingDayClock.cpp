#include "ui/shell/timers/WorkingDayClock.h"

#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"

QDateTime WorkingDayClock::ServerNow()
{
    if (MyLoginConf.tSYSDataHora.isValid())
        return MyLoginConf.tSYSDataHora;
    return QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
}

QDateTime WorkingDayClock::FirstLogin()
{
    if (MyGenericInfo.tFirstLogin >= 1)
        return DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin);
    const QTime time = DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin).time();
    const QDateTime current = DayCountDateTime::toQDateTime(MyGenericInfo.tCurrentLogin);
    const QDate date = MyGenericInfo.tCurrentLogin >= 1 && current.isValid() ? current.date() : MyLoginConf.tSYSData;
    return QDateTime(date, time);
}
