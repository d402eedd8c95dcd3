#pragma once

#include <optional>
#include <utility>

// A handler that runs one at a time. A request that reaches it while it runs
// (a time-out, a server command, anything a box or a wait lets in) does not
// start a second run in the middle of the first: the first such request is
// held, and the running one hands it back when it ends, to be carried out
// then if it still applies.
template <typename Request>
class HeldRequest
{
public:
    bool Running() const { return bRunning; }

    // Marks the handler running for its lifetime.
    class Run
    {
    public:
        explicit Run(HeldRequest &held) : owner(held) { owner.bRunning = true; }
        ~Run() { owner.bRunning = false; }
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        HeldRequest &owner;
    };

    void Hold(const Request &request)
    {
        if (!held)
            held = request;
    }

    std::optional<Request> Take() { return std::exchange(held, std::nullopt); }

private:
    bool bRunning = false;
    std::optional<Request> held;
};
