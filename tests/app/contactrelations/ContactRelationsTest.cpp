#include "ProgramUnderTest.h"
#include "TicketsWebEndpoint.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <csignal>

namespace {

// The real program, logged in as the working-day agent of company 1, goes
// through contact 7's linked contacts, history, tickets, appointments and indications.
class ContactRelationsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    ProgramUnderTest program;
};

TEST_F(ContactRelationsTest, AgentLinksAndUnlinksAContactAndOpensATicketAnAppointmentAndAnIndicatedContactFromItsPages)
{
    const QString sLinkRows = QStringLiteral("FROM tovi_vcrm_cliente_has_cliente WHERE tovi_vcrm_cliente_conf_id = 7 "
                                             "AND has_tovi_vcrm_cliente_conf_id = 81001");
    ExecWithCleanup(QStringLiteral("DELETE ") + sLinkRows, QStringLiteral("DELETE ") + sLinkRows);
    // The demo team works tickets on the development platform's web endpoint.
    for (const auto &[sOn, sOff] : TicketsWebEndpoint::SwitchOn())
        ExecWithCleanup(sOn, sOff);
    const QString sTicketPage = QStringLiteral("http://127.0.0.1:%1/modules/kytagent/tickets/edit/"
                                               "?act=alter&conf=12&agent=4901&customer=7&id=93303")
                                    .arg(TicketsWebEndpoint::Port());
    const auto ticketRequests = [] {
        return TicketsWebEndpoint::Requests(QStringLiteral(KYT_WEB_LOG), QStringLiteral("customer=7&id=93303"));
    };
    const qsizetype nTicketRequests = ticketRequests();
    program.SetEnvironment(QStringLiteral("KYT_CONTACTRELATIONS_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTRELATIONS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "contacts", "contact", "links", "found",
                             "linked", "unlinked", "history", "tickets", "ticket-page", "appointments", "datebook",
                             "back", "indications", "indicated"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };

    // The two questions, each answered yes, and nothing else asked.
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")),
              QStringList({QStringLiteral("BOX 7035 - Deseja adicionar o(a) Helena Moraes \u200F<i>&</i> na sua lista "
                                          "de Contatos Vinculados?"),
                           QStringLiteral("BOX 7033 - Deseja remover o(a) Helena Moraes \u200F<i>&</i> da sua lista "
                                          "de Contatos Vinculados?")}))
        << story;
    // Contact 7's live links; the inactive one and those made by other contacts are not its page's.
    const QString sLinks = fact("links");
    EXPECT_EQ(sLinks.count(QLatin1Char('|')), 1) << story;
    QStringList vLinked = fact("linked").split(QLatin1Char('|'));
    EXPECT_TRUE(vLinked.removeOne(QStringLiteral("Helena"))) << story;
    EXPECT_EQ(vLinked.join(QLatin1Char('|')), sLinks) << story;
    EXPECT_EQ(fact("unlinked"), sLinks) << story;
    // The link was written and then taken off, never left live.
    EXPECT_EQ(DevDatabaseFixture::QueryValue(QStringLiteral("SELECT COUNT(*) ") + sLinkRows + " AND active = 'Y'"),
              QStringLiteral("0"));
    // Contact 7's calls, chats and offline messages of the last three months in the agent's company,
    // newest first, each counted above the timeline and drawn on it.
    const auto count = [](const char *sFrom) {
        return DevDatabaseFixture::QueryValue(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE c.tovi_vcrm_cliente_conf_id = 7 AND c.tovi_call_empresa_conf_id = 1 "
                           "AND c.data >= DATE(DATE_SUB(NOW(), INTERVAL 3 MONTH))")
                .arg(QLatin1String(sFrom))).toInt();
    };
    const int nCalls = count("tovi_core_contatos_ctrl c LEFT JOIN tovi_core_contatos_hist h ON h.tovi_core_contatos_ctrl_id = c.id");
    const int nChats = count("tovi_core_contatos_chat_ctrl c LEFT JOIN tovi_core_contatos_chat_hist h "
                             "ON h.tovi_core_contatos_chat_ctrl_id = c.id");
    const int nMessages = count("tovi_core_contatos_msg_ctrl c LEFT JOIN tovi_core_contatos_msg_hist h "
                                "ON h.tovi_core_contatos_ctrl_msg_id = c.id");
    ASSERT_GE(nCalls, 4);
    EXPECT_EQ(fact("counters"), QStringLiteral("%1|%2|%3|%4").arg(nCalls + nChats + nMessages).arg(nCalls).arg(nChats).arg(nMessages))
        << story;
    EXPECT_EQ(fact("bars").toInt(), nCalls + nChats + nMessages) << story;
    EXPECT_TRUE(fact("calls").contains(QStringLiteral("0000520004|0000520003|0000520002|0000520001"))) << story;
    EXPECT_TRUE(fact("chats").startsWith(QStringLiteral("Mariana Duarte"))) << story;
    EXPECT_EQ(fact("messages"), QStringLiteral("0000880002|0000880001|0000880001")) << story;
    EXPECT_GE(fact("nps").toInt(), 1) << story;
    EXPECT_EQ(fact("tickets"), QStringLiteral("93303|93302|93301")) << story;
    // The first ticket's row loaded its edit page, for contact 7 and that ticket, from the web server.
    EXPECT_EQ(fact("ticket-page"), sTicketPage) << story;
    EXPECT_EQ(ticketRequests(), nTicketRequests + 1) << KYT_WEB_LOG;
    EXPECT_TRUE(fact("appointments").startsWith(QStringLiteral("Retornar sobre o plano|"))) << story;
    EXPECT_EQ(fact("appointments").count(QLatin1Char('|')), 4) << story;
    EXPECT_EQ(fact("opened"), QStringLiteral("93001 Retornar sobre o plano")) << story;
    // The first indicated contact's row opened that contact, one contact 7 indicated, in a view of its own.
    const QStringList vIndicated = fact("indicated").split(QLatin1Char(' '));
    ASSERT_EQ(vIndicated.size(), 2) << story;
    EXPECT_EQ(vIndicated[0].toLongLong(), vIndicated[1].toLongLong()) << story;
    EXPECT_EQ(DevDatabaseFixture::QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_conf WHERE id = %1 "
                                                            "AND tovi_vcrm_cliente_conf_id = 7")
                                                 .arg(vIndicated[0].toLongLong())),
              QStringLiteral("1"))
        << story;
}

// The agent quicker than the database: the contact's page reads its links
// while the agent already searches, and reads them again after a link while
// the agent presses the same found contact once more.
TEST_F(ContactRelationsTest, AContactIsNeverFoundOrLinkedTwiceWhileItsPageReadsItsLinks)
{
    const QString sLinkRows = QStringLiteral("FROM tovi_vcrm_cliente_has_cliente WHERE tovi_vcrm_cliente_conf_id = 7 "
                                             "AND has_tovi_vcrm_cliente_conf_id = 81001");
    ExecWithCleanup(QStringLiteral("DELETE ") + sLinkRows, QStringLiteral("DELETE ") + sLinkRows);
    // Contact 7 has linked 80002, one of the Carlas searched for.
    ASSERT_EQ(DevDatabaseFixture::QueryValue(QStringLiteral("SELECT active FROM tovi_vcrm_cliente_has_cliente WHERE id = 86002 "
                                                            "AND tovi_vcrm_cliente_conf_id = 7 AND has_tovi_vcrm_cliente_conf_id = 80002")),
              QStringLiteral("Y"));
    program.SetEnvironment(QStringLiteral("KYT_CONTACTRELATIONS_SCRIPT"), QStringLiteral("quick"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTRELATIONS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "contacts", "contact", "found-linked", "found",
                             "linked"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    // Contact 7's view, its links not yet in when the search was pressed.
    EXPECT_EQ(program.Facts(QStringLiteral("pressed")).value(0), QStringLiteral("7 0")) << story;
    // The search finds the other Carlas, never 80002, whom contact 7 has linked already.
    const QStringList vFound = program.Facts(QStringLiteral("found-linked")).value(0).split(QLatin1Char('|'));
    EXPECT_TRUE(vFound.contains(QStringLiteral("80008"))) << story;
    EXPECT_FALSE(vFound.contains(QStringLiteral("80002"))) << story;
    // One question, one live link.
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX 7035")).size(), 1) << story;
    EXPECT_EQ(DevDatabaseFixture::QueryValue(QStringLiteral("SELECT COUNT(*) ") + sLinkRows + " AND active = 'Y'"),
              QStringLiteral("1"));
    EXPECT_EQ(program.Facts(QStringLiteral("linked")).value(0).count(QStringLiteral("Helena")), 1) << story;
}

} // namespace
