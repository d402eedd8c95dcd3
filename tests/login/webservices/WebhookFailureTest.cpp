/*
 * Sends one webhook call to a local address that cannot answer and reads the log for what the
 * failure left there. The call returns first; the failure is logged later, while the test
 * processes events.
 */
#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

class WebhookFailureTest : public DevDatabaseFixture
{
protected:
    void TearDown() override
    {
        MyWebhookConf = TWebhookConf{};
        DevDatabaseFixture::TearDown();
    }
};

TEST_F(WebhookFailureTest, UnreachableHookLogsItsFailureAndTheNumberOnlyAtTheMostDetailedLevel)
{
    const QString sNumber = QStringLiteral("11987654321");
    MyLoginConf.bWebhookAct = true;
    MyWebhookConf.vWebhook = {QStringLiteral("Y"), QStringLiteral("Hook"),
                              QStringLiteral("http://127.0.0.1:%1/hook").arg(ClosedPort())};
    ASSERT_TRUE(TValidate::WSSendSIPSMInformation(4, QStringLiteral("u-1"), QString(), 0, sNumber, QString()));
    const QDeadlineTimer deadline(10000);
    // Any 1026 line ends the wait, or ten seconds pass; the full text and the count of one are
    // checked afterwards.
    while (LogLinesWith(QStringLiteral("1026 - ")).isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const QStringList v1026 = LogLinesWith(QStringLiteral("1026 - Erro ao executar thread de SIP State Machine"));
    ASSERT_EQ(v1026.size(), 1);
    EXPECT_TRUE(v1026.first().contains(QStringLiteral("ERROR[000] TExecSipStateMachineWSThread.Execute")));
    const QStringList vWithNumber = LogLinesWith(sNumber);
    EXPECT_FALSE(vWithNumber.isEmpty());
    // On an empty list this loop would check nothing, hence the test above that the number was
    // logged at all.
    for (const QString &sLine : vWithNumber)
        EXPECT_TRUE(sLine.contains(QStringLiteral("[099]"))) << sLine.toStdString();
}

} // namespace
