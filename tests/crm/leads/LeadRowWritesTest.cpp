#include "support/DevDatabaseFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadRowWrites.h"

#include <string_view>

namespace {

// Three leads: one the demo agent reaches (its company, the preview campaign
// of its queue), one of another company, one of a campaign it does not reach.
class LeadRowWritesTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1");
        ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
        const QString sRemove = QStringLiteral("DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN 920010 AND 920012");
        ExecWithCleanup(sRemove, sRemove);
        ASSERT_TRUE(Exec(QStringLiteral(
            "INSERT INTO tovi_disc_mailing_new_list (id, active, nome, tovi_disc_campanha_conf_id, "
            "tovi_disc_mailing_conf_id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, "
            "tovi_pabx_serv_fila_universal_ctr_id) VALUES (920010, 'Y', 'Alcançável', 96, 96, '4901', 1, 1), "
            "(920011, 'Y', 'Outra empresa', 96, 96, '4901', 2, 1), (920012, 'Y', 'Outra campanha', 9999, 96, '4901', 1, 1)")));
    }

    static QString Row(int nLead)
    {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', active, COALESCE(motivo, '-'), pinned_list, xfer_act, "
                                         "tovi_work_colaborador_conf_id, COALESCE(xfer_atribuido_por, '-'), "
                                         "COALESCE(tovi_vcrm_cliente_conf_id, '-'), tovi_pabx_serv_fila_universal_ctr_id) "
                                         "FROM tovi_disc_mailing_new_list WHERE id = %1")
                              .arg(nLead));
    }

    static QString Untouched()
    {
        return QStringLiteral("Y|-|N|N|4901|-|-|1");
    }
};

TEST_F(LeadRowWritesTest, WritesReachOnlyTheAgentsCompanyAndCampaigns)
{
    // Only the lead in reach is pinned and linked; the others are refused, not taken as done.
    for (const char *sLead : {"0000920010", "920011", "920012"}) {
        const QString sId = QString::fromLatin1(sLead);
        const bool bInReach = sId.endsWith(QLatin1String("920010"));
        EXPECT_EQ(LeadRowWrites::UpdateLeadMain(sId, true), bInReach) << sLead;
        EXPECT_EQ(LeadRowWrites::UpdateLeadContactIndication(sId, QStringLiteral("7")), bInReach) << sLead;
    }
    // Storing the flag it already has still finds the lead.
    EXPECT_TRUE(LeadRowWrites::UpdateLeadMain(QStringLiteral("920010"), true));
    StopBackgroundWork();
    EXPECT_EQ(Row(920010), QStringLiteral("Y|-|Y|N|4901|-|7|1"));
    EXPECT_EQ(Row(920011), Untouched());
    EXPECT_EQ(Row(920012), Untouched());

    EXPECT_TRUE(LeadRowWrites::XFerLead(QStringLiteral("4902"), QStringLiteral("920010")));
    // A forward that finds no lead of the agent's reach is refused.
    EXPECT_FALSE(LeadRowWrites::XFerLead(QStringLiteral("4902"), QStringLiteral("920011")));
    EXPECT_EQ(Row(920010), QStringLiteral("Y|-|Y|Y|4902|4901|7|0"));
    EXPECT_EQ(Row(920011), Untouched());

    for (const char *sLead : {"920010", "920011", "920012"})
        EXPECT_EQ(LeadRowWrites::DeleteLead(QString::fromLatin1(sLead), 403), sLead == std::string_view("920010")) << sLead;
    StopBackgroundWork();
    EXPECT_EQ(Row(920010), QStringLiteral("N|403|Y|Y|4902|4901|7|0"));
    EXPECT_EQ(Row(920011), Untouched());
    EXPECT_EQ(Row(920012), Untouched());
}

// Ids as an attacker would send them never reach the statement.
TEST_F(LeadRowWritesTest, ForgedIdsChangeNothing)
{
    const QString vForged[] = {QStringLiteral("920011 or 1=1"), QStringLiteral("920011' or '1'='1"),
                               QStringLiteral("920011; update tovi_disc_mailing_new_list set active='N'"),
                               QStringLiteral("920011abc"), QStringLiteral("-920011"), QString()};
    for (const QString &sId : vForged) {
        EXPECT_FALSE(LeadRowWrites::DeleteLead(sId, 403)) << sId.toStdString();
        EXPECT_FALSE(LeadRowWrites::UpdateLeadMain(sId, true)) << sId.toStdString();
        EXPECT_FALSE(LeadRowWrites::XFerLead(QStringLiteral("4902"), sId)) << sId.toStdString();
        EXPECT_FALSE(LeadRowWrites::UpdateLeadContactIndication(sId, QStringLiteral("7"))) << sId.toStdString();
        EXPECT_FALSE(LeadRowWrites::UpdateLeadContactIndication(QStringLiteral("920010"), sId)) << sId.toStdString();
    }
    StopBackgroundWork();
    for (int nLead : {920010, 920011, 920012})
        EXPECT_EQ(Row(nLead), Untouched()) << nLead;
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3137 - ")).filter(QStringLiteral("920011 or 1=1")).isEmpty());
}

} // namespace
