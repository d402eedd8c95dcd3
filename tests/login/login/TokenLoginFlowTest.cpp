/*
 * Runs whole logins for two token users against a scripted local HTTP server and checks what they
 * leave behind: boxes, stored token, log lines and the requests received. The set-up points
 * configuration rows 900 and 901 at that server, and each change travels with the statement that
 * undoes it. A test may log in several times, and messages and the attempt counter outlive a
 * login, so they are reset by hand in between.
 */
#include "LoginCheckFixture.h"
#include "support/ScriptedHttpServer.h"

#include "core/records/Variables.h"
#include "login/login/TokenLogins.h"

namespace {

const QString sTypedPassword = QStringLiteral("Token#Pass-2026");

class TokenLoginFlowTest : public LoginCheckFixture
{
protected:
    void SetUp() override
    {
        // 1500 ms keeps the case that never gets an answer short; the value restored afterwards
        // would make it wait ten times as long.
        LoginCheckFixture::SetUp();
        SetTokenRequestTimeout(1500);
        vSecrets << sTypedPassword << QStringLiteral("tok-agent-secret") << QStringLiteral("tok-app-secret")
                 << QStringLiteral("login-client-secret");
        ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = '%1' WHERE id = 900")
                            .arg(server.Url("/v2")),
                        QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = "
                                       "'http://127.0.0.1:9/v2/token' WHERE id = 900"));
        // The three addresses follow the order in which the login calls them. One arg() call fills
        // all three places in a single pass, so a percent sign inside an address is not taken for
        // a placeholder.
        ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = '%1', "
                                       "auth_custom_url_02 = '%2', auth_custom_url_03 = '%3' WHERE id = 901")
                            .arg(server.Url("/step1"), server.Url("/step2"), server.Url("/step3")),
                        QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = "
                                       "'http://127.0.0.1:9/step1', auth_custom_url_02 = 'http://127.0.0.1:9/step2', "
                                       "auth_custom_url_03 = 'http://127.0.0.1:9/step3' WHERE id = 901"));
    }
    void TearDown() override
    {
        // The time-out is set through a free function and outlives this object, so it is put back
        // here or later tests would run with 1500.
        SetTokenRequestTimeout(15000);
        LoginCheckFixture::TearDown();
    }

    ScriptedHttpServer server;
};

// sBox is compared as a prefix: "0061 - " accepts whatever text follows the number.
struct V2Case {
    ScriptedHttpServer::Answer answer;
    QString sBox; // empty: the checks pass
};

TEST_F(TokenLoginFlowTest, V2LoginKeepsTheTokenOnlyForAnAcceptedAnswer)
{
    // The refusal in the second case arrives with HTTP status 200; only the responseCode in the
    // body, here a string, tells it apart. The third lacks expires_in and counts as an error
    // although the token is there. The last is never answered and ends by the time-out.
    const QList<V2Case> cases{
        {{200, R"({"responseCode":200,"access_token":"tok-agent-secret","token_type":"Bearer","expires_in":60})"}, {}},
        {{200, R"({"responseCode":"401","access_token":"","token_type":"","expires_in":""})"},
         QStringLiteral("1040 - Contraseña invalida.\rInténtalo de nuevo.")},
        {{200, R"({"responseCode":200,"access_token":"tok-agent-secret","token_type":"Bearer"})"},
         QStringLiteral("0061 - Error durante el proceso de Inicio de Sesión Integrado KytCore V2.\rPóngase en "
                        "contacto con el administrador del sistema.")},
        {{502, "<html>Bad Gateway</html>"}, QStringLiteral("0061 - ")},
        {{200, {}, 0, true}, QStringLiteral("0061 - ")},
    };
    for (const V2Case &c : cases) {
        server.Script("/v2", c.answer);
        notifier->messages.clear();
        // The first case leaves a token behind; clearing it makes the emptiness check below speak
        // for the current case alone.
        MyAppInfo.sLoginLastGenericToken.clear();
        nLoginAttempts = 0;
        // The two cases that expect Spanish text need language 2. The others compare no words, so
        // 0 will do.
        nLanguage = c.sBox.contains(QStringLiteral("Contraseña")) || c.sBox.contains(QStringLiteral("Error")) ? 2 : 0;
        // An accepted token starts the working day.
        EXPECT_EQ(Login(QStringLiteral("tokenv2"), QStringLiteral(" ") + sTypedPassword), c.sBox.isEmpty());
        if (c.sBox.isEmpty()) {
            EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
            EXPECT_EQ(MyAppInfo.sLoginLastGenericToken, QStringLiteral("tok-agent-secret"));
            // The password is kept as typed, with its leading space, while the request body
            // checked after the loop carries it trimmed.
            EXPECT_EQ(MyLoginConf.sAgenteSenha, QStringLiteral(" ") + sTypedPassword);
            EXPECT_FALSE(LogLinesWith(QStringLiteral("Before calling GetRotasSaidaConf process.")).isEmpty());
            EXPECT_FALSE(LogLinesWith(QStringLiteral("GetKytCoreV2Token result success (ResponseCode: 200, "
                                                     "AccessToken: protected, TokenType: Bearer, ExpiresIn: 60)"))
                             .isEmpty());
        } else {
            EXPECT_TRUE(Boxes().value(0).startsWith(c.sBox)) << Boxes().value(0).toStdString();
            EXPECT_TRUE(MyAppInfo.sLoginLastGenericToken.isEmpty());
        }
    }
    EXPECT_EQ(server.requests.last().body, R"({"user":"tokenv2","pass":"Token#Pass-2026"})");
}

TEST_F(TokenLoginFlowTest, CustomerFirmLoginRunsItsThreeStepsAndStopsAtTheFirstRefusal)
{
    const QByteArray appToken = R"({"access_token":"tok-app-secret","token_type":"Bearer","expires_in":30})";
    const QByteArray agentToken = R"({"access_token":"tok-agent-secret","token_type":"Bearer","expires_in":60})";
    server.Script("/step1", {200, appToken});
    // The yes is accepted in capitals and with spaces around it.
    server.Script("/step2", {200, " SIM "});
    server.Script("/step3", {200, agentToken});
    EXPECT_TRUE(Login(QStringLiteral("tokenbrivald"), sTypedPassword));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    EXPECT_EQ(MyAppInfo.sLoginLastGenericToken, QStringLiteral("tok-agent-secret"));
    ASSERT_EQ(server.requests.size(), 3);
    // The second request must carry the application token from the first step; the agent token
    // from the third is the one kept.
    EXPECT_EQ(server.requests.at(1).headers.value("access_token"), "tok-app-secret");

    server.Script("/step2", {200, "false"});
    notifier->messages.clear();
    nLoginAttempts = 0;
    nLanguage = 0;
    EXPECT_FALSE(Login(QStringLiteral("tokenbrivald"), sTypedPassword));
    EXPECT_EQ(Boxes().value(0), QStringLiteral("1040 - Senha inválida.\rTente novamente."));
    // Three requests from the first login plus two from this one: after the refusal in the second
    // step the third address is not called.
    EXPECT_EQ(server.requests.size(), 5);

    server.Script("/step1", {200, {}, 0, true});
    notifier->messages.clear();
    nLoginAttempts = 0;
    EXPECT_FALSE(Login(QStringLiteral("tokenbrivald"), sTypedPassword));
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("0057 - ")));
}

} // namespace
