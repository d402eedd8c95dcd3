#pragma once

#include <mutex>

// The offline-message controller.
class TValidateOfflineMessage
{
public:
    TValidateOfflineMessage();

    // Guard the In and Out lists.
    std::mutex crsListIn;
    std::mutex crsListOut;
};

extern TValidateOfflineMessage *ValidateOfflineMessage;
