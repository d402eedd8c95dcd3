#pragma once

#include <QUdpSocket>

// Stands where the peer's SDP sends the agent's RTP, and reads the RFC 2833
// events in it.
class RtpListener
{
public:
    RtpListener();
    int port() const;
    // True when an RFC 2833 event for digit (0-9 as 0-9, * as 10, # as 11)
    // arrives within timeoutMs.
    bool awaitEvent(int event, int timeoutMs);
    // Mean loudness (0 to 1) of the G.711 mu-law audio that arrives during
    // milliseconds, after what was already waiting is thrown away.
    double loudness(int milliseconds);
    int packets() const { return received; }
    int senderPort() const { return lastSenderPort; }

private:
    QUdpSocket socket;
    int received = 0;
    int lastSenderPort = 0;
};
