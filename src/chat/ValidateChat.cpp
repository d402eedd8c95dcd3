/*
 * Defines the global chat controller pointer, null until assigned, and a constructor that only
 * logs.
 */
#include "chat/ValidateChat.h"

#include "core/log/Logger.h"

TValidateChat *ValidateChat = nullptr;

TValidateChat::TValidateChat()
{
    WriteLog(QStringLiteral("TValidateChat.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateChat."));
}
