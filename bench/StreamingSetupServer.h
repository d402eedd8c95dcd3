#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class QTcpServer;

// A web server on a thread of its own that answers every request with a
// setup of nBytes (length announced), sent in 64 KB pieces as the socket
// drains, so that neither side has to hold the whole file.
class StreamingSetupServer
{
public:
    explicit StreamingSetupServer(qint64 nBytes);
    ~StreamingSetupServer();
    QString Url() const;

private:
    void Serve();

    const qint64 nSize;
    QThread thread;
    QObject context;
    QTcpServer *server = nullptr;
};
