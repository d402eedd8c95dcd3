#include "ui/shell/timers/ServerClock.h"

#include "core/records/Variables.h"
#include "platform/os/SteadyClock.h"

void ServerClock::Advance()
{
    const qint64 nNowMs = SteadyClock::ElapsedMs();
    if (!current.isValid() || MyLoginConf.tSYSDataHora != current) {
        baseServer = MyLoginConf.tSYSDataHora.isValid() ? MyLoginConf.tSYSDataHora
                                                         : QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
        nBaseSteadyMs = nNowMs;
    }
    current = baseServer.addMSecs(nNowMs - nBaseSteadyMs);
}

void ServerClock::WriteTime()
{
    MyLoginConf.tSYSHora = current.time();
}

void ServerClock::WriteDateTime()
{
    // The login day (tSYSData) stays: the day's limits count from it until the next login.
    MyLoginConf.tSYSDataHora = current;
}
