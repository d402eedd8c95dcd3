/*
 * Lists the messages of one conversation for the logged-in agent, oldest first, as rows of date,
 * agent and message type. Read builds its statement from a select part and from
 * AgentConversationText, which alone holds the conditions on whose messages count. It runs on the
 * calling thread and replaces the caller's list. The type stays as stored in the row, and
 * DirectionText turns it into words separately.
 */
#include "offline_messages/preview/MessageHistory.h"

#include "core/db/DatabaseWaitLimit.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/time/StoredDateShown.h"
#include "offline_messages/preview/AgentName.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/OfflineMessageTexts.h"

namespace {

// The two texts DirectionText chooses between.
inline constexpr TTextTriple RECEIVED{{u"Mensagem recebida", u"Message received", u"Mensaje recibido"}};
inline constexpr TTextTriple SENT{{u"Mensagem enviada", u"Message sent", u"Mensaje enviado"}};

} // namespace

namespace THelperSQL {

// Only the columns and the order are written here. The space after agenteCod and the one before
// "order by" are needed, because the shared text between them starts with "from" and ends with the
// id.
QString SetSQLGetOfflineMessageHistory(int nEmpresaCod, const QString &sAgenteCod, const QString &sCtrlID)
{
    return BuildStatement(QStringLiteral("SetSQLGetOfflineMessageHistory"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)},
                           {QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("sCtrlID"), sCtrlID}},
                          [&] {
        // Every row shares the conversation's time: the messages' own times
        // and ids put them in the order they were written.
        return QStringLiteral("select ctrl.id as ctrl_cod, ctrl.canal as canal, ctrl.assunto as assunto,"
                              " hist.id as hist_cod, hist.datahora as data, hist.tipo as tipo,"
                              " hist.tovi_work_colaborador_conf_id as agenteCod ") +
               AgentConversationText(nEmpresaCod, sAgenteCod, sCtrlID) +
               QStringLiteral(" order by hist.datahora ASC, hist.id ASC;");
    });
}

// Returns a fragment, from its "from" to the last condition: the caller adds the select part
// before it and the order and semicolon after it. The conditions on hist also drop a conversation
// without messages, in spite of the left join, because its hist columns are null and match none of
// them.
QString AgentConversationText(int nEmpresaCod, const QString &sAgenteCod, const QString &sCtrlID)
{
    // Used twice below: the conversation and each message must both belong to this agent, so a
    // colleague's messages in the same conversation are left out.
    const QString sAgent = SqlQuote::text(sAgenteCod);
    // The id is a number column: a text would be cut to its leading digits
    // and match another conversation, so anything else is refused.
    return QStringLiteral("from tovi_core_contatos_msg_ctrl ctrl"
                          " left join tovi_core_contatos_msg_hist hist on hist.tovi_core_contatos_ctrl_msg_id = ctrl.id"
                          " where ctrl.tovi_work_colaborador_conf_id = ") +
           sAgent + QStringLiteral(" and hist.tovi_work_colaborador_conf_id = ") + sAgent +
           QStringLiteral(" and ctrl.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
           QStringLiteral(" and hist.active = 'Y' and ctrl.active = 'Y' and ctrl.id = ") +
           SqlQuote::integer(sCtrlID.trimmed());
}

} // namespace THelperSQL

namespace OfflineMessageHistory {

bool Read(const QString &sCtrlID, QList<QStringList> &vShown)
{
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    // Emptied first, so that a failed read cannot leave the previous conversation on show.
    vShown.clear();
    int nTotal = 0;
    QList<QStringList> vRows;
    // The cells are later taken by their place in this list, counted from 0: data is 4, tipo is 5
    // and agenteCod is 6. A column added in the middle shifts them.
    const ListTarget target{QStringLiteral("MyAppControl.MyOfflineMessageInfo.MyOfflineMessageListHistory"),
                            QStringLiteral("vOfflineMessageHistoryValue"),
                            ListColumns({QStringLiteral("ctrl_cod"), QStringLiteral("canal"), QStringLiteral("assunto"),
                                         QStringLiteral("hist_cod"), QStringLiteral("data"), QStringLiteral("tipo"),
                                         QStringLiteral("agenteCod")}),
                            ListLayout::RowColumn, &nTotal, &vRows};
    const int nCode = ReadList({QStringLiteral("GetOfflineMessageListHistory"),
                                [&] {
                                    // Company and agent come from the current login, not from the
                                    // caller, who can choose only the conversation.
                                    return THelperSQL::SetSQLGetOfflineMessageHistory(MyLoginConf.nEmpresaCod,
                                                                                      MyLoginConf.sAgenteCod, sCtrlID);
                                },
                                TARGET_DATABASE_SLAVE},
                               target);
    // Only codes other than 0 and -3 are failures. With -3 the function still returns true, so a
    // conversation without messages is not reported as an error.
    if (nCode != 0 && nCode != -3) {
        OfflineMessagePreviewReads::LogReadFailure(QStringLiteral("GetOfflineMessageListHistory"), untOfflineMessageTexts::MSG_3080, nCode);
        return false;
    }
    // Bounded by both the reported total and the rows really present, whichever is smaller, so
    // at(r) cannot go past the end.
    for (int r = 0; r < nTotal && r < vRows.size(); ++r) {
        const QStringList &vRow = vRows.at(r);
        // The cells are put in display order, not in the order they were read: date, agent's name,
        // then the type as stored. The ids, channel and subject are read but not passed on.
        vShown.append({StoredDateShown(vRow.value(4)), OfflineMessageAgentName(vRow.value(6)), vRow.value(5)});
    }
    return true;
}

// Only the exact text "1" means received. Any other value, an empty one or "01" included, is shown
// as sent.
QString DirectionText(const QString &sTipo, int nLanguageIndex)
{
    return TextIn(sTipo == u"1" ? RECEIVED : SENT, nLanguageIndex);
}

} // namespace OfflineMessageHistory
