#pragma once

#include "telephony/commands/ServerCommandTable.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

// Carries out the commands the reader takes, in the order taken: on a thread
// of its own it acknowledges each one (so neither the reader nor the
// user-interface thread waits for the database), then hands the command's
// body to the user-interface thread, which runs the bodies one at a time.
class ServerCommandRunner
{
public:
    // As many as the server-command ring holds.
    static constexpr std::size_t nDefaultMaxWaiting = 2000;

    explicit ServerCommandRunner(std::size_t nLimit = nDefaultMaxWaiting) : nMaxWaiting(nLimit) {}
    ~ServerCommandRunner();
    ServerCommandRunner(const ServerCommandRunner &) = delete;
    ServerCommandRunner &operator=(const ServerCommandRunner &) = delete;

    void Start();
    // Acknowledges and hands on what still waits, then ends the thread.
    void Stop();
    // Never waits for anything but the queue's own lock. While the database
    // holds the acknowledgements up, at most nLimit commands wait: a
    // further one is refused, unacknowledged, and logged; false then.
    bool Enqueue(const TServerCommandEntry &entry, TServerCommand command);

private:
    void Run();

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::pair<const TServerCommandEntry *, TServerCommand>> vWaiting;
    const std::size_t nMaxWaiting;
    bool bStopping = false;
    std::thread worker;
};
