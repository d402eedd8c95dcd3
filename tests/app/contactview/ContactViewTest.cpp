#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ScriptedHttpServer.h"

#include <csignal>

namespace {

// The real program, logged in as the working-day agent of company 1, opens
// the demo person, the demo company and a new contact into their views.
class ContactViewTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    ProgramUnderTest program;
};

TEST_F(ContactViewTest, AgentOpensPersonCompanyAndNewContactIntoFullViews)
{
    ScriptedHttpServer server;
    server.Script("/ticket", {200, "<html><head><title>Ticket</title></head><body>Ticket 1</body></html>", 0, false,
                              "text/html"});
    program.SetEnvironment(QStringLiteral("KYT_CONTACTVIEW_SHOTS"), QStringLiteral(KYT_SHOTS));
    program.SetEnvironment(QStringLiteral("KYT_CONTACTVIEW_PAGE"), server.Url("/ticket"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTVIEW_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "contacts", "person", "browsed", "company",
                             "new-contact"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    ::kill(static_cast<pid_t>(program.driver.processId()), SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // Company 1's rules: nickname shown, income hidden, external code read-only.
    EXPECT_EQ(fact("nickname"), QStringLiteral("1 Lena")) << story;
    EXPECT_EQ(fact("income"), QStringLiteral("0")) << story;
    EXPECT_EQ(fact("extcod"), QStringLiteral("1 HM-2024")) << story;
    EXPECT_EQ(fact("doc1"), QStringLiteral("529.982.247-25")) << story;
    EXPECT_EQ(fact("rows"), QStringLiteral("10/10/5")) << story;
    EXPECT_EQ(fact("web"), QStringLiteral("https://helena.example.com|linkedin.com/in/helena")) << story;
    EXPECT_EQ(fact("custom"), QStringLiteral("Cliente Ouro|<b>negrito</b>")) << story;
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
    EXPECT_EQ(fact("ctrl-tab"), QStringLiteral("tabContactsContactsViewContactsLink,tabContactsContactsViewIndications,"
                                               "tabContactsContactsViewHistory"))
        << story;
    EXPECT_EQ(fact("custom-sheet"), QStringLiteral("1")) << story;
    EXPECT_EQ(fact("file-refused"), QStringLiteral("1")) << story;
    EXPECT_EQ(fact("navigate"), QStringLiteral("1 ") + server.Url("/ticket")) << story;

    EXPECT_EQ(fact("company-doc1"), QStringLiteral("11.222.333/0001-81")) << story;
    EXPECT_EQ(fact("company-web"), QStringLiteral("1 https://horizonte.example.com")) << story;
    EXPECT_EQ(fact("company-size"), QStringLiteral("2")) << story;
    EXPECT_EQ(fact("new-title"), QStringLiteral("ADICIONAR CONTATO - Informações")) << story;
    EXPECT_EQ(fact("new-focus"), QStringLiteral("cboContactsContactsViewMainPersonalContactTypeValue_0")) << story;
}

} // namespace
