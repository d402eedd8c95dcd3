/*
 * Reads the two histories of a lead, its events and its notes, and adds new notes. Both reads take
 * the same path: a LeadHistory function calls ReadHistory, which runs the matching THelperSQL
 * function; that one gets its select from Newest and its rows from ReadHistoryRows, then replaces
 * the agent's code with a name. A read that finds nothing gives true and an empty list, while one
 * that fails empties the record. Notes are added through a separate path that hands the insert to
 * a background write, so a read straight after it may not show the new note yet.
 */
#include "crm/leads/data/LeadHistory.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The agent's name from the user list, " - " for an agent no longer in it.
QString HistoryAgentName(const QString &sAgentCod)
{
    QString sName;
    TUtil::GetGenericInfoAboutAContainer(0, 0, sAgentCod, QString(), sName);
    return sName;
}

// The "hist" in the condition is the table alias that Newest sets, so the two must keep the same
// name. The throw happens while the statement is being built, before anything is sent to the
// database.
QString LeadCondition(const QString &sLeadID)
{
    if (!LeadGenericLookup::IsLeadId(sLeadID))
        throw std::invalid_argument("the lead id is not a number");
    return QStringLiteral("hist.tovi_disc_mailing_new_list_id = ") + SqlQuote::text(sLeadID.trimmed());
}

// The newest rows first, no more than the view keeps.
QString Newest(const QString &sColumns, const QString &sTable, const QString &sCondition)
{
    // Sorted by id and not by time, so rows written within the same second still have a fixed
    // order. The limit is asked for at both places where a dialect may want it.
    return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nLeadHistoryRows) + QLatin1Char(' ') + sColumns +
           QStringLiteral(" from ") + sTable + QStringLiteral(" hist where ") + sCondition +
           QStringLiteral(" order by hist.id desc ") + TUtil::SQLRowLimit(1, nLeadHistoryRows) + QLatin1Char(';');
}

// Rows of a history read, [row, column], with the agent's code last.
int ReadHistoryRows(const QString &sRoutine, const std::function<QString()> &build, const QString &sGlobalName,
             const QString &sTableName, const QStringList &vAliases, QList<QStringList> &vRows)
{
    int nRead = 0;
    const ListTarget target{sGlobalName, sTableName, ListColumns(vAliases), ListLayout::RowColumn, &nRead, &vRows};
    const int nCode = ReadList({sRoutine, build, TARGET_DATABASE_SLAVE}, target);
    // Cuts the list to the number of rows reported and to the view's limit, whichever is smaller:
    // 0 reported rows leave an empty list, and 1500 would be cut to nLeadHistoryRows if that is
    // lower.
    vRows = vRows.mid(0, std::min(nRead, nLeadHistoryRows));
    return nCode;
}

// Record is the view's record that the read function fills by reference; it needs a default
// constructor for the reset below. The result comes from nCode, since -3 means that the lead has
// no rows and is no failure here.
template <typename Record>
bool ReadHistory(const QString &sOperation, const TTextTriple &message, Record &record, const std::function<int()> &read)
{
    int nCode = 0;
    CallStatement({sOperation, sOperation, &message, FailureNotice::LogOnly, true}, read, &nCode);
    if (nCode != 0 && nCode != -3) {
        // Without the reset, the rows of an earlier read would remain in the view's record, as the
        // read functions leave it alone when they fail.
        record = Record{};
        return false;
    }
    return true;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetLeadEvents(const QString &sLeadID)
{
    return BuildStatement(QStringLiteral("SetSQLGetLeadEvents"), {TextParameter("sLeadID", sLeadID)}, [&] {
        // The aliases are the names by which GetLeadEvents asks for the columns, so a renamed one
        // must change in both places.
        return Newest(QStringLiteral("hist.datahora as DataHora, hist.evento as Evento, hist.dados as Dados, "
                                     "hist.tovi_work_colaborador_conf_id as AgenteCod"),
                      QStringLiteral("tovi_disc_mailing_new_list_step_hist"), LeadCondition(sLeadID));
    });
}

int GetLeadEvents(TLeadsViewEvents &events, const QString &sLeadID)
{
    QList<QStringList> vRows;
    const int nCode = ReadHistoryRows(QStringLiteral("GetLeadEvents"), [&] { return SetSQLGetLeadEvents(sLeadID); },
                               QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsViewEvents"),
                               QStringLiteral("vLeadEventsValue"),
                               {QStringLiteral("DataHora"), QStringLiteral("Evento"), QStringLiteral("Dados"),
                                QStringLiteral("AgenteCod")},
                               vRows);
    if (nCode != 0 && nCode != -3)
        return nCode;
    // Cleared only after a good read, and needed because the loop appends: a second read of the
    // same lead would otherwise list its rows twice.
    events.vLeadEventsValue.clear();
    // The agent's code, last in the read row, is replaced by the name in the same position. The
    // look-up runs once for each row.
    for (const QStringList &vRow : vRows)
        events.vLeadEventsValue.push_back({vRow.value(0), vRow.value(1), vRow.value(2), HistoryAgentName(vRow.value(3))});
    events.nTotalLeadEvents = static_cast<int>(events.vLeadEventsValue.size());
    return nCode;
}

QString SetSQLGetLeadHistory(const QString &sLeadID)
{
    return BuildStatement(QStringLiteral("SetSQLGetLeadHistory"), {TextParameter("sLeadID", sLeadID)}, [&] {
        // The note's text is read under the alias Evento, and notes that are not active are left
        // out. The lead condition is joined with "and", so the check of the id applies here as
        // well.
        return Newest(QStringLiteral("hist.datahora as DataHora, hist.anotacao as Evento, "
                                     "hist.tovi_work_colaborador_conf_id as AgenteCod"),
                      QStringLiteral("tovi_disc_mailing_new_list_hist"),
                      LeadCondition(sLeadID) + QStringLiteral(" and hist.active = ") + QuotedYes());
    });
}

int GetLeadHistory(TLeadsViewHistory &history, const QString &sLeadID)
{
    QList<QStringList> vRows;
    const int nCode = ReadHistoryRows(QStringLiteral("GetLeadHistory"), [&] { return SetSQLGetLeadHistory(sLeadID); },
                               QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsViewHistory"),
                               QStringLiteral("vLeadHistoryValue"),
                               {QStringLiteral("DataHora"), QStringLiteral("Evento"), QStringLiteral("AgenteCod")}, vRows);
    // -3 goes on to the lines below, which leave an empty list and a count of 0.
    if (nCode != 0 && nCode != -3)
        return nCode;
    history.vLeadHistoryValue.clear();
    // There is no data column as there is for events, so the agent's code is at 2 and not at 3.
    for (const QStringList &vRow : vRows)
        history.vLeadHistoryValue.push_back({vRow.value(0), vRow.value(1), HistoryAgentName(vRow.value(2))});
    history.nTotalLeadHistory = static_cast<int>(history.vLeadHistoryValue.size());
    return nCode;
}

QString SetSQLInsertLeadHistory(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                                int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sNote)
{
    return BuildStatement(QStringLiteral("SetSQLInsertLeadHistory"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nSupervisorCod", nSupervisorCod),
                           IntegerParameter("nEquipeCod", nEquipeCod), IntegerParameter("nOperacaoCod", nOperacaoCod),
                           IntegerParameter("nDepartamentoCod", nDepartamentoCod),
                           IntegerParameter("nEmpresaCod", nEmpresaCod), TextParameter("sLeadID", sLeadID),
                           TextParameter("sNote", sNote)},
                          [&] {
        // Tested before any value is put together; the trimmed id is what gets stored, so a note
        // and the reads above use the same form.
        if (!LeadGenericLookup::IsLeadId(sLeadID))
            throw std::invalid_argument("the lead id is not a number");
        // Nine values in the order of the columns below. The insert does not set the active
        // column, which SetSQLGetLeadHistory filters on, so a new note is listed only if the
        // table's default makes it active.
        const QStringList vValues{SqlQuote::text(sLeadID.trimmed()),  SqlQuote::text(sAgenteCod),
                                  SqlQuote::integer(nSupervisorCod),   SqlQuote::integer(nEquipeCod),
                                  SqlQuote::integer(nOperacaoCod),     SqlQuote::integer(nDepartamentoCod),
                                  SqlQuote::integer(nEmpresaCod),      QStringLiteral("NOW()"),
                                  SqlQuote::text(sNote)};
        return QStringLiteral("insert into tovi_disc_mailing_new_list_hist (tovi_disc_mailing_new_list_id, "
                              "tovi_work_colaborador_conf_id, sup_tovi_work_colaborador_conf_id, "
                              "tovi_work_equipe_conf_id, tovi_call_operacao_conf_id, tovi_call_departamento_conf_id, "
                              "tovi_call_empresa_conf_id, datahora, anotacao) values (") +
               vValues.join(QStringLiteral(", ")) + QStringLiteral(");");
    });
}

int InsertLeadHistory(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                      int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sNote)
{
    // The threaded flag is fixed to true here; unlike the insert of lead events, a note cannot be
    // written with the caller waiting.
    return WriteStatement({QStringLiteral("InsertLeadHistory"), [&] {
                               return SetSQLInsertLeadHistory(sAgenteCod, nSupervisorCod, nEquipeCod, nOperacaoCod,
                                                              nDepartamentoCod, nEmpresaCod, sLeadID, sNote);
                           }},
                          SQL_TYPE_INSERT, true, WriteWording::Insert);
}

} // namespace THelperSQL

namespace LeadHistory {

bool GetLeadEvents(TLeadsViewEvents &events, const QString &sLeadID)
{
    // The record is passed to ReadHistory for the reset and captured by the lambda for the fill,
    // and both must be the same object.
    return ReadHistory(QStringLiteral("GetLeadEvents"), LeadsTexts::MSG_3104, events,
                [&] { return THelperSQL::GetLeadEvents(events, sLeadID); });
}

bool GetLeadHistory(TLeadsViewHistory &history, const QString &sLeadID)
{
    return ReadHistory(QStringLiteral("GetLeadHistory"), LeadsTexts::MSG_3105, history,
                [&] { return THelperSQL::GetLeadHistory(history, sLeadID); });
}

bool InsertLeadHistory(const QString &sLeadID, const QString &sNote)
{
    // A failed insert is reported in a message box, while the two reads above only log theirs.
    return CallStatement({QStringLiteral("InsertLeadHistory"), QStringLiteral("InsertLeadHistory"),
                          &LeadsTexts::MSG_3106, FailureNotice::MessageBox, false},
                         [&] {
        // The supervisor's parameter takes nEquipeRespCod, and the order of the integers must
        // match the declaration, since the compiler cannot tell them apart.
        return THelperSQL::InsertLeadHistory(MyLoginConf.sAgenteCod, MyLoginConf.nEquipeRespCod,
                                             MyLoginConf.nEquipeCod, MyLoginConf.nOperacaoCod,
                                             MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod, sLeadID, sNote);
    });
}

} // namespace LeadHistory
