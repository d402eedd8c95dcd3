#include "ui/shell/timers/ServerClock.h"

#include "core/records/Variables.h"
#include "core/util/time/ServerTimeRead.h"
#include "platform/os/SteadyClock.h"

#include <algorithm>

void ServerClock::Advance()
{
    const qint64 nNowMs = SteadyClock::ElapsedMs();
    if (!current.isValid() || MyLoginConf.tSYSDataHora != current) {
        baseServer = MyLoginConf.tSYSDataHora.isValid() ? MyLoginConf.tSYSDataHora
                                                         : QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
        // Counted from the moment the row was read, not from this tick after the loading.
        nBaseSteadyMs = std::min(ServerTimeRead::Take().value_or(nNowMs), nNowMs);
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
