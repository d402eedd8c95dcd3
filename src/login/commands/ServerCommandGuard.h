#pragma once

#include "core/util/Guard.h"

#include <QString>

namespace ServerCommandGuard {

// Every waiting cursor taken down.
void RestoreDefaultCursor();

// The number with at least nDigits digits, the sign before them ("000": 7 is 007, 1234 stays 1234).
QString ZeroPadded(qint64 nValue, int nDigits);

// The operations' guard: a failure is logged at level 0 under
// "TValidate.<name>", the default cursor comes back and the operation
// answers bFailure.
template <typename Body>
bool Run(const char *sName, bool bFailure, Body &&body)
{
    const QString sMethod = QString::fromLatin1(sName);
    const int nResult = guarded<int>(QStringLiteral("TValidate.") + sMethod, LOG_TYPE_VALIDATE,
                                     duringProcess(sMethod), -1, [&] { return body() ? 1 : 0; });
    if (nResult >= 0)
        return nResult == 1;
    RestoreDefaultCursor();
    return bFailure;
}

} // namespace ServerCommandGuard
