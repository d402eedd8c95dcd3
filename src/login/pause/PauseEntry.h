#pragma once

#include <QString>

// An available agent put into a pause on someone's behalf (a server command,
// a click-to-call that needs the operation pause): the pause panel is locked
// and the pause selected while pause control works, and given back when the
// pause was not entered. True only when the agent is then in the pause or
// waiting for it: pause control also answers true when the pause's limits
// refused it, after telling the agent why.
bool EnterPauseFromUnpaused(const QString &sPauseName, int nPauseIndex);
