/*
 * Carries 16-bit sound between the media queues and a PulseAudio stream. Open() turns the rate,
 * channel count and device into a connected stream and blocks until the server has accepted or
 * refused it. Read() and Write() then move what is ready without waiting for more, and Close()
 * lets go of the stream first and the link after. A null stream means closed: Read(), Write() and
 * the format setters go by it.
 */
#include "platform/sip/linphone/PulseStream.h"

#include <algorithm>
#include <cstring>

#include <mediastreamer2/mscommon.h>
#include <pulse/pulseaudio.h>

namespace {

// Sound reaches the device within this much of leaving the call.
constexpr pa_usec_t TargetLatencyUs = 20000;

// Runs on the loop's thread when the stream's state changes, to wake the thread waiting in Open().
void SignalLoop(pa_stream *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

// PulseAudio's size queries return -1 cast to size_t on error, which would otherwise pass for a
// huge byte count.
bool Failed(size_t size)
{
    return size == static_cast<size_t>(-1);
}

} // namespace

PulseStream::PulseStream(Direction way, std::string target)
    : direction(way), device(std::move(target))
{
}

PulseStream::~PulseStream()
{
    Close();
}

bool PulseStream::SetRate(int value)
{
    // The format is fixed in the stream when it opens, and Read() counts samples by channels, so a
    // later change would make that count wrong.
    if (stream || value <= 0)
        return false;
    rate = value;
    return true;
}

bool PulseStream::SetChannels(int value)
{
    if (stream || value <= 0)
        return false;
    channels = value;
    return true;
}

bool PulseStream::Open()
{
    Close();
    connection = PulseConnection::Current();
    if (!connection)
        return false;
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<uint32_t>(rate);
    spec.channels = static_cast<uint8_t>(channels);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    // At the defaults of 8000 Hz and one channel, 20 ms is 160 samples, or 320 bytes. tlength
    // governs playback and fragsize recording; the fields set to -1 are left to the server.
    buffer.tlength = buffer.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(TargetLatencyUs, &spec));
    buffer.minreq = buffer.prebuf = static_cast<uint32_t>(-1);
    // A null name asks for the server's default device.
    const char *target = device.empty() ? nullptr : device.c_str();

    PulseConnection::Lock lock(*connection);
    stream = pa_stream_new(connection->Context(), "phone", &spec, nullptr);
    if (!stream)
        return false;
    pa_stream_set_state_callback(stream, SignalLoop, connection->Loop());
    const int refused = direction == Direction::Playback
                            ? pa_stream_connect_playback(stream, target, &buffer, PA_STREAM_ADJUST_LATENCY,
                                                         nullptr, nullptr)
                            : pa_stream_connect_record(stream, target, &buffer,
                                                       static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY
                                                                                      | PA_STREAM_START_CORKED));
    pa_stream_state_t state = refused ? PA_STREAM_FAILED : pa_stream_get_state(stream);
    // The state is read under the lock before each wait, so no change can slip in between the test
    // and the wait.
    while (state == PA_STREAM_CREATING || state == PA_STREAM_UNCONNECTED) {
        connection->Wait();
        state = pa_stream_get_state(stream);
    }
    if (state == PA_STREAM_READY) {
        started = false;
        return true;
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_unref(stream);
    stream = nullptr;
    return false;
}

// The server finishes the stream on its own: nothing waits for it, and the
// stream's last reference, which frees the sound still queued in it, goes
// under the lock like every other call.
void PulseStream::Close()
{
    if (stream) {
        PulseConnection::Lock lock(*connection);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
    // Done after the lock's scope has ended, since this may drop the last reference to the link
    // the lock belongs to.
    connection.reset();
}

uint64_t PulseStream::Read(MSQueue *queue)
{
    if (!stream)
        return 0;
    // Two bytes for each channel: 640 bytes of stereo add 160 to the returned count.
    const size_t frameBytes = 2 * static_cast<size_t>(channels);
    uint64_t samples = 0;
    PulseConnection::Lock lock(*connection);
    // Started at the first read, so the sound that waited since the stream
    // opened does not skew the clock the ticker follows.
    if (!started) {
        started = true;
        if (pa_operation *uncork = pa_stream_cork(stream, 0, nullptr, nullptr))
            pa_operation_unref(uncork);
    }
    for (;;) {
        const size_t readable = pa_stream_readable_size(stream);
        if (readable == 0 || Failed(readable))
            break;
        const void *data = nullptr;
        size_t bytes = 0;
        // Zero bytes means an empty buffer with nothing to drop. Null data with a length is a gap,
        // which has to be dropped like sound.
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
            break;
        // A gap the server reports is heard as silence of its length.
        mblk_t *block = allocb(bytes, 0);
        if (data)
            std::memcpy(block->b_wptr, data, bytes);
        else
            std::memset(block->b_wptr, 0, bytes);
        block->b_wptr += bytes;
        ms_queue_put(queue, block);
        samples += bytes / frameBytes;
        // The peeked memory is valid only until this call, so the copy comes first; without the
        // drop the next peek would return the same piece.
        pa_stream_drop(stream);
    }
    return samples;
}

void PulseStream::Write(MSBufferizer *source)
{
    if (!stream)
        return;
    PulseConnection::Lock lock(*connection);
    const size_t writable = pa_stream_writable_size(stream);
    if (Failed(writable))
        return;
    // What the server has no room for stays in source for a later call.
    const size_t bytes = std::min(writable, ms_bufferizer_get_avail(source));
    if (bytes == 0)
        return;
    auto *data = static_cast<uint8_t *>(ms_malloc(bytes));
    ms_bufferizer_read(source, data, bytes);
    // ms_free goes along as the buffer's release callback, so it has to match the ms_malloc above.
    pa_stream_write(stream, data, bytes, ms_free, 0, PA_SEEK_RELATIVE);
}
