/*
 * Streams one HTTP GET into a QSaveFile and a SHA-256 at the same time. Run replaces the state of
 * an earlier run, waits in a local event loop until the exchange finishes and leaves the digest
 * behind. Only after it returns true does Keep have a file to commit. Abort reaches the running
 * exchange through a guarded pointer, which is null again once Run has released it.
 */
#include "login/login/UpdateDownload.h"

#include "platform/http/HttpExchange.h"
#include "platform/os/NestedLoop.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QSaveFile>

#include <memory>
#include <utility>

namespace {

constexpr int nSetupBoundMs = 30 * 60 * 1000;

} // namespace

struct UpdateDownload::TState {
    explicit TState(const QString &sDestFile) : file(sDestFile) {}
    QSaveFile file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

UpdateDownload::UpdateDownload() = default;

UpdateDownload::~UpdateDownload()
{
    // An uncommitted file is dropped with its temporary copy.
    delete state;
}

bool UpdateDownload::Run(const QString &sURL, const QString &sDestFile, qint64 nMaxBytes, QString &sError)
{
    delete std::exchange(state, new TState(sDestFile));
    digest.clear();
    if (!state->file.open(QIODevice::WriteOnly)) {
        sError = QStringLiteral("the file ") + sDestFile + QStringLiteral(" cannot be written");
        return false;
    }
    HttpRequest request;
    request.url = QUrl(sURL);
    request.bFollowRedirects = true;
    request.nMaxBytes = nMaxBytes;
    // A setup of many megabytes on a slow line takes minutes; the agent can cancel it sooner.
    request.nTotalTimeoutMs = nSetupBoundMs;
    request.headers = {{"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
    auto owned = std::make_unique<HttpExchange>(HttpExchange::Method::Get, request);
    exchange = owned.get();
    HttpResponse response;
    QEventLoop loop;
    bool bWritten = true;
    owned->OnData = [this, &bWritten](const QByteArray &chunk) {
        state->hash.addData(chunk);
        // A short write is remembered as well as returned, because the disk's refusal must win
        // over whatever the exchange reports afterwards.
        bWritten = state->file.write(chunk) == chunk.size();
        return bWritten;
    };
    owned->OnProgress = [this](qint64 nReceived, qint64 nTotal) {
        if (OnProgress)
            OnProgress(nReceived, nTotal);
    };
    owned->OnFinished = [&](const HttpResponse &answer) {
        response = answer;
        loop.quit();
    };
    owned->Start();
    // A request already finished inside Start has called quit on a loop that was not running,
    // which does nothing; exec would then wait for good.
    if (!owned->IsFinished()) {
        const NestedLoop nested([this] { Abort(); });
        loop.exec();
    }
    owned.reset();
    digest = state->hash.result();
    if (!bWritten)
        sError = QStringLiteral("the file ") + sDestFile + QStringLiteral(" cannot be written");
    else if (!response.bCompleted)
        sError = response.sError;
    else if (response.nStatus != 200)
        sError = QStringLiteral("status ") + QString::number(response.nStatus);
    else
        return true;
    // Cancelling makes a later commit fail, so Keep cannot give a failed download the
    // destination's name.
    state->file.cancelWriting();
    return false;
}

void UpdateDownload::Abort()
{
    if (exchange)
        exchange->Abort();
}

bool UpdateDownload::Keep(QString &sError)
{
    if (state && state->file.commit())
        return true;
    sError = state ? state->file.errorString() : QStringLiteral("nothing was downloaded");
    return false;
}
