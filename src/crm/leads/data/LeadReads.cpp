/*
 * Turns the agent's configuration lists into the scope of a leads list read, then starts that read
 * and the read of the goal. The scope is built from shared configuration records as
 * comma-separated id lists; the count of open leads is added afterwards under the leads lock, and
 * the open lead is then left out. The goal read follows whether or not the list read started, and
 * only the list read decides the result.
 */
#include "crm/leads/data/LeadReads.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTexts.h"

#include <mutex>

namespace {

// Campaign and mailing columns of the configuration lists ([column, row]).
constexpr int CAMPAIGN_ACTIVE = 0;
constexpr int CAMPAIGN_COD = 1;
constexpr int CAMPAIGN_TIPO = 6;
constexpr int CAMPAIGN_FILA = 8;
constexpr int MAILING_ACTIVE = 0;
constexpr int MAILING_COD = 1;
constexpr int MAILING_EXPIRAR_ACT = 18;
constexpr int MAILING_EXPIRAR_TMP = 19;

// These lists are stored column first, so a column can be missing or shorter than the row total;
// such a cell reads as empty text. Only the upper ends are tested: nRow must not be negative.
QString TableCell(const TBidimensionalStringArray &vTable, int nColumn, int nRow)
{
    return nColumn < vTable.size() && nRow < vTable[nColumn].size() ? vTable[nColumn][nRow] : QString();
}

// Case and outer blanks of the type do not matter: " Preview " counts as PREVIEW.
bool ActivePreview(int nRow)
{
    const TBidimensionalStringArray &v = MyCampaignsConf.vCampaigns;
    return TUtil::StrToBoolEx(TableCell(v, CAMPAIGN_ACTIVE, nRow)) &&
           TableCell(v, CAMPAIGN_TIPO, nRow).trimmed().toUpper() == QStringLiteral("PREVIEW");
}

// The record keeps the address of the message, so pass a constant that outlives the call, never a
// temporary. Both reads share the first name and differ in the executor.
ControllerStatement LeadRead(const char *sExecutor, const TTextTriple &message)
{
    return {QStringLiteral("GetLeadsList"), QString::fromLatin1(sExecutor), &message, FailureNotice::LogOnly, true};
}

QString TeamMates()
{
    QStringList vIds;
    const TBidimensionalStringArray &v = MyUserExtensionsListByTeam.vUsers;
    // This list is stored row first, unlike the campaigns and mailings, with the id in column 0.
    // The agent is left out, so an agent alone in the team gives an empty text.
    for (int r = 0; r < MyUserExtensionsListByTeam.nTotalUsers && r < v.size(); ++r) {
        const QString sId = v[r].value(0).trimmed();
        if (sId != MyLoginConf.sAgenteCod)
            vIds.append(sId);
    }
    return vIds.join(QStringLiteral(", "));
}

} // namespace

namespace LeadReads {

TLeadsListScope ScopeFromConfiguration(bool bPesquisarInativos)
{
    TLeadsListScope scope;
    scope.bPesquisarInativos = bPesquisarInativos;
    scope.sAgenteCod = MyLoginConf.sAgenteCod;
    scope.bOrigemLead = MyLoginConf.bAgendaLeadOrigemAct;
    scope.sOrigemCanais = MyLoginConf.sAgendaLeadOrigemCanais;
    // The leading "0" keeps the list from being empty when no mailing is active. Active mailings
    // 12 and 15 give "0, 12, 15".
    QStringList vMailings{QStringLiteral("0")};
    const TBidimensionalStringArray &vM = MyMailingsConf.vMailings;
    for (int r = 0; r < MyMailingsConf.nTotalMailings; ++r) {
        if (!TUtil::StrToBoolEx(TableCell(vM, MAILING_ACTIVE, r)))
            continue;
        vMailings.append(TableCell(vM, MAILING_COD, r).trimmed());
        if (TUtil::StrToBoolEx(TableCell(vM, MAILING_EXPIRAR_ACT, r))) {
            scope.bExpire = true;
            // The longest expiry among the active mailings wins: 10 and 30 days give 30. A text
            // that is no number counts as 0 and cannot lower it.
            scope.nExpireDays = std::max(scope.nExpireDays, TableCell(vM, MAILING_EXPIRAR_TMP, r).trimmed().toInt());
        }
    }
    scope.sInMailingsID = vMailings.join(QStringLiteral(", "));
    QStringList vCampaigns{QStringLiteral("0")};
    QStringList vForFilter{QStringLiteral("0")};
    const TBidimensionalStringArray &vC = MyCampaignsConf.vCampaigns;
    for (int r = 0; r < MyCampaignsConf.nTotalCampaigns; ++r)
        if (ActivePreview(r))
            vCampaigns.append(TableCell(vC, CAMPAIGN_COD, r).trimmed());
    // The result follows the order of the queues, then of the campaigns. A campaign is added once
    // for each entry that names its queue, so a repeated queue repeats its id.
    for (const QString &sQueue : MyFilaChamadasAtivas.sFilaIn.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (int r = 0; r < MyCampaignsConf.nTotalCampaigns; ++r)
            if (ActivePreview(r) && TableCell(vC, CAMPAIGN_FILA, r).trimmed() == sQueue.trimmed())
                vForFilter.append(TableCell(vC, CAMPAIGN_COD, r).trimmed());
    scope.sInCampaignsID = vCampaigns.join(QStringLiteral(", "));
    scope.sInCampaignsIDForFilter = vForFilter.join(QStringLiteral(", "));
    return scope;
}

bool GetLeadsList(bool bPesquisarInativos, const TLeadsListSearch &search)
{
    bool bStarted = false;
    guarded(QStringLiteral("TValidate.GetLeadsList"), LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetLeadsList")),
            false, [&] {
        TLeadsListScope scope = ScopeFromConfiguration(bPesquisarInativos);
        if (ValidateCRM) {
            // The lock covers only the count and is released before any statement is started.
            std::lock_guard lock(ValidateCRM->crsLeads);
            scope.nCountTabOpen = LeadsListTable::CountHeld(MyLeadsModule);
        }
        if (scope.nCountTabOpen > 0 && MyLeadsModule.sLeadID != sNoOpenLeadID)
            scope.sNotInLeadsID = MyLeadsModule.sLeadID;
        // Kept outside the lambda's own result, which is true even when a read did not start.
        bStarted = CallStatement(LeadRead("GetLeadsList", LeadsTexts::MSG_3101), [&] {
            return THelperSQL::GetLeadsList(scope, search, scope.nCountTabOpen > 0);
        });

        TCRMLeadsListGoal &goal = MyAppControl.MyCRMInfo.MyLeads.MyLeadsListGoal;
        goal.bReadyToGetGoal = false;
        // Set before the goal read starts and taken back below if it could not start, as the goal
        // would otherwise stay marked as updating.
        goal.bUpdatingList = true;
        if (!CallStatement(LeadRead("GetLeadsGoal", LeadsTexts::MSG_3144), [&] {
                return THelperSQL::GetLeadsGoal(MyLoginConf.sAgenteCod, TeamMates(), MyLoginConf.nEmpresaCod);
            }))
            goal.bUpdatingList = false;
        return true;
    });
    return bStarted;
}

} // namespace LeadReads
