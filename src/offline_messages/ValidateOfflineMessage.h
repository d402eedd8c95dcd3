#pragma once

#include <mutex>

// The offline-message controller.
class TValidateOfflineMessage
{
public:
    TValidateOfflineMessage();

    // Cancels a pending request for more offline messages from the pool;
    // false when none could be cancelled.
    bool CancelRequestMoreOfflineMessages();

    // Guard the In and Out lists.
    std::mutex crsListIn;
    std::mutex crsListOut;
};

extern TValidateOfflineMessage *ValidateOfflineMessage;
