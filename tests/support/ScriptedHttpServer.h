#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <memory>

// A small HTTP server on 127.0.0.1 for the token and update tests: each path
// answers as scripted (status, body, a delay, or no answer at all) and every
// request is kept for the test to read. It runs on the test's own thread, so
// it answers while the code under test waits with its events running.
class ScriptedHttpServer : public QObject
{
public:
    struct Answer {
        int nStatus = 200;
        QByteArray body;
        int nDelayMs = 0;
        bool bSilent = false;
        QByteArray contentType = "application/json";
        // The body in chunks of this size, without a length (0: whole, with its length).
        int nChunkBytes = 0;
        // Only this many bytes of the body are sent (in chunks too), then the
        // connection is held open (-1: all of it).
        qsizetype nSendOnly = -1;
        // The answer one byte at a time, one every this many milliseconds (0: at once).
        int nTrickleMs = 0;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    // With an identity (key and certificate in PEM), the server speaks TLS.
    explicit ScriptedHttpServer(const QByteArray &key = {}, const QByteArray &certificate = {});
    ~ScriptedHttpServer() override;

    void Script(const QByteArray &path, const Answer &answer);
    QString Url(const QByteArray &path) const;

    QList<Request> requests;

private:
    void Accept(QTcpSocket *socket);
    void Respond(QTcpSocket *socket, const QByteArray &buffer);

    std::unique_ptr<QTcpServer> server;
    QHash<QByteArray, Answer> answers;
    bool bTls = false;
};
