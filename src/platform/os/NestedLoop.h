#pragma once

#include <QEventLoop>

#include <functional>
#include <utility>
#include <vector>

// An event loop a handler runs in its middle (a box, a dialog, a file
// chooser, a wait on a reply, a pump of the pending events): the window's
// own events run inside it while the handler waits on the stack. One lives
// around each such loop. For its length the handler's own thread-local
// context (the scopes its statements run under) is put aside, so that what
// the loop runs is done on its own terms, and put back after it. A loop
// holds the outside events (EventDoor) until it returns, unless it is a
// window the agent works behind (a lock window), where they go on.
class NestedLoop
{
public:
    enum class OutsideEvents { Held, LetIn };

    // end, when given, ends the loop unanswered: a dialog hidden, not closed
    // (a closed one may be taken for the program's last window), answers 0.
    explicit NestedLoop(std::function<void()> end = {}, OutsideEvents outside = OutsideEvents::Held);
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
    // Whether an open loop of the calling thread holds the outside events.
    static bool Holding();

    // User-interface thread: ends every nested loop that can be ended, and
    // every one opened until then, and runs the action once the outermost
    // has returned and the handler that opened it has finished; at once when
    // none is open.
    static void EndAllThen(std::function<void()> action);

    // Lets the window process its pending messages, as one nested loop that
    // takes no input and holds the outside events.
    static void ProcessEvents();

private:
    // Clears a piece of the context and answers what puts it back.
    using Suspension = std::function<std::function<void()>()>;
    static void PutAside(void (*piece)(), Suspension suspension);
    static void EndEveryOpenLoop();

    std::function<void()> end;
    const bool bHolds;
    std::vector<std::function<void()>> vRestore;
};
