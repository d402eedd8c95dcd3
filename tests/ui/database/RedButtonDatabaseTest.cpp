// The red button against the real database: the press is written while the
// window keeps answering, and the button changes only with the stored flag.
#include "core/records/Variables.h"
#include "support/DevDatabaseFixture.h"
#include "support/TableHold.h"
#include "support/TcpForwarder.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "ui/shell/layout/HelpRequestWrites.h"
#include "ui/shell/layout/RedButton.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

using namespace std::chrono_literals;

const QString sAgent = QStringLiteral("990921");

class RedButtonDatabaseTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyAppControl = TAppControl{};
        nLanguage = LANGUAGE_BR;
        MyLoginConf.sAgenteCod = sAgent;
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento "
                                       "(id, tovi_work_colaborador_conf_id, panic_button_act) VALUES (%1, %1, 'N')")
                            .arg(sAgent),
                        QStringLiteral("DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = ") + sAgent);
        strip = std::make_unique<QWidget>();
        button = new RedButton(strip.get());
        strip->show();
    }

    static QString Flag()
    {
        return QueryValue(QStringLiteral("SELECT panic_button_act FROM tovi_dash_pabx_serv_fila_de_atendimento "
                                         "WHERE id = ") +
                          sAgent);
    }

    // Clicks the button and waits until the database has answered the press.
    bool Press()
    {
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([this] { return button->isEnabled(); }, 30000);
    }

    std::unique_ptr<QWidget> strip;
    RedButton *button = nullptr;
};

TEST_F(RedButtonDatabaseTest, APressWhileTheDatabaseHangsKeepsTheWindowAnsweringAndLandsWhenItIsBack)
{
    TcpForwarder hanging(DatabasePort());
    hanging.Hold();
    MyConfigInfo.nDatabasePort = hanging.Port();
    int nTicks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&nTicks] { ++nTicks; });
    tick.start(50);

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hanging.Accepted() >= 1; }, 10000));
    // The press waits on the database, the window's thread goes on.
    EXPECT_FALSE(button->isEnabled());
    const int nTicksAtClick = nTicks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return nTicks >= nTicksAtClick + 5; }, 10000));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Off"));
    EXPECT_FALSE(MyAppControl.bInRedButton);
    // A second press meanwhile is not a second request.
    QTest::mouseClick(button, Qt::LeftButton);

    hanging.Release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return button->isEnabled(); }, 30000));
    EXPECT_TRUE(MyAppControl.bInRedButton);
    EXPECT_EQ(button->text(), QStringLiteral("On"));
    EXPECT_EQ(Flag(), QStringLiteral("Y"));
}

TEST_F(RedButtonDatabaseTest, APressTheDatabaseNeverTookLeavesTheButtonAndTheJournalAsTheyWere)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    ASSERT_TRUE(Press());
    EXPECT_FALSE(MyAppControl.bInRedButton);
    EXPECT_EQ(button->text(), QStringLiteral("Off"));
    EXPECT_EQ(LogLinesWith(QStringLiteral("TValidate.RedButtonAct: 3165 - ")).size(), 1);

    // Back: the agent presses again, on and off.
    MyConfigInfo.nDatabasePort = DatabasePort();
    ASSERT_TRUE(Press());
    EXPECT_EQ(button->text(), QStringLiteral("On"));
    EXPECT_EQ(Flag(), QStringLiteral("Y"));
    ASSERT_TRUE(Press());
    EXPECT_EQ(button->text(), QStringLiteral("Off"));
    EXPECT_EQ(Flag(), QStringLiteral("N"));
    // A replay of the journal raises no request behind the agent's back.
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("panic_button_act")).isEmpty());
}

// The program closes while a raise of the request still waits on the
// database: the close-down withdraws it once it has landed, and the
// supervisor is not left with a call for help from an agent who has gone.
TEST_F(RedButtonDatabaseTest, ARaiseStillOnItsWayAtTheCloseIsWithdrawn)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
    {
        TableHold hold(Settings(), QStringLiteral("tovi_dash_pabx_serv_fila_de_atendimento"), 1500ms);
        ASSERT_TRUE(hold.Held());
        const QPoint at = button->mapTo(strip.get(), button->rect().center());
        QTest::mouseClick(strip->windowHandle(), Qt::LeftButton, {}, at);
        ASSERT_FALSE(button->isEnabled()) << "the raise is on its way";
        // The close-down's step, while the raise waits for the table.
        HelpRequestWrites::WithdrawAtClose();
    }
    EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
    EXPECT_EQ(Flag(), QStringLiteral("N"));
    EXPECT_FALSE(MyAppControl.bInRedButton);
}

// The raise cannot reach the database before the close-down's wait runs out
// (a new connection that the server takes and does not answer), while the
// window's own connection still answers at once: the withdrawal waits behind
// the raise and lands after it, so the request is down in the end.
TEST_F(RedButtonDatabaseTest, AWithdrawalAtTheCloseLandsAfterARaiseThatOutlivedTheClosesWait)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
    TcpForwarder hanging(DatabasePort());
    MyConfigInfo.nDatabasePort = hanging.Port();
    // The window's thread holds its connection through the forwarder.
    ASSERT_TRUE(TValidate::RedButtonAct(true));
    hanging.Hold();
    const QPoint at = button->mapTo(strip.get(), button->rect().center());
    QTest::mouseClick(strip->windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hanging.Accepted() >= 2; }, 10000)) << "the raise waits on the server";
    HelpRequestWrites::WithdrawAtClose();
    EXPECT_EQ(Flag(), QStringLiteral("N"));
    hanging.Release();
    EXPECT_TRUE(BackgroundThreads::WaitForAll(60000));
    EXPECT_EQ(Flag(), QStringLiteral("N"));
}

} // namespace
