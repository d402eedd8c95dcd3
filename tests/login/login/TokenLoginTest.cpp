/*
 * Calls the token functions and the HTTP client directly, without a login, and compares the exact
 * bytes sent and the values handed back. A scripted server plays ordinary answers, error pages,
 * delays and silence; a bare socket server plays an answer that never finishes; a server with its
 * own certificate plays HTTPS. The token functions return whether an answer could be obtained and
 * read, and leave its meaning to the caller. The time-out outlives a test, so the fixture puts it
 * back after each one.
 */
#include "support/ScriptedHttpServer.h"
#include "support/TlsIdentity.h"

#include "login/login/TokenLogins.h"
#include "platform/http/HttpClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Answer = ScriptedHttpServer::Answer;

// expires_in is a JSON number here, yet the tests expect it back as the text "3600".
const QByteArray sTokenAnswer = R"({"access_token":"tok-123","token_type":"Bearer","expires_in":3600})";

class TokenLoginTest : public ::testing::Test
{
protected:
    // Several tests lean on this value: the slow answer of 800 ms must fit inside it, and the
    // silent one is expected to take between 1900 and 6000 ms. Change them together.
    void SetUp() override { SetTokenRequestTimeout(2000); }
    void TearDown() override { SetTokenRequestTimeout(15000); }

    ScriptedHttpServer server;
};

TEST_F(TokenLoginTest, ApplicationTokenIsAskedWithBasicAuthenticationAndTrimmedValues)
{
    server.Script("/step1", Answer{200, sTokenAnswer});
    TTokenAnswer answer;
    // Spaces and a tab surround all three inputs. Left in place, they would change the encoded
    // header compared below.
    ASSERT_TRUE(GetBrivaldToken_Step01(QStringLiteral("  ") + server.Url("/step1") + QStringLiteral(" "),
                                       QStringLiteral(" client "), QStringLiteral(" s3cret\t"), answer));
    EXPECT_EQ(answer.sAccessToken, QStringLiteral("tok-123"));
    EXPECT_EQ(answer.sTokenType, QStringLiteral("Bearer"));
    EXPECT_EQ(answer.sExpiresIn, QStringLiteral("3600"));
    ASSERT_EQ(server.requests.size(), 1);
    const auto &request = server.requests.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("authorization"), "Basic " + QByteArray("client:s3cret").toBase64());
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.body, R"({"grant_type":"client_credentials"})");
}

TEST_F(TokenLoginTest, CredentialCheckCarriesTheTokenInHeadersAndAnswersTheContentUntouched)
{
    // Status 401 still gives true, since the exchange was completed and there is content to hand
    // over. Whether " sim \n" means yes is for the caller to decide, so the text comes back with
    // its space and line end.
    server.Script("/step2", Answer{401, " sim \n"});
    QString sResult;
    ASSERT_TRUE(GetBrivaldToken_Step02(server.Url("/step2"), QStringLiteral("tok-123 "), QStringLiteral("client"),
                                       QStringLiteral("ana"), QStringLiteral("p\"w\\d"), sResult));
    EXPECT_EQ(sResult, QStringLiteral(" sim \n"));
    const auto &request = server.requests.first();
    EXPECT_EQ(request.headers.value("access_token"), "tok-123");
    EXPECT_EQ(request.headers.value("client_id"), "client");
    // This step identifies itself with the access_token and client_id headers instead of Basic
    // authentication.
    EXPECT_FALSE(request.headers.contains("authorization"));
    // Quotes and backslashes in the password stay inside their JSON string.
    EXPECT_EQ(request.body, R"({"idRede":"ana","senha":"p\"w\\d"})");
}

TEST_F(TokenLoginTest, AgentTokenRequestSendsThePasswordGrantInItsOrder)
{
    server.Script("/step3", Answer{200, sTokenAnswer});
    TTokenAnswer answer;
    ASSERT_TRUE(GetBrivaldToken_Step03(server.Url("/step3"), QStringLiteral("client"), QStringLiteral("secret"),
                                       QStringLiteral("ana"), QStringLiteral("pw"), answer));
    // The body is compared as bytes, so the order of the pairs counts. Building it through
    // QJsonObject, which sorts its keys, would put cnpj first and fail here. The user name is sent
    // twice, as username and as codedevnd, while cnpj and codCli hold a single space.
    EXPECT_EQ(server.requests.first().body,
              R"({"grant_type":"password","cnpj":" ","username":"ana","password":"pw","codCli":" ","codedevnd":"ana","profile":"ROLE_DISCADOR"})");
}

TEST_F(TokenLoginTest, V2AnswersAreReadWhateverTheJsonTypeOfTheirValues)
{
    // bResult says whether the answer could be read, not whether the login was accepted: a 401
    // with all its pairs gives true and the code "401". When reading fails, sCode is expected to
    // stay empty.
    struct Case {
        QByteArray body;
        bool bResult;
        QString sCode;
    };
    // Numbers and strings both count, and the spaces in "200 " are dropped. The array is valid
    // JSON but not an object, so it fails just as the HTML page and the empty body do.
    const QList<Case> cases{
        {R"({"responseCode":200,"access_token":"t","token_type":"Bearer","expires_in":60})", true, "200"},
        {R"({"responseCode":"200 ","access_token":" t ","token_type":"Bearer","expires_in":"60"})", true, "200"},
        {R"({"responseCode":401,"access_token":"","token_type":"","expires_in":0})", true, "401"},
        // A missing pair fails even with the token present.
        {R"({"responseCode":200,"access_token":"t","token_type":"Bearer"})", false, ""},
        {R"(["responseCode",200])", false, ""},
        {"<html><body>502 Bad Gateway</body></html>", false, ""},
        {"", false, ""},
    };
    for (const Case &c : cases) {
        server.Script("/v2", Answer{200, c.body});
        // Both outputs are new in each round, so a code left from the case before cannot satisfy
        // the check.
        QString sCode;
        TTokenAnswer answer;
        EXPECT_EQ(GetKytCoreV2Token(server.Url("/v2"), QStringLiteral("ana"), QStringLiteral("pw"), sCode, answer),
                  c.bResult)
            << c.body.toStdString();
        EXPECT_EQ(sCode, c.sCode) << c.body.toStdString();
    }
    EXPECT_EQ(server.requests.last().body, R"({"user":"ana","pass":"pw"})");
}

TEST_F(TokenLoginTest, ErrorPagesAndMissingServicesGiveFalse)
{
    server.Script("/error", Answer{500, "<html>Internal Server Error</html>"});
    TTokenAnswer answer;
    EXPECT_FALSE(GetBrivaldToken_Step01(server.Url("/error"), QStringLiteral("c"), QStringLiteral("s"), answer));
    QString sResult;
    // Port 1 of the local machine stands for a service that is not running; the call must report
    // that as false, like an error page.
    EXPECT_FALSE(GetBrivaldToken_Step02(QStringLiteral("http://127.0.0.1:1/none"), QStringLiteral("t"),
                                        QStringLiteral("c"), QStringLiteral("u"), QStringLiteral("p"), sResult));
    // None of these is an HTTP address: one is empty, one is plain text and two use other schemes.
    // Each must end in false.
    for (const QString &sAddress : {QString(), QStringLiteral("not an address"), QStringLiteral("file:///etc/passwd"),
                                    QStringLiteral("ftp://127.0.0.1/token")})
        EXPECT_FALSE(GetBrivaldToken_Step01(sAddress, QStringLiteral("c"), QStringLiteral("s"), answer))
            << sAddress.toStdString();
}

TEST_F(TokenLoginTest, SlowAnswerWithinTheTimeOutPassesAndTheWindowsKeepTurning)
{
    // The answer comes after 800 ms, within the time-out of 2000.
    server.Script("/slow", Answer{200, sTokenAnswer, 800});
    int nTicks = 0;
    QTimer ticker;
    // The ticks are delivered only if the call runs the event loop while it waits; a blocking wait
    // would leave the count at 0.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++nTicks; });
    ticker.start(50);
    TTokenAnswer answer;
    EXPECT_TRUE(GetBrivaldToken_Step01(server.Url("/slow"), QStringLiteral("c"), QStringLiteral("s"), answer));
    // 800 ms at one tick per 50 would give about 16; half of that is asked, to leave room for a
    // busy machine.
    EXPECT_GE(nTicks, 8);
}

TEST_F(TokenLoginTest, SilentServiceGivesFalseAfterTheTimeOut)
{
    server.Script("/silent", Answer{200, {}, 0, true});
    QElapsedTimer elapsed;
    elapsed.start();
    QString sCode;
    TTokenAnswer answer;
    EXPECT_FALSE(GetKytCoreV2Token(server.Url("/silent"), QStringLiteral("u"), QStringLiteral("p"), sCode, answer));
    // The lower bound shows that the call really waited and did not fail at once. It sits 100 ms
    // under the time-out because timers are not exact.
    EXPECT_GE(elapsed.elapsed(), 1900);
    EXPECT_LT(elapsed.elapsed(), 6000);
}

// A service that sends a byte now and then never falls silent: the login is
// bounded all the same.
TEST_F(TokenLoginTest, TricklingServiceGivesFalseAfterTheTimeOut)
{
    QTcpServer trickler;
    // No port is given, so the system picks a free one; serverPort() supplies it for the address
    // below.
    ASSERT_TRUE(trickler.listen(QHostAddress::LocalHost));
    // The sockets belong to the server that accepted them, which deletes them with itself; this
    // list only borrows the pointers.
    QList<QTcpSocket *> vPeers;
    QObject::connect(&trickler, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *peer = trickler.nextPendingConnection()) {
            // The header promises 100000 bytes and the timer sends one per 200 ms, so the body
            // cannot be completed. Each byte breaks the silence well within 2000 ms, hence a limit
            // on silence alone would not end the call; a limit on the whole request does.
            peer->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{");
            vPeers.append(peer);
        }
    });
    int nDrops = 0;
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        // Ten seconds of drops at most, so that a run without the bound ends too.
        if (++nDrops > 50)
            drip.stop();
        for (QTcpSocket *peer : std::as_const(vPeers))
            peer->write(" ");
    });
    drip.start(200);
    QElapsedTimer elapsed;
    elapsed.start();
    QString sCode;
    TTokenAnswer answer;
    EXPECT_FALSE(GetKytCoreV2Token(QStringLiteral("http://127.0.0.1:%1/v2").arg(trickler.serverPort()),
                                   QStringLiteral("u"), QStringLiteral("p"), sCode, answer));
    // Drops go on for ten seconds, so a call bounded only by silence would still be waiting after
    // 6000 ms and fail this check.
    EXPECT_LT(elapsed.elapsed(), 6000);
}

TEST(HttpsTokenLoginTest, HttpsAddressIsSpokenOverTlsAndAnUntrustedCertificateIsRefused)
{
    QTemporaryDir folder;
    QByteArray key;
    QByteArray certificate;
    ASSERT_TRUE(MakeIdentity(folder.path(), key, certificate));
    // The identity must be ready when the server is built, which is why this test makes its own
    // server instead of using the fixture.
    ScriptedHttpServer server(key, certificate);
    server.Script("/token", Answer{200, sTokenAnswer});
    SetTokenRequestTimeout(3000);

    TTokenAnswer answer;
    // The certificate is not yet among the trusted ones, so the connection is refused during the
    // handshake, before any request is sent.
    EXPECT_FALSE(GetBrivaldToken_Step01(server.Url("/token"), QStringLiteral("c"), QStringLiteral("s"), answer));
    EXPECT_TRUE(server.requests.isEmpty()) << "no credential may leave before the server is trusted";

    // The default TLS configuration belongs to the whole process. The previous one is kept and put
    // back straight after the call, ahead of the ASSERT below, which could leave the test early.
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = previous;
    trusting.addCaCertificates(QSslCertificate::fromData(certificate));
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(GetBrivaldToken_Step01(server.Url("/token"), QStringLiteral("c"), QStringLiteral("s"), answer));
    QSslConfiguration::setDefaultConfiguration(previous);
    // One request in total: the refused attempt left none, the trusted one left this.
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.Url("/token").startsWith(QStringLiteral("https://")));
    SetTokenRequestTimeout(15000);
}

TEST(HttpClientTest, AnswerLongerThanTheLimitIsAbandoned)
{
    ScriptedHttpServer server;
    server.Script("/big", Answer{200, QByteArray(64 * 1024, 'x')});
    HttpRequest request;
    request.url = QUrl(server.Url("/big"));
    // The body is 65536 bytes, far above 1024, so the answer is not completed. The same request
    // with a limit of 1048576 then brings all of it.
    request.nMaxBytes = 1024;
    const HttpResponse response = HttpClient::Get(request);
    EXPECT_FALSE(response.bCompleted);
    request.nMaxBytes = 1024 * 1024;
    EXPECT_EQ(HttpClient::Get(request).body.size(), 64 * 1024);
}

} // namespace
