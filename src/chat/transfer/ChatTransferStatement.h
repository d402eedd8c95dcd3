#pragma once

#include <QString>

namespace THelperSQL {

// The report of a chat handed to a queue ("QUEUE") or a colleague ("RMLSIP").
QString SetSQLTransferChat(qint64 nCtrlID, qint64 nHistID, int nQueue, const QString &sService, const QString &sDest);
// Run on the master and awaited: the chat may leave the agent only once the server has it.
int TransferChat(qint64 nCtrlID, qint64 nHistID, int nQueue, const QString &sService, const QString &sDest);

} // namespace THelperSQL

// The controller's call around the statement; a failure is logged with 3099 and its code.
bool TransferChat(qint64 nCtrlID, qint64 nHistID, int nQueue, const QString &sService, const QString &sDest);
