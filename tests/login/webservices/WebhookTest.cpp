/*
 * Points the webhook at an HTTP server inside the test and compares the request that arrives with
 * the arguments given to WSSendSIPSMInformation. The settings are globals: SetUp writes them, the
 * call under test reads them, TearDown puts the defaults back. A test makes the call, waits in
 * WaitForRequests, which keeps events running, and only then reads server.requests.
 */
#include "support/ScriptedHttpServer.h"

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class WebhookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyLoginConf.bWebhookAct = true;
        MyWebhookConf.vWebhook = {QStringLiteral("Y"), QStringLiteral("Hook"), server.Url("/hook")};
    }
    void TearDown() override
    {
        MyLoginConf = TLoginConf{};
        MyWebhookConf = TWebhookConf{};
    }

    // Processes events until the server has had nCount requests or nWaitMs pass.
    bool WaitForRequests(int nCount, int nWaitMs = 5000)
    {
        const QDeadlineTimer deadline(nWaitMs);
        while (server.requests.size() < nCount && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Counted again here, so that a request taken in the last pass still counts when the
        // deadline ran out during it.
        return server.requests.size() >= nCount;
    }

    // GoogleTest builds a new fixture for each test, so requests.first() is a request of the
    // running test.
    ScriptedHttpServer server;
};

TEST_F(WebhookTest, StateChangeIsSentWithItsParametersInOrder)
{
    ASSERT_TRUE(TValidate::WSSendSIPSMInformation(3, QStringLiteral("u-42"), QStringLiteral("ANSWER"), 1,
                                                  QStringLiteral("11987654321"), QStringLiteral("777")));
    ASSERT_TRUE(WaitForRequests(1));
    const ScriptedHttpServer::Request &request = server.requests.first();
    EXPECT_EQ(request.method, "GET");
    const QUrlQuery query(QString::fromUtf8(request.path.mid(request.path.indexOf('?') + 1)));
    const QList<std::pair<QString, QString>> vItems = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(vItems.size(), 7);
    const QStringList vNames{"sipstate", "uid", "dialstatus", "phonenumber", "requestid", "disconnectedby", "eventdate"};
    // One value fewer than the names: eventdate changes with the clock, so only its format is
    // checked below. The fourth argument, 1, arrives sixth, as disconnectedby.
    const QStringList vValues{"3", "u-42", "ANSWER", "11987654321", "777", "1"};
    for (qsizetype n = 0; n < vItems.size(); ++n) {
        EXPECT_EQ(vItems[n].first, vNames[n]);
        if (n < vValues.size()) {
            EXPECT_EQ(vItems[n].second, vValues[n]);
        }
    }
    EXPECT_TRUE(QDateTime::fromString(vItems[6].second, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
}

TEST_F(WebhookTest, ValuesThatLookLikeQuerySyntaxStayOneValueEach)
{
    // Sent raw, the & would start a second uid and the # would cut off the rest. The %20 is three
    // literal characters, which must come back as %20 and not as a space.
    const QString sNumber = QStringLiteral("119&uid=evil#frag+1 2%20");
    ASSERT_TRUE(TValidate::WSSendSIPSMInformation(5, QStringLiteral("a=b&c"), QString(), 0, sNumber, QString()));
    ASSERT_TRUE(WaitForRequests(1));
    const QByteArray path = server.requests.first().path;
    EXPECT_TRUE(path.startsWith("/hook?sipstate=5&uid=")) << path.toStdString();
    const QUrlQuery query(QString::fromUtf8(path.mid(path.indexOf('?') + 1)));
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 7);
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("uid"), QUrl::FullyDecoded), QStringList{"a=b&c"});
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("phonenumber"), QUrl::FullyDecoded), QStringList{sNumber});
}

// A state with no call has no number, dial status or request id: each is still
// sent, as "name=" with its empty value, for a receiver that reads a name
// written without "=" as no parameter at all.
TEST_F(WebhookTest, EmptyValuesAreSentAsParametersWithAnEmptyValue)
{
    ASSERT_TRUE(TValidate::WSSendSIPSMInformation(1, QStringLiteral("0"), QString(), 0, QString(), QString()));
    ASSERT_TRUE(WaitForRequests(1));
    const QByteArray path = server.requests.first().path;
    // The raw path is compared because QUrlQuery gives an empty value for both "name" and "name=".
    EXPECT_TRUE(path.startsWith("/hook?sipstate=1&uid=0&dialstatus=&phonenumber=&requestid=&disconnectedby=0&eventdate="))
        << path.toStdString();
}

TEST_F(WebhookTest, NothingIsSentWithTheWebhookOff)
{
    MyLoginConf.bWebhookAct = false;
    EXPECT_TRUE(TValidate::WSSendSIPSMInformation(3, QStringLiteral("u"), QString(), 0, QString(), QString()));
    // The call returns true with the webhook off as well, so only a full second without a request
    // shows that nothing was sent.
    EXPECT_FALSE(WaitForRequests(1, 1000));
}

} // namespace
