/*
 * Keeps one shared link to the PulseAudio server and lists its sound devices over it. The link's
 * main loop runs on its own thread; other threads take Lock, start an operation and sleep in Wait
 * until a callback signals the loop, then look at the state again. Current hands out the link,
 * replacing one that is no longer ready, and Release drops the shared reference.
 */
#include "platform/sip/linphone/PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace {

std::mutex currentMutex;
std::shared_ptr<PulseConnection> current;

void SignalLoop(pa_context *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

struct Listing
{
    pa_threaded_mainloop *loop;
    std::vector<PulseConnection::Device> devices;
};

template <typename Info>
void Collect(pa_context *, const Info *info, int eol, void *data)
{
    auto *listing = static_cast<Listing *>(data);
    // PulseAudio calls this once for each device with eol 0, then once more with eol nonzero and
    // no info, at the end or on an error.
    if (eol == 0 && info) {
        bool monitor = false;
        if constexpr (std::is_same_v<Info, pa_source_info>)
            monitor = info->monitor_of_sink != PA_INVALID_INDEX;
        if (!monitor)
            listing->devices.push_back({info->name ? info->name : "", info->description ? info->description : ""});
    }
    pa_threaded_mainloop_signal(listing->loop, 0);
}

// Runs one listing operation and waits for its end, with the lock held.
template <typename Start>
std::vector<PulseConnection::Device> List(PulseConnection &connection, Start start)
{
    // Lives on this stack while callbacks write to it, so the function must not return before the
    // operation has left the running state.
    Listing listing{connection.Loop(), {}};
    PulseConnection::Lock lock(connection);
    pa_operation *operation = start(connection.Context(), &listing);
    if (!operation)
        return {};
    // Signals also come for single devices and state changes, hence the loop.
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        connection.Wait();
    pa_operation_unref(operation);
    return listing.devices;
}

} // namespace

PulseConnection::Lock::Lock(const PulseConnection &connection) : loop(connection.loop)
{
    pa_threaded_mainloop_lock(loop);
}

PulseConnection::Lock::~Lock()
{
    pa_threaded_mainloop_unlock(loop);
}

std::shared_ptr<PulseConnection> PulseConnection::Current()
{
    std::lock_guard guard(currentMutex);
    // Ready takes the loop's lock while currentMutex is held; code that needs both must keep this
    // order or risk a deadlock.
    if (current && current->Ready())
        return current;
    std::shared_ptr<PulseConnection> made(new PulseConnection);
    current = made->Connect() ? made : nullptr;
    return current;
}

void PulseConnection::Release()
{
    std::lock_guard guard(currentMutex);
    current.reset();
}

PulseConnection::PulseConnection() : loop(pa_threaded_mainloop_new())
{
}

PulseConnection::~PulseConnection()
{
    if (context) {
        // This lock must end before the stop below, which waits for the loop's thread and would
        // hang with the lock held.
        Lock lock(*this);
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

// Waits until the server has taken the link or refused it.
bool PulseConnection::Connect()
{
    if (pa_threaded_mainloop_start(loop) < 0)
        return false;
    Lock lock(*this);
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "KytAgent voice");
    if (!context)
        return false;
    pa_context_set_state_callback(context, SignalLoop, loop);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        // The lock is held from reading the state to falling asleep, so a change in between cannot
        // be missed.
        Wait();
    }
}

bool PulseConnection::Ready() const
{
    Lock lock(*this);
    return pa_context_get_state(context) == PA_CONTEXT_READY;
}

void PulseConnection::Wait()
{
    pa_threaded_mainloop_wait(loop);
}

std::vector<PulseConnection::Device> PulseConnection::Sinks()
{
    return List(*this, [](pa_context *linked, Listing *listing) {
        return pa_context_get_sink_info_list(linked, Collect<pa_sink_info>, listing);
    });
}

std::vector<PulseConnection::Device> PulseConnection::Sources()
{
    return List(*this, [](pa_context *linked, Listing *listing) {
        return pa_context_get_source_info_list(linked, Collect<pa_source_info>, listing);
    });
}
