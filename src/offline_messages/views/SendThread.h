#pragma once

#include "offline_messages/views/SendOrder.h"

#include <functional>

// How a send ended. Anything but Stored left nothing in the database.
enum class TSendOutcome { Stored, NoDatabase, FileUnreadable, FileTooLarge, Failed };

// TRunQuerySQL_SendOfflineMessage_Thread: on a connection of its own, stores
// the files one at a time under the order's UID and then the message, all in
// one transaction, so a message never stands without its files nor files
// without their message. done runs on the user-interface thread.
void StartOfflineMessageSend(const TOfflineMessageSendOrder &order, std::function<void(TSendOutcome)> done);

// The thread's body, run on the calling thread (for tests).
TSendOutcome RunOfflineMessageSend(const TOfflineMessageSendOrder &order);
