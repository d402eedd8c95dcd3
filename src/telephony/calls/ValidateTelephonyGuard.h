#pragma once

#include "core/util/Guard.h"

#include <QString>

#include <utility>

// The telephony controller's guard: a failure is logged under
// "TValidateTelephony." + the operation and the operation answers false.
template <typename Body>
bool ValidateTelephonyGuard(const char *sMethod, Body &&body)
{
    return guarded(QStringLiteral("TValidateTelephony.") + QString::fromLatin1(sMethod), LOG_TYPE_VALIDATE,
                   duringProcess(QString::fromLatin1(sMethod)), false, std::forward<Body>(body));
}
