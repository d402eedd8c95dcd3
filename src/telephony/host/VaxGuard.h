#pragma once

#include "core/log/Logger.h"
#include "core/util/Guard.h"

#include <QString>

#include <utility>

// The SIP host's guard convention: a failure inside a method or handler is
// logged under "TVax." + its name on the SIP channel, and the method answers
// its failure value.
namespace VaxGuard {

inline QString Sender(const QString &sMethod)
{
    return QStringLiteral("TVax.") + sMethod;
}

template <typename Result, typename Body>
Result Run(const QString &sMethod, Result failure, Body &&body)
{
    return guarded(Sender(sMethod), LOG_TYPE_SIP, duringProcess(sMethod), failure, std::forward<Body>(body));
}

template <typename Body>
bool Run(const QString &sMethod, Body &&body)
{
    return Run(sMethod, false, std::forward<Body>(body));
}

// For the event handlers, which answer nothing.
template <typename Body>
void Handle(const QString &sHandler, Body &&body)
{
    Run(sHandler, false, [&] {
        body();
        return true;
    });
}

}
