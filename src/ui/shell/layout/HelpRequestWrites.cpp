#include "ui/shell/layout/HelpRequestWrites.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

// Long enough for a write the database answers, short against the close-down's own bound.
constexpr std::chrono::milliseconds writeEndWait{3000};

std::mutex lock;
std::condition_variable ended;
bool bRunning = false;
bool bRaiseUnapplied = false;
// The close-down's withdrawal, waiting behind the write under way.
bool bWithdrawQueued = false;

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
    std::unique_lock guard(lock);
    // The withdrawal runs on the write's own thread, once its statement has
    // ended: the database takes the two in the order they were asked for.
    if (std::exchange(bWithdrawQueued, false)) {
        guard.unlock();
        const bool bWithdrawn = TValidate::RedButtonAct(true);
        guard.lock();
        if (bWithdrawn)
            bRaiseUnapplied = false;
    }
    bRunning = false;
    guard.unlock();
    ended.notify_all();
}

void Applied()
{
    const std::lock_guard guard(lock);
    bRaiseUnapplied = false;
}

void WithdrawAtClose()
{
    {
        std::unique_lock guard(lock);
        if (!MyAppControl.bInRedButton && !bRaiseUnapplied)
            return;
        if (bRunning) {
            bWithdrawQueued = true;
            ended.wait_for(guard, writeEndWait, [] { return !bRunning; });
            return;
        }
    }
    if (TValidate::RedButtonAct(true)) {
        MyAppControl.bInRedButton = false;
        Applied();
    }
}

} // namespace HelpRequestWrites
