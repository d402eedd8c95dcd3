#pragma once

#include "platform/sip/linphone/PulseConnection.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <mediastreamer2/msqueue.h>

struct pa_stream;

// One stream of 16-bit sound between a call's media and a device of the
// PulseAudio server, on the voice engine's link. Opened and closed on the
// core's thread, moved on the media ticker's; every call into the server's
// library holds the link's lock.
class PulseStream
{
public:
    enum class Direction { Playback, Record };

    PulseStream(Direction direction, std::string device);
    ~PulseStream();
    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    // The format can change only while the stream is closed.
    bool SetRate(int rate);
    bool SetChannels(int channels);
    int Rate() const { return rate; }
    int Channels() const { return channels; }

    // False when the server is away or refuses the stream; the stream then
    // stays closed and moves no sound.
    bool Open();
    void Close();
    bool IsOpen() const { return stream != nullptr; }

    // Record: the sound arrived since the last call, appended to queue; the
    // number of samples it spans, gaps the server reported included.
    uint64_t Read(MSQueue *queue);
    // Playback: writes from source as much as the server takes now.
    void Write(MSBufferizer *source);

private:
    const Direction direction;
    const std::string device;
    int rate = 8000;
    int channels = 1;
    std::shared_ptr<PulseConnection> connection;
    pa_stream *stream = nullptr;
    bool started = false;
};
