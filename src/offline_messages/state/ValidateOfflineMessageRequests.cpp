#include "offline_messages/state/ValidateOfflineMessage.h"

#include "core/log/Logger.h"

bool TValidateOfflineMessage::CancelRequestMoreOfflineMessages()
{
    // No request for more messages is ever sent before the message stock exists.
    WriteLog(QStringLiteral("TValidateOfflineMessage.CancelRequestMoreOfflineMessages"), LOG_TYPE_VALIDATE,
             LOG_LEVEL_NOTICE, QStringLiteral("No request for more offline messages to cancel."));
    return false;
}
