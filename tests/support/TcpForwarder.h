#pragma once

#include <QThread>

#include <atomic>
#include <chrono>

class QTcpServer;

// A second address for the one development database: listens on a free port
// of 127.0.0.1 and forwards every connection to the target port, counting
// them, on a thread of its own (the database client blocks its caller).
// With a delay, every byte reaches the other side that much later in each
// direction, as over a network with that one-way latency.
class TcpForwarder
{
public:
    explicit TcpForwarder(quint16 nTargetPort, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    ~TcpForwarder();
    TcpForwarder(const TcpForwarder &) = delete;
    TcpForwarder &operator=(const TcpForwarder &) = delete;

    quint16 Port() const;
    int Accepted() const;
    // New connections are refused from now on; open ones keep working.
    void StopListening();
    // Closes every open connection, as a server that goes away does.
    void DropConnections();
    // Takes new connections again on the same port, as a server that came back does.
    void Listen();
    // From now on new connections are taken and never answered, as by a
    // server that hangs; open ones keep working, and DropConnections leaves
    // the held ones to their clients' own time-outs.
    void Hold();
    // New connections are forwarded again, as by a server that answers once
    // more; the held ones stay held until their clients give them up.
    void Release();

    // From now on nothing passes either way on the open connections, and new
    // ones are held: a server that hangs with its sessions open.
    void Freeze();

private:
    QThread thread;
    QTcpServer *server = nullptr;
    quint16 nPort = 0;
    std::atomic<int> nAccepted{0};
    std::atomic<bool> bHolding{false};
    std::atomic<bool> bFrozen{false};
};
