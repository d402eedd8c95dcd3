/*
 * Carries the proposals list from a query result to the table that the list page shows. CopyRows
 * turns each result row into 15 texts through RowOf and gathers them in vRead, which DumpTarget
 * prints and SetReady hands over. The shared table is touched only in the closure given to
 * LoginGeneration::Deliver, under crsProposals, so the read itself works without that lock.
 */
#include "crm/proposals/list/ProposalsListThread.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/GenericLookups.h"
#include "crm/proposals/list/ProposalsListTable.h"

#include <mutex>

namespace {

// The result's columns in the order of the list's cells; the status's id is
// read where its name goes, and the agent's name is looked up.
const char *const resultNames[nProposalsListColumns] = {
    "Pedido",     "Campanha",    "StatusCod",    "DataHoraEmissao", "DataVencimento",
    "ValorTotal", "Itens",       "Descricao",    "Vencimento",      "Validade",
    "ContatoCod", "ContatoNome1", "ContatoNome2", "AgenteCod",      nullptr};
// Labels for DumpTarget. They differ from resultNames at cells 2 and 14, because by the time of
// the dump those cells hold the looked-up names and not an id or nothing.
const char *const dumpNames[nProposalsListColumns] = {
    "Pedido",     "Campanha",    "StatusDesc",   "DataHoraEmissao", "DataVencimento",
    "ValorTotal", "Itens",       "Descricao",    "Vencimento",      "Validade",
    "ContatoCod", "ContatoNome1", "ContatoNome2", "AgenteCod",      "AgenteDesc"};

// The outcome of the lookup is not checked: sValue starts empty, so a lookup that writes nothing
// gives an empty name and the row is still listed.
QString DescriptionOf(quint8 nKind, const QString &sKey)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(nKind, SELECT_DESCRIPTION, sKey, QString(), sValue);
    return sValue;
}

const QString sListSender = QStringLiteral("TRunQuerySQL_GetProposalList_Thread.Execute");

} // namespace

// nLogin is taken by its member initializer while this runs, so the object has to be built under
// the login that asks for the list.
TRunQuerySQL_GetProposalList_Thread::TRunQuerySQL_GetProposalList_Thread(bool bHasTabOpen, int nCountTabOpen)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_GetProposalList_Thread")), bThreadHasTabOpen(bHasTabOpen),
      nThreadCountTabOpen(nCountTabOpen)
{
}

QStringList TRunQuerySQL_GetProposalList_Thread::RowOf(const QSqlQuery &row)
{
    QStringList v(nProposalsListColumns);
    // Cells are fetched by column name, so their order need not follow the select's. Cell 14 has
    // no result name and stays empty until the agent lookup below.
    for (int c = 0; c < nProposalsListColumns; ++c)
        if (resultNames[c])
            v[c] = DatabaseText(row.value(ResultColumn(row, QString::fromLatin1(resultNames[c]))));
    v[PROPOSALS_LIST_PEDIDO] = ContactsListTable::TenDigits(v[PROPOSALS_LIST_PEDIDO]);
    v[PROPOSALS_LIST_CAMPANHA] = TUtil::UnescapeSQLText(v[PROPOSALS_LIST_CAMPANHA]);
    // The cell is both key and target: after this line the status's id is gone from the row. The
    // agent's id survives, since its name goes to a cell of its own.
    v[PROPOSALS_LIST_STATUS_DESC] = DescriptionOf(KIND_ORDER_STATUS, v[PROPOSALS_LIST_STATUS_DESC]);
    v[PROPOSALS_LIST_AGENTE_DESC] = DescriptionOf(KIND_USERS, v[PROPOSALS_LIST_AGENTE_COD]);
    return v;
}

void TRunQuerySQL_GetProposalList_Thread::ResetTarget()
{
    // An empty result leaves the held row, if any.
    vRead.clear();
}

void TRunQuerySQL_GetProposalList_Thread::CopyRows(QSqlQuery &rows, int nRows)
{
    // A failure here is logged and the list still reaches its second step.
    guarded(sListSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [&] {
        // nRows only sizes the reservation; the loop follows the result itself. Rows appended
        // before a failure are still in vRead when this method returns.
        vRead.clear();
        vRead.reserve(nRows);
        while (rows.next())
            vRead.append(RowOf(rows));
        return true;
    });
}

QString TRunQuerySQL_GetProposalList_Thread::DumpTarget() const
{
    // r counts the rows read, not the rows of the table: with table row 0 held, read row 0 is
    // placed in row 1 but is dumped as 0.
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    for (qsizetype r = 0; r < vRead.size(); ++r)
        for (int c = 0; c < nProposalsListColumns; ++c)
            sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyProposals.vProposalsList[") + QString::number(r) +
                     QStringLiteral(", ") + QString::number(c) + QLatin1Char(']') + QString::fromLatin1(dumpNames[c]) +
                     QStringLiteral("::") + vRead[r][c] + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

void TRunQuerySQL_GetProposalList_Thread::SetReady()
{
    // The closure takes copies and not this object, so it does not depend on the thread object
    // still existing when it runs.
    LoginGeneration::Deliver(nLogin, [vRows = vRead, bHasTabOpen = bThreadHasTabOpen, nCountTabOpen = nThreadCountTabOpen] {
        // Without the controller (the program is ending) there is nobody to show the list.
        if (!ValidateCRM)
            return;
        {
            std::lock_guard lock(ValidateCRM->crsProposals);
            ProposalsListTable::Place(MyProposalsModule, vRows, bHasTabOpen, nCountTabOpen);
        }
        // Raised after the rows are in place and the lock is released, so whoever sees the flag
        // finds the table filled.
        MyAppControl.MyCRMInfo.MyProposals.bReadyToGetList = true;
    });
}
