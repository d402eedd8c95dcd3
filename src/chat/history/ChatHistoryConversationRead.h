#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace THelperSQL {

// The messages of one earlier chat, in the order they were written.
QString SetSQLGetChatHistoryConversation(qint64 nCtrlID);

} // namespace THelperSQL

// The columns of a row of a past conversation.
namespace ChatHistoryConversationColumn {
inline constexpr int nTime = 3;
inline constexpr int nType = 6;
inline constexpr int nText = 8;
inline constexpr int nFileName = 16;
inline constexpr int nCount = 19;
} // namespace ChatHistoryConversationColumn

// Starts the read of the messages of chat nCtrlID for the position: its
// MyChatHistoryConversation is requested, and finished once the rows are
// in; a later read of the same position supersedes this one. True when the
// read started.
bool GetChatHistoryConversation(int nChatPos, qint64 nCtrlID);

// The position was freed: a read still running is dropped and nothing waits to be shown.
void ForgetChatHistoryConversation(int nChatPos);

// The rows of the position's last past conversation read, one per message.
const QList<QStringList> &ChatHistoryConversationRows(int nChatPos);
