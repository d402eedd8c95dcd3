/*
 * Reads the messages of one earlier chat for a chat position and keeps them until they are shown
 * or dropped. GetChatHistoryConversation raises the position's flags and starts the query on a
 * background thread; each row then passes through Layout before it is stored. The rows live here,
 * while the flags that tell their state live in the position's record. ChatHistoryConversationRows
 * is the way to the stored rows, and it has the new ones only once bReadyToRead is set.
 */
#include "chat/history/ChatHistoryConversationRead.h"

#include "chat/history/ChatHistoryTexts.h"
#include "chat/history/ChatServiceListRead.h"
#include "chat/positions/ChatPositionRecords.h"
#include "config/statements/ControllerStatementCall.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/sql/LatestRead.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/agentday/AgentDayStatementText.h"
#include "ui/shell/reads/BusyBars.h"

#include <array>

namespace {

struct TConversationRead {
    LatestRead latest;
    QList<QStringList> vRows;
    int nTotal = 0;
};

// Static, since the background read refers to these rows, total and LatestRead until it delivers.
// at() throws for a position outside 0 to 9.
TConversationRead &Read(int nChatPos)
{
    static std::array<TConversationRead, 10> vReads;
    return vReads.at(static_cast<std::size_t>(nChatPos));
}

// This order, not the select's, fixes the indexes used by Layout and
// ChatHistoryConversationColumn: mensagem is index 8 here, though the select names mime_type
// before it. A column added or moved here must be matched there and in nCount.
const QStringList vConversationColumns{"ctrl_id", "hist_id", "msgs_id", "datahora", "canal", "tipoDesc", "tipo", "assunto",
                           "mensagem", "tovi_pabx_serv_fila_universal_ctr_id", "filaDesc", "is_queue_disconnect_act",
                           "is_queue_disconnect_por", "myURLLing", "tovi_vcrm_cliente_conf_id", "mime_type",
                           "file_name", "internal_file_name", "base64_file"};

// The subject and the text decoded, the queue named from the queue list.
QStringList Layout(QStringList vRow)
{
    // Pads a short row with empty strings, so that the fixed indexes below exist.
    vRow.resize(ChatHistoryConversationColumn::nCount);
    vRow[7] = TUtil::DecodeBase64(vRow[7]);
    vRow[ChatHistoryConversationColumn::nText] = TUtil::DecodeBase64(vRow[ChatHistoryConversationColumn::nText]);
    // The queue list holds codes in its first entry and names in its second, paired by place: a
    // code found at place 2 takes the name at place 2. An unknown code gives -1 and shows as a
    // dash.
    const qsizetype nQueue = MyFilaChatReceptivo.vFila.value(0).indexOf(vRow[9].trimmed());
    vRow[10] = nQueue >= 0 ? MyFilaChatReceptivo.vFila.value(1).value(nQueue) : QStringLiteral(" - ");
    return vRow;
}

} // namespace

namespace THelperSQL {

// Each message at its own time; a service record without messages at the record's.
QString SetSQLGetChatHistoryConversation(qint64 nCtrlID)
{
    // filaDesc is selected as NULL just to hold the place that Layout fills with the queue's name.
    return BuildStatement(QStringLiteral("SetSQLGetChatHistoryConversation"), {IntegerParameter("nCtrlID", nCtrlID)}, [&] {
        return QStringLiteral(
                   "select c.id as ctrl_id, h.id as hist_id, m.id as msgs_id, TIME(COALESCE(m.datahora, h.datahora)) as datahora, c.canal, "
                   "case m.tipo when 1 then \"Cliente\" when 2 then \"Agente\" when 3 then \"Supervisor\" "
                   "when 4 then \"Sistema\" end as tipoDesc, m.tipo, c.assunto, m.mime_type, m.mensagem, m.file_name, "
                   "m.internal_file_name, m.base64_file, c.tovi_pabx_serv_fila_universal_ctr_id, "
                   "h.is_queue_disconnect_act, h.is_queue_disconnect_por, c.is_web_url as myURLLing, "
                   "c.tovi_vcrm_cliente_conf_id, NULL as filaDesc "
                   "from tovi_core_contatos_chat_ctrl c "
                   "left join tovi_core_contatos_chat_hist h on h.tovi_core_contatos_chat_ctrl_id = c.id "
                   "left join tovi_core_contatos_chat_msg m on m.tovi_core_contatos_chat_hist_id = h.id where c.id = ") +
               SqlQuote::integer(nCtrlID) + QStringLiteral(" order by h.id, m.id;");
    });
}

} // namespace THelperSQL

bool GetChatHistoryConversation(int nChatPos, qint64 nCtrlID)
{
    const QString sMethod = QStringLiteral("GetChatHistoryConversation");
    TReadFlags &flags = ChatPosition(nChatPos).MyChatHistoryConversation;
    TConversationRead &read = Read(nChatPos);
    // Both flags change together, or bReadyToRead left from the previous conversation would pass
    // for this one's finish.
    flags.bUpdating = true;
    flags.bReadyToRead = false;
    StartBusyBar(MyAppControl.MyChatInfo.nProgressBarStep);
    return CallStatement({sMethod, sMethod, &untChatHistoryTexts::MSG_3098, FailureNotice::LogOnly, true}, [&] {
        return StartChatServiceListRead(
            {read.vRows, read.nTotal, flags}, read.latest, sMethod, THelperSQL::SetSQLGetChatHistoryConversation(nCtrlID),
            vConversationColumns, Layout,
            {QStringLiteral("MyAppControl.MyChatInfo.MyChatControl[nChatPosThread].MyChatHistoryConversation.vChats"),
             vConversationColumns});
    });
}

// Also called when a clicked bar is not a chat, so the rows must go as well as the read.
// bReadyToRead keeps its value until the next request lowers it.
void ForgetChatHistoryConversation(int nChatPos)
{
    TConversationRead &read = Read(nChatPos);
    read.latest.Begin();
    read.vRows.clear();
    ChatPosition(nChatPos).MyChatHistoryConversation.bUpdating = false;
}

// This is the live list, not a copy: a later delivery or ForgetChatHistoryConversation changes it
// under the caller, so use it at once.
const QList<QStringList> &ChatHistoryConversationRows(int nChatPos)
{
    return Read(nChatPos).vRows;
}
