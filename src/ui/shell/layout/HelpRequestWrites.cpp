#include "ui/shell/layout/HelpRequestWrites.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Long enough for a write the database answers, short against the close-down's own bound.
constexpr std::chrono::milliseconds writeEndWait{3000};

std::mutex lock;
std::condition_variable ended;
bool bRunning = false;
bool bRaiseUnapplied = false;

} // namespace

namespace HelpRequestWrites {

void Started(bool bRaise)
{
    const std::lock_guard guard(lock);
    bRunning = true;
    bRaiseUnapplied = bRaise;
}

void Ended()
{
    {
        const std::lock_guard guard(lock);
        bRunning = false;
    }
    ended.notify_all();
}

void Applied()
{
    const std::lock_guard guard(lock);
    bRaiseUnapplied = false;
}

void WithdrawAtClose()
{
    bool bRaising = false;
    {
        std::unique_lock guard(lock);
        ended.wait_for(guard, writeEndWait, [] { return !bRunning; });
        bRaising = bRaiseUnapplied;
    }
    if ((MyAppControl.bInRedButton || bRaising) && TValidate::RedButtonAct(true)) {
        MyAppControl.bInRedButton = false;
        Applied();
    }
}

} // namespace HelpRequestWrites
