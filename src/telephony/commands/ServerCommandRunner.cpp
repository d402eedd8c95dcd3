#include "telephony/commands/ServerCommandRunner.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "platform/os/EventDoor.h"
#include "telephony/commands/ServerCommandAcknowledgement.h"


namespace {

// On the user-interface thread. A command that was acknowledged "200" and then
// could not do its work says so at warning level, so that the difference
// between what the platform was told and what happened can be found.
void Run(const TServerCommandEntry &entry, const TServerCommand &command)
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

void ServerCommandRunner::Enqueue(const TServerCommandEntry &entry, TServerCommand command)
{
    // Before the command: the platform waits for it, not for the agent.
    ServerCommandAcknowledgement().Send(command.sRequestID);
    // The server's logout ends the day even while a box waits for the agent;
    // any other command, a logout that logs no one off included, waits for the answer.
    const bool bEndsTheDay = entry.EndsTheSession(command);
    auto run = [entry = &entry, command = std::move(command)] { Run(*entry, command); };
    if (bEndsTheDay)
        EventDoor::PostEndingBoxes(std::move(run));
    else
        EventDoor::Post(std::move(run));
}
