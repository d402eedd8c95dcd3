/*
 * Defines the single program-wide instance of these configuration lists, each with a zero count
 * and an empty table until login fills it.
 */
#include "core/records/ConfigLists.h"

TUsersConf MyUsersConf;
TTeamsConf MyTeamsConf;
TMensageriaConf MyMensageriaConf;
TGeneralDefaultResponseConf MyGeneralDefaultResponseConf;
TCentroCustoConf MyCentroCustoConf;
TPausaConf MyPausaConf;
TPausaConf MyPausaAgendadaConf;
TClassificacaoConf MyClassificacaoConfForHistory;
TFilaConf MyFilaConf;
TCampaignsConf MyCampaignsConf;
TMailingsConf MyMailingsConf;
TChatsConf MyChatsConf;
TProposalsConf MyProposalsConf;
