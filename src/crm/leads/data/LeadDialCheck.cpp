/*
 * Decides from one fresh read whether a lead may still be dialled. Check reads the lead's row on
 * the master, packs it into a TLeadDialRow and hands it to Judge, which tests activity, service
 * level and owner in that order. The database's clock comes with the same select, so the deadline
 * is measured against the server's time and not the workstation's.
 */
#include "crm/leads/data/LeadDialCheck.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/records/LoginConf.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/GenericLookups.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/list/LeadSla.h"
#include "login/agentday/AgentDayStatementText.h"

#include <array>
#include <stdexcept>

namespace LeadDialCheck {

namespace {

QString SetSQLGetLeadDialState(const QString &sLeadID)
{
    return BuildStatement(QStringLiteral("SetSQLGetLeadDialState"), {TextParameter("sLeadID", sLeadID)}, [&] {
        if (!LeadGenericLookup::IsLeadId(sLeadID))
            throw std::invalid_argument("the lead id is not a number");
        return QStringLiteral("select l.active, l.contatado_act, l.tovi_work_colaborador_conf_id, "
                              "l.tovi_disc_mailing_conf_id, l.distribuido_data, ") +
               SqlDialect(SqlDialectRow::Now) +
               QStringLiteral(" as server_now from tovi_disc_mailing_new_list l where l.id = ") +
               SqlQuote::text(sLeadID.trimmed()) + QLatin1Char(';');
    });
}

QString LookUpMailing(quint8 nSelect, const QString &sMailing)
{
    QString sValue;
    // A failed look-up gives an empty text, whatever it may have written before failing.
    if (!TUtil::GetGenericInfoAboutAContainer(KIND_MAILING, nSelect, sMailing, QString(), sValue))
        sValue.clear();
    return sValue;
}

} // namespace

// The first rule that fails gives the verdict: a lead both past its deadline and owned by a
// colleague is PastServiceLevel, not OtherOwner.
Verdict Judge(const TLeadDialRow &row, const QString &sAgentCod, bool bCheckOwner)
{
    if (!TUtil::StrToBoolEx(row.sActive))
        return Verdict::Inactive;
    // The list's own service-level rule, on a row made of what was read.
    QStringList vRow(nLeadsListColumns);
    // The row has the list's full width, but only these five positions are filled. If
    // LeadSla::PastDeadline comes to need another column, it must be read and set here too.
    vRow[LEADS_LIST_ACTIVE] = row.sActive;
    vRow[LEADS_LIST_CONTATADO] = row.sContacted;
    vRow[LEADS_LIST_SLA_ACT] = LookUpMailing(SELECT_SLA_ACT, row.sMailingCod);
    vRow[LEADS_LIST_SLA_TMP] = LookUpMailing(SELECT_SLA_TMP, row.sMailingCod);
    vRow[LEADS_LIST_IMPORTADO_EM] = row.sHandedOver;
    if (LeadSla::PastDeadline(vRow, row.tServerNow))
        return Verdict::PastServiceLevel;
    if (bCheckOwner && row.sOwner.trimmed() != sAgentCod.trimmed())
        return Verdict::OtherOwner;
    return Verdict::Dial;
}

Verdict Check(const QString &sLeadID, bool bCheckOwner)
{
    std::array<QString, 6> vRead;
    // The order of these aliases fixes the indexes of vRead, and TLeadDialRow is filled by
    // position below, so the three must change together.
    const RecordTarget target =
        FixedRowTarget(QStringLiteral("LeadDialState"), vRead,
                       {"active", "contatado_act", "tovi_work_colaborador_conf_id", "tovi_disc_mailing_conf_id",
                        "distribuido_data", "server_now"});
    const int nCode = ReadRecord(
        {QStringLiteral("GetLeadDialState"), [&] { return SetSQLGetLeadDialState(sLeadID); }, TARGET_DATABASE_MASTER},
        target);
    // Any code but 0 ends here, a lead that was not found included, so Dial is never given without
    // a row.
    if (nCode != 0)
        return Verdict::Unread;
    // A server time in another form than this pattern gives an invalid QDateTime.
    const TLeadDialRow row{vRead[0], vRead[1], vRead[2], vRead[3], vRead[4],
                           QDateTime::fromString(vRead[5], QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    return Judge(row, MyLoginConf.sAgenteCod, bCheckOwner);
}

} // namespace LeadDialCheck
