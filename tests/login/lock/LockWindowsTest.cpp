/*
 * Drives the unlock window and the expired-pause window with simulated keys and clicks, and checks
 * who may release which lock. A test shows a window without its modal loop, types a login and
 * password, and then looks at the dialog's result, the boxes shown, the unlock history and the
 * calls to close the main window. Answers to questions are scripted in the notifier beforehand.
 * SetWindowLanguage picks the texts and the mode or lock reason, so the expired-pause window gets
 * it before it is shown. Only the test of ModalLockWindows runs the real modal loops, driven by
 * timers.
 */
#include "LockFixture.h"

#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "core/validate/Validate.h"
#include "login/lock/ModalLockWindows.h"
#include "login/pause/frmPauseExpired.h"
#include "login/lock/frmUnlock.h"
#include "platform/ui/notices/Notifier.h"
#include "support/TableHold.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {

// Only the start of the box: more text follows in it, so the tests compare with startsWith.
const QString sQuestion3175 = QStringLiteral("3175 - Deseja cancelar o desbloqueio e fechar a aplicação?");

class LockWindowsTest : public LockFixture
{
protected:
    // The windows are built after the base has filled the records and destroyed before it takes
    // its callbacks away.
    void SetUp() override
    {
        LockFixture::SetUp();
        unlock = std::make_unique<TfrmUnlock>();
        expired = std::make_unique<TfrmPauseExpired>();
    }
    void TearDown() override
    {
        unlock.reset();
        expired.reset();
        LockFixture::TearDown();
    }
    // Adds to what the field already holds, so typing a second login works only because the window
    // emptied its fields after the first.
    static void Type(QLineEdit *field, const QString &sText)
    {
        field->setFocus();
        QTest::keyClicks(field, sText);
    }
    // QTest sends the event straight to the widget, even if another one covers it, which is why
    // ExpectFieldsOnTop checks the stacking separately.
    static void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
    // The agent reaches each field with the mouse: nothing lies over it. Each edit stands at the login
    // window's depth in its pictures.
    static void ExpectFieldsOnTop(QWidget *window, QLineEdit *user, QLineEdit *password)
    {
        // childAt gives the topmost visible child at the point, so a picture lying over the edit
        // would be returned in its place.
        EXPECT_EQ(window->childAt(user->geometry().center()), user);
        EXPECT_EQ(window->childAt(password->geometry().center()), password);
        EXPECT_EQ(user->y() - window->findChild<QLabel *>(QStringLiteral("imgUserName1"))->y(), 14);
        EXPECT_EQ(password->y() - window->findChild<QLabel *>(QStringLiteral("imgPassword1"))->y(), 18);
    }
    // Shown without a modal loop: the test drives the window itself.
    template <typename Window>
    static void Show(Window &window)
    {
        window.show();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfrmUnlock> unlock;
    std::unique_ptr<TfrmPauseExpired> expired;
};

TEST_F(LockWindowsTest, AgentReleasesTheUnlockWindowWithItsOwnPasswordAndEnter)
{
    Show(*unlock);
    EXPECT_EQ(unlock->size(), QSize(460, 708));
    EXPECT_TRUE(unlock->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(unlock->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The corner pixel lies outside the mask, so the window is not drawn there.
    EXPECT_FALSE(unlock->mask().contains(QPoint(0, 0))) << "rounded corners";
    EXPECT_EQ(unlock->lblUserNameValue->text(), QStringLiteral("Ana Agente (") + IdText(0) + QLatin1Char(')'));
    EXPECT_EQ(unlock->lblPauseValue->text(), QStringLiteral("Almoço"));
    EXPECT_EQ(unlock->lblDurationValue->text(), QStringLiteral("00:00:00"));
    ExpectFieldsOnTop(unlock.get(), unlock->txtUserName, unlock->txtPassword);

    // An empty password does nothing.
    Type(unlock->txtUserName, LoginOf(0));
    Click(unlock->pnlUnlock);
    EXPECT_TRUE(Boxes().isEmpty());

    Type(unlock->txtPassword, QStringLiteral("wrong"));
    QTest::keyClick(unlock->txtPassword, Qt::Key_Return);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1043 - Login inválido durante o desbloqueio de Pausa.\rTente Novamente.")});
    EXPECT_TRUE(unlock->txtUserName->text().isEmpty());
    EXPECT_TRUE(unlock->txtPassword->text().isEmpty());
    // close() returns false when the window refuses the close event; Escape, which normally
    // rejects a QDialog, is held off as well.
    EXPECT_FALSE(unlock->close()) << "closes only released";
    QTest::keyClick(unlock->txtUserName, Qt::Key_Escape);
    EXPECT_TRUE(unlock->isVisible());

    // The login is accepted in upper case, so its comparison ignores case. Key_Enter is the
    // keypad's key; the attempt before used Key_Return.
    Type(unlock->txtUserName, LoginOf(0).toUpper());
    Type(unlock->txtPassword, sAgentPassword);
    QTest::keyClick(unlock->txtPassword, Qt::Key_Enter);
    EXPECT_EQ(unlock->result(), QDialog::Accepted);
    EXPECT_FALSE(unlock->isVisible());
    // An agent's own release leaves no row in the unlock history and keeps the program running.
    EXPECT_EQ(ReleasesRecorded(), 0);
    EXPECT_EQ(nMainWindowCloses, 0);
}

TEST_F(LockWindowsTest, CancelTurnsTheUnlockWindowToTheSupervisorWhoseReleaseClosesTheProgram)
{
    Show(*unlock);
    // No: the agent stays, with empty fields.
    notifier->scriptedButtons = {Notifier::ButtonNo};
    Type(unlock->txtUserName, LoginOf(0));
    Click(unlock->pnlCancel);
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_AGENT);
    EXPECT_TRUE(unlock->txtUserName->text().isEmpty());
    EXPECT_TRUE(Boxes().value(0).startsWith(sQuestion3175));

    // Yes, then a failed supervisor check: back to the agent.
    notifier->messages.clear();
    notifier->scriptedButtons = {Notifier::ButtonYes};
    Click(unlock->pnlCancel);
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_SUPERVISOR);
    EXPECT_EQ(unlock->lblModule->text(), QStringLiteral("DESBLOQUEAR PAUSA PELO SUPERVISOR"));
    EXPECT_EQ(unlock->pnlUnlock->text(), QStringLiteral("FECHAR"));
    // Password and company are right and only the profile's type is wrong, so the refusal is about
    // the profile. It also puts the window back in agent mode, and the next attempt needs a new
    // cancel.
    Type(unlock->txtUserName, LoginOf(AgentProfile));
    Type(unlock->txtPassword, sSupervisorPassword);
    Click(unlock->pnlUnlock);
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_AGENT);
    EXPECT_EQ(unlock->pnlUnlock->text(), QStringLiteral("DESBLOQUEAR"));
    EXPECT_EQ(Boxes().value(1), QStringLiteral("1052 - Perfil inválido.\rTente novamente."));

    // The close image cancels too; a second cancel in supervisor mode goes back.
    notifier->scriptedButtons = {Notifier::ButtonYes};
    Click(unlock->findChild<QWidget *>(QStringLiteral("imgClose")));
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_SUPERVISOR);
    Click(unlock->pnlCancel);
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_AGENT);

    notifier->scriptedButtons = {Notifier::ButtonYes};
    Click(unlock->pnlCancel);
    Type(unlock->txtUserName, LoginOf(Supervisor));
    Type(unlock->txtPassword, sSupervisorPassword);
    QTest::keyClick(unlock->txtPassword, Qt::Key_Return);
    // In this window a supervisor's release does not give the agent the program back: it closes
    // the main window, moves the logout type from 1 to 4 and leaves the result other than
    // Accepted. The release is still written to the history.
    EXPECT_EQ(nMainWindowCloses, 1);
    EXPECT_TRUE(MyAppInfo.bForceAppTerminate);
    EXPECT_EQ(MyAppInfo.tLogoutType, 4);
    EXPECT_FALSE(unlock->isVisible());
    EXPECT_NE(unlock->result(), QDialog::Accepted);
    EXPECT_EQ(ReleasesRecorded(), 1);
}

TEST_F(LockWindowsTest, TokenLoginKeepsSupervisorsOutOfBothWindows)
{
    MyLoginConf.sAuthMethod = QStringLiteral("KytCoreV2");
    const QString s3200 = QStringLiteral("3200 - Não é possível efetuar o desbloqueio da aplicação com um usuário "
                                         "Supervisor quando utilizado o método de autenticação: KytCoreV2");
    Show(*unlock);
    // Cancel is refused before the question is asked: the only boxes of the whole test are the two
    // 3200 texts, one for each window.
    Click(unlock->pnlCancel);
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_AGENT);

    expired->SetWindowLanguage(QStringLiteral("Kyt Agent"), LOCKAPP_PAUSE_EXPIREDTIME);
    Show(*expired);
    Type(expired->txtUserName, LoginOf(Supervisor));
    Type(expired->txtPassword, sSupervisorPassword);
    Click(expired->pnlLogin);
    EXPECT_EQ(Boxes(), (QStringList{s3200, s3200}));
    EXPECT_NE(expired->result(), QDialog::Accepted);
    EXPECT_EQ(ReleasesRecorded(), 0);
}

// The same window serves two reasons. For a pause that expires during work it has no cancel
// button, and only a supervisor gets past it; for one found at login, cancel and a Yes give
// ResultAbandoned.
TEST_F(LockWindowsTest, ExpiredPauseIsReleasedOnlyByASupervisorAndAbandonedOnlyAtLogin)
{
    expired->SetWindowLanguage(QStringLiteral("Kyt Agent"), LOCKAPP_PAUSE_EXPIREDTIME);
    Show(*expired);
    EXPECT_FALSE(expired->pnlCancel->isVisible());
    ExpectFieldsOnTop(expired.get(), expired->txtUserName, expired->txtPassword);
    // Without the cancel button, the login button takes the whole width, from 33 to 427.
    EXPECT_EQ(expired->pnlLogin->geometry(), QRect(33, expired->pnlLogin->y(), 394, 51));

    // The agent's password is correct here and is refused all the same, with the fields emptied
    // and the window still open.
    Type(expired->txtUserName, LoginOf(0));
    Type(expired->txtPassword, sAgentPassword);
    QTest::keyClick(expired->txtPassword, Qt::Key_Return);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1039 - Login Inválido.\rTente Novamente.")});
    EXPECT_TRUE(expired->txtUserName->text().isEmpty());
    EXPECT_FALSE(expired->close());

    Type(expired->txtUserName, LoginOf(Supervisor));
    Type(expired->txtPassword, sSupervisorPassword);
    Click(expired->pnlLogin);
    EXPECT_EQ(expired->result(), QDialog::Accepted);
    EXPECT_EQ(ReleasesRecorded(), 1);
    EXPECT_EQ(nMainWindowCloses, 0);

    expired->SetWindowLanguage(QStringLiteral("Kyt Agent"), LOCKAPP_PAUSE_OLDEXPIREDTIME);
    Show(*expired);
    // Side by side: cancel covers 30 to 219, then a gap of 22, and login covers 241 to 430.
    EXPECT_EQ(expired->pnlCancel->geometry(), QRect(30, expired->pnlLogin->y(), 189, 51));
    EXPECT_EQ(expired->pnlLogin->geometry(), QRect(241, expired->pnlLogin->y(), 189, 51));
    notifier->messages.clear();
    // The answers are used in order. No empties the fields and keeps the window; Yes abandons it
    // with no supervisor's login typed.
    notifier->scriptedButtons = {Notifier::ButtonNo, Notifier::ButtonYes};
    Type(expired->txtUserName, LoginOf(Supervisor));
    Click(expired->pnlCancel);
    EXPECT_TRUE(expired->txtUserName->text().isEmpty());
    EXPECT_TRUE(expired->isVisible());
    Click(expired->pnlCancel);
    EXPECT_EQ(expired->result(), TfrmPauseExpired::ResultAbandoned);
    EXPECT_EQ(Boxes().size(), 2);
    EXPECT_TRUE(Boxes().value(1).startsWith(sQuestion3175));
}

// The server's release of the expired pause comes while the supervisor's
// login waits for its row: it runs once the login is through, and finds the
// window already released by the supervisor, whose one release is recorded.
TEST_F(LockWindowsTest, ServerReleaseDuringTheSupervisorsLoginRunsAfterItAndRecordsNoSecondRelease)
{
    using namespace std::chrono_literals;
    // Marks the expired-pause window as open, the state in which the server's release has
    // something to end. The test expects the flag to be cleared by the end.
    MyAppControl.MyPauseControl.bPauseExpiredTimeWindow = true;
    expired->SetWindowLanguage(QStringLiteral("Kyt Agent"), LOCKAPP_PAUSE_EXPIREDTIME);
    Show(*expired);
    Type(expired->txtUserName, LoginOf(Supervisor));
    Type(expired->txtPassword, sSupervisorPassword);

    // With the accounts table held, the supervisor's login query has to wait, which opens the gap
    // the server's release must fall into. The ten seconds bound the hold.
    TableHold hold(Settings(), QStringLiteral("tovi_work_colaborador_conf"), 10s);
    ASSERT_TRUE(hold.Held());
    bool bServerReleased = false;
    // Queued before the click, so it would run as soon as anything turned the event loop during
    // the login.
    QTimer::singleShot(0, [&bServerReleased] {
        TValidate::VerificaPausaRestritiva();
        bServerReleased = true;
    });
    // The click blocks the test's own thread, so another thread must let go of the table, and it
    // does so only once a query is seen waiting for it.
    std::thread letGo([&hold] {
        while (!hold.Waited())
            std::this_thread::sleep_for(10ms);
        hold.Release();
    });
    Click(expired->pnlLogin);
    // Joined before the first check: the thread uses hold by reference and must be finished before
    // hold goes away.
    letGo.join();
    // Still false although the login is over: the login did not let queued events run while it
    // waited. qWaitFor turns the loop and lets the release through.
    EXPECT_FALSE(bServerReleased);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bServerReleased; }, 5000));

    EXPECT_FALSE(MyAppControl.MyPauseControl.bPauseExpiredTimeWindow);
    EXPECT_EQ(expired->result(), QDialog::Accepted);
    EXPECT_EQ(ReleasesRecorded(), 1);
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
}

// The pause ends under the open window (the server's unpause clears the
// pause's id): the supervisor still releases the pause the window was shown
// for, and that pause is the one recorded.
TEST_F(LockWindowsTest, TheExpiredPauseWindowReleasesThePauseItWasShownForAfterThePauseEnded)
{
    expired->SetWindowLanguage(QStringLiteral("Kyt Agent"), LOCKAPP_PAUSE_EXPIREDTIME);
    Show(*expired);
    // Cleared after the window was shown, so the 10001 found in the history can come only from
    // what the window kept.
    MyAppControl.MyPauseControl.sPauseID.clear();
    Type(expired->txtUserName, LoginOf(Supervisor));
    Type(expired->txtPassword, sSupervisorPassword);
    Click(expired->pnlLogin);
    EXPECT_EQ(expired->result(), QDialog::Accepted);
    EXPECT_EQ(ReleasesRecorded(), 1);
    // Field 1 of "supervisor|pause|company" is the pause.
    EXPECT_EQ(LastReleasingSupervisor().section(QLatin1Char('|'), 1, 1), QStringLiteral("10001"));
}

TEST_F(LockWindowsTest, PauseCodeThatIsNoNumberOnlyLogs)
{
    // Set before the window is prepared, so the window takes this code. Login and password are
    // those of the fitting supervisor, which leaves the pause code as the one reason for the
    // refusal.
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("10001' OR 1=1");
    expired->SetWindowLanguage(QStringLiteral("Kyt Agent"), LOCKAPP_PAUSE_EXPIREDTIME);
    Show(*expired);
    Type(expired->txtUserName, LoginOf(Supervisor));
    Type(expired->txtPassword, sSupervisorPassword);
    Click(expired->pnlLogin);
    EXPECT_NE(expired->result(), QDialog::Accepted);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("during pnlLoginClick Process.")).isEmpty());
    // The line written before the supervisor's check is absent, so the code is turned down before
    // the login is looked up.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Before calling GetLoginSup")).isEmpty());
    EXPECT_EQ(ReleasesRecorded(), 0);
}

// In English too the boxes say what went wrong: a supervisor's login typed
// while the window waits for the agent's own, and the question that turns it
// to the supervisor.
TEST_F(LockWindowsTest, EnglishBoxesOfTheUnlockWindowSayWhatWentWrong)
{
    nLanguage = LANGUAGE_US;
    Show(*unlock);
    // A supervisor's valid login is still wrong here, because the window is in agent mode and
    // accepts only the agent's own.
    Type(unlock->txtUserName, LoginOf(Supervisor));
    Type(unlock->txtPassword, sSupervisorPassword);
    QTest::keyClick(unlock->txtPassword, Qt::Key_Return);
    notifier->scriptedButtons = {Notifier::ButtonNo};
    Click(unlock->pnlCancel);
    EXPECT_EQ(Boxes(), QStringList({QStringLiteral("1043 - Invalid Login while unlocking the Pause.\rTry Again."),
                                    QStringLiteral("3175 - Do you want to cancel the unlock and close the "
                                                   "application?\rAttention: This option is valid for Supervisors "
                                                   "only.")}));
    EXPECT_EQ(unlock->tLoginType, LOGIN_BY_AGENT);
}

TEST_F(LockWindowsTest, ModalWindowsGiveTheLockItsResultInTheAgentsLanguage)
{
    nLanguage = 2;
    // The windows are handed over as functions that return a reference, so the fixture keeps
    // ownership.
    const LockWindows windows = ModalLockWindows([this]() -> TfrmUnlock & { return *unlock; },
                                                 [this]() -> TfrmPauseExpired & { return *expired; });
    // Each modal loop is driven from inside and stopped by force should the drive fail.
    const auto drive = [](QDialog &window, std::function<void()> act) {
        QTimer::singleShot(0, &window, std::move(act));
        QTimer::singleShot(10000, &window, [&window] { window.done(QDialog::Rejected); });
    };
    drive(*unlock, [this] {
        EXPECT_EQ(unlock->lblUserName->text(), QStringLiteral("USUARIO"));
        Type(unlock->txtUserName, LoginOf(0));
        Type(unlock->txtPassword, sAgentPassword);
        Click(unlock->pnlUnlock);
    });
    EXPECT_EQ(windows.ShowUnlock(), LockWindowResult::Released);

    // Scripted before the loop starts, because the question comes up inside it.
    notifier->scriptedButtons = {Notifier::ButtonYes};
    drive(*expired, [this] {
        EXPECT_EQ(expired->pnlCancel->text(), QStringLiteral("CANCELAR"));
        Click(expired->pnlCancel);
    });
    EXPECT_EQ(windows.ShowPauseExpired(LOCKAPP_PAUSE_OLDEXPIREDTIME), LockWindowResult::Abandoned);

    drive(*expired, [this] {
        Type(expired->txtUserName, LoginOf(Supervisor));
        Type(expired->txtPassword, sSupervisorPassword);
        Click(expired->pnlLogin);
    });
    EXPECT_EQ(windows.ShowPauseExpired(LOCKAPP_PAUSE_EXPIREDTIME), LockWindowResult::Released);
    // Three loops ran but one row was written: neither the agent's own release nor the abandoned
    // pause counts as a supervisor's release.
    EXPECT_EQ(ReleasesRecorded(), 1);
}

// The pause values stand at 150 in every language, each caption whole
// before them, however long the language's caption is.
TEST_F(LockWindowsTest, ThePauseValuesStartAt150WithEachCaptionWholeBeforeThem)
{
    for (const int nLang : {0, 1, 2}) {
        nLanguage = nLang;
        TfrmUnlock window;
        window.SetWindowLanguage(QStringLiteral("Kyt Agent"), LOGIN_BY_AGENT);
        Show(window);
        // The captions are looked up by object name, the values are reached as members of the
        // window.
        const auto named = [&window](const char *sName) { return window.findChild<QLabel *>(QString::fromLatin1(sName)); };
        for (auto [caption, value] : {std::pair{named("lblUserNameCaption"), window.lblUserNameValue},
                                      std::pair{named("lblPauseCaption"), window.lblPauseValue},
                                      std::pair{named("lblDurationCaption"), window.lblDurationValue}}) {
            SCOPED_TRACE(caption->text().toStdString() + " " + std::to_string(nLang));
            EXPECT_EQ(value->x(), 150);
            EXPECT_EQ(caption->x(), 17);
            // Measured with the caption's own font, which is bold and so wider. Starting at 17, a
            // caption may be at most 132 pixels wide to end before 150.
            EXPECT_LT(17 + caption->fontMetrics().horizontalAdvance(caption->text()), 150);
            EXPECT_TRUE(caption->font().bold());
        }
    }
    nLanguage = 0;
}

// Screenshots for a person to look at: both windows in each mode and language.
TEST_F(LockWindowsTest, ScreenshotsOfEachModeInTheThreeLanguages)
{
    // The temporary folder is used when KYT_SCREENSHOT_DIR is not set, and mkpath creates the
    // folder with its parents.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(sFolder);
    // The theme is global, so it is kept here and put back at the end; the pictures use the
    // colours composed from an unconfigured set.
    const TThemeColors previous = MyThemeColors;
    MyThemeColors = ComposeThemeColours(TConfiguredColours{});
    const QStringList vLanguages{QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("es")};
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        const QString sSuffix = QLatin1Char('_') + vLanguages[n] + QStringLiteral(".png");
        TfrmUnlock window;
        window.SetWindowLanguage(QStringLiteral("Kyt Agent"), LOGIN_BY_AGENT);
        Show(window);
        window.lblDurationValue->setText(QStringLiteral("00:12:37"));
        window.txtUserName->setText(QStringLiteral("agente1"));
        EXPECT_TRUE(window.grab().save(sFolder + QStringLiteral("/unlock_agent") + sSuffix));
        // The same visible window is switched to supervisor mode, so the second picture also shows
        // that the change of texts works without showing it anew.
        window.SetWindowLanguage(QStringLiteral("Kyt Agent"), LOGIN_BY_SUPERVISOR);
        window.txtUserName->setText(QStringLiteral("supervisor"));
        window.txtPassword->setText(QStringLiteral("secret"));
        EXPECT_TRUE(window.grab().save(sFolder + QStringLiteral("/unlock_supervisor") + sSuffix));

        TfrmPauseExpired lock;
        // One window goes through both reasons in turn, so the buttons must be laid out again on
        // each SetWindowLanguage.
        for (auto [tReason, sName] : {std::pair{LOCKAPP_PAUSE_EXPIREDTIME, "/pause_expired_work"},
                                      std::pair{LOCKAPP_PAUSE_OLDEXPIREDTIME, "/pause_expired_login"}}) {
            lock.SetWindowLanguage(QStringLiteral("Kyt Agent"), tReason);
            Show(lock);
            EXPECT_TRUE(lock.grab().save(sFolder + QString::fromLatin1(sName) + sSuffix));
        }
    }
    MyThemeColors = previous;
}

} // namespace
