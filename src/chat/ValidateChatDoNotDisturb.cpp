/*
 * Computes the chat's do-not-disturb flag from the program-wide flag, forced termination and the
 * caller's request.
 */
#include "chat/ValidateChat.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"

bool TValidateChat::SetDoNotDisturb(int nChatPos, bool bForce)
{
    // A position outside the control list returns false before the flag changes.
    if (nChatPos < 0 || nChatPos >= static_cast<int>(MyAppControl.MyChatInfo.MyChatControl.size()))
        return false;
    // One flag serves all positions; nChatPos is only validated and logged.
    MyAppControl.MyChatInfo.bInDND = MyAppControl.bInDND || MyAppInfo.bForceAppTerminate || bForce;
    WriteLog(QStringLiteral("TValidateChat.SetDoNotDisturb"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
             QStringLiteral("Chat position ") + QString::number(nChatPos) + QStringLiteral(", do not disturb: ") +
                 (MyAppControl.MyChatInfo.bInDND ? QStringLiteral("on") : QStringLiteral("off")));
    return true;
}
