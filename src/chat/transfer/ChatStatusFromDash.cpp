/*
 * Reads one nEmpresaCod's dashboard rows on the replica and turns them into a status for each
 * colleague code. GetChatStatusFromDash copies the colleague codes and starts the thread; CopyRows
 * stores the rows and computes the statuses; SetReady passes them to the callback if the login and
 * the chat are still the ones the read was started for. The statement, the copy and the dump all
 * take their columns from DashColumns, so its order ties the three together.
 */
#include "chat/transfer/ChatStatusFromDash.h"
#include "chat/positions/ChatPositionRecords.h"

#include "chat/transfer/ChatTransferTexts.h"
#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"


namespace {

const QString sDashTable = QStringLiteral("tovi_dash_chat_serv_fila_de_atendimento");

// The order is a contract: index 0 is the agent's state, 1 to 10 are the slots and 11 is the
// agent's code. CopyRows and DumpTarget use these indexes directly, so a column added or moved
// here has to be followed there.
QStringList DashColumns()
{
    QStringList vColumns{QStringLiteral("agent_event_id")};
    for (int nSlot = 1; nSlot <= 10; ++nSlot)
        vColumns.append(QStringLiteral("chat_%1_info").arg(nSlot));
    vColumns.append(QStringLiteral("tovi_work_colaborador_conf_id"));
    return vColumns;
}

// Copies the codes before the thread is created, so the read works on its own list and not on the
// shared one. The loop stops at the smaller of nTotalUsers and the list's real size, and a row
// without cells gives an empty code.
QStringList ColleagueCodes()
{
    QStringList vCodes;
    const TUsersConf &users = MyUserExtensionsListByTeamWithHas;
    for (int nRow = 0; nRow < users.nTotalUsers && nRow < users.vUsers.size(); ++nRow)
        vCodes.append(users.vUsers.at(nRow).value(0));
    return vCodes;
}

} // namespace

// The login and the chat's nHistID are recorded here, when the read starts, because SetReady
// compares them with what is current when the read ends.
TRunQuerySQL_GetChatStatusFromDash_Thread::TRunQuerySQL_GetChatStatusFromDash_Thread(int nChatPos,
                                                                                     QStringList vCodes,
                                                                                     TChatStatusesReady onReady)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_GetChatStatusFromDash_Thread")), nChatPosThread(nChatPos),
      nLogin(LoginGeneration::Current()), nHistIDThread(ChatPosition(nChatPos).nHistID),
      vColleagueCodes(std::move(vCodes)), ready(std::move(onReady))
{
    // The read's lines go with the colleagues' statuses it computes, on the APP channel.
    LogAs(LOG_TYPE_APP, QStringLiteral("TRunQuerySQL_GetChatStatusFromDash_Thread"));
}

void TRunQuerySQL_GetChatStatusFromDash_Thread::ResetTarget()
{
    vChats.clear();
}

void TRunQuerySQL_GetChatStatusFromDash_Thread::CopyRows(QSqlQuery &rows, int nRows)
{
    const QStringList vColumns = DashColumns();
    vChats.reserve(static_cast<std::size_t>(nRows));
    while (rows.next()) {
        TChatDashRow row;
        row.sAgentEvent = DatabaseText(rows.value(ResultColumn(rows, vColumns.at(0))));
        // Slots count from 0 here but their columns start at index 1: slot 0 reads chat_1_info and
        // slot 9 reads chat_10_info.
        for (int nSlot = 0; nSlot < 10; ++nSlot)
            row.vSlots[static_cast<std::size_t>(nSlot)] = DatabaseText(rows.value(ResultColumn(rows, vColumns.at(nSlot + 1))));
        row.sAgentCode = DatabaseText(rows.value(ResultColumn(rows, vColumns.at(11))));
        vChats.push_back(std::move(row));
    }
    // The statuses are computed once all rows are in, still on this thread. bRead is set last, so
    // a copy that breaks off earlier leaves SetReady with nothing to deliver.
    vStatuses = ChatStatusesFromDash(vChats, vColleagueCodes);
    bRead = true;
}

QString TRunQuerySQL_GetChatStatusFromDash_Thread::DumpTarget() const
{
    const QStringList vColumns = DashColumns();
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    for (std::size_t nRow = 0; nRow < vChats.size(); ++nRow) {
        const TChatDashRow &row = vChats[nRow];
        for (int nColumn = 0; nColumn < vColumns.size(); ++nColumn) {
            // The inverse of the mapping in CopyRows: column 3, chat_3_info, is vSlots[2].
            const QString &sValue = nColumn == 0    ? row.sAgentEvent
                                    : nColumn == 11 ? row.sAgentCode
                                                    : row.vSlots[static_cast<std::size_t>(nColumn - 1)];
            sDump += QStringLiteral("vChats[%1, %2]").arg(nRow).arg(nColumn) + vColumns.at(nColumn) +
                     QStringLiteral("::") + sValue + QString::fromLatin1(sDumpLineBreak);
        }
    }
    return sDump;
}

void TRunQuerySQL_GetChatStatusFromDash_Thread::SetReady()
{
    if (!bRead || !ready)
        return;
    // The lambdas capture copies and not this, so they do not need the thread object to exist when
    // they run.
    const int nChatPos = nChatPosThread;
    const qint64 nHistID = nHistIDThread;
    // If the position held nHistID 700 at the start and holds 701 now, the check is false and the
    // statuses of the earlier chat are not used.
    LoginGeneration::Deliver(
        nLogin, [nChatPos, nHistID] { return ChatPosition(nChatPos).nHistID == nHistID; },
        [onReady = ready, nChatPos, vNew = vStatuses] { onReady(nChatPos, vNew); });
}

namespace THelperSQL {

QString SetSQLGetChatStatusFromDash(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetChatStatusFromDash"), {IntegerParameter("nEmpresaCod", nEmpresaCod)},
                          [&] {
        return QStringLiteral("select ") + DashColumns().join(QStringLiteral(", ")) + QStringLiteral(" from ") +
               sDashTable + QStringLiteral(" where tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by tovi_work_colaborador_conf_id;");
    });
}

int GetChatStatusFromDash(int nChatPos, int nEmpresaCod, const QStringList &vColleagueCodes,
                          const TChatStatusesReady &ready)
{
    return StartQueryThread(QStringLiteral("GetChatStatusFromDash"),
                            [&] { return SetSQLGetChatStatusFromDash(nEmpresaCod); }, TARGET_DATABASE_SLAVE, [&] {
        return new TRunQuerySQL_GetChatStatusFromDash_Thread(nChatPos, vColleagueCodes, ready);
    });
}

} // namespace THelperSQL

// True tells only that the read was started; the statuses come later through ready.
bool GetChatStatusFromDash(int nChatPos, const TChatStatusesReady &ready)
{
    const QString sMethod = QStringLiteral("GetChatStatusFromDash");
    return CallStatement({sMethod, sMethod, &untChatTransferTexts::MSG_3201, FailureNotice::LogOnly, true}, [&] {
        return THelperSQL::GetChatStatusFromDash(nChatPos, MyLoginConf.nEmpresaCod, ColleagueCodes(), ready);
    });
}
