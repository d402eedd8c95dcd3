#pragma once

struct TCustomerHistoryRequest;

// Starts the three lists of a position's customer history: its calls and
// offline messages by the contact (finished empty at once without one),
// its chats by the e-mail, else the phone. Returns at once; true when the
// last read it made started. The one-second timer builds the page once the
// three are in.
bool GetChatCustomerHistory(int nChatPos, const TCustomerHistoryRequest &request);

// The position was freed: reads still running are dropped and nothing waits to be shown.
void ForgetChatCustomerHistory(int nChatPos);
