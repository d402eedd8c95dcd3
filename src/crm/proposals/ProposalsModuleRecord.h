#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/ModuleRecords.h"
#include "crm/contacts/records/ContactLinkRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int nProposalsListRows = 1000;
inline constexpr int nProposalsListColumns = 15;
// The proposal view's id while no proposal is open, and for a new one.
inline const QString sNoOpenProposalID = QStringLiteral("-99");
inline const QString sNewProposalID = QStringLiteral("-1");

// The columns of a row of the proposals list table.
enum TProposalsListColumn {
    PROPOSALS_LIST_PEDIDO = 0,
    PROPOSALS_LIST_CAMPANHA = 1,
    PROPOSALS_LIST_STATUS_DESC = 2,
    PROPOSALS_LIST_DATAHORA_EMISSAO = 3,
    PROPOSALS_LIST_DATA_VENCIMENTO = 4,
    PROPOSALS_LIST_VALOR_TOTAL = 5,
    PROPOSALS_LIST_ITENS = 6,
    PROPOSALS_LIST_DESCRICAO = 7,
    PROPOSALS_LIST_VENCIMENTO = 8,
    PROPOSALS_LIST_VALIDADE = 9,
    PROPOSALS_LIST_CONTATO_COD = 10,
    PROPOSALS_LIST_CONTATO_NOME1 = 11,
    PROPOSALS_LIST_CONTATO_NOME2 = 12,
    PROPOSALS_LIST_AGENTE_COD = 13,
    PROPOSALS_LIST_AGENTE_DESC = 14,
};

// Per table row: its proposal id (sNoOpenProposalID when it has no entry) and
// the page its entry is on (-1 when none), and the counters of the last layout.
struct TProposalsListSlots {
    int nTotal = 0;
    std::vector<QString> sProposalID = std::vector<QString>(nProposalsListRows + 1, sNoOpenProposalID);
    std::vector<int> nPagePos = std::vector<int>(nProposalsListRows + 1, -1);
    int nTotalPresented = 0;
};

// The proposals module's list state beside the read flags the shell's timers
// read (MyAppControl.MyCRMInfo.MyProposals). The table, its row count and its
// flags are written by the read thread under the CRM controller's proposals
// lock; the rest only on the user-interface thread.
struct TProposalsModule {
    int nTotalProposalsList = 0;
    // [row, column]; sized at login when the module is switched on.
    QList<QStringList> vProposalsList;
    TUnidimensionalProposalsDBInfoArray MyProposalsDBInfo;
    TCRMListPageInfo MyProposalsListPageInfo;
    TProposalsListSlots MyProposalsListDynamic;
    // The proposal open in the proposal view.
    QString sProposalID = sNoOpenProposalID;
    // The contact picker of a new proposal: what the last search found, and
    // the rows its grid shows (a choice is taken from these).
    TContactsViewContactsSearch MyProposalCreateSelectContactSearch;
    std::vector<std::array<QString, 6>> vShownContacts;
};

extern TProposalsModule MyProposalsModule;
