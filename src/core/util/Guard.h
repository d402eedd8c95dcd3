#pragma once

#include "core/log/Logger.h"

#include <QString>
#include <exception>
#include <utility>

// The program's guard convention: a failure inside a method is logged at level 0
// as "Error: <what> during <step>." under the method's sender, and the method
// returns its failure value instead of letting the exception out.
template <typename Result, typename Body>
Result guarded(const QString &sSender, int nType, const QString &sDuring, Result failure, Body &&body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception &e) {
        WriteLog(sSender, nType, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) + QStringLiteral(" during ") + sDuring);
    } catch (...) {
        WriteLog(sSender, nType, LOG_LEVEL_ERROR, QStringLiteral("Error: unknown exception during ") + sDuring);
    }
    return failure;
}

// The usual case: the method's own name is the step, "... during <Method> Process.".
inline QString duringProcess(const QString &sMethod)
{
    return sMethod + QStringLiteral(" Process.");
}
