#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

// The stack's UDP socket for SIP, found by its local port. The stack reads one
// datagram per pass of its loop; this tells when one arrives and whether more
// wait, so that the core is iterated as messages come and until none is left.
class SipSocketWatch : public QObject
{
    Q_OBJECT

public:
    // This process's UDP socket bound to port; null when there is none.
    static std::unique_ptr<SipSocketWatch> find(int port);

    bool datagramWaiting() const;
    // Whether readable() is raised (it is at first).
    void setWatching(bool watching);
    // False once the descriptor is no longer that socket: the stack opens a
    // new one after a receive error or a change of network.
    bool stillBound() const;
    // Asks the kernel to queue up to bytes of datagrams for the socket, within
    // the system's limit; the room it got, 0 when unknown.
    int widenReceiveQueue(int bytes);

signals:
    void readable();

private:
    SipSocketWatch(int descriptor, int port);

    int descriptor;
    int port;
    QSocketNotifier notifier;
};
