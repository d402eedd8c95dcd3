/*
 * Reads the leads list and the goal counts on their own threads and hands the results to the
 * shared leads record. CopyRows converts the result into members of the thread object, and
 * SetReady delivers a function that carries a copy of them. That function replaces the shared data
 * under the leads lock and raises the ready flag afterwards. The table itself is therefore not
 * touched while rows are still being read.
 */
#include "crm/leads/list/LeadsListThread.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/GenericLookups.h"
#include "crm/leads/LeadsLock.h"

#include <QSqlRecord>

#include <algorithm>
#include <mutex>

namespace {

// Indexed by the LEADS_LIST_ constants, so the order here must match theirs. The names serve to
// find the result columns and to label the dump. Some, such as mailing_desc and lead_sla_act, are
// not in the result: RowOf fills those cells by lookup.
const char *const leadsColumnNames[nLeadsListColumns] = {
    "cli_cod",       "active",        "nome",          "cpf",
    "cadastrado",    "origem",        "is_agendamento_act", "is_agendamento_data",
    "is_agendamento_hora", "visualizado_act", "contatado_act", "mailing_cod",
    "mailing_desc",  "campanha_cod",  "campanha_desc", "lead_status_1",
    "lead_status_2", "lead_status_3", "lead_status_4", "lead_status_5",
    "importado_em",  "expired_flag",  "lead_sla_act",  "lead_sla_tmp",
    "lead_autodial_act", "lead_autodial_tmp", "is_retry",
    "tovi_pabx_serv_fila_universal_classificacao_conf_id", "ClassDesc",
    "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id", "SubClassDesc", "pinned_list",
    "pedido_status", "telefones", "tovi_pabx_serv_fila_universal_ctr_id"};

// The result columns read into the list, in the order of the list's cells.
const int readCells[] = {LEADS_LIST_COD, LEADS_LIST_ACTIVE, LEADS_LIST_NOME, LEADS_LIST_CPF, LEADS_LIST_CADASTRADO,
                         LEADS_LIST_ORIGEM, LEADS_LIST_AGENDAMENTO_ACT, LEADS_LIST_AGENDAMENTO_DATA,
                         LEADS_LIST_AGENDAMENTO_HORA, LEADS_LIST_VISUALIZADO, LEADS_LIST_CONTATADO,
                         LEADS_LIST_MAILING_COD, LEADS_LIST_CAMPANHA_COD, LEADS_LIST_IMPORTADO_EM, LEADS_LIST_EXPIRED,
                         LEADS_LIST_RETRY, LEADS_LIST_CLASS_COD, LEADS_LIST_SUBCLASS_COD, LEADS_LIST_PINNED,
                         LEADS_LIST_TELEFONES, LEADS_LIST_FILA, LEADS_LIST_PEDIDO_STATUS};
// ColumnsOf and RowOf run through both arrays with one index. A cell added to readCells without
// enlarging ResultColumns stops the build here instead of writing past the end.
static_assert(std::size(readCells) == std::tuple_size_v<TRunQuerySQL_GetLeadList_Thread::ResultColumns>);

const QString sListSender = QStringLiteral("TRunQuerySQL_GetLeadList_Thread.Execute");
const QString sGoalSender = QStringLiteral("TRunQuerySQL_GetLeadGoal_Thread.Execute");

} // namespace

TRunQuerySQL_GetLeadList_Thread::TRunQuerySQL_GetLeadList_Thread(bool bHasTabOpen, int nCountTabOpen,
                                                                 const QDateTime &tServerNow)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_GetLeadList_Thread")), bThreadHasTabOpen(bHasTabOpen),
      nThreadCountTabOpen(nCountTabOpen), tThreadServerNow(tServerNow)
{
}

TRunQuerySQL_GetLeadList_Thread::ResultColumns TRunQuerySQL_GetLeadList_Thread::ColumnsOf(const QSqlQuery &rows)
{
    // Found by name once per read: the result's record is rebuilt on every call.
    const QSqlRecord record = rows.record();
    ResultColumns vColumns{};
    // vColumns runs parallel to readCells: entry n is the position in the result of the column
    // that fills cell readCells[n]. The order of the columns in the statement therefore does not
    // matter.
    for (std::size_t n = 0; n < std::size(readCells); ++n)
        vColumns[n] = ResultColumn(record, QString::fromLatin1(leadsColumnNames[readCells[n]]));
    return vColumns;
}

// The cells from the database are filled first, because the lookups below take their codes from
// them. Descriptions, service time settings and statuses come from those lookups and not from
// joins in the statement.
TLeadsListRow TRunQuerySQL_GetLeadList_Thread::RowOf(const QSqlQuery &row, const ResultColumns &vColumns)
{
    QStringList v(nLeadsListColumns);
    for (std::size_t n = 0; n < std::size(readCells); ++n)
        v[readCells[n]] = DatabaseText(row.value(vColumns[n]));
    // Place uses this text as the key into vReportedExpired, so the id must have its final form
    // before the row leaves here.
    v[LEADS_LIST_COD] = ContactsListTable::TenDigits(v[LEADS_LIST_COD]);
    const QString sMailing = v[LEADS_LIST_MAILING_COD];
    v[LEADS_LIST_MAILING_DESC] = LookUp(KIND_MAILING, SELECT_DESCRIPTION, sMailing);
    v[LEADS_LIST_CAMPANHA_DESC] = LookUp(KIND_CAMPAIGN, SELECT_DESCRIPTION, v[LEADS_LIST_CAMPANHA_COD]);
    // The five status cells must be consecutive: cell LEADS_LIST_STATUS_1 + n takes the mailing's
    // status number n + 1, so n = 0 asks for "1".
    for (int n = 0; n < 5; ++n)
        v[LEADS_LIST_STATUS_1 + n] = LookUp(KIND_MAILING, SELECT_LEAD_STATUS, sMailing, QString::number(n + 1));
    v[LEADS_LIST_SLA_ACT] = LookUp(KIND_MAILING, SELECT_SLA_ACT, sMailing);
    v[LEADS_LIST_SLA_TMP] = LookUp(KIND_MAILING, SELECT_SLA_TMP, sMailing);
    v[LEADS_LIST_CLASS_DESC] = LookUp(KIND_CLASS, SELECT_DESCRIPTION, v[LEADS_LIST_CLASS_COD]);
    v[LEADS_LIST_SUBCLASS_DESC] = LookUp(KIND_SUBCLASS, SELECT_DESCRIPTION, v[LEADS_LIST_SUBCLASS_COD]);
    // The category replaces the status code in the same cell, so the code is no longer available
    // after this line.
    v[LEADS_LIST_PEDIDO_STATUS] = LookUp(KIND_ORDER_STATUS, SELECT_ORDER_CATEGORY, v[LEADS_LIST_PEDIDO_STATUS]);
    QString sLimit;
    // When the lookup fails the limit stays empty, and Workable then counts it as 1: a lead
    // without retries is workable, one with a single retry is not.
    if (!TUtil::GetGenericInfoAboutAContainer(KIND_MAILING, SELECT_RETRY_LIMIT, sMailing, QString(), sLimit))
        sLimit.clear();
    return {v, LeadsListTable::Workable(v[LEADS_LIST_RETRY], sLimit)};
}

void TRunQuerySQL_GetLeadList_Thread::ResetTarget()
{
    // An empty result leaves the held slots, if any.
    vRead.clear();
}

void TRunQuerySQL_GetLeadList_Thread::CopyRows(QSqlQuery &rows, int nRows)
{
    // A failure here is logged and the list still reaches its second step.
    guarded(sListSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [&] {
        // Rows go into the thread's own list one at a time. If a row fails, those before it stay
        // in vRead and are still delivered.
        vRead.clear();
        vRead.reserve(nRows);
        const ResultColumns vColumns = ColumnsOf(rows);
        while (rows.next())
            vRead.append(RowOf(rows, vColumns));
        return true;
    });
}

// The row number in the dump is the position in the read, not the slot in the table: with held
// slots, Place can put the row further down.
QString TRunQuerySQL_GetLeadList_Thread::DumpTarget() const
{
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    for (qsizetype r = 0; r < vRead.size(); ++r)
        for (int c = 0; c < nLeadsListColumns; ++c)
            sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.vLeadsList[") + QString::number(r) +
                     QStringLiteral(", ") + QString::number(c) + QLatin1Char(']') + QString::fromLatin1(leadsColumnNames[c]) +
                     QStringLiteral("::") + vRead[r].vCells[c] + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

void TRunQuerySQL_GetLeadList_Thread::SetReady()
{
    // The function captures copies and not the thread object, so it does not depend on that object
    // still existing when it runs.
    LoginGeneration::Deliver(nLogin, [vRows = vRead, bHasTabOpen = bThreadHasTabOpen,
                                      nCountTabOpen = nThreadCountTabOpen, tServerNow = tThreadServerNow] {
        // Without the controller (the program is ending) there is nobody to show the list.
        if (!ValidateCRM)
            return;
        {
            // The inner block releases the lock before the flag is set.
            std::lock_guard lock(ValidateCRM->crsLeads);
            LeadsListTable::Place(MyLeadsModule, vRows, bHasTabOpen, nCountTabOpen, tServerNow);
        }
        // Set last, so that whoever sees the flag finds the rows already in the table.
        MyAppControl.MyCRMInfo.MyLeads.bReadyToGetList = true;
    });
}

TRunQuerySQL_GetLeadGoal_Thread::TRunQuerySQL_GetLeadGoal_Thread()
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_GetLeadGoal_Thread"))
{
}

void TRunQuerySQL_GetLeadGoal_Thread::ResetTarget()
{
    goalRead = {};
}

void TRunQuerySQL_GetLeadGoal_Thread::CopyRows(QSqlQuery &rows, int nRows)
{
    // A failure here is logged and the chart is still rebuilt from what was read.
    guarded(sGoalSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [&] {
        // Filled as a local and assigned to goalRead only at the end, so a failure halfway never
        // leaves a partly filled goal there.
        TLeadsListGoalValues goal;
        // Rows beyond the size of the goal array are left out. The loop tests the index before it
        // calls next, so it fetches no row that it cannot store.
        goal.nTotalLeadGoalValue = std::min(nRows, nLeadsGoalRows);
        sDump = QString::fromLatin1(sDumpLineBreak);
        // Labels for the dump only. AgenteDesc is not a column of the result: the description is
        // looked up from the id in v[0], which therefore has to be read first.
        const char *const names[] = {"tovi_work_colaborador_conf_id", "AgenteDesc", "total"};
        for (int i = 0; i < goal.nTotalLeadGoalValue && rows.next(); ++i) {
            auto &v = goal.vLeadGoalValue[static_cast<std::size_t>(i)];
            v[0] = ResultText(rows, "tovi_work_colaborador_conf_id");
            v[1] = LookUp(0, SELECT_DESCRIPTION, v[0]);
            v[2] = ResultText(rows, "total");
            for (std::size_t c = 0; c < v.size(); ++c)
                sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsListGoal.vLeadGoalValue[") +
                         QString::number(i) + QStringLiteral(", ") + QString::number(c) + QLatin1Char(']') +
                         QString::fromLatin1(names[c]) + QStringLiteral("::") + v[c] +
                         QString::fromLatin1(sDumpLineBreak);
        }
        goalRead = goal;
        return true;
    });
}

QString TRunQuerySQL_GetLeadGoal_Thread::DumpTarget() const
{
    // CopyRows builds this text along with the values, so here it is only handed out.
    return sDump;
}

void TRunQuerySQL_GetLeadGoal_Thread::SetReady()
{
    // The chart reads the goal on the window thread: it is replaced under crsLeads.
    LoginGeneration::Deliver(nLogin, [goal = goalRead] {
        // The goal is replaced as a whole, so the chart never sees the rows of one read with the
        // total of another. The ready flag follows once the new values are in place.
        UnderLeadsLock([&goal] { MyLeadsModule.MyLeadsListGoal = goal; });
        MyAppControl.MyCRMInfo.MyLeads.MyLeadsListGoal.bReadyToGetGoal = true;
    });
}
