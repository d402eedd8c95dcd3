#pragma once

#include "core/util/Guard.h"

#include <QString>

#include <utility>

// The chat controller's guard: a failure is logged under "TValidateChat." +
// the operation and the operation answers its failure value.
template <typename Result, typename Body>
Result ValidateChatGuard(const char *sMethod, Result failure, Body &&body)
{
    return guarded(QStringLiteral("TValidateChat.") + QString::fromLatin1(sMethod), LOG_TYPE_VALIDATE,
                   duringProcess(QString::fromLatin1(sMethod)), failure, std::forward<Body>(body));
}

inline QString ChatSender(const char *sMethod)
{
    return QStringLiteral("TValidateChat.") + QString::fromLatin1(sMethod);
}

// A step whose owner is not in this build yet: logged, and the operation goes on.
inline void NotPartOfThisBuild(const char *sMethod, const QString &sOperation)
{
    WriteLog(ChatSender(sMethod), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             sOperation + QStringLiteral(" is not part of this build: skipped."));
}
