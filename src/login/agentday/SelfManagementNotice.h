#pragma once

#include <functional>

// The history module's self-management notification (the toolbar mark and,
// with bShowRNANotification, the ring-no-answer mark), installed by the
// start-up once the module exists. Not installed, it is skipped.
using TSelfManagementNotice = std::function<bool(bool bShowNotification, bool bShowRNANotification)>;

void SetSelfManagementNotice(TSelfManagementNotice notice);
