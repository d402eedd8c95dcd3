#include "telephony/commands/ServerCommandChannel.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "telephony/commands/ServerCommandReader.h"

#include <QCoreApplication>

#include <memory>

namespace ServerCommandChannel {

namespace {

std::unique_ptr<TExecGetSIPMsgNOTIFYThread> reader;

}

bool Start()
{
    return guarded(QStringLiteral("TValidateTelephony.StartServerCommandReader"), LOG_TYPE_VALIDATE,
                   QStringLiteral("StartServerCommandReader Process."), false, [] {
        if (!reader) {
            reader = std::make_unique<TExecGetSIPMsgNOTIFYThread>(MySIPMsgNotifyFifo);
            // Its database connection must close while Qt's database registry
            // still exists, whoever ends the application.
            qAddPostRoutine(Stop);
        }
        reader->Start();
        return true;
    });
}

void Stop()
{
    if (reader)
        reader->Stop();
}

}
