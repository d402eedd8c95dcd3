#pragma once

#include "core/records/TextTriple.h"
#include "crm/proposals/save/ProposalInsertValues.h"

#include <QList>
#include <QString>
#include <QVariantList>

// A statement with its values bound apart from the text: no value can change
// what the statement does, and the text alone names no value. A write names
// its step (the controller method, e.g. "InsertProposalMain") and the message
// its failure is logged with.
struct TBoundStatement {
    QString sSQL;
    QVariantList vValues;
    QString sStep = {};
    const TTextTriple *failure = nullptr;
};

// Who records a proposal: the agent and the organisation it works in.
struct TProposalAgent {
    QString sAgenteCod;
    int nSupervisorCod = -1;
    int nEquipeCod = -1;
    int nOperacaoCod = -1;
    int nDepartamentoCod = -1;
    int nEmpresaCod = -1;
};

// The three status histories of a proposal.
enum class TProposalWorkflow { Proposal, Delivery, Payment };

// A proposal's statements. Amounts are written as "1234.5000" and dates as
// "yyyy-mm-dd" whatever the locale; an empty date or amount is NULL. Card
// number and security code are enciphered by the database with the key of
// the proposal's sales configuration, which the program never sends.
namespace ProposalWriteStatements {

TBoundStatement Main(const TProposalInsert &v, const TProposalAgent &agent);
TBoundStatement Item(const TProposalItem &item, qint64 nProposalID);
TBoundStatement History(TProposalWorkflow tWorkflow, const QString &sNotes, int nLastStatusCod, int nNewStatusCod,
                        qint64 nProposalID, const QDate &dExpiration, const TProposalAgent &agent);

// A stored item's new state; only an item of the proposal is touched.
TBoundStatement ItemState(const QString &sProductStatusCod, const QString &sItemCod, qint64 nProposalID);

// Everything a new proposal stores after its main row: its items, then the
// first row of each workflow, whose old and new status are the initial one.
QList<TBoundStatement> AfterMain(const TProposalInsert &v, qint64 nProposalID, const TProposalAgent &agent);

} // namespace ProposalWriteStatements
