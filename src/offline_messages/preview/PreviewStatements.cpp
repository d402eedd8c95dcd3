/*
 * Lists a message's attachments and records events on a message. Each entry point hands a lambda
 * that builds the statement to the shared executor, logs before and after the call, and turns the
 * returned code into a bool. One routine serves the three kinds of attachment read, which differ
 * only by a row in a table. Failed reads go to the log alone, while certain failures of the insert
 * are also shown to the agent.
 */
#include "offline_messages/preview/PreviewStatements.h"

#include "core/db/DatabaseWaitLimit.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlQuote.h"
#include "offline_messages/state/OfflineMessageTexts.h"

namespace THelperSQL {

QString SetSQLReadOfflineMessageAttachmentsList(const QString &sMessageID)
{
    return BuildStatement(QStringLiteral("SetSQLReadOfflineMessageAttachmentsList"),
                          {{QStringLiteral("sMessageID"), sMessageID}}, [&] {
        // Only files flagged as active are listed, and ordering by id keeps the list the same from
        // one read to the next. The aliases are the column names ReadAttachments asks for.
        return QStringLiteral("select file.id as file_cod, file.descricao as file_desc, file.mime as file_mime"
                              " from tovi_core_contatos_msg_files file where file.tovi_core_contatos_msg_hist_id = ") +
               SqlQuote::integer(sMessageID) + QStringLiteral(" and file.active = ") + QuotedYes() +
               QStringLiteral(" order by file.id;");
    });
}

QString SetSQLInsertOfflineMessageEvents(const QString &sCtrlID, const QString &sHistID, const QString &sEvent,
                                         const QString &sData)
{
    // The agent, team, operation, department and company come from the login record, so callers
    // pass only the message's ids and the event.
    const TLoginConf &c = MyLoginConf;
    return BuildStatement(QStringLiteral("SetSQLInsertOfflineMessageEvents"),
                          {{QStringLiteral("sAgenteCod"), c.sAgenteCod},
                           {QStringLiteral("nSupervisorCod"), QString::number(c.nEquipeRespCod)},
                           {QStringLiteral("nEquipeCod"), QString::number(c.nEquipeCod)},
                           {QStringLiteral("nOperacaoCod"), QString::number(c.nOperacaoCod)},
                           {QStringLiteral("nDepartamentoCod"), QString::number(c.nDepartamentoCod)},
                           {QStringLiteral("nEmpresaCod"), QString::number(c.nEmpresaCod)},
                           {QStringLiteral("sCtrlID"), sCtrlID},
                           {QStringLiteral("sHistID"), sHistID},
                           {QStringLiteral("sEvent"), sEvent},
                           {QStringLiteral("sData"), sData}},
                          [&] {
        // Values are matched to columns by position alone: eleven columns, eleven values, with
        // NOW() in ninth place for datahora. A column added or moved here needs the same change in
        // the values.
        return QStringLiteral("insert into tovi_core_contatos_msg_ctrl_steps (tovi_core_contatos_msg_ctrl_id"
                              "  ,tovi_core_contatos_msg_hist_id  ,tovi_work_colaborador_conf_id"
                              "  ,sup_tovi_work_colaborador_conf_id  ,tovi_work_equipe_conf_id"
                              "  ,tovi_call_operacao_conf_id  ,tovi_call_departamento_conf_id"
                              "  ,tovi_call_empresa_conf_id  ,datahora  ,evento  ,dados) values (") +
               SqlQuote::text(sCtrlID) + QStringLiteral("  ,") + SqlQuote::text(sHistID) + QStringLiteral("  ,") +
               SqlQuote::text(c.sAgenteCod) + QStringLiteral("  ,") + SqlQuote::integer(c.nEquipeRespCod) +
               QStringLiteral("  ,") + SqlQuote::integer(c.nEquipeCod) + QStringLiteral("  ,") +
               SqlQuote::integer(c.nOperacaoCod) + QStringLiteral("  ,") + SqlQuote::integer(c.nDepartamentoCod) +
               QStringLiteral("  ,") + SqlQuote::integer(c.nEmpresaCod) + QStringLiteral("  ,NOW()  ,") +
               SqlQuote::text(sEvent) + QStringLiteral("  ,") + SqlQuote::text(sData) + QStringLiteral(");");
    });
}

} // namespace THelperSQL

namespace OfflineMessagePreviewReads {

// Fills the shared record of the previewed message, which OfflineMessageSelect copies into the
// preview right after the call.
bool ReadOfflineMessageAttachmentsList(const QString &sHistID)
{
    return ReadAttachments(sHistID, MyAppControl.MyOfflineMessageInfo.MyOfflineMessageListAttachment,
                           AttachmentRead::Previewed);
}

void LogReadFailure(const QString &sRead, const TTextTriple &failed, int nCode)
{
    // The code is appended directly to the text, so the message must end with whatever separates
    // the two.
    WriteLog(QStringLiteral("TValidate.") + sRead, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             TextIn(failed, nLanguage) + QString::number(nCode));
}

// Takes the name, message and database of the read from the table, reads into a local record and
// hands it over only on success.
bool ReadAttachments(const QString &sHistID, TOfflineMessageListAttachment &attachments, AttachmentRead tRead)
{
    // sName serves as the read's name and in its log lines, sRecord completes the name of the
    // target record, failed is the text logged on failure, and tTarget is the database asked.
    struct TReadKind {
        const char *sName;
        const char *sRecord;
        const TTextTriple *failed;
        TTargetDatabase tTarget;
    };
    // Rows follow the order of AttachmentRead, which indexes them: Previewed is 0, ListTimeline 1
    // and ViewTimeline 2. A new value in the enum needs its row at the same place, or the lookup
    // picks the wrong kind or runs past the end.
    static const TReadKind vKinds[] = {
        {"ReadOfflineMessageAttachmentsList", "MyOfflineMessageListAttachment", &untOfflineMessageTexts::MSG_3076,
         TARGET_DATABASE_MASTER},
        {"ReadOfflineMessageListAttachmentsAtTimeline", "MyOfflineMessageListTimelineAttachment",
         &untOfflineMessageTexts::MSG_3085, TARGET_DATABASE_SLAVE},
        {"ReadOfflineMessageViewAttachmentsAtTimeline", "MyOfflineMessageViewTimelineAttachment",
         &untOfflineMessageTexts::MSG_3085, TARGET_DATABASE_SLAVE},
    };
    const TReadKind &kind = vKinds[static_cast<int>(tRead)];
    const QString sName = QString::fromLatin1(kind.sName);
    const QString sSender = QStringLiteral("TValidate.") + sName;
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    // Emptied up front, so every outcome except success leaves the caller with no files.
    attachments = {};
    // A separate record receives the rows, so whatever a failed read left in it does not reach the
    // caller.
    TOfflineMessageListAttachment read;
    // The target holds pointers into read, which must therefore outlive the ReadList call.
    const ListTarget target{QStringLiteral("MyAppControl.MyOfflineMessageInfo.") + QString::fromLatin1(kind.sRecord),
                            QStringLiteral("vAttachments"),
                            ListColumns({QStringLiteral("file_cod"), QStringLiteral("file_desc"), QStringLiteral("file_mime")}),
                            ListLayout::RowColumn, &read.nTotal, &read.vAttachments};
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling ") + sName + QStringLiteral(" process."));
    const int nCode = ReadList({sName, [&] { return THelperSQL::SetSQLReadOfflineMessageAttachmentsList(sHistID); },
                                kind.tTarget},
                               target);
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    if (nCode == 0) {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
        attachments = read;
    } else if (nCode == -3) {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("No fields found."));
    } else {
        LogReadFailure(sName, *kind.failed, nCode);
    }
    // A message without attachments (-3) is a successful read with an empty list, not a failure.
    return nCode == 0 || nCode == -3;
}

// Only code 0 counts as success. The caller gets the result as a bool, and the code itself appears
// only in the log and in the message shown.
bool InsertOfflineMessageEvents(const QString &sCtrlID, const QString &sHistID, const QString &sEvent,
                                const QString &sData)
{
    const QString sSender = QStringLiteral("TValidate.InsertOfflineMessageEvents");
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling InsertOfflineMessageEvents process."));
    const int nCode = WriteStatement({QStringLiteral("InsertOfflineMessageEvents"),
                                      [&] { return THelperSQL::SetSQLInsertOfflineMessageEvents(sCtrlID, sHistID, sEvent, sData); }},
                                     SQL_TYPE_INSERT, true, WriteWording::Insert);
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling InsertOfflineMessageEvents process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    if (nCode == 0)
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
    // These three codes are reported to the agent as well as logged as a warning. Any other code
    // except 0 still returns false, but leaves only the line with the returned code.
    if (nCode == -1 || nCode == -2 || nCode == -99) {
        const QString sText = TextIn(untOfflineMessageTexts::MSG_3075, nLanguage) + QString::number(nCode);
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
        ShowAppMessage(MSG_KIND_ERROR, sText);
    }
    return nCode == 0;
}

} // namespace OfflineMessagePreviewReads
