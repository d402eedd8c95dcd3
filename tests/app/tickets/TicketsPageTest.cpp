#include "ProgramUnderTest.h"
#include "TicketsWebEndpoint.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <csignal>

namespace {

// The real program, logged in as the working-day agent whose team works
// tickets on the development platform's web endpoint.
class TicketsPageTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    // The requests for the tickets page the web endpoint has logged so far.
    static qsizetype PageRequests()
    {
        return TicketsWebEndpoint::Requests(QStringLiteral(KYT_WEB_LOG), QStringLiteral("/modules/kytagent/tickets/view/"));
    }

    ProgramUnderTest program;
};

// The first opening loads the page; the second, the detach and the restore
// keep it without asking the server again.
TEST_F(TicketsPageTest, TheTicketsPageLoadsOnceAndKeepsItsPageThroughDetachAndRestore)
{
    for (const auto &[sOn, sOff] : TicketsWebEndpoint::SwitchOn())
        ExecWithCleanup(sOn, sOff);
    const QString sPage = QStringLiteral("http://127.0.0.1:%1/modules/kytagent/tickets/view/?agent=4901").arg(TicketsWebEndpoint::Port());
    const qsizetype nBefore = PageRequests();
    program.SetEnvironment(QStringLiteral("KYT_TICKETS_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_TICKETS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "opened", "telephony", "reopened", "detached",
                             "restored"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("address")), QStringList(2, sPage)) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("detached")), QStringList{sPage}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("restored")), QStringList{sPage}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("title")), QStringList(2, QStringLiteral("Ticket"))) << story;
    EXPECT_EQ(PageRequests() - nBefore, 1) << story;
}

// The workspace driven by code: a company found in the database and chosen,
// its linked contacts offered, ten tickets and no eleventh, and a cancel with
// input that asks first.
TEST_F(TicketsPageTest, TheTicketWorkspaceOpensATicketForAFoundCompanyAndKeepsToTenTickets)
{
    program.SetEnvironment(QStringLiteral("KYT_TICKETS_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_WORKSPACE_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "workspace", "search", "found", "chosen",
                             "contact", "listed", "full", "refused", "first", "cancelled"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    // Only the page control's frame between them, no band the toolbar's height.
    const QStringList vGap = program.Facts(QStringLiteral("actions-gap"));
    ASSERT_EQ(vGap.size(), 1) << story;
    EXPECT_GE(vGap[0].toInt(), 0) << story;
    EXPECT_LE(vGap[0].toInt(), 4) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("company")),
              (QStringList{QStringLiteral("Transportes Aurora"), QStringLiteral("Aurora Sementes")})) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("chosen")), QStringList{QStringLiteral("Transportes Aurora")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("contact")), (QStringList{QStringLiteral("Lucia Prado"), QStringLiteral("Marcos")}))
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("used")), (QStringList{QStringLiteral("10"), QStringLiteral("9")})) << story;
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")),
              QStringList{QStringLiteral("BOX 7066 - Deseja cancelar as alterações do ticket?")}) << story;
}

} // namespace
