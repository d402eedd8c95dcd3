/*
 * Hands background writes to worker threads. Submit gives a write to an idle thread, starts a
 * thread for it or leaves it in waiting; each thread comes to Next with the outcome of its last
 * write and gets another, or nothing, and is then forgotten. Writes that share a key run one at a
 * time, kept so by runningKeys and the order of waiting. One lock guards this state, and changed
 * wakes idle threads and waiting callers alike.
 */
#include "core/db/BackgroundWritePool.h"

#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// How often a kept thread with nothing to do looks whether the program is closing.
constexpr std::chrono::milliseconds closingPoll{100};

void CloseAllAtExit()
{
    BackgroundWritePool::Instance().CloseAll(10000);
}

} // namespace

BackgroundWritePool &BackgroundWritePool::Instance()
{
    // Never destroyed: a thread that outlives the close-down must still find it.
    static auto *pool = [] {
        qAddPostRoutine(CloseAllAtExit);
        return new BackgroundWritePool;
    }();
    return *pool;
}

void BackgroundWritePool::Submit(BackgroundWrite write)
{
    const std::lock_guard guard(lock);
    ++nUnfinished;
    if (write.bSessionWrite)
        ++nSessionUnfinished;
    // This write is not in waiting yet, so the full size is passed: a write of the same key found
    // there was handed over earlier and goes first.
    if (!MayStart(write, waiting.size())) {
        // The thread running the one before it takes it when that has finished.
        waiting.push_back(std::move(write));
        return;
    }
    const auto claim = [this](const BackgroundWrite &started) {
        if (!started.sOrderKey.isEmpty())
            runningKeys.insert(started.sOrderKey);
    };
    if (!idle.empty()) {
        TRunQuerySQLThread *thread = idle.back();
        idle.pop_back();
        claim(write);
        // The thread leaves idle and gets its write under one lock, so no other Submit can pick it
        // in between.
        threads[thread].assigned = std::move(write);
        changed.notify_all();
    } else if (nKept < nKeptThreads && !Ending()) {
        claim(write);
        StartThread(true, std::move(write));
    } else if (nKept == 0) {
        // With no kept thread left, as while the program ends, nobody would come for a queued
        // write, so it gets a thread that is not kept.
        claim(write);
        StartThread(false, std::move(write));
    } else {
        waiting.push_back(std::move(write));
        // Those that queued behind threads now held up leave with this one.
        if (KeptThreadsHeldUp())
            for (std::size_t n = 0; n < waiting.size(); ++n)
                StartThread(false, std::nullopt);
    }
}

bool BackgroundWritePool::WaitForAll(int nMilliseconds)
{
    std::unique_lock guard(lock);
    return changed.wait_for(guard, std::chrono::milliseconds(nMilliseconds), [this] { return nUnfinished == 0; });
}

bool BackgroundWritePool::WaitForKey(const QString &sKey, int nMilliseconds)
{
    std::unique_lock guard(lock);
    return changed.wait_for(guard, std::chrono::milliseconds(nMilliseconds), [&] { return KeyFinished(sKey); });
}

bool BackgroundWritePool::SessionWritesFinished()
{
    const std::lock_guard guard(lock);
    return nSessionUnfinished == 0;
}

bool BackgroundWritePool::KeyFinished(const QString &sKey) const
{
    // Both tests are needed: a key can be out of runningKeys while a write of it still waits for a
    // thread.
    return !runningKeys.contains(sKey)
        && std::ranges::none_of(waiting, [&sKey](const BackgroundWrite &write) { return write.sOrderKey == sKey; });
}

bool BackgroundWritePool::CloseAll(int nMilliseconds)
{
    std::unique_lock guard(lock);
    bClosing = true;
    // Wakes idle threads now instead of at their next 100 ms poll.
    changed.notify_all();
    const bool bClosed =
        changed.wait_for(guard, std::chrono::milliseconds(nMilliseconds), [this] { return nAlive == 0; });
    bClosing = false;
    return bClosed;
}

std::optional<BackgroundWrite> BackgroundWritePool::Next(TRunQuerySQLThread *thread, WriteOutcome lastOutcome)
{
    std::unique_lock guard(lock);
    ThreadState &state = threads[thread];
    if (!Ending())
        bAwayAtCloseDown = false;
    // A thread's first call has finished nothing, so lastOutcome counts only when bBusy is set.
    if (state.bBusy) {
        state.bBusy = false;
        --nUnfinished;
        if (state.bRunningSessionWrite)
            --nSessionUnfinished;
        const bool bAway = lastOutcome == WriteOutcome::DatabaseAway;
        if (bAway && Ending())
            bAwayAtCloseDown = true;
        // The key stays claimed while the writes held behind the one that gave
        // up follow it to the journal, so none of them overtakes another.
        if (bAway && !state.sRunningKey.isEmpty())
            state.assigned = TakeHeldBehind(state.sRunningKey);
        // If write 1 of a key gives up while write 2 waits, write 2 is assigned by now and the key
        // stays claimed; with nothing assigned the key is freed for TakeStartable.
        if (!state.assigned)
            runningKeys.erase(state.sRunningKey);
        changed.notify_all();
    }
    if (!state.assigned)
        state.assigned = TakeStartable();
    if (!state.assigned && state.bKept && !Ending()) {
        idle.push_back(thread);
        // Waits in short slices because bIsRunning can turn false without a signal on changed.
        while (!state.assigned && !Ending())
            changed.wait_for(guard, closingPoll);
        // Submit removes a thread from idle only when it assigns a write, so one that leaves
        // empty-handed must remove itself or it could still be handed one.
        if (!state.assigned)
            std::erase(idle, thread);
    }
    if (!state.assigned) {
        if (state.bKept)
            --nKept;
        threads.erase(thread);
        return std::nullopt;
    }
    // Emptied as it is taken, because the next call reads a filled assigned as new work.
    std::optional<BackgroundWrite> next = std::exchange(state.assigned, std::nullopt);
    // The session's own writes try the database themselves, as long as they may.
    if (bAwayAtCloseDown && Ending() && !next->bSessionWrite)
        next->bJournalOnly = true;
    state.sRunningKey = next->sOrderKey;
    state.bRunningSessionWrite = next->bSessionWrite;
    state.bBusy = true;
    state.busySince = std::chrono::steady_clock::now();
    return next;
}

void BackgroundWritePool::Left()
{
    const std::lock_guard guard(lock);
    // A thread that got nothing from Next still counts in nAlive until it calls this, and CloseAll
    // waits for that.
    --nAlive;
    changed.notify_all();
}

// Called with lock held, so the new thread's first Next waits until the caller has finished its
// bookkeeping.
void BackgroundWritePool::StartThread(bool bKept, std::optional<BackgroundWrite> first)
{
    auto *thread = new TRunQuerySQLThread;
    thread->setObjectName(QStringLiteral("TRunQuerySQLThread"));
    ThreadState &state = threads[thread];
    state.bKept = bKept;
    state.assigned = std::move(first);
    if (bKept)
        ++nKept;
    ++nAlive;
    // Freed by the user-interface thread's event loop, whichever thread asked for the write.
    if (auto *app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowestPriority);
    if (thread->isRunning() || thread->isFinished())
        return;
    // The system refused the thread: nothing would run its write or count it
    // off, so the write goes to the journal here and the counts are given back.
    WriteLog(QStringLiteral("TRunQuerySQLThread.Start"), LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
             QStringLiteral("Error, the Query Thread could not be started: the statement goes to the journal."));
    // Moved out before the erase, since state refers to an entry of threads and is invalid
    // afterwards.
    const std::optional<BackgroundWrite> write = std::move(state.assigned);
    threads.erase(thread);
    thread->deleteLater();
    if (bKept)
        --nKept;
    --nAlive;
    if (write) {
        if (!write->bSQLLogAvoid)
            SaveSQLQuery(write->sSQLQuery);
        if (write->notice)
            ReportBackgroundWriteFailure(*write->notice, -2);
        runningKeys.erase(write->sOrderKey);
        --nUnfinished;
        if (write->bSessionWrite)
            --nSessionUnfinished;
    }
    changed.notify_all();
}

bool BackgroundWritePool::KeptThreadsHeldUp() const
{
    const auto now = std::chrono::steady_clock::now();
    // One kept thread that is idle, or busy for less than heldUpAfter, makes this false; threads
    // that are not kept have no say.
    return std::ranges::all_of(threads, [&now](const auto &entry) {
        const ThreadState &state = entry.second;
        return !state.bKept || (state.bBusy && now - state.busySince >= heldUpAfter);
    });
}

bool BackgroundWritePool::MayStart(const BackgroundWrite &write, std::size_t nWaitingBefore) const
{
    if (write.sOrderKey.isEmpty())
        return true;
    if (runningKeys.contains(write.sOrderKey))
        return false;
    // With a1, b1, a2 waiting and neither key running, a1 and b1 may start, but a2 may not because
    // a1 stands before it.
    return std::none_of(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(nWaitingBefore),
                        [&write](const BackgroundWrite &before) { return before.sOrderKey == write.sOrderKey; });
}

std::optional<BackgroundWrite> BackgroundWritePool::TakeStartable()
{
    // Goes from the oldest on and skips what its key holds back, so one blocked key does not stop
    // the others.
    for (std::size_t n = 0; n < waiting.size(); ++n) {
        if (!MayStart(waiting[n], n))
            continue;
        BackgroundWrite write = std::move(waiting[n]);
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(n));
        if (!write.sOrderKey.isEmpty())
            runningKeys.insert(write.sOrderKey);
        return write;
    }
    return std::nullopt;
}

std::optional<BackgroundWrite> BackgroundWritePool::TakeHeldBehind(const QString &sKey)
{
    // The first match is the oldest write of the key. The key is not inserted again, as the caller
    // still has it claimed.
    const auto held = std::ranges::find_if(waiting, [&sKey](const BackgroundWrite &write) { return write.sOrderKey == sKey; });
    if (held == waiting.end())
        return std::nullopt;
    BackgroundWrite write = std::move(*held);
    waiting.erase(held);
    write.bJournalOnly = true;
    return write;
}

bool BackgroundWritePool::Ending() const
{
    return bClosing || !MyAppInfo.bIsRunning;
}
