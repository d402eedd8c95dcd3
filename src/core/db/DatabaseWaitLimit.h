#pragma once

#include <QDeadlineTimer>

#include <optional>

// How long the statements of one thread may wait for the database to come
// back. Without a limit a statement that finds no connection tries every
// attempt with the reconnection interval between them. While a limit lives on
// a thread, the waits of all its statements come out of one budget, and once
// it is spent a statement gives up after its first failed attempt. The wait
// blocks its thread: on the user-interface thread the windows do not answer
// meanwhile, and nothing else of the program runs inside the statement.
class DatabaseWaitLimit
{
public:
    explicit DatabaseWaitLimit(int nMilliseconds);
    ~DatabaseWaitLimit();
    DatabaseWaitLimit(const DatabaseWaitLimit &) = delete;
    DatabaseWaitLimit &operator=(const DatabaseWaitLimit &) = delete;

    // Waits up to nMilliseconds before the next connection attempt, as the
    // budget allows; false when the statement should give up instead.
    static bool WaitBeforeNextAttempt(int nMilliseconds);

private:
    std::optional<QDeadlineTimer> previous;
};
