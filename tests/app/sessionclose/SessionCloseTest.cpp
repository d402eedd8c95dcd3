/*
 * Closes the main window for a logged-in agent while another session holds the login history
 * table, and checks that the close waits and the logout still reaches the database. SetUp fills
 * the global records, logs the agent in through the state machine, then wires the close-down to a
 * real window. The test compares the count of open sessions, 1 after the login and 0 after the
 * close.
 */
#include "app/CloseDownWiring.h"
#include "app/ModuleHooksInstall.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/workingday/WorkingDayBegun.h"
#include "support/DevDatabaseFixture.h"
#include "support/TableHold.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace {

const QString sAgent = QStringLiteral("4958");
const QString sLoginHistory = QStringLiteral("tovi_rept_work_colaborador_login_consolidado_hist");

// The main window with the program's own close-down, for an agent of the
// test's own who has logged in.
class SessionCloseTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyAppControl = TAppControl{};
        MyAppInfo.bIsRunning = true;
        MyAppInfo.bForceAppTerminate = false;
        MyAppInfo.tLogoutType = 1;
        MyLoginConf.sAgenteCod = sAgent;
        MyLoginConf.nEmpresaCod = 1;
        // SELECT 1 changes nothing; the call is made for its second statement, which deletes this
        // agent's login rows.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE FROM %1 WHERE tovi_work_colaborador_conf_id = '%2'").arg(sLoginHistory, sAgent));
        ASSERT_TRUE(TValidate::UpdateAgentStateMachine(AGENT_ACTION_LOGIN_WITHOUTPAUSE, QString(), QString(), QString()));
        // Exactly one open row is required, so a row left over from an earlier run stops the test
        // here.
        ASSERT_EQ(OpenSessions(), QStringLiteral("1"));
        window = std::make_unique<TfrmPrincipal>();
        InstallModuleHooks(*window);
        WireCloseDown(*window);
        window->tmrOneSec->setInterval(5);
        window->tmrOneSec->start();
        SetWorkingDayBegun(true);
    }

    void TearDown() override
    {
        window.reset();
        MyAppInfo.bIsRunning = true;
        DevDatabaseFixture::TearDown();
    }

    // A session counts as open while its logout is the zero date; the count comes back as text.
    static QString OpenSessions()
    {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tovi_work_colaborador_conf_id = '%2' AND "
                                         "logout = '0000-00-00 00:00:00'")
                              .arg(sLoginHistory, sAgent));
    }

    std::unique_ptr<TfrmPrincipal> window;
};

// Close > Yes while another session holds the login history for longer than
// the close's other work may wait: the close waits for the database, a small
// window saying so, and the logout is stored, not journaled.
TEST_F(SessionCloseTest, ACloseWhileTheLoginHistoryIsHeldRecordsTheLogout)
{
    TableHold hold(Settings(), sLoginHistory, std::chrono::seconds(15));
    ASSERT_TRUE(hold.Held());
    QString sNotice;
    QTimer look;
    // This fires only if events are processed during FormCloseQuery, so a captured text also shows
    // that the close keeps the event loop turning.
    QObject::connect(&look, &QTimer::timeout, [&sNotice] {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QLatin1String("CloseDownNotice") && shown->isVisible())
                sNotice = shown->findChild<QLabel *>()->text();
    });
    look.start(100);

    QElapsedTimer closing;
    closing.start();
    bool bCanClose = false;
    window->FormCloseQuery(bCanClose);
    EXPECT_TRUE(bCanClose);
    // The hold is asked for 15 seconds and the clock starts a little later, so 10 leaves a margin.
    EXPECT_GE(closing.elapsed(), 10000) << "the close did not wait for the held table";
    EXPECT_TRUE(sNotice.startsWith(QStringLiteral("Registrando o fim da sua sessão"))) << sNotice.toStdString();

    // Queries still running on their threads must finish first, or the count could read the row
    // before its logout is written.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    EXPECT_EQ(OpenSessions(), QStringLiteral("0"));
    for (const QString &sLine : JournalLines())
        EXPECT_FALSE(sLine.contains(QStringLiteral("spAgentStateMachine"))) << sLine.toStdString();
}

} // namespace
