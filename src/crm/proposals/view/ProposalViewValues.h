#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int nProposalViewMainValues = 67;
inline constexpr int nProposalViewRowsRead = 100;

// Indexes of the main values of a stored proposal that the save and the view name.
enum TProposalViewMainIndex {
    PROPOSAL_VIEW_PEDIDO = 0,
    PROPOSAL_VIEW_STATUS_COD = 2,
    PROPOSAL_VIEW_VALOR_TOTAL = 6,
    PROPOSAL_VIEW_VALOR_PARCELA = 7,
    PROPOSAL_VIEW_ENTREGA_STATUS_COD = 14,
    PROPOSAL_VIEW_FINANCEIRO_STATUS_COD = 16,
    PROPOSAL_VIEW_STATUS_DESC = 31,
    PROPOSAL_VIEW_CARD_NUMBER = 37,
    PROPOSAL_VIEW_CARD_CVV = 38,
};

// The values read for the proposal open in the view (MyProposalViewValues).
// The card number holds only its last four digits and the security code
// nothing: a stored card is never shown whole.
struct TProposalsViewValues {
    int nTotalProposalViewMainValue = 0;
    std::array<QString, nProposalViewMainValues> vProposalViewMainValue;
    // [row, column]: ItemCod, Active, Quantidade, ValorUnitario, ValorTotal,
    // PedidoCod, ProdutoCod, ProdutoDesc, ProdutoSituacaoCod, ProdutoSituacaoDesc.
    int nTotalProposalViewProductsValue = 0;
    QList<QStringList> vProposalViewProductsValue;
    // [row, column]: sts_tipo, sts_atual_id, sts_atual_descricao, sts_novo_id,
    // sts_novo_descricao, sts_validade.
    int nTotalProposalViewWorkflowMainValue = 0;
    QList<QStringList> vProposalViewWorkflowMainValue;
    // [row, column]: method id, method description, sts_atual_id,
    // sts_atual_descricao, sts_novo_id, sts_novo_descricao.
    int nTotalProposalViewWorkflowDeliveryValue = 0;
    QList<QStringList> vProposalViewWorkflowDeliveryValue;
    int nTotalProposalViewWorkflowPaymentValue = 0;
    QList<QStringList> vProposalViewWorkflowPaymentValue;
};

// The reads of a stored proposal (TValidate.GetProposalViewValues).
namespace ProposalViewReads {

QString SetSQLGetProposalViewMainValues(const QString &sProposalID);
QString SetSQLGetProposalViewProductsValues(const QString &sProposalID);
QString SetSQLGetProposalViewWorkflowMainValues(const QString &sProposalID, const QString &sInOrderStatusID);

// "entrega" or "financeiro": the current state of that workflow and the steps it allows.
QString SetSQLGetProposalViewWorkflowValues(const QString &sWorkflow, const QString &sProposalID);

// Reads the proposal's main values, its items and the steps each of its
// three statuses allows, each read whatever the one before answered. A read that fails
// leaves its part empty, never the earlier proposal's values.
void GetProposalViewValues(const QString &sProposalID, TProposalsViewValues &values);

} // namespace ProposalViewReads
