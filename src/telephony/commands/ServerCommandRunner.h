#pragma once

#include "telephony/commands/ServerCommandTable.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

// Carries out the commands the reader takes, in the order taken: the
// command's body goes to the user-interface thread at once, which runs the
// bodies one at a time, and a thread of its own acknowledges each command,
// so that neither the reader, the user-interface thread nor the command
// waits for the database.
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
    // Acknowledges what still waits, then ends the thread.
    void Stop();
    // Never waits for anything but the queue's own lock. While the database
    // holds the acknowledgements up, at most nLimit of them wait: a further
    // command is refused, neither run nor acknowledged, and logged; false then.
    bool Enqueue(const TServerCommandEntry &entry, TServerCommand command);

private:
    void Run();

    std::mutex lock;
    std::condition_variable wake;
    // The request ids whose acknowledgement waits.
    std::deque<QString> vWaiting;
    const std::size_t nMaxWaiting;
    bool bStopping = false;
    std::thread worker;
};
