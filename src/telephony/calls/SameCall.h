#pragma once

#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <QString>

#include <utility>

// The call a handler started for. A box, a wait or a time-out inside the
// handler may end that call and reset its values, or let the next one in:
// the handler asks before each step that writes for it or acts on it.
class SameCall
{
public:
    explicit SameCall(QString sSenderName)
        : sSender(std::move(sSenderName)), nCall(MyAppControl.MyTelephonyInfo.nCallsReset)
    {
    }

    // False, after logging it once, when the call's values were reset since.
    bool Holds() const
    {
        return MyAppControl.MyTelephonyInfo.nCallsReset == nCall || Gone();
    }

    // As Holds, and the line is still in that call.
    bool InCall() const
    {
        return Holds() && (MyAppControl.MyTelephonyInfo.tSIPState == STATE_INCALL || Gone());
    }

private:
    bool Gone() const
    {
        if (!bLogged)
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The call ended while this step waited: it goes no further."));
        bLogged = true;
        return false;
    }

    QString sSender;
    int nCall;
    mutable bool bLogged = false;
};
