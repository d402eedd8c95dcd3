#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

// The voice engine's one link to the PulseAudio server: a main loop running on
// a thread of its own and a context on it. The loop's thread runs the server's
// callbacks; every other thread that touches the context, a stream or an
// operation of this link (the core's thread listing cards and opening and
// closing streams, the media ticker moving sound) does so holding Lock, the
// last unreference of a stream included, since freeing a stream's queued
// sound answers the server through the loop.
class PulseConnection
{
public:
    struct Device
    {
        std::string name;
        std::string description;
    };

    // The link as it stands while the server answers: made on the first call
    // and made again once the server has dropped it; null while no server
    // answers. Streams keep the link they opened on.
    static std::shared_ptr<PulseConnection> Current();
    // Lets the link go: it ends with the last stream still on it.
    static void Release();

    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // The outputs, then the inputs the server offers (monitors of outputs left out).
    std::vector<Device> Sinks();
    std::vector<Device> Sources();

    pa_context *Context() const { return context; }
    pa_threaded_mainloop *Loop() const { return loop; }
    // Sleeps until a callback of this link signals the loop; with the lock held.
    void Wait();

    class Lock
    {
    public:
        explicit Lock(const PulseConnection &connection);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *loop;
    };

private:
    PulseConnection();
    bool Connect();
    bool Ready() const;

    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
};
