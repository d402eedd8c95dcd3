#pragma once

struct TChatControl;
struct TChatIncomingRow;

// What the first message of a ringing chat tells the position: the customer,
// the queue's settings (inactivity, hang-up text, survey), the channel, the
// engine's attachment limit and custom fields. The state is left to the caller.
void FillChatFromFirstRow(TChatControl &chat, const TChatIncomingRow &row);
