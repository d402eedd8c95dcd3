/*
 * Finds the RTP and RTCP sockets of a call's audio stream and clears SO_REUSEADDR on both after
 * the library has bound them.
 */
#include "platform/sip/linphone/CallMediaSockets.h"

#include <linphone++/linphone.hh>
#include <linphone/core.h>
#include <mediastreamer2/mediastream.h>

#include <sys/socket.h>

// Exported by the library, though its headers keep it to themselves.
extern "C" MediaStream *linphone_call_get_stream(LinphoneCall *call, LinphoneStreamType type);

void CallMediaSockets::RefuseSharing(const std::shared_ptr<linphone::Call> &call)
{
    auto *cCall = static_cast<LinphoneCall *>(linphone::Object::sharedPtrToCPtr(call));
    const MediaStream *stream = linphone_call_get_stream(cCall, LinphoneStreamTypeAudio);
    // Nothing is remembered for later: a call that has no audio stream or RTP session yet keeps
    // its sockets as they will be bound.
    if (!stream || !stream->sessions.rtp_session)
        return;
    // Linux lets two UDP sockets share a port through this option only when both have it set, so
    // clearing it on one side is enough.
    const int off = 0;
    for (const ortp_socket_t socket : {rtp_session_get_rtp_socket(stream->sessions.rtp_session),
                                       rtp_session_get_rtcp_socket(stream->sessions.rtp_session)})
        if (socket >= 0)
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &off, sizeof off);
}
