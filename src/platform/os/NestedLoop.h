#pragma once

#include <QEventLoop>

#include <functional>
#include <utility>
#include <vector>

// An event loop a handler runs in its middle (a box, a dialog, a file
// chooser, a wait on a reply, a pump of the pending events): the rest of the
// program runs inside it while the handler waits on the stack. One lives
// around each such loop. For its length the handler's own thread-local
// context (the scopes its statements run under) is put aside, so that what
// the loop runs is done on its own terms, and put back after it.
class NestedLoop
{
public:
    // end, when given, ends the loop unanswered: a dialog hidden, not closed
    // (a closed one may be taken for the program's last window), answers 0.
    explicit NestedLoop(std::function<void()> end = {});
    ~NestedLoop();
    NestedLoop(const NestedLoop &) = delete;
    NestedLoop &operator=(const NestedLoop &) = delete;

    // One piece of a thread's handler context, the thread-local value
    // current() gives on the calling thread: every loop opened from now on
    // sets it to its empty value for the loop's length. Once per piece is
    // enough; from any thread.
    template <typename T>
    static void PutAsideInEveryLoop(T &(*current)())
    {
        PutAside(reinterpret_cast<void (*)()>(current), [current] {
            return [current, kept = std::exchange(current(), T{})]() mutable { current() = std::move(kept); };
        });
    }

    // How many nested loops of the calling thread are open.
    static int Open();

    // User-interface thread: ends every nested loop that can be ended, and
    // every one opened until then, and runs the action once the outermost
    // has returned and the handler that opened it has finished; at once when
    // none is open.
    static void EndAllThen(std::function<void()> action);

    // Processes the pending events as one nested loop.
    static void ProcessEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

private:
    // Clears a piece of the context and answers what puts it back.
    using Suspension = std::function<std::function<void()>()>;
    static void PutAside(void (*piece)(), Suspension suspension);
    static void EndEveryOpenLoop();

    std::function<void()> end;
    std::vector<std::function<void()>> vRestore;
};
