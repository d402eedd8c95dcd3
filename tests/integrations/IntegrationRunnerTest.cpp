/*
 * Runs whole integration groups through TValidateIntegrator::IntegratorGroup and checks what
 * leaves the agent: web requests, opened pages, started programs, written files and the last
 * result. A test fills a global group with MakeGroup, starts it by channel and moment, then spins
 * the event loop until RunningGroups is zero, because the steps run after the starting call
 * returns. The groups and call records are process-wide, so the fixture sets them up before each
 * test and clears groups after it. The kinds used are 0 for a file, 1 for a program, 2 and 4 for a
 * page, 3 for a web request, 5 for a ticket and 6 for a page in a module's browser.
 */
#include "IntegrationGroups.h"

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "integrations/ValidateIntegrator.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "support/RecordingNotifier.h"
#include "support/ScriptedHttpServer.h"
#include "support/TlsIdentity.h"

#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Answer = ScriptedHttpServer::Answer;

// Both slots are unnamed, so a web request sends their values under p1, p2 and so on.
const TestSlot name{QStringLiteral("CLIENTE_NOME")};
const TestSlot lastResult{QStringLiteral("LAST_RESULT")};

class IntegrationRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A moment whose flag is off runs nothing, so these must be on before a manual or start
        // group is tried.
        MyLoginConf.bIntegradorManualPhoneAct = true;
        MyLoginConf.bIntegradorStartPhoneAct = true;
        MyLoginConf.sSipProxyCurrent = QStringLiteral("127.0.0.1");
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.sIntegratorLastResult.clear();
        tel.sNumber = QStringLiteral("1133");
        // The tests rely on this size: index 5 feeds CLIENTE_NOME, and CAMPO01 to CAMPO100 lie at
        // 25 to 124.
        tel.MyTelephonyCustomerInfo.vInfo = QStringList(125);
        // Records each address instead of opening it, and returns true so that the caller takes
        // the page as opened.
        DesktopOpener::SetOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captured this fixture, which is destroyed after the test, so it must not stay
        // installed.
        DesktopOpener::SetOpener({});
        MyIntegradorPhoneManualConf = {};
        MyIntegradorPhoneStartConf = {};
        MyIntegradorPhoneEndConf = {};
        MyIntegradorClassificationConf.clear();
        MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo.clear();
    }

    // Writes by index, so the list must already have the size SetUp gives it.
    static void SetCustomerName(const QString &sName)
    {
        MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo[5] = sName;
    }

    // Runs the manual phone group to its end.
    static void RunManual(const QList<TestIntegration> &vIntegrations)
    {
        MyIntegradorPhoneManualConf = MakeGroup(vIntegrations);
        // A failed ASSERT here leaves only this helper; the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(TValidateIntegrator::IntegratorGroup(INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_MANUAL, -1, -1));
        ASSERT_TRUE(QTest::qWaitFor([] { return TValidateIntegrator::RunningGroups() == 0; }, 10000));
    }

    static QString LastResult() { return MyAppControl.MyTelephonyInfo.sIntegratorLastResult; }

    RecordingNotifier notifier;
    QList<QUrl> opened;
};

TEST_F(IntegrationRunnerTest, RequestsRunOneAfterAnotherAndTheAnswerFeedsTheNext)
{
    ScriptedHttpServer server;
    server.Script("/first", Answer{200, "R1&x", 300});
    server.Script("/second", Answer{200, "R2"});
    SetCustomerName(QStringLiteral("Ana & Bia=1?"));
    RunManual({{3, server.Url("/first?"), {name}}, {3, server.Url("/second?"), {lastResult}}});

    ASSERT_EQ(server.requests.size(), 2);
    // The value is encoded whole: & becomes %26, = becomes %3D and ? becomes %3F, so a customer's
    // name cannot add a parameter.
    EXPECT_EQ(server.requests[0].path, QByteArray("/first?p1=Ana%20%26%20Bia%3D1%3F"));
    // This address can only be built once the first answer, R1&x, has been kept, which proves that
    // the second request waited for it.
    EXPECT_EQ(server.requests[1].path, QByteArray("/second?p1=R1%26x"));
    EXPECT_EQ(LastResult(), QStringLiteral("R2"));
}

TEST_F(IntegrationRunnerTest, FailedRequestLeavesTheLastResultAndTheGroupGoesOn)
{
    ScriptedHttpServer server;
    server.Script("/ok", Answer{200, "fine"});
    MyAppControl.MyTelephonyInfo.sIntegratorLastResult = QStringLiteral("before");
    // A refused connection, an integration with a null separator and a good one: the group has to
    // get past the first two to reach the third.
    RunManual({{3, QStringLiteral("http://127.0.0.1:1/refused?"), {}},
               {3, server.Url("/ok?"), {}, QString()},
               {3, server.Url("/ok?"), {}}});
    EXPECT_EQ(server.requests.size(), 1) << "the integration without a separator does not run";
    // One notice for three integrations: 1021 is for the missing separator, and the refused
    // request adds none.
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("1021 - "))) << notifier.messages[0].sText.toStdString();
    EXPECT_EQ(LastResult(), QStringLiteral("fine"));
}

TEST_F(IntegrationRunnerTest, MomentSwitchedOffRunsNothing)
{
    ScriptedHttpServer server;
    MyLoginConf.bIntegradorManualPhoneAct = false;
    // RunManual still expects IntegratorGroup to return true: with the moment off, the group
    // counts as handled and ends without a request or a page.
    RunManual({{3, server.Url("/x?"), {}}, {2, server.Url("/y?"), {}}});
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(IntegrationRunnerTest, TicketsCarryTheirCredentialsOverHttpsOnly)
{
    QTemporaryDir folder;
    QByteArray key;
    QByteArray certificate;
    ASSERT_TRUE(MakeIdentity(folder.path(), key, certificate));
    ScriptedHttpServer tls(key, certificate);
    tls.Script("/basic", Answer{201, R"({"ticket":{"url":"https://h/tickets/35.json","id":35}})"});
    tls.Script("/bearer", Answer{201, R"({"error":"none"})"});
    ScriptedHttpServer plain;
    // The default TLS configuration is process-wide, so it is kept here and put back at the end of
    // the test.
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = previous;
    // Makes the client accept the test server's certificate; otherwise the ticket requests could
    // not complete over HTTPS.
    trusting.addCaCertificates(QSslCertificate::fromData(certificate));
    QSslConfiguration::setDefaultConfiguration(trusting);

    // The name tries to close its JSON string and add an admin member; it must arrive as plain
    // text inside the comment's body.
    SetCustomerName(QStringLiteral("Ana\", \"admin\": \"1"));
    // In body:Nome the part before the colon picks the ticket field and the rest is the label, so
    // the body gains "Nome", a space and the value.
    TestIntegration basic{5, tls.Url("/basic"), {{QStringLiteral("CLIENTE_NOME"), true, QStringLiteral("body:Nome")}}};
    basic.sAuthType = QStringLiteral("U");
    basic.sUser = QStringLiteral("user");
    basic.sPassword = QStringLiteral("pa:ss");
    RunManual({basic});
    ASSERT_EQ(tls.requests.size(), 1);
    // Basic authentication joins user and password with a colon before Base64. A colon in the
    // password is kept as it is, so pa:ss gives user:pa:ss.
    EXPECT_EQ(tls.requests[0].headers.value("authorization"), "Basic " + QByteArray("user:pa:ss").toBase64());
    // Both sides are parsed, so spacing and member order do not matter. The integration sets no
    // subject or body, so the expected text also holds the defaults for both.
    EXPECT_EQ(QJsonDocument::fromJson(tls.requests[0].body),
              QJsonDocument::fromJson(QStringLiteral(R"({"ticket":{"subject":"Novo ticket","comment":{"body":)"
                                                     R"("Ticket criado através do Quorvel KytAgentNome Ana\", \"admin\": \"1"}}})")
                                          .toUtf8()));
    // The answer's ticket.id is the number 35, kept as text; the 35 in the url is not what is
    // read, as the value has no .json or path around it.
    EXPECT_EQ(LastResult(), QStringLiteral("35"));

    TestIntegration bearer{5, tls.Url("/bearer"), {}};
    bearer.sAuthType = QStringLiteral("T");
    bearer.sToken = QStringLiteral("tok");
    RunManual({bearer});
    ASSERT_EQ(tls.requests.size(), 2);
    EXPECT_EQ(tls.requests[1].headers.value("authorization"), QByteArray("Bearer tok"));
    EXPECT_EQ(LastResult(), QString()) << "an answer without an id clears the last result";

    // The same credentials now go to a plain http address. No request leaves, and with no answer
    // the last result stays, unlike the answer without an id above, which cleared it.
    MyAppControl.MyTelephonyInfo.sIntegratorLastResult = QStringLiteral("kept");
    TestIntegration overHttp = basic;
    overHttp.sDest = plain.Url("/basic");
    RunManual({overHttp});
    EXPECT_TRUE(plain.requests.isEmpty());
    EXPECT_EQ(LastResult(), QStringLiteral("kept"));
    QSslConfiguration::setDefaultConfiguration(previous);
}

TEST_F(IntegrationRunnerTest, PagesOpenOnlyInsideTheConfiguredSite)
{
    // Unencoded, an @ after the host's text could turn that text into user information and make
    // evil.example the host.
    SetCustomerName(QStringLiteral("@evil.example/?x&y"));
    // Only the first two may open. The third has a scheme that is not a web address, and in the
    // fourth the parameters would run straight on from the host name, with no slash or question
    // mark to end it.
    RunManual({{2, QStringLiteral("https://crm.example/find?"), {name}},
               {4, QStringLiteral("https://crm.example/c/NOME?k=NOME"), {{QStringLiteral("CLIENTE_NOME"), true,
                                                                           QStringLiteral("NOME")}}},
               {2, QStringLiteral("javascript:alert(1)//"), {name}},
               {2, QStringLiteral("https://crm.example"), {name}}});
    ASSERT_EQ(opened.size(), 2);
    for (const QUrl &url : opened)
        EXPECT_EQ(url.host(), QStringLiteral("crm.example")) << url.toString().toStdString();
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), QStringLiteral("https://crm.example/find?p1=%40evil.example%2F%3Fx%26y"));
    // Kind 4 adds no parameters: it puts the encoded value wherever NOME stands in the address,
    // here in the path and in the query.
    EXPECT_EQ(opened[1].toString(QUrl::FullyEncoded),
              QStringLiteral("https://crm.example/c/%40evil.example%2F%3Fx%26y?k=%40evil.example%2F%3Fx%26y"));
}

// A page meant for a module's browser that no browser can show is logged
// with its address, whichever channel ran it: here no module's page is built.
TEST_F(IntegrationRunnerTest, APageNoBrowserCanShowIsLoggedWithItsAddress)
{
    // Many flags change below, so the whole record is copied and put back at the end.
    const TLoginConf saved = MyLoginConf;
    OpenLogRings();
    MyAppInfo.bIsRunning = true;
    MyLoginConf.bLogIntegratorAct = true;
    MyLoginConf.bFoneAct = MyLoginConf.bChatAct = MyLoginConf.bMensageriaAct = true;
    MyLoginConf.bIntegradorManualChatAct = MyLoginConf.bIntegradorMensageriaAct = true;
    std::vector<QString> vDropped;
    // Empties the log queue first, so that vLines later holds lines logged from here on.
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(vDropped);
    MyIntegradorPhoneManualConf = MakeGroup({{6, QStringLiteral("https://crm.example/phone?"), {}}});
    MyIntegradorChatManualConf = MakeGroup({{6, QStringLiteral("https://crm.example/chat?"), {}}});
    MyIntegradorOfflineMessageManualConf = MakeGroup({{6, QStringLiteral("https://crm.example/mail?"), {}}});
    for (auto [tChannel, tWhen, nPos] : {std::tuple{INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_MANUAL, -1},
                                         std::tuple{INTEGRATOR_CHAT_MESSAGE, INTEGRATOR_CHAT_MANUAL, 0},
                                         std::tuple{INTEGRATOR_OFFLINEMESSAGE, INTEGRATOR_OFFLINEMESSAGE_MANUAL, -1}}) {
        ASSERT_TRUE(TValidateIntegrator::IntegratorGroup(tChannel, tWhen, nPos, -1));
        ASSERT_TRUE(QTest::qWaitFor([] { return TValidateIntegrator::RunningGroups() == 0; }, 10000));
    }
    std::vector<QString> vLines;
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(vLines);
    QStringList vNotShown;
    // Other log lines are skipped, and only the address after the fixed words is kept, so the
    // order of the three groups can be compared.
    for (const QString &sLine : vLines)
        if (sLine.contains(QStringLiteral("1053 - Erro ao navegar para: ")))
            vNotShown.append(sLine.section(QStringLiteral("navegar para: "), 1));
    EXPECT_EQ(vNotShown, QStringList({"https://crm.example/phone?", "https://crm.example/chat?",
                                      "https://crm.example/mail?"}));
    // TearDown does not clear these two groups, so the test does it.
    MyIntegradorChatManualConf = {};
    MyIntegradorOfflineMessageManualConf = {};
    MyLoginConf = saved;
}

// A chat position's answer is kept only while the chat that asked holds the
// position: once the next chat took it, the answer is not that chat's.
TEST_F(IntegrationRunnerTest, AChatsAnswerIsKeptOnlyWhileThatChatHoldsItsPosition)
{
    MyLoginConf.bIntegradorManualChatAct = true;
    ScriptedHttpServer server;
    server.Script("/chat", Answer{200, "resposta-do-chat-501", 300});
    MyIntegradorChatManualConf = MakeGroup({{3, server.Url("/chat?"), {}}});
    qint64 nCtrlID = 0;
    QStringList vKept;
    TIntegrationHooks &hooks = CurrentIntegrationHooks();
    // The hook reads nCtrlID by reference each time it is asked, so changing the variable hands
    // the position to another chat.
    hooks.ChatVariables = [&nCtrlID](int) {
        return QHash<QString, QString>{{QStringLiteral("CALL_CTRL_ID"), QString::number(nCtrlID)}};
    };
    hooks.SetChatLastResult = [&vKept](int nChatPos, const QString &sResult) {
        vKept.append(QString::number(nChatPos) + QLatin1Char(':') + sResult);
    };
    // The hooks are process-wide and refer to locals of this test, so the guard removes them even
    // when an ASSERT returns early.
    const auto restore = qScopeGuard([] {
        CurrentIntegrationHooks().ChatVariables = nullptr;
        CurrentIntegrationHooks().SetChatLastResult = nullptr;
        MyIntegradorChatManualConf = {};
    });
    for (const bool bNextChat : {false, true}) {
        SCOPED_TRACE(bNextChat ? "the next chat took the position" : "the chat goes on");
        vKept.clear();
        nCtrlID = 501;
        ASSERT_TRUE(TValidateIntegrator::IntegratorGroup(INTEGRATOR_CHAT_MESSAGE, INTEGRATOR_CHAT_MANUAL, 0, -1));
        // The id changes after the start but before the event loop turns. The run was started for
        // chat 501, the hook now answers 502, and so the result must not be kept.
        if (bNextChat)
            nCtrlID = 502;
        ASSERT_TRUE(QTest::qWaitFor([] { return TValidateIntegrator::RunningGroups() == 0; }, 10000));
        EXPECT_EQ(vKept, bNextChat ? QStringList() : QStringList({"0:resposta-do-chat-501"}));
    }
}

TEST_F(IntegrationRunnerTest, ProgramGetsEachValueAsOneArgument)
{
    QTemporaryDir folder;
    const QString sOutput = folder.filePath(QStringLiteral("argv"));
    const QString sProgram = folder.filePath(QStringLiteral("stand-in"));
    QFile script(sProgram);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script ends each argument with a NUL, so the bounds between arguments show whatever
    // characters they hold. It writes to a .tmp file and renames it, so the awaited file appears
    // only when complete.
    script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" + sOutput.toUtf8() + ".tmp\"\nmv \"" + sOutput.toUtf8() +
                 ".tmp\" \"" + sOutput.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    const QString sHostile = QStringLiteral("O'Brien \"x\" \\ $(id); rm -rf / & --help\r\nz");
    SetCustomerName(sHostile);
    // A leading dash is accepted here because the slot is named: the argument starts with fone=,
    // not with the dash.
    MyAppControl.MyTelephonyInfo.sNumber = QStringLiteral("-1133");
    MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo[25] = QStringLiteral("campo");
    // Marked as named but with a null name, so the value is passed bare, without p1= before it.
    const TestSlot bare{QStringLiteral("CLIENTE_NOME"), true, QString()};
    RunManual({{1, sProgram, {bare, {QStringLiteral("CALL_TELEFONE"), true, QStringLiteral("fone")},
                              {QStringLiteral("CAMPO01"), true, QString()}}}});
    // The end of the group does not tell that the program has finished, so its output is awaited
    // separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(sOutput); }, 10000));
    QFile output(sOutput);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    // The CR and LF in the name survive, as arguments need no line rule; the file of kind 0 drops
    // them.
    EXPECT_EQ(output.readAll(), (sHostile.toUtf8() + '\0' + "fone=-1133" + '\0' + "campo" + '\0'));

    // A bare value that reads as an option stops the program from starting.
    QFile::remove(sOutput);
    MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo[25] = QStringLiteral("--help");
    RunManual({{1, sProgram, {{QStringLiteral("CAMPO01"), true, QString()}}}, {3, QStringLiteral("http://127.0.0.1:1/?"), {}}});
    EXPECT_FALSE(QFile::exists(sOutput));
}

TEST_F(IntegrationRunnerTest, CloseDownAbortsTheRunningRequest)
{
    ScriptedHttpServer server;
    server.Script("/silent", Answer{200, {}, 0, true});
    server.Script("/after", Answer{200, "x"});
    MyIntegradorPhoneStartConf = MakeGroup({{3, server.Url("/silent?"), {}}, {3, server.Url("/after?"), {}}});
    // RunManual would wait for the group to end; here the request must still be open when AbortAll
    // is called.
    ASSERT_TRUE(TValidateIntegrator::IntegratorGroup(INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_START, -1, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 1; }, 10000));
    TValidateIntegrator::AbortAll();
    // The count is zero at once, without a turn of the event loop.
    EXPECT_EQ(TValidateIntegrator::RunningGroups(), 0);
    // Lets the event loop deliver what is left; a step that still ran would show as a second
    // request.
    QTest::qWait(100);
    EXPECT_EQ(server.requests.size(), 1) << "the rest of the group is dropped";
}

TEST_F(IntegrationRunnerTest, FileIsRewrittenWithTheLatestText)
{
    QTemporaryDir folder;
    SetCustomerName(QStringLiteral("Ana\r\nSEGUNDA=1"));
    // Both integrations write the same file, and the second text replaces the first instead of
    // following it.
    RunManual({{0, folder.path(), {name}}, {0, folder.path(), {name, {QStringLiteral("CALL_TELEFONE")}}}});
    QFile file(folder.filePath(QStringLiteral("INTEGRADOR.CFG")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kind 0 names every unnamed item p1, so p1 stands twice. The line break in the name is
    // dropped, and the text is not percent-encoded.
    EXPECT_EQ(file.readAll(), QByteArray("p1=AnaSEGUNDA=1&p1=1133\r\n"));
}

// The classification and the hang-up without wrap-up clear the call in the
// same turn that starts their group; the integrations send the call as it was.
TEST_F(IntegrationRunnerTest, GroupsSendTheCallAsItStoodWhenTheyWereStarted)
{
    struct Case {
        const char *sName;
        TIntegrator_OPT tChannel;
        TIntegratorWhen_OPT tWhen;
    };
    const Case vCases[] = {
        {"classification", INTEGRATOR_CLASSIFICATION, INTEGRATOR_CLASSIFICATION_PHONE},
        {"end of call", INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_END},
    };
    // The end of a call has its own flag, which SetUp does not set.
    MyLoginConf.bIntegradorEndPhoneAct = true;
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        QTemporaryDir folder;
        const TIntegradorConf group = MakeGroup(
            {{0, folder.path(), {{QStringLiteral("CALL_TELEFONE")}, {QStringLiteral("CALL_CLASSIFICACAO")},
                                 {QStringLiteral("CAMPO01")}}}});
        // The key 2 is the third argument of IntegratorGroup below, which selects the group of
        // that classification.
        MyIntegradorClassificationConf.insert(2, group);
        MyIntegradorPhoneEndConf = group;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.sNumber = QStringLiteral("11987654321");
        tel.nClassificationID = 14;
        tel.MyTelephonyCustomerInfo.vInfo[25] = QStringLiteral("Ouro");

        ASSERT_TRUE(TValidateIntegrator::IntegratorGroup(c.tChannel, c.tWhen, 2, -1));
        // The record is emptied before the event loop turns. A run that read it only at its own
        // step would write empty values, so the expected line proves that they were taken during
        // IntegratorGroup.
        tel.sNumber.clear();
        tel.nClassificationID = -1;
        tel.MyTelephonyCustomerInfo.vInfo = QStringList(125);
        ASSERT_TRUE(QTest::qWaitFor([] { return TValidateIntegrator::RunningGroups() == 0; }, 10000));

        QFile file(folder.filePath(QStringLiteral("INTEGRADOR.CFG")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("p1=11987654321&p1=14&p1=Ouro\r\n"));
    }
}

} // namespace
