#include "app/SingleInstance.h"

#include "core/log/AppMessage.h"
#include "core/records/InstanceIdentity.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/os/HandOffChannel.h"
#include "platform/os/HandOffMessage.h"
#include "platform/os/InstanceLock.h"

#include <QDeadlineTimer>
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

enum class TStartingInstance { Listening, Ended, StillStarting };

// An instance opens its socket once its login window is up, or once its
// automatic login is through; a start that found it before then waits for it
// (or for it to end) rather than drop what the agent passed to it.
TStartingInstance WaitForStartingInstance(InstanceLock &titleLock, std::chrono::milliseconds bound, QString &sWindow)
{
    const QDeadlineTimer deadline(bound);
    while (!deadline.hasExpired()) {
        QThread::msleep(nStartingPollMs);
        if (titleLock.TryAcquire() == InstanceLock::Result::Acquired)
            return TStartingInstance::Ended;
        sWindow = FindRunningInstanceWindow();
        if (!sWindow.isEmpty())
            return TStartingInstance::Listening;
    }
    return TStartingInstance::StillStarting;
}

} // namespace

HandOffServer *ListenForLaterStarts(std::function<qint32(quint32 nMarker, const QByteArray &block)> handOff,
                                    QObject *parent)
{
    auto *server = new HandOffServer(
        [handOff = std::move(handOff)](quint32 nMessage, quint32 nMarker, const QByteArray &block) -> qint32 {
            return nMessage == nMessageCopyData ? handOff(nMarker, block) : 0;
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

bool SendCommandLineToRunningInstance(const QString &sWindow, const QStringList &params)
{
    const auto answer = HandOffClient::Send(sWindow, nMessageCopyData, InstanceIdentity::nHandOffMarker,
                                            EncodeParameterBlock(params));
    return answer && *answer == 1;
}

bool HandOffToRunningInstance(const QString &sWindow, const QStringList &params)
{
    if (sWindow.isEmpty())
        return false;
    if (params.isEmpty()) {
        HandOffClient::Send(sWindow, nMessageUserPlusOne, 0, {});
        return true;
    }
    if (CarriesStartApp(params)) {
        MyAppStartByParams.bForceAlreadyRunning = true;
        return true;
    }
    if (!SendCommandLineToRunningInstance(sWindow, params))
        return false;
    HandOffClient::Send(sWindow, nMessageUserPlusOne, 0, {});
    return true;
}

TStartDecision Run(const QStringList &params, InstanceLock &titleLock, std::chrono::milliseconds startingWait)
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

    // Another instance carries the title; without its main window it is still
    // starting and this start does not run. Parameters for it wait until it
    // can take them; should it end instead, this start runs with them.
    QString sWindow = FindRunningInstanceWindow();
    if (sWindow.isEmpty() && !params.isEmpty() && !CarriesStartApp(params) &&
        WaitForStartingInstance(titleLock, startingWait, sWindow) == TStartingInstance::Ended)
        return TStartDecision::NewInstance;
    if (!sWindow.isEmpty() && !HandOffToRunningInstance(sWindow, params))
        return TStartDecision::NewInstance;

    if (params.isEmpty() || MyAppStartByParams.bForceAlreadyRunning) {
        // Portuguese: the language index is still 0 here, whatever the running instance's.
        ShowAppMessage(MSG_KIND_ERROR, TextIn(untTranslate::MSG_0002, LANGUAGE_BR));
        return TStartDecision::AlreadyRunning;
    }
    return TStartDecision::HandedOff;
}

} // namespace SingleInstance
