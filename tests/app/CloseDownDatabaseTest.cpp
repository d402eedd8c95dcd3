/*
 * Checks that closing down stays within time limits when the database accepts a connection but
 * does not answer. A local TCP server plays that database, and the fixture points the global
 * configuration at its port. One test runs the main window's whole close query and records the
 * order of the agent-state actions; the other times a single insert.
 */
#include "app/CloseDownWiring.h"
#include "app/ModuleHooksInstall.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/workingday/WorkingDayBegun.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A database server that takes the connection and never says a word.
class SilentDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        MyConfigInfo = TConfigInfo{};
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
        MyConfigInfo.nDatabaseRecInterval = 20;
        // No port is given, so the system picks a free one; it can be read for the configuration
        // only once listening has succeeded.
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        QObject::connect(&silent, &QTcpServer::newConnection, [this] {
            // Accepted sockets are kept open but never read or written, so the client stays
            // connected and waits for a reply.
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held.append(socket);
        });
        MyConfigInfo.nDatabasePort = silent.serverPort();
    }

    void TearDown() override
    {
        // These globals steer the close-down and would otherwise carry the forced end into the
        // next test.
        MyAppInfo.bForceAppTerminate = false;
        MyAppInfo.tLogoutType = 1;
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    QTcpServer silent;
    QList<QTcpSocket *> held;
};

TEST_F(SilentDatabaseTest, TheCloseDownUnpausesThenLogsOutWithinItsBound)
{
    TfrmPrincipal window;
    InstallModuleHooks(window);
    WireCloseDown(window);
    QStringList order;
    // The wired hook is kept and called from the wrapper, so the order is recorded while the real
    // action, with the time it costs, still runs.
    const auto record = window.CloseDownHooks.UpdateAgentStateMachine;
    window.CloseDownHooks.UpdateAgentStateMachine = [&](TAgentStateMachine_OPT tAction, const QString &sId1,
                                                        const QString &sId2, const QString &sParam) {
        order << QString::number(tAction);
        record(tAction, sId1, sId2, sParam);
    };
    window.tmrOneSec->start();
    MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("12");
    MyAppInfo.bForceAppTerminate = true;
    MyAppInfo.tLogoutType = 5;
    SetWorkingDayBegun(true);

    QElapsedTimer elapsed;
    elapsed.start();
    // Starts as false, so a true afterwards can only come from FormCloseQuery.
    bool bCanClose = false;
    window.FormCloseQuery(bCanClose);
    EXPECT_TRUE(bCanClose);
    // Inside the bound of a session end, whatever the two records cost.
    EXPECT_LT(elapsed.elapsed(), 15000);
    // The actions are compared by their enum numbers, so renumbering TAgentStateMachine_OPT breaks
    // this line, as do a swapped order and a third action.
    EXPECT_EQ(order, QStringList({"4", "2"}));
}

TEST_F(SilentDatabaseTest, AStatementOfTheCloseDownGivesUpOnASilentServer)
{
    // The shorter limit is expected once the program no longer counts as running, so the flag is
    // cleared before the insert.
    MyAppInfo.bIsRunning = false;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(TValidate::InsertPhoneQueueMember({"SIP/2", "1", "SIP/2", "SIP/2", 0, 1, 1, 10001, 0, 0, "Y"}));
    // The statement gives up sooner than it would during work.
    EXPECT_LT(elapsed.elapsed(), 4000);
}

} // namespace
