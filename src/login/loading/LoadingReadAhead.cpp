// The login's reads whose texts depend only on the agent's configuration row,
// listed once the row is checked, so that they reach the database together
// (the reads themselves then run in their order, with their messages, and take
// their rows from the batch). A read that needs another's rows, and one whose
// switch is off, is not listed.
#include "login/loading/LoginLoading.h"

#include "config/lists/HelperSQLChatEngines.h"
#include "config/lists/HelperSQLExtensions.h"
#include "config/lists/HelperSQLQueues.h"
#include "config/lists/HelperSQLRoutesPauses.h"
#include "config/lists/HelperSQLTransfers.h"
#include "config/lists/HelperSQLUsers.h"
#include "config/loginconf/HelperSQLFirstLogin.h"
#include "config/loginconf/HelperSQLLogoffVersion.h"
#include "config/sales/HelperSQLCRMParams.h"
#include "config/sales/HelperSQLCampaigns.h"
#include "config/sales/HelperSQLSales.h"
#include "core/records/Variables.h"
#include "login/loading/LoadingStages.h"

using namespace THelperSQL;

QStringList LoginSelectsAhead()
{
    const TLoginConf &row = MyLoginConf;
    const int nTeam = row.nEquipeCod;
    const int nCompany = row.nEmpresaCod;
    QStringList vSelects{
        SetSQLLogoffPendente(row.sAgenteCod),
        SetSQLVersaoConf(),
    };
    vSelects << Loading::IntegrationSelects();
    vSelects << QStringList{
        SetSQLRotasSaidaConf(nTeam),
        SetSQLPausasConf(row.sAgenteCod, sFindPausesAfter),
        SetSQLPausasAgendadasConf(row.sAgenteCod, nCompany),
        SetSQLClassificacaoConf(nCompany),
        SetSQLClassificacaoConfForHistory(nCompany),
        SetSQLFilasPorUsuarioConf(row.sAgenteCod, nCompany),
        SetSQLFilasPorEquipeConf(nCompany),
        SetSQLXferUraConf(nTeam),
        SetSQLXferPesquisaPosAtendimentoConf(nTeam),
        SetSQLXferVirtualExtenConf(nTeam),
        SetSQLXferConsultationConf(nTeam),
        SetSQLXferQueueConf(nTeam),
        SetSQLXferExtenConf(nTeam, row.sSipExten),
    };
    if (row.bFoneMeetMeAct)
        vSelects << SetSQLConferenciaConf(nTeam);
    vSelects << SetSQLLojaConf(nCompany) << SetSQLGetTeamsConf();
    // The team's extensions are read from the read replica when there is one.
    if (row.sSlaveDBAddr.isEmpty())
        vSelects << SetSQLGetUserExtensionsListByTeam(nTeam, nCompany);
    vSelects << SetSQLGetProfilesConf(nCompany) << SetSQLGetCampaignsConf(nCompany) << SetSQLGetMailingsConf(nCompany)
             << SetSQLGetChatsConf(nCompany) << SetSQLGetChatMotorSaidaConf(nTeam, nCompany)
             << SetSQLGeneralResponseConf() << SetSQLGetFirstLoginInfo(row.sAgenteCod, sFindPausesAfter);
    if (row.bDatebookAct)
        vSelects << SetSQLGetDatebookShareConf(row.sAgenteCod);
    vSelects << SetSQLGetCRMParamEnderecoConf(nCompany) << SetSQLGetCRMParamTelefoneConf(nCompany)
             << SetSQLGetCRMParamEMailConf(nCompany) << SetSQLGetCRMParamTratamentoConf(nCompany)
             << SetSQLGetCRMParamProfissaoConf(nCompany) << SetSQLGetCRMParamTipoEmpresaConf(nCompany);
    if (row.bContactsAct)
        vSelects << SetSQLGetContactsFieldsConf(nCompany);
    if (row.bProposalsAct)
        vSelects << SetSQLGetProposalsOrderStatusConf(nCompany) << SetSQLGetProposalsGeneralConf(nTeam);
    return vSelects;
}
