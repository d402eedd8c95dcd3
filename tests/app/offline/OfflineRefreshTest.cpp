#include "OfflineProgramFixture.h"

namespace {

// caixa reads a received message on its attachments page, with a sent
// message selected earlier, while the stock's refresh cycle reads the In and
// Out lists again; then replies. The stock is set above what caixa holds, so
// that the cycle asks the pool and refreshes the lists.
class OfflineRefreshTest : public OfflineProgramFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(Exec(QStringLiteral("CALL spDevRedateOfflineMessages()")));
        AskThePoolAtEachCycle();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        ASSERT_TRUE(WaitASecondForThePool());
        SpeakTheParametersLanguage();
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_IN"), QStringLiteral("7526"));
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_OUT"), QStringLiteral("7532"));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_OFFLINE_REFRESH_DRIVER), QStringLiteral(KYT_SCREENSHOTS),
                                  QStringLiteral(KYT_SOUND_SOCKET)));
    }
};

TEST_P(OfflineRefreshTest, TheRefreshKeepsTheMessageThePreviewShowsAndReplyAnswersIt)
{
    for (const char *step : {"login-window", "registered", "available", "lists", "out-list", "out-selected", "in-list", "in-selected",
                             "refreshed", "replied", "back", "out-again", "finished"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();

    EXPECT_EQ(Fact("cycle"), QStringLiteral("started"));
    const QString sIn = QStringLiteral("[H-7526] Solicitação de orçamento");
    EXPECT_EQ(Fact("before-subject"), sIn);
    EXPECT_EQ(Fact("before-page"), QStringLiteral("tabOfflineMessageListAttachment"));
    EXPECT_EQ(Fact("browser-before"), QStringLiteral("http://127.0.0.1:9/cliente"));
    EXPECT_EQ(Fact("browser-after"), QStringLiteral("about:blank")) << "another message, no page of the customer before";
    EXPECT_EQ(Fact("after-subject"), sIn) << "the Out list's rebuild leaves the preview alone";
    EXPECT_EQ(Fact("after-page"), QStringLiteral("tabOfflineMessageListAttachment")) << "and on its page";
    EXPECT_EQ(Fact("after-list"), QStringLiteral("In"));
    EXPECT_EQ(Fact("lit"), QStringLiteral("7526"));
    EXPECT_EQ(Fact("selected"), QStringLiteral("7526"));
    EXPECT_EQ(Fact("grid-redrawn"), QStringLiteral("yes"));
    // The customer's history is read for the Out message, the In message and the Out message shown
    // again at the end: the refresh read it for none.
    EXPECT_EQ(program.LogLinesWith(QStringLiteral("Before calling GetOfflineMessageCustomerHistory process.")).size(), 3);
    EXPECT_EQ(Fact("reply-subject"), QStringLiteral("Re: Solicitação de orçamento"));
    EXPECT_EQ(Fact("reply-to"), QStringLiteral("cliente26@cliente.example"));
    EXPECT_EQ(Fact("reply-hist"), QStringLiteral("7526"));
    EXPECT_EQ(Fact("reply-list"), QStringLiteral("In"));
    // The sent message chosen before is still the Out list's, found again after its rebuild.
    EXPECT_EQ(Fact("out-again-subject"), Fact("out-subject"));
    EXPECT_EQ(Fact("out-lit"), QStringLiteral("7532"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineRefreshTest, ::testing::Values(0, 1, 2));

} // namespace
