/*
 * Reads the recorded steps of one message and turns them into rows of four texts for display. Read
 * takes its statement from SetSQLGetOfflineMessageEvents, runs it on the calling thread and
 * replaces the caller's list with the result. The third text of a row is the event's name as
 * stored; EventText separately turns such a name into words in a given language. Nothing is kept
 * between calls.
 */
#include "offline_messages/preview/MessageEvents.h"

#include "core/db/DatabaseWaitLimit.h"
#include "core/records/Variables.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/TextTriple.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/time/StoredDateShown.h"
#include "offline_messages/preview/AgentName.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/OfflineMessageTexts.h"

namespace {

// One text for each event name known to EventText, which pairs them up in its table.
inline constexpr TTextTriple EVENT_NEW{{u"Nova mensagem", u"New message", u"Nueva Mensaje"}};
inline constexpr TTextTriple EVENT_READ{{u"Mensagem marcada como lida", u"Message marked as read", u"Mensaje marcado como leído"}};
inline constexpr TTextTriple EVENT_REPLY{{u"Mensagem respondida", u"Message replied to", u"Mensaje respondido"}};
inline constexpr TTextTriple EVENT_FORWARD{{u"Mensagem encaminhada", u"Message forwarded", u"Mensaje encaminado"}};
inline constexpr TTextTriple EVENT_DELETE{{u"Mensagem excluída", u"Message deleted", u"Mensaje eliminado"}};

} // namespace

namespace THelperSQL {

// The column aliases must match the names Read lists in its target. There is no condition on the
// agent, so steps recorded by colleagues are included.
QString SetSQLGetOfflineMessageEvents(const QString &sCtrlID, const QString &sHistID)
{
    return BuildStatement(QStringLiteral("SetSQLGetOfflineMessageEvents"),
                          {{QStringLiteral("sCtrlID"), sCtrlID}, {QStringLiteral("sHistID"), sHistID}}, [&] {
        // Events written in the same second keep the order they were written in.
        return QStringLiteral("select step.id as step_cod, step.datahora as data, step.evento as evento,"
                              " step.dados as dados, step.tovi_work_colaborador_conf_id as agenteCod"
                              " from tovi_core_contatos_msg_ctrl_steps step where step.tovi_core_contatos_msg_ctrl_id = ") +
               SqlQuote::text(sCtrlID) + QStringLiteral(" and step.tovi_core_contatos_msg_hist_id = ") +
               SqlQuote::text(sHistID) + QStringLiteral(" order by step.datahora ASC, step.id ASC;");
    });
}

} // namespace THelperSQL

namespace OfflineMessageEvents {

bool Read(const QString &sCtrlID, const QString &sHistID, QList<QStringList> &vShown)
{
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    // Emptied before the read, so a failure leaves no rows of the message shown before.
    vShown.clear();
    int nTotal = 0;
    QList<QStringList> vRows;
    // The order of these names gives the cell numbers used below: 0 step_cod, 1 data, 2 evento, 3
    // dados, 4 agenteCod. Adding or moving a column means changing those numbers too.
    const ListTarget target{QStringLiteral("MyAppControl.MyOfflineMessageInfo.MyOfflineMessageListEvents"),
                            QStringLiteral("vOfflineMessageEventsValue"),
                            ListColumns({QStringLiteral("step_cod"), QStringLiteral("data"), QStringLiteral("evento"),
                                         QStringLiteral("dados"), QStringLiteral("agenteCod")}),
                            ListLayout::RowColumn, &nTotal, &vRows};
    // The lambda holds the ids by reference, which is enough because the read ends before this
    // function returns.
    const int nCode = ReadList({QStringLiteral("GetOfflineMessageListEvents"),
                                [&] { return THelperSQL::SetSQLGetOfflineMessageEvents(sCtrlID, sHistID); },
                                TARGET_DATABASE_SLAVE},
                               target);
    // The code -3 is not a failure here: like 0 it goes on to the loop and returns true, so the
    // caller can tell a message without events from a failed read.
    if (nCode != 0 && nCode != -3) {
        OfflineMessagePreviewReads::LogReadFailure(QStringLiteral("GetOfflineMessageListEvents"), untOfflineMessageTexts::MSG_3079, nCode);
        return false;
    }
    // The smaller of the two counts ends the loop: a total of 5 with 3 rows present shows 3, and
    // at(r) stays in range.
    for (int r = 0; r < nTotal && r < vRows.size(); ++r) {
        const QStringList &vRow = vRows.at(r);
        // value() gives an empty text for a cell that is missing, so a short row does not stop the
        // list. step_cod is read but not shown.
        vShown.append({StoredDateShown(vRow.value(1)), OfflineMessageAgentName(vRow.value(4)), vRow.value(2), vRow.value(3)});
    }
    return true;
}

// The comparison is exact and case-sensitive: "readMessage" gives the text for a read message,
// "ReadMessage" gives an empty one.
QString EventText(const QString &sEvent, int nLanguageIndex)
{
    // A new event needs a text above and a pair here; the name must be spelled as it is stored.
    const std::pair<const char *, const TTextTriple *> vEvents[] = {{"sendNewMessage", &EVENT_NEW},
                                                                    {"readMessage", &EVENT_READ},
                                                                    {"replyMessage", &EVENT_REPLY},
                                                                    {"forwardMessage", &EVENT_FORWARD},
                                                                    {"deleteMessage", &EVENT_DELETE}};
    for (const auto &[sName, text] : vEvents)
        if (sEvent == QLatin1String(sName))
            return TextIn(*text, nLanguageIndex);
    // Empty lets the caller notice an unknown event and decide what to show, since the row still
    // has the stored name.
    return QString();
}

} // namespace OfflineMessageEvents
