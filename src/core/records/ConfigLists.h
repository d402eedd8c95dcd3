#pragma once

#include "core/records/ConfigListsCRM.h"

#include <QList>
#include <QString>
#include <QStringList>

// The same type as Variables.h declares: a table of texts, most indexed [column, row].
using TBidimensionalStringArray = QList<QStringList>;

// Configuration lists read at login: a row count and a table of texts (an SQL
// NULL read as the empty text). The login fills them and the modules only read
// them. Lists indexed [row, column] say so.

struct TUsersConf {
    int nTotalUsers = 0;
    TBidimensionalStringArray vUsers;
};

struct TTeamsConf {
    int nTotalTeams = 0;
    TBidimensionalStringArray vTeams;
    QString sInTeamsID;
};

// [row, column]
struct TMensageriaConf {
    int nTotalMensageria = 0;
    TBidimensionalStringArray vMensageria;
};

// [row, column]
struct TGeneralDefaultResponseConf {
    int nTotalResponse = 0;
    TBidimensionalStringArray vResponse;
};

struct TCentroCustoConf {
    int nTotalCentroCusto = 0;
    TBidimensionalStringArray vCentroCusto;
};

struct TPausaConf {
    int nTotalPausa = 0;
    TBidimensionalStringArray vPausaConf;
};

// The pauses the agent may take and the agent's scheduled pauses, derived at
// login from the two pause lists. Columns 0 to 15 are those of the pause
// list; a scheduled pause adds the 14 columns of its schedule row (16 to 29)
// and a notice flag (30).
struct TPausas {
    int nTotalPausa = 0;
    TBidimensionalStringArray vPausa;
};

struct TClassificacaoConf {
    int nTotalClassificacao = 0;
    TBidimensionalStringArray vClassificacao;
};

struct TFilaConf {
    int nTotalFila = 0;
    TBidimensionalStringArray vFilaConf;
};

struct TCampaignsConf {
    int nTotalCampaigns = 0;
    TBidimensionalStringArray vCampaigns;
};

struct TMailingsConf {
    int nTotalMailings = 0;
    TBidimensionalStringArray vMailings;
};

struct TChatsConf {
    int nTotalChats = 0;
    TBidimensionalStringArray vChats;
};

struct TProposalsOrderStatusConf {
    int nTotalProposalsOrderStatus = 0;
    TBidimensionalStringArray vProposalsOrderStatus;
    QString sInProposalsOrderStatusID;
};

// The sales configuration lists, in the order the login loads them.
struct TProposalsConf {
    TProposalsOrderStatusConf MyProposalsOrderStatusConf;
    TProposalsGeneralConf MyProposalsGeneralConf;
    TProposalsDeliveryConf MyProposalsDeliveryConf;
    TProposalsPaymentConf MyProposalsPaymentConf;
    TProposalsStatusWorkflowConf MyProposalsStatusWorkflowConf;
    TProposalsStatusBlacklistConf MyProposalsStatusBlacklistConf;
    TProposalsProductsCategoriesConf MyProposalsProductsCategoriesConf;
    TProposalsProductsConf MyProposalsProductsConf;
    TProposalsProductsStateConf MyProposalsProductsStateConf;
    TProposalsContactFormConf MyProposalsContactFormConf;
};

// The queues the agent may place outgoing calls through, derived at login:
// 0 FilaCod, 1 FilaDesc, 2 FilaDefault; sFilaIn their codes joined by ",".
struct TFilaChamadasAtivas {
    int nTotalFila = 0;
    TBidimensionalStringArray vFila;
    QString sFilaIn;
};

// The receptive queues of one channel, derived at login: column 0 FilaCod,
// column 1 FilaDesc (the calls list has more columns after these).
struct TFilaChamadasReceptivas {
    int nTotalFila = 0;
    TBidimensionalStringArray vFila;
};

struct TFilaChatReceptivo {
    int nTotalFila = 0;
    TBidimensionalStringArray vFila;
    QString sFilaIn;
};

struct TFilaMensageriaReceptivo {
    int nTotalFila = 0;
    TBidimensionalStringArray vFila;
    QString sFilaIn;
};

extern TUsersConf MyUsersConf;
extern TTeamsConf MyTeamsConf;
extern TMensageriaConf MyMensageriaConf;
extern TGeneralDefaultResponseConf MyGeneralDefaultResponseConf;
// Outgoing routes.
extern TCentroCustoConf MyCentroCustoConf;
extern TPausaConf MyPausaConf;
extern TPausaConf MyPausaAgendadaConf;
extern TPausas MyPausas;
extern TPausas MyPausasAgendadas;
extern TClassificacaoConf MyClassificacaoConfForHistory;
extern TFilaConf MyFilaConf;
extern TCampaignsConf MyCampaignsConf;
extern TMailingsConf MyMailingsConf;
extern TChatsConf MyChatsConf;
extern TProposalsConf MyProposalsConf;
extern TFilaChamadasAtivas MyFilaChamadasAtivas;
extern TFilaChamadasReceptivas MyFilaChamadasReceptivas;
extern TFilaChatReceptivo MyFilaChatReceptivo;
extern TFilaMensageriaReceptivo MyFilaMensageriaReceptivo;
