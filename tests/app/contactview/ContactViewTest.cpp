/*
 * Runs the real program in a process of its own, under a driver that plays the agent, and checks
 * what the driver printed. The fixture sets up the demo database and prepares the program; the
 * test then switches the web endpoint on, starts the driver, waits for its steps in order, stops
 * it and only then compares the facts it said. The web server's log is counted before and after
 * the run, which shows that the browser panel's page was really requested there.
 */
#include "ProgramUnderTest.h"
#include "TicketsWebEndpoint.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <csignal>

namespace {

// The real program, logged in as the working-day agent of company 1, opens
// the demo person, the demo company and a new contact into their views.
class ContactViewTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        // The database comes first, as the program is prepared with its port. A failed assertion
        // in SetUp makes GoogleTest skip the test body, so an unprepared program is not started.
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    ProgramUnderTest program;
};

TEST_F(ContactViewTest, AgentOpensPersonCompanyAndNewContactIntoFullViews)
{
    // The demo team works tickets on the platform's web server, the development platform's web endpoint.
    for (const auto &[sOn, sOff] : TicketsWebEndpoint::SwitchOn())
        ExecWithCleanup(sOn, sOff);
    // Must equal what the driver puts together: the insert address from the login followed by the
    // contact's id, here 81001, the person OpenPerson opens.
    const QString sTicketPage = QStringLiteral("http://127.0.0.1:%1/modules/kytagent/tickets/edit/"
                                               "?act=insert&conf=12&agent=4901&customer=81001")
                                    .arg(TicketsWebEndpoint::Port());
    const auto ticketRequests = [] {
        return TicketsWebEndpoint::Requests(QStringLiteral(KYT_WEB_LOG), QStringLiteral("customer=81001"));
    };
    // Taken before the program starts, since the log may already hold such requests; only the
    // difference counts.
    const qsizetype nTicketRequests = ticketRequests();
    program.SetEnvironment(QStringLiteral("KYT_CONTACTVIEW_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTVIEW_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    // The 60 seconds apply to each step, not to the whole run. The first step missed ends the test
    // and shows the story up to there.
    for (const char *step : {"login-window", "registered", "available", "contacts", "person", "browsed", "company",
                             "new-contact", "cpf", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    // The program is ended before its facts are read, so nothing is printed any more while they
    // are compared.
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    // A fact that was not said gives an empty string, so its comparison fails instead of reading
    // past the list.
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // Company 1's rules: nickname shown, income hidden, external code read-only.
    EXPECT_EQ(fact("nickname"), QStringLiteral("1 Lena")) << story;
    EXPECT_EQ(fact("income"), QStringLiteral("0")) << story;
    EXPECT_EQ(fact("extcod"), QStringLiteral("1 HM-2024")) << story;
    EXPECT_EQ(fact("doc1"), QStringLiteral("529.982.247-25")) << story;
    // Phones, e-mails and address blocks built, each the full size of its array.
    EXPECT_EQ(fact("rows"), QStringLiteral("10/10/5")) << story;
    EXPECT_EQ(fact("web"), QStringLiteral("https://helena.example.com|linkedin.com/in/helena")) << story;
    EXPECT_EQ(fact("custom"), QStringLiteral("Cliente Ouro|<b>negrito</b>")) << story;
    // The name holds markup characters; the link's text must carry them escaped, so that they show
    // as typed.
    EXPECT_TRUE(fact("indicated").contains(QStringLiteral("&lt;b&gt;A &amp; &quot;B&quot;&lt;/b&gt;"))) << story;
    EXPECT_EQ(fact("tab-walk"), QStringLiteral("txtContactsContactsViewMainPersonalDoc2Value,"
                                               "cboContactsContactsViewMainPersonalUsageValue,"
                                               "txtContactsContactsViewMainPersonalDesc1Value,"
                                               "txtContactsContactsViewMainPersonalDesc2Value,"
                                               "txtContactsContactsViewMainPersonalNicknameValue,"
                                               "cboContactsContactsViewMainPersonalMaritalStatusValue"))
        << story;
    EXPECT_EQ(fact("side-bar"), QStringLiteral("tabContactsContactsViewTickets,tabContactsContactsViewOrders,"
                                               "tabContactsContactsViewDatebook,tabContactsContactsViewIndications,"
                                               "tabContactsContactsViewContactsLink,tabContactsContactsViewEvents,"
                                               "tabContactsContactsViewHistory,tabContactsContactsViewMain"))
        << story;
    // Three presses starting on the main page, where the side bar's clicks ended; the order
    // differs from the side bar's.
    EXPECT_EQ(fact("ctrl-tab"), QStringLiteral("tabContactsContactsViewContactsLink,tabContactsContactsViewIndications,"
                                               "tabContactsContactsViewHistory"))
        << story;
    EXPECT_EQ(fact("custom-sheet"), QStringLiteral("1")) << story;
    EXPECT_EQ(fact("file-refused"), QStringLiteral("1")) << story;
    EXPECT_EQ(fact("navigate"), QStringLiteral("1 ") + sTicketPage) << story;
    EXPECT_EQ(fact("loaded"), sTicketPage) << story;
    // The page came from the development platform's web endpoint.
    EXPECT_EQ(ticketRequests(), nTicketRequests + 1) << KYT_WEB_LOG;

    EXPECT_EQ(fact("company-doc1"), QStringLiteral("11.222.333/0001-81")) << story;
    EXPECT_EQ(fact("company-web"), QStringLiteral("1 https://horizonte.example.com")) << story;
    EXPECT_EQ(fact("company-size"), QStringLiteral("2")) << story;
    EXPECT_EQ(fact("new-title"), QStringLiteral("ADICIONAR CONTATO - Informações")) << story;
    EXPECT_EQ(fact("new-focus"), QStringLiteral("cboContactsContactsViewMainPersonalContactTypeValue_0")) << story;
    EXPECT_EQ(fact("new-cpf"), QStringLiteral("111.444.777-35")) << story;
}

} // namespace
