/*
 * Loads the campaigns and mailings of company 1 and checks the lists left in the global records,
 * the log lines written for their cells and the lookups that other modules make. Both lists are
 * held column first: the first index is the column, the second the row. LookUp reads what a Get
 * call has already put in memory, so each test loads its list before it asks.
 */
#include "TelephonyChatListsFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

namespace {

using CampaignsMailingsTest = TelephonyChatListsFixture;

// Returns the text the lookup writes into its last argument and drops the routine's own result, so
// a failed lookup shows only as an unexpected text.
QString LookUp(quint8 nKind, quint8 nSelector, const QString &sKey, const QString &sExtra = {})
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(nKind, nSelector, sKey, sExtra, sValue);
    return sValue;
}

TEST_F(CampaignsMailingsTest, CampaignsOfTheCompanyCarryTheirPanelFieldCaptionsActiveOrNot)
{
    // {0} and {1} become ids of the test's own, so this campaign belongs to a company other than 1
    // and must stay out of the list.
    AddRows(QStringLiteral("tovi_disc_campanha_conf"),
            QStringLiteral("(id, active, descricao, tovi_call_empresa_conf_id) VALUES ({0}, 'Y', 'Outra Empresa', {1})"));
    ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
    // The demo campaign, its inactive twin and the leads' preview campaign.
    EXPECT_EQ(MyCampaignsConf.nTotalCampaigns, 3);
    // Columns 0 to 10 describe the campaign and 11 to 110 hold the captions of panel fields 1 to
    // 100. Field n sits in column n + 10, so field 100 is in column 110.
    ASSERT_EQ(MyCampaignsConf.vCampaigns.size(), 111);
    const QStringList vBlackFriday = RowWhere(MyCampaignsConf.vCampaigns, 1, "1");
    EXPECT_EQ(vBlackFriday.mid(0, 11), (QStringList{"Y", "1", "Black Friday 2026", "A", "2026-11-01", "2026-12-31", "P",
                                                    "1", "1", "1", "1"}));
    // A field without a caption keeps its column as an empty text, so later captions don't move
    // up.
    EXPECT_EQ(vBlackFriday.mid(11, 3), (QStringList{"Produto", "Valor", QString()}));
    EXPECT_EQ(vBlackFriday[110], QStringLiteral("Observação"));
    // An inactive campaign is kept; its readers look at its switch.
    EXPECT_EQ(RowWhere(MyCampaignsConf.vCampaigns, 1, "2").value(0), QStringLiteral("N"));
    EXPECT_TRUE(RowWhere(MyCampaignsConf.vCampaigns, 1, IdText(0)).isEmpty());

    // The row is looked up instead of assumed, because the log names a cell by column and then
    // row.
    const qsizetype nRow = MyCampaignsConf.vCampaigns[1].indexOf(QStringLiteral("1"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyCampaignsConf.vCampaigns[11, %1]painel_agente_campo_01::Produto\r\n").arg(nRow))
                     .isEmpty());
    EXPECT_FALSE(
        LogLinesWith(QStringLiteral("MyCampaignsConf.vCampaigns[110, %1]painel_agente_campo_100::Observação\r\n").arg(nRow))
            .isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyCampaignsConf.vCampaigns[0, %1]CampanhaActive::Y\r\n").arg(nRow)).isEmpty());

    // What other modules ask of the list.
    EXPECT_EQ(LookUp(5, 22, QStringLiteral("1"), QStringLiteral("2")), QStringLiteral("Valor"));
    // Part of the name in another case is enough: "black" finds Black Friday 2026 and gives its
    // code.
    EXPECT_EQ(LookUp(5, 1, QStringLiteral("black")), QStringLiteral("1"));
}

TEST_F(CampaignsMailingsTest, MailingLeadTimingsAreSecondsAndTheAutoDialColumnsStayEmpty)
{
    ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
    // The demo mailing first, then the leads' two.
    ASSERT_EQ(MyMailingsConf.nTotalMailings, 3);
    ASSERT_EQ(MyMailingsConf.vMailings.size(), 22);
    // Lead status 3 is in column 13 with 14400 seconds, which is 4 hours. The two empty texts are
    // columns 9 and 10.
    EXPECT_EQ(RowOf(MyMailingsConf.vMailings, 0),
              (QStringList{"Y", "1", "Leads Black Friday", "2026-11-01", "2026-12-31", "1", "10", "CPF", "3", QString(),
                           QString(), "1800", "3600", "14400", "86400", "259200", "Y", "7200", "Y", "30", "1", "1"}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyMailingsConf.vMailings[13, 0]MailingLeadStatus3::14400\r\n")).isEmpty());
    EXPECT_EQ(LookUp(6, 24, QStringLiteral("1"), QStringLiteral("3")), QStringLiteral("14400"));
    EXPECT_EQ(LookUp(6, 26, QStringLiteral("1")), QStringLiteral("7200"));

    // The time-to-seconds function is the connection's own.
    EXPECT_TRUE(THelperSQL::SetSQLGetMailingsConf(1).contains(QStringLiteral("time_to_sec(lead_status_1) as MailingLeadStatus1")));
    // The database type is global, so it goes back to 0 as soon as the text is built; left at 1,
    // later statements would be built for the other database.
    nDatabaseType = 1;
    const QString sSqlServer = THelperSQL::SetSQLGetMailingsConf(1);
    nDatabaseType = 0;
    EXPECT_TRUE(sSqlServer.contains(QStringLiteral("dbo.Mytime_to_sec(lead_sla_tmp) as MailingLeadSLATmp")));
    EXPECT_TRUE(sSqlServer.contains(QStringLiteral("lead_sla_act as MailingLeadSLAAct")));
}

} // namespace
