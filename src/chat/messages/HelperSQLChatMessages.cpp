/*
 * Stores a chat message as one table row and reads the server's statement limit, both on a
 * connection the caller owns. Each call passes through Connected first. Database failures come
 * back as values, not exceptions, so the caller decides whether to try again.
 */
#include "chat/messages/HelperSQLChatMessages.h"

#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "platform/db/DatabaseConnection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString sInsertSender = QStringLiteral("THelperSQL.InsertChatMessage");

bool Connected(DatabaseConnection &conDB)
{
    // Without the dtmDataTalk object the answer is simply "not connected".
    return dtmDataTalk && dtmDataTalk->CheckConnection(conDB, 1, TARGET_DATABASE_MASTER);
}

} // namespace

namespace THelperSQL {

int InsertChatMessage(DatabaseConnection &conDB, const TChatMessageRow &row)
{
    return guarded(sInsertSender, LOG_TYPE_HELPERSQL, QStringLiteral("Insert Values."), -99, [&] {
        WriteLog(sInsertSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Insert."));
        // The file's Base64 stays out of the log.
        WriteLog(sInsertSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("Received Parameters(nMsgType::%1; sMimeType::%2; sMensagem::%3; sFileName::%4; "
                                "sInternalFileName::%5; nHistID::%6; nResponseDuration::%7)")
                     .arg(row.nMsgType)
                     .arg(row.sMimeType, row.sMensagem, row.sFileName, row.sInternalFileName)
                     .arg(row.nHistID)
                     .arg(row.nResponseDuration));
        if (!Connected(conDB)) {
            WriteLog(sInsertSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
            return -2;
        }
        QSqlQuery query(conDB.Handle());
        // The placeholders are positional: eight of them for nine columns, as the server's own
        // clock fills datahora. A new column needs its bind at the same place in the order below.
        query.prepare(QStringLiteral(
            "insert into tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, file_name, "
            "internal_file_name, base64_file, tovi_core_contatos_chat_hist_id, duracao_resposta_tmp) "
            "values (now(), ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(row.nMsgType);
        query.addBindValue(row.sMimeType);
        // The text is encoded here, so whoever reads the column must decode it. The file arrives
        // already encoded and must not be encoded again.
        query.addBindValue(TUtil::EncodeBase64(row.sMensagem));
        query.addBindValue(row.sFileName);
        query.addBindValue(row.sInternalFileName);
        // Base64 is plain ASCII, so Latin-1 turns each byte into one character unchanged.
        query.addBindValue(QString::fromLatin1(row.sBase64File));
        query.addBindValue(row.nHistID);
        query.addBindValue(row.nResponseDuration);
        if (!query.exec()) {
            WriteLog(sInsertSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                     QStringLiteral("Error during Query Execution Process. ") + query.lastError().text());
            return -2;
        }
        WriteLog(sInsertSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("After Insert Values."));
        return 0;
    });
}

// No connection, a refused query and an empty result all give 0. The sending thread then skips its
// size check and asks again with the next file.
qint64 MaxAllowedPacket(DatabaseConnection &conDB)
{
    if (!Connected(conDB))
        return 0;
    QSqlQuery query(conDB.Handle());
    if (!query.exec(QStringLiteral("select @@max_allowed_packet")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

} // namespace THelperSQL
