#pragma once

#include "chat/incoming/ChatIncomingRow.h"

#include <QString>

#include <vector>

class DatabaseConnection;

// A chat whose new messages the poll asks for: its history id and the id of
// the last message already shown for it.
struct TChatPollTarget {
    int nChatPos = -1;
    qint64 nHistID = -1;
    qint64 nLastMsgID = 0;
};

namespace THelperSQL {

// The new customer, supervisor and system messages of the chats, oldest
// first, each chat above its own bound; empty text when there is no chat.
QString SetSQLGetChatMessage(const QString &sAgenteCod, const std::vector<TChatPollTarget> &vTargets);

// Runs the statement on the caller's connection. False, with the line the
// poll logs for it in sFailure and no rows, when the query failed or a
// message id is not a number; other rows that cannot be read are logged and
// left out.
bool GetChatMessages(DatabaseConnection &conDB, const QString &sSQL, std::vector<TChatIncomingRow> &vRows,
                     QString &sFailure);

} // namespace THelperSQL
