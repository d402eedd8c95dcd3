/*
 * Passes the chat answer and the datebook cancellation on to functions held in the current module
 * hooks. The hook is looked up at each call; while it is not set, a warning is logged under the
 * operation's name and the call answers false.
 */
#include "telephony/commands/ServerCommandPending.h"

#include "core/log/Logger.h"
#include "login/agentday/ModuleHooks.h"

namespace ServerCommandPending {

namespace {

// The result is false in every case, so a caller can log and return in one statement. A hook may
// answer false as well; the warning tells the two apart.
bool NotBuilt(const QString &sOperation)
{
    WriteLog(sOperation, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
             QStringLiteral("Not part of this build: the server command could not do this."));
    return false;
}

}



bool ChatAnswer(int nChatPos, qint64 nCtrlID, qint64 nHistID, int nRoom, int nChannelType)
{
    const auto &answer = CurrentModuleHooks().ChatAnswer;
    if (!answer)
        return NotBuilt(QStringLiteral("TValidateChat.Answer"));
    return answer(nChatPos, nCtrlID, nHistID, nRoom, nChannelType);
}

bool DatebookCancelAllTodaySchedsByPhoneNumber(const QString &sNumber)
{
    const auto &anticipate = CurrentModuleHooks().DatebookCancelAllTodaySchedsByPhoneNumber;
    if (!anticipate)
        return NotBuilt(QStringLiteral("TValidateCRM.DatebookCancelAllTodaySchedsByPhoneNumber"));
    return anticipate(sNumber);
}

}
