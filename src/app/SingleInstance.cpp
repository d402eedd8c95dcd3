#include "app/SingleInstance.h"

#include "core/log/AppMessage.h"
#include "core/records/InstanceIdentity.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/os/HandOffChannel.h"
#include "platform/os/HandOffMessage.h"
#include "platform/os/InstanceLock.h"

#include <QThread>

#include <algorithm>

namespace SingleInstance {

namespace {

constexpr unsigned long nStartingPollMs = 100;

bool CarriesStartApp(const QStringList &params)
{
    return std::any_of(params.cbegin(), params.cend(),
                       [](const QString &sParam) { return sParam.contains(QStringLiteral("--startapp")); });
}

// An instance listens from its first moment, just after it took the title; a
// start that found the title taken waits for the socket as long as the
// instance lives. True when it listens (sWindow), false when the instance
// ended and this start took the title.
bool WaitForListeningInstance(InstanceLock &titleLock, QString &sWindow)
{
    while (true) {
        sWindow = FindRunningInstanceWindow();
        if (!sWindow.isEmpty())
            return true;
        if (titleLock.TryAcquire() == InstanceLock::Result::Acquired)
            return false;
        QThread::msleep(nStartingPollMs);
    }
}

} // namespace

HandOffServer *ListenForLaterStarts(std::function<qint32(quint32 nMarker, const QByteArray &block, QStringList &params)> takeParams,
                                    std::function<void(const QStringList &params)> deliver, QObject *parent)
{
    auto *server = new HandOffServer(
        [takeParams = std::move(takeParams), deliver = std::move(deliver)](
            quint32 nMessage, quint32 nMarker, const QByteArray &block) -> HandOffServer::Reply {
            if (nMessage != nMessageCopyData)
                return {};
            QStringList params;
            const qint32 nAnswer = takeParams(nMarker, block, params);
            if (nAnswer != 1)
                return {nAnswer};
            return {nAnswer, [deliver, params] { deliver(params); }};
        },
        parent);
    if (const QString sSocketPath = InstanceIdentity::MainWindowSocketPath(); !sSocketPath.isEmpty())
        server->Listen(sSocketPath);
    return server;
}

QString FindRunningInstanceWindow()
{
    const QString sPath = InstanceIdentity::MainWindowSocketPath();
    return !sPath.isEmpty() && HandOffClient::IsListening(sPath) ? sPath : QString();
}

bool SendCommandLineToRunningInstance(const QString &sWindow, const QStringList &params,
                                      const std::function<bool()> &stillThere)
{
    const auto answer = HandOffClient::Send(sWindow, nMessageCopyData, InstanceIdentity::nHandOffMarker,
                                            EncodeParameterBlock(params), stillThere);
    return answer && *answer == 1;
}

bool HandOffToRunningInstance(const QString &sWindow, const QStringList &params,
                              const std::function<bool()> &stillThere)
{
    if (sWindow.isEmpty())
        return false;
    if (params.isEmpty()) {
        HandOffClient::Send(sWindow, nMessageUserPlusOne, 0, {}, stillThere);
        return true;
    }
    if (CarriesStartApp(params)) {
        MyAppStartByParams.bForceAlreadyRunning = true;
        return true;
    }
    if (!SendCommandLineToRunningInstance(sWindow, params, stillThere))
        return false;
    HandOffClient::Send(sWindow, nMessageUserPlusOne, 0, {}, stillThere);
    return true;
}

TStartDecision Run(const QStringList &params, InstanceLock &titleLock)
{
    nLanguage = LANGUAGE_BR;
    switch (titleLock.TryAcquire()) {
    case InstanceLock::Result::Acquired:
        return TStartDecision::NewInstance;
    case InstanceLock::Result::Unavailable:
        ShowAppMessage(MSG_KIND_ERROR, TextIn(untTranslate::SINGLE_INSTANCE_LOCK_ERROR, LANGUAGE_BR) +
                                           QLatin1Char('\r') + titleLock.ErrorText());
        return TStartDecision::LockUnavailable;
    case InstanceLock::Result::HeldByAnother:
        break;
    }

    // Another instance carries the title; without its socket it has only just
    // started and this start does not run. Parameters for it wait until it
    // can take them, however busy it is; should it end instead, this start
    // runs with them.
    const auto stillThere = [&titleLock] { return titleLock.TryAcquire() == InstanceLock::Result::HeldByAnother; };
    QString sWindow = FindRunningInstanceWindow();
    const bool bHandsParams = !params.isEmpty() && !CarriesStartApp(params);
    if (sWindow.isEmpty() && bHandsParams && !WaitForListeningInstance(titleLock, sWindow))
        return TStartDecision::NewInstance;
    // An instance that refused the parameters, or ended with them unanswered,
    // leaves this start to run with them (holding the title when it ended).
    if (!sWindow.isEmpty() && !HandOffToRunningInstance(sWindow, params, stillThere))
        return TStartDecision::NewInstance;

    if (params.isEmpty() || MyAppStartByParams.bForceAlreadyRunning) {
        // Portuguese: the language index is still 0 here, whatever the running instance's.
        ShowAppMessage(MSG_KIND_ERROR, TextIn(untTranslate::MSG_0002, LANGUAGE_BR));
        return TStartDecision::AlreadyRunning;
    }
    return TStartDecision::HandedOff;
}

} // namespace SingleInstance
