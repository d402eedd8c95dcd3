/*
 * Runs the request for the queue counters against a scripted HTTP server on the local machine and
 * checks what is sent, what reaches the labels and the notification, and what is logged. A test
 * gives the answer to Ask, which starts the request through TValidate and then keeps the event
 * loop turning with WaitUntil until the effect shows. The counts applied last stay in shared
 * records and decide whether the next answer is a change, so tests that depend on them set them
 * before they ask.
 */
#include "support/ScriptedHttpServer.h"
#include "TelephonyPanelFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/webservices/ExecGetGenericInfoWSThread.h"
#include "login/agentday/SelfManagementNotice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrlQuery>

#include <functional>

namespace {

const QByteArray sPath = "/modules/ws/agent/get_generic_info.php";
// A failed request logs 1027 and an answer of the wrong shape 1028, each followed by 1031; text
// that is no JSON, or a code of 500, logs 1031 alone.
const QString s1027 = QStringLiteral("1027 - Erro ao executar thread de Get Generic Info");
const QString s1028 = QStringLiteral("1028 - Erro ao processar as informações");
const QString s1031 = QStringLiteral("1031 - Erro ao validar a resposta do WS Get Generic Info.");

// Both parts go in as raw JSON, so the caller decides on quotes: "200" with its quotes is a text,
// 200 without them a number. Code 200 with data {} gives {"response":[{"code":200,"data":[{}]}]};
// data may also hold several objects parted by commas.
QByteArray CounterAnswer(const QByteArray &code, const QByteArray &data)
{
    return R"({"response":[{"code":)" + code + R"(,"data":[)" + data + "]}]}";
}

// The condition is asked before the deadline is looked at, so it gets a last chance after the
// final round of events. One that stays false makes this a plain wait that keeps events running.
bool WaitUntil(const std::function<bool()> &done, int nWaitMs)
{
    // done() is asked once per round: it may start something.
    const QDeadlineTimer deadline(nWaitMs);
    for (;;) {
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

class QueueCountersTest : public TelephonyPanelFixture
{
protected:
    void SetUp() override
    {
        TelephonyPanelFixture::SetUp();
        MyLoginConf.sMasterWebProtocol = QStringLiteral("http");
        MyLoginConf.sMasterWebAddr = QStringLiteral("127.0.0.1");
        MyLoginConf.nMasterWebPort = QUrl(server.Url("/")).port();
        MyLoginConf.sAgenteCod = QStringLiteral("1007");
        MyLoginConf.bFoneExibirClientesEspera = true;
        MyFilaChamadasAtivas.sFilaIn = QStringLiteral("11,12");
        SetSelfManagementNotice([this](bool bShow, bool bShowRNA) {
            vNotifications.append({bShow, bShowRNA});
            return true;
        });
    }
    void TearDown() override
    {
        // The timeout is static and would stay shortened for the tests that run after the silent
        // server's.
        TExecGetGenericInfoWSThread::nRequestTimeoutMs = 15000;
        TelephonyPanelFixture::TearDown();
    }

    // One request answered with the body; the counters it carries are
    // applied once `applied` holds (or, when nothing is to change, after a
    // short settling time).
    void Ask(const QByteArray &body, const std::function<bool()> &applied = {})
    {
        // The answer must be in place before the request starts. An ASSERT that fails in this
        // helper leaves only the helper; the calling test goes on.
        server.Script(sPath, {200, body});
        const qsizetype nBefore = server.requests.size();
        // The previous request may still be ending; until then a start is refused.
        ASSERT_TRUE(WaitUntil([] { return TValidate::StartGetGenericInfoWS(); }, 5000));
        ASSERT_TRUE(WaitUntil([&] { return server.requests.size() > nBefore; }, 5000));
        if (applied)
            EXPECT_TRUE(WaitUntil(applied, 5000));
        else
            WaitUntil([] { return false; }, 500);
    }
    bool Logged(const QString &sText) { return !LogLinesWith(sText).isEmpty(); }
    QString Shown() const { return lblQueueWaiting->text() + QLatin1Char('/') + lblQueueAbandoned->text(); }

    ScriptedHttpServer server;
    QList<std::pair<bool, bool>> vNotifications;
};

TEST_F(QueueCountersTest, RequestCarriesTheAgentAndItsQueuesAsQueryValues)
{
    // Sent unescaped, this code would break the query: "&filas_id=99" would add a parameter and
    // "#x" would be cut off as a fragment.
    MyLoginConf.sAgenteCod = QStringLiteral("1007&filas_id=99#x");
    Ask(CounterAnswer("\"200\"", "{}"));
    const QByteArray path = server.requests.first().path;
    EXPECT_EQ(server.requests.first().method, "GET");
    EXPECT_TRUE(path.startsWith(sPath + "?agente_id=")) << path.toStdString();
    const QUrlQuery query(QString::fromUtf8(path.mid(path.indexOf('?') + 1)));
    const QList<std::pair<QString, QString>> vItems = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(vItems.size(), 2);
    EXPECT_EQ(vItems[0], std::make_pair(QStringLiteral("agente_id"), QStringLiteral("1007&filas_id=99#x")));
    EXPECT_EQ(vItems[1], std::make_pair(QStringLiteral("filas_id"), QStringLiteral("11,12")));
}

// An agent in no receptive queue still names the parameter, with an empty value.
TEST_F(QueueCountersTest, AnAgentWithoutQueuesSendsAnEmptyQueueList)
{
    MyFilaChamadasAtivas.sFilaIn.clear();
    Ask(CounterAnswer("\"200\"", "{}"));
    EXPECT_EQ(QString::fromUtf8(server.requests.first().path), QString::fromUtf8(sPath + "?agente_id=1007&filas_id="));
}

TEST_F(QueueCountersTest, CountersOfTheAnswerAreShownWhenTheyChange)
{
    // Counts are padded to at least three digits, so 7 shows as 007 and 1234 stays whole. One that
    // is too large or a fraction shows as 000 beside a valid one. In the later pair 3 replaces 1,
    // and the blanks around it do not matter.
    const struct {
        const char *sName;
        QByteArray body;
        const char *sShown;
    } vCases[] = {
        {"texts", CounterAnswer("\"200\"", R"({"waiting_call":"7","abandoned_call":"0"})"), "007/000"},
        {"numbers", CounterAnswer("200", R"({"waiting_call":12,"abandoned_call":1234})"), "012/1234"},
        {"later pair wins", CounterAnswer("\"200\"", R"({"waiting_call":"1"},{"waiting_call":" 3 ","abandoned_call":"2"})"),
         "003/002"},
        {"huge waiting count is no count", CounterAnswer("\"200\"", R"({"waiting_call":"99999999999999999999","abandoned_call":"4"})"),
         "000/004"},
        {"fraction is no count", CounterAnswer("\"200\"", R"({"waiting_call":2.5,"abandoned_call":"5"})"), "000/005"},
        {"later element adds data", R"({"response":[{"code":"200"},{"data":[{"abandoned_call":"6"}]}]})", "000/006"},
    };
    for (const auto &c : vCases) {
        // -1 differs from every count in the table, so each case is a change and writes the
        // labels.
        MyQueueWaitingInfo = {-1, -1};
        const QString sShown = QString::fromUtf8(c.sShown);
        // Neighbouring cases expect different texts; with equal ones the wait would end on the
        // previous case's result.
        Ask(c.body, [&] { return Shown() == sShown; });
        EXPECT_EQ(Shown(), sShown) << c.sName;
    }
    EXPECT_TRUE(LogLinesWith(QStringLiteral("TExecGetGenericInfoWSThread")).isEmpty());
}

TEST_F(QueueCountersTest, AnswersWithoutCountersChangeNothingOnScreen)
{
    // A counter that is no number changes nothing when it stands alone, and names are matched with
    // their letter case. The deeply nested text fails like one that is no JSON, with 1031 and
    // without 1028.
    const struct {
        const char *sName;
        QByteArray body;
        QStringList vLogged;
    } vCases[] = {
        {"code 500", CounterAnswer("\"500\"", R"({"waiting_call":"7"})"), {QStringLiteral("Retorno: 500")}},
        {"not JSON", "<html>busy</html>", {s1031}},
        {"response is a text", R"({"response":"200"})", {s1028, s1031}},
        {"top value is an array", R"([{"response":[]}])", {s1028, s1031}},
        {"element is no object", R"({"response":[{"code":"200","data":[]},7]})", {s1028, s1031}},
        {"data is no array", R"({"response":[{"code":"200","data":{"waiting_call":"7"}}]})", {s1028, s1031}},
        {"data entry is no object", CounterAnswer("\"200\"", R"("waiting_call")"), {s1028, s1031}},
        {"counter is no number", CounterAnswer("\"200\"", R"({"waiting_call":"abc"})"), {}},
        {"no data", R"({"response":[{"code":"200"}]})", {}},
        {"other names only", CounterAnswer("\"200\"", R"({"calls":"7","WAITING_CALL":"8"})"), {}},
        {"deep nesting", QByteArray(5000, '[') + QByteArray(5000, ']'), {s1031}},
    };
    for (const auto &c : vCases) {
        MyQueueWaitingInfo = {-1, -1};
        lblQueueWaiting->setText(QStringLiteral("-"));
        lblQueueAbandoned->setText(QStringLiteral("-"));
        const qsizetype nLinesBefore = LogLines().size();
        const auto errors = [&] {
            return LogLines().mid(nLinesBefore).filter(QStringLiteral("ERROR[000] TExecGetGenericInfoWSThread"));
        };
        // With errors expected, the last of them marks the end; otherwise the empty function makes
        // Ask wait its settling time.
        Ask(c.body, c.vLogged.isEmpty() ? std::function<bool()>()
                                        : [&] { return !errors().filter(c.vLogged.last()).isEmpty(); });
        EXPECT_EQ(Shown(), QStringLiteral("-/-")) << c.sName;
        const QStringList vNew = errors();
        ASSERT_EQ(vNew.size(), c.vLogged.size()) << c.sName << "\n" << vNew.join('\n').toStdString();
        for (qsizetype n = 0; n < vNew.size(); ++n)
            EXPECT_TRUE(vNew[n].contains(c.vLogged[n])) << c.sName << vNew[n].toStdString();
        // The code is the last thing of message 1031: an empty one ends the line.
        if (c.vLogged.contains(s1031)) {
            // Even an answer that carried code 200, such as the one whose data is no array, is
            // reported without a code.
            EXPECT_TRUE(vNew.last().trimmed().endsWith(QStringLiteral("Retorno:"))) << vNew.last().toStdString();
        }
    }
    EXPECT_TRUE(vNotifications.isEmpty());
}

TEST_F(QueueCountersTest, UnchangedCountsLeaveTheLabelsAloneAndTheOptionOffShowsNothing)
{
    // The same counts as in the answer below, so the labels must not be written, and the marker
    // text would show it if they were. The growing agent_rna gives the test something to wait for.
    MyQueueWaitingInfo = {7, 0};
    lblQueueWaiting->setText(QStringLiteral("kept"));
    Ask(CounterAnswer("\"200\"", R"({"waiting_call":"7","abandoned_call":"0","agent_rna":"1"})"),
        [&] { return !vNotifications.isEmpty(); });
    EXPECT_EQ(lblQueueWaiting->text(), QStringLiteral("kept"));

    MyLoginConf.bFoneExibirClientesEspera = false;
    Ask(CounterAnswer("\"200\"", R"({"waiting_call":"9","abandoned_call":"9","agent_rna":"2"})"),
        [&] { return vNotifications.size() == 2; });
    EXPECT_EQ(lblQueueWaiting->text(), QStringLiteral("kept"));
    // With the option off the 9 is not even remembered, while the notification still came.
    EXPECT_EQ(MyQueueWaitingInfo.nWaitingCalls, 7);
}

TEST_F(QueueCountersTest, OnlyAGrowingRingNoAnswerCountLightsTheNotification)
{
    // The answer's 3 is above the last count of 2 and lights the notification. The 5 and 2 kept
    // here differ from the missing counters taken as 0, so the labels are written as 000/000.
    MyQueueWaitingInfo = {5, 2};
    MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter = 2;
    // Counted only in the ring-no-answer pair: waiting and abandoned are compared as 0.
    Ask(CounterAnswer("\"200\"", R"({"agent_rna":"3"})"), [&] { return !vNotifications.isEmpty(); });
    EXPECT_EQ(vNotifications, (QList<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter, 3);
    EXPECT_EQ(Shown(), QStringLiteral("000/000"));

    // Equal, lower and negative counts: none notifies, and none lowers the remembered 3.
    for (const QByteArray &count : {QByteArray("3"), QByteArray("1"), QByteArray("-4")}) {
        Ask(CounterAnswer("\"200\"", R"({"agent_rna":")" + count + "\"}"));
        EXPECT_EQ(vNotifications.size(), 1) << count.toStdString();
        EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter, 3);
    }
}

TEST_F(QueueCountersTest, OversizedAnswerIsDroppedAsAFailedRequest)
{
    // Valid JSON apart from its size, a little over 1 MiB: were it read, the 7 would show.
    const QByteArray body = CounterAnswer("\"200\"", R"({"waiting_call":"7","pad":")" + QByteArray(1024 * 1024, 'x') + "\"}");
    Ask(body, [&] { return Logged(s1031); });
    EXPECT_TRUE(Logged(s1027));
    // 1028 is absent because the body is dropped before it is taken apart.
    EXPECT_FALSE(Logged(s1028));
    EXPECT_EQ(Shown(), QStringLiteral("-/-"));
}

TEST_F(QueueCountersTest, ServerCodeCannotForgeLogLines)
{
    // The raw string keeps \r\n as JSON escapes, which become real line breaks once the answer is
    // parsed.
    Ask(CounterAnswer(R"("500\r\nERROR[000] TValidate.Login: forged")", "{}"), [&] { return Logged(s1031); });
    const QStringList vLines = LogLinesWith(QStringLiteral("forged"));
    ASSERT_EQ(vLines.size(), 1);
    EXPECT_TRUE(vLines.first().contains(QStringLiteral("Retorno: 500"))) << vLines.first().toStdString();
    EXPECT_FALSE(vLines.first().contains(QStringLiteral("500\r")));
    EXPECT_FALSE(vLines.first().contains(QStringLiteral("500\n")));
}

TEST_F(QueueCountersTest, SilentServerHoldsOneRequestUntilItsTimeOut)
{
    // Long enough for the three refused starts, about 3 × 200 = 600 ms, to fall inside the one
    // request.
    TExecGetGenericInfoWSThread::nRequestTimeoutMs = 1500;
    server.Script(sPath, {200, {}, 0, true});
    ASSERT_TRUE(TValidate::StartGetGenericInfoWS());
    ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == 1; }, 5000));
    // Further periods while it waits start nothing.
    for (int n = 0; n < 3; ++n) {
        EXPECT_FALSE(TValidate::StartGetGenericInfoWS());
        WaitUntil([] { return false; }, 200);
    }
    EXPECT_EQ(server.requests.size(), 1);
    ASSERT_TRUE(WaitUntil([&] { return Logged(s1027); }, 10000));
    EXPECT_TRUE(WaitUntil([&] { return Logged(s1031); }, 2000));

    server.Script(sPath, {200, CounterAnswer("\"200\"", R"({"waiting_call":"8","abandoned_call":"1"})")});
    EXPECT_TRUE(WaitUntil([] { return TValidate::StartGetGenericInfoWS(); }, 2000));
    EXPECT_TRUE(WaitUntil([&] { return Shown() == QStringLiteral("008/001"); }, 5000));
    EXPECT_EQ(server.requests.size(), 2);
}

} // namespace
