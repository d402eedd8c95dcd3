#include "support/DevDatabaseFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadRowWrites.h"

#include <string_view>

namespace {

// Leads of the demo agent's company: its own of its queue's preview campaign,
// its own of another queue's preview campaign (as a colleague of that queue
// forwards it), a colleague's of its queue's campaign; then a colleague's of
// the other queue's campaign, its own of a campaign that is no preview, and its
// own of another company. The agent writes the first three, as its list shows
// them, and none of the others.
class LeadRowWritesTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1");
        ExecWithCleanup(QStringLiteral(
            "INSERT INTO tovi_disc_campanha_conf (id, active, descricao, estado, inicio, termino, tipo, prioridade, "
            "tovi_pabx_serv_fila_universal_ctr_id, tovi_call_empresa_conf_id, tovi_call_empresa_calendario_conf_id) "
            "VALUES (9998, 'Y', 'Preview Outra Fila', 'A', '2026-01-01', '2027-12-31', 'PREVIEW', 1, 2, 1, 1)"),
                        QStringLiteral("DELETE FROM tovi_disc_campanha_conf WHERE id = 9998"));
        ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
        const QString sRemove = QStringLiteral("DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN 920010 AND 920015");
        ExecWithCleanup(sRemove, sRemove);
        ASSERT_TRUE(Exec(QStringLiteral(
            "INSERT INTO tovi_disc_mailing_new_list (id, active, nome, tovi_disc_campanha_conf_id, "
            "tovi_disc_mailing_conf_id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, "
            "tovi_pabx_serv_fila_universal_ctr_id) VALUES (920010, 'Y', 'Alcançável', 96, 96, '4901', 1, 1), "
            "(920011, 'Y', 'Outra empresa', 96, 96, '4901', 2, 1), (920012, 'Y', 'Outra fila', 9998, 96, '4901', 1, 1), "
            "(920013, 'Y', 'Da colega', 96, 96, '4902', 1, 1), (920014, 'Y', 'Fora', 9998, 96, '4902', 1, 1), "
            "(920015, 'Y', 'Sem preview', 1, 96, '4901', 1, 1)")));
    }

    static QString Row(int nLead)
    {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', active, COALESCE(motivo, '-'), pinned_list, xfer_act, "
                                         "tovi_work_colaborador_conf_id, COALESCE(xfer_atribuido_por, '-'), "
                                         "COALESCE(tovi_vcrm_cliente_conf_id, '-'), tovi_pabx_serv_fila_universal_ctr_id) "
                                         "FROM tovi_disc_mailing_new_list WHERE id = %1")
                              .arg(nLead));
    }

    static QString Untouched(const char *sOwner = "4901")
    {
        return QStringLiteral("Y|-|N|N|%1|-|-|1").arg(QString::fromLatin1(sOwner));
    }
};

TEST_F(LeadRowWritesTest, WritesReachTheLeadsTheAgentsListShowsAndNoOthers)
{
    // The pin and the contact link change the leads in reach; the others are refused, not taken as done.
    const struct {
        const char *sLead;
        bool bInReach;
    } vCases[] = {{"0000920010", true}, {"920011", false}, {"920012", true},
                  {"920013", true},       {"920014", false}, {"920015", false}};
    for (const auto &c : vCases) {
        const QString sId = QString::fromLatin1(c.sLead);
        EXPECT_EQ(LeadRowWrites::UpdateLeadMain(sId, true), c.bInReach) << c.sLead;
        EXPECT_EQ(LeadRowWrites::UpdateLeadContactIndication(sId, QStringLiteral("7")), c.bInReach) << c.sLead;
    }
    // Storing the flag it already has still finds the lead.
    EXPECT_TRUE(LeadRowWrites::UpdateLeadMain(QStringLiteral("920010"), true));
    StopBackgroundWork();
    EXPECT_EQ(Row(920010), QStringLiteral("Y|-|Y|N|4901|-|7|1"));
    EXPECT_EQ(Row(920012), QStringLiteral("Y|-|Y|N|4901|-|7|1"));
    EXPECT_EQ(Row(920013), QStringLiteral("Y|-|Y|N|4902|-|7|1"));
    EXPECT_EQ(Row(920011), Untouched());
    EXPECT_EQ(Row(920014), Untouched("4902"));
    EXPECT_EQ(Row(920015), Untouched());

    // The agent's own lead of another queue's campaign is forwarded; once it
    // is the colleague's, outside the agent's campaigns, it is out of reach.
    EXPECT_TRUE(LeadRowWrites::XFerLead(QStringLiteral("4902"), QStringLiteral("920012")));
    EXPECT_FALSE(LeadRowWrites::XFerLead(QStringLiteral("4901"), QStringLiteral("920012")));
    EXPECT_FALSE(LeadRowWrites::XFerLead(QStringLiteral("4902"), QStringLiteral("920011")));
    EXPECT_EQ(Row(920012), QStringLiteral("Y|-|Y|Y|4902|4901|7|0"));
    EXPECT_EQ(Row(920011), Untouched());

    // With no active queue the agent still writes its own leads, and only those.
    MyFilaChamadasAtivas.sFilaIn.clear();
    for (const auto &c : vCases)
        EXPECT_EQ(LeadRowWrites::DeleteLead(QString::fromLatin1(c.sLead), 403),
                  std::string_view(c.sLead).ends_with("920010")) << c.sLead;
    StopBackgroundWork();
    EXPECT_EQ(Row(920010), QStringLiteral("N|403|Y|N|4901|-|7|1"));
    EXPECT_EQ(Row(920013), QStringLiteral("Y|-|Y|N|4902|-|7|1"));
    EXPECT_EQ(Row(920011), Untouched());
    EXPECT_EQ(Row(920014), Untouched("4902"));
    EXPECT_EQ(Row(920015), Untouched());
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
    EXPECT_EQ(Row(920014), Untouched("4902"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3137 - ")).filter(QStringLiteral("920011 or 1=1")).isEmpty());
}

} // namespace
