/*
 * Defines the global pointer to the offline-message controller, which starts null, and a
 * constructor that only logs the creation.
 */
#include "offline_messages/ValidateOfflineMessage.h"

#include "core/log/Logger.h"

TValidateOfflineMessage *ValidateOfflineMessage = nullptr;

TValidateOfflineMessage::TValidateOfflineMessage()
{
    WriteLog(QStringLiteral("TValidateOfflineMessage.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateOfflineMessage."));
}
