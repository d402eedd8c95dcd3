/*
 * Keeps the pointer to the current tab host, null until one is set; nothing here deletes it.
 */
#include "offline_messages/views/ViewHost.h"

namespace {

OfflineMessageViewHost *currentHost = nullptr;

} // namespace

OfflineMessageViewHost *CurrentOfflineMessageViewHost()
{
    return currentHost;
}

void SetCurrentOfflineMessageViewHost(OfflineMessageViewHost *host)
{
    currentHost = host;
}
