#pragma once

#include <QByteArray>
#include <QString>

class DatabaseConnection;

// One row of the platform's message table, from which it delivers the
// message to the customer.
struct TChatMessageRow {
    int nMsgType = 0;
    QString sMimeType;
    QString sMensagem;
    QString sFileName;
    QString sInternalFileName;
    QByteArray sBase64File;
    qint64 nHistID = -1;
    int nResponseDuration = 0;
};

namespace THelperSQL {

// Stores the row on the caller's connection with every value bound, so the
// answer is the row's own: 0 stored, -2 not stored (no connection or the
// server refused it), -99 an unexpected error.
int InsertChatMessage(DatabaseConnection &conDB, const TChatMessageRow &row);

// The largest statement the server takes on the connection, in bytes; 0 when unknown.
qint64 MaxAllowedPacket(DatabaseConnection &conDB);

} // namespace THelperSQL
