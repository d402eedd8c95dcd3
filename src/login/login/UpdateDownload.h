#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>

class HttpExchange;

// One setup download: the answer is written to a temporary file beside the
// destination as it arrives, its SHA-256 computed on the way, so the file is
// never held in memory. Nothing takes the destination's name before Keep().
class UpdateDownload
{
public:
    UpdateDownload();
    ~UpdateDownload();

    // Called as bytes arrive: received so far and the announced total (-1
    // when the server announces none or sends chunks).
    std::function<void(qint64 nReceived, qint64 nTotal)> OnProgress;

    // Downloads sURL (redirects followed, at most nMaxBytes) towards
    // sDestFile, processing events meanwhile. False with the reason when no
    // whole answer of status 200 arrived, the disk refused or it was aborted.
    bool Run(const QString &sURL, const QString &sDestFile, qint64 nMaxBytes, QString &sError);
    // Ends a running download now; what was received is thrown away.
    void Abort();
    // The digest of the bytes received.
    QByteArray Sha256() const { return digest; }
    // Gives the received file the destination's name, replacing any earlier file.
    bool Keep(QString &sError);

private:
    struct TState;
    QPointer<HttpExchange> exchange;
    QByteArray digest;
    TState *state = nullptr;
};
