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
extern TClassificacaoConf MyClassificacaoConfForHistory;
extern TFilaConf MyFilaConf;
extern TCampaignsConf MyCampaignsConf;
extern TMailingsConf MyMailingsConf;
extern TChatsConf MyChatsConf;
extern TProposalsConf MyProposalsConf;
extern TFilaChamadasReceptivas MyFilaChamadasReceptivas;
// The queues in which the agent takes calls, built at login: column 0 the queue.
extern TFilaChamadasReceptivas MyFilaChamadasAtivas;
extern TFilaChatReceptivo MyFilaChatReceptivo;
extern TFilaMensageriaReceptivo MyFilaMensageriaReceptivo;
