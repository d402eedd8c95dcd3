#include "IntegrationGroups.h"

#include "core/records/LoginConf.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "integrations/ValidateIntegrator.h"
#include "platform/http/HttpExchange.h"
#include "platform/os/EventDoor.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "support/RecordingNotifier.h"
#include "support/ScriptedHttpServer.h"
#include "support/ShownMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Answer = ScriptedHttpServer::Answer;

const TestSlot answerBefore{QStringLiteral("LAST_RESULT")};

class IntegrationRunDoorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyLoginConf.bIntegradorManualPhoneAct = true;
        MyLoginConf.sSipProxyCurrent = QStringLiteral("127.0.0.1");
        MyAppControl.MyTelephonyInfo.sIntegratorLastResult = QStringLiteral("before");
        MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo = QStringList(125);
        server.Script("/first", Answer{200, "R1"});
        server.Script("/second", Answer{200, "R2"});
    }
    void TearDown() override
    {
        EventDoor::Open();
        MyIntegradorPhoneManualConf = {};
        MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo.clear();
    }

    static bool StartManual(const QList<TestIntegration> &vIntegrations)
    {
        MyIntegradorPhoneManualConf = MakeGroup(vIntegrations);
        return TValidateIntegrator::IntegratorGroup(INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_MANUAL, -1, -1);
    }

    // A real question box, open while whileOpen runs in its loop; whileOpen
    // answers it with a click on Yes.
    static void InAnOpenBox(const std::function<void(QMessageBox &box)> &whileOpen)
    {
        QTimer::singleShot(0, [&whileOpen] {
            QMessageBox *box = ShownMessageBox();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            whileOpen(*box);
        });
        WidgetNotifier boxes;
        EXPECT_EQ(boxes.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                    QStringLiteral("Salvar o contato?")),
                  Notifier::ButtonYes);
    }

    static void ClickYes(QMessageBox &box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); }

    // The runs' web requests (HttpExchange has no meta-object of its own to find it by).
    static QList<HttpExchange *> Exchanges()
    {
        QList<HttpExchange *> vExchanges;
        for (QObject *child : qApp->findChildren<QObject *>())
            if (auto *exchange = dynamic_cast<HttpExchange *>(child))
                vExchanges.append(exchange);
        return vExchanges;
    }

    // The web answer has reached the program: no request of the runs is still open.
    static bool AnswerArrived()
    {
        return std::ranges::all_of(Exchanges(), [](const HttpExchange *exchange) { return exchange->IsFinished(); });
    }

    static QString LastResult() { return MyAppControl.MyTelephonyInfo.sIntegratorLastResult; }

    ScriptedHttpServer server;
    RecordingNotifier notifier;
};

// A run started by a handler that then asks a question begins after the
// answer; a web answer that comes while another box is open carries the run
// on after that box: no 1021 box inside it, no result kept, no next request.
TEST_F(IntegrationRunDoorTest, TheRunsStepsWaitForTheBoxOpenWhenTheyCome)
{
    ASSERT_TRUE(StartManual({{3, server.Url("/first?"), {}},
                             {3, server.Url("/none?"), {}, QString()},
                             {3, server.Url("/second?"), {answerBefore}}}));
    InAnOpenBox([](QMessageBox &box) {
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Exchanges().isEmpty()) << "the run began inside the box";
        ClickYes(box);
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 10000));

    InAnOpenBox([this](QMessageBox &box) {
        EXPECT_TRUE(QTest::qWaitFor(AnswerArrived, 10000));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(LastResult(), QStringLiteral("before")) << "the answer was taken inside the box";
        EXPECT_TRUE(notifier.messages.isEmpty()) << "1021 showed inside the box";
        EXPECT_EQ(server.requests.size(), 1);
        ClickYes(box);
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return TValidateIntegrator::RunningGroups() == 0; }, 10000));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].path, QByteArray("/second?p1=R1"));
    EXPECT_EQ(LastResult(), QStringLiteral("R2"));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("1021 - ")));
}

// The close-down ends a run whose answer waits behind a box: the run is over
// at once, and the waiting step, delivered later, does nothing.
TEST_F(IntegrationRunDoorTest, TheCloseDownEndsARunWhoseAnswerWaits)
{
    ASSERT_TRUE(StartManual({{3, server.Url("/first?"), {}}, {3, server.Url("/second?"), {}}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 10000));
    InAnOpenBox([](QMessageBox &box) {
        EXPECT_TRUE(QTest::qWaitFor(AnswerArrived, 10000));
        EventDoor::Close();
        TValidateIntegrator::AbortAll();
        EXPECT_EQ(TValidateIntegrator::RunningGroups(), 0);
        ClickYes(box);
    });
    EventDoor::Open();
    QTest::qWait(100);
    EXPECT_EQ(server.requests.size(), 1) << "the rest of the group is dropped";
    EXPECT_EQ(LastResult(), QStringLiteral("before"));
}

// An answer that waits behind a box while another login begins is not that
// login's: it is dropped, and the run, idle, ends at the close-down.
TEST_F(IntegrationRunDoorTest, AnAnswerThatWaitsAcrossANewLoginFillsNothing)
{
    ASSERT_TRUE(StartManual({{3, server.Url("/first?"), {}}, {3, server.Url("/second?"), {}}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 10000));
    bool bAfterTheAnswer = false;
    InAnOpenBox([&bAfterTheAnswer](QMessageBox &box) {
        EXPECT_TRUE(QTest::qWaitFor(AnswerArrived, 10000));
        // Delivered after whatever the answer left at the door.
        EventDoor::Post([&bAfterTheAnswer] { bAfterTheAnswer = true; });
        LoginGeneration::Begin();
        ClickYes(box);
    });
    ASSERT_TRUE(QTest::qWaitFor([&bAfterTheAnswer] { return bAfterTheAnswer; }, 10000));
    EXPECT_EQ(LastResult(), QStringLiteral("before"));
    EXPECT_EQ(server.requests.size(), 1);
    TValidateIntegrator::AbortAll();
    EXPECT_EQ(TValidateIntegrator::RunningGroups(), 0);
}

} // namespace
