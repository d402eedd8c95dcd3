#include "telephony/commands/ServerCommandRunner.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "telephony/commands/ServerCommandAcknowledgement.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// On the user-interface thread. A command that was acknowledged "200" and then
// could not do its work says so at warning level, so that the difference
// between what the platform was told and what happened can be found.
void RunBody(const TServerCommandEntry &entry, const TServerCommand &command)
{
    const QString sSender = QLatin1StringView(entry.sClass) + QLatin1Char('.') + QLatin1StringView(entry.sStarter);
    const QString sFailure = guarded(sSender, LOG_TYPE_SIP, duringProcess(QLatin1StringView(entry.sStarter)),
                                     QStringLiteral("it failed."), [&] { return entry.body(command); });
    if (sFailure.isEmpty())
        return;
    WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
             QStringLiteral("Command ") + command.sCommand + QStringLiteral(" (KytRequestID: ") + command.sRequestID +
                 QStringLiteral(") was acknowledged with 200 but not carried out: ") + sFailure);
}

}

ServerCommandRunner::~ServerCommandRunner()
{
    Stop();
}

void ServerCommandRunner::Start()
{
    const std::lock_guard guard(lock);
    if (worker.joinable())
        return;
    bStopping = false;
    worker = std::thread([this] { Run(); });
}

void ServerCommandRunner::Stop()
{
    {
        const std::lock_guard guard(lock);
        bStopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

bool ServerCommandRunner::Enqueue(const TServerCommandEntry &entry, TServerCommand command)
{
    bool bTaken = false;
    {
        const std::lock_guard guard(lock);
        if (vWaiting.size() < nMaxWaiting) {
            vWaiting.push_back(command.sRequestID);
            bTaken = true;
        }
    }
    if (bTaken) {
        wake.notify_one();
        // The command runs at once; its acknowledgement is written meanwhile
        // on the runner's thread and never holds it up.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [entry = &entry, command] { RunBody(*entry, command); },
                                      Qt::QueuedConnection);
        return true;
    }
    WriteLog(QStringLiteral("ServerCommandRunner.Enqueue"), LOG_TYPE_SIP, LOG_LEVEL_ERROR,
             QStringLiteral("Command ") + command.sCommand + QStringLiteral(" (KytRequestID: ") + command.sRequestID +
                 QStringLiteral(") refused, not acknowledged: ") + QString::number(nMaxWaiting) +
                 QStringLiteral(" commands already wait for their acknowledgement."));
    return false;
}

void ServerCommandRunner::Run()
{
    ServerCommandAcknowledgement acknowledgement;
    for (;;) {
        std::unique_lock guard(lock);
        wake.wait(guard, [this] { return bStopping || !vWaiting.empty(); });
        if (vWaiting.empty())
            return;
        const QString sRequestID = std::move(vWaiting.front());
        vWaiting.pop_front();
        guard.unlock();
        acknowledgement.Send(sRequestID);
    }
}
