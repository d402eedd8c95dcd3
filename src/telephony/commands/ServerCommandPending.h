#pragma once

#include <QString>

// Operations the server commands call whose owners are not in this build yet
// (the chat answer, the datebook and the leads). Each logs that it did
// nothing and answers false, so the command reports that it was not carried
// out.
namespace ServerCommandPending {

bool ChatAnswer(int nChatPos, qint64 nCtrlID, qint64 nHistID, int nRoom, int nChannelType);
bool DatebookCancelAllTodaySchedsByPhoneNumber(const QString &sNumber);
// The count of leads that have the number, -1 when they cannot be looked up.
int GetLeadsByPhoneNumber(const QString &sNumber);

}
