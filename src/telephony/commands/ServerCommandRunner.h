#pragma once

#include "telephony/commands/ServerCommandTable.h"

#include <condition_variable>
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
    ServerCommandRunner() = default;
    ~ServerCommandRunner();
    ServerCommandRunner(const ServerCommandRunner &) = delete;
    ServerCommandRunner &operator=(const ServerCommandRunner &) = delete;

    void Start();
    // Acknowledges and hands on what still waits, then ends the thread.
    void Stop();
    // Never waits for anything but the queue's own lock.
    void Enqueue(const TServerCommandEntry &entry, TServerCommand command);

private:
    void Run();

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::pair<const TServerCommandEntry *, TServerCommand>> vWaiting;
    bool bStopping = false;
    std::thread worker;
};
