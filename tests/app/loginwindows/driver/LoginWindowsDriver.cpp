// The real program's start-up with a scripted agent on its event loop, who
// goes through the login side's windows before reaching the main window:
//   recovery  "Esqueci Minha Senha" with the right answer, a new password and
//             a question, then a typed login with the new password;
//   novato    the demo agent whose supervisor asked for a new password: the
//             login's notice, the password window, then the main window;
//   close     a typed login, and while it runs the window manager closes the
//             login window (Alt+F4): the login goes on to the main window;
//   wait      the agent stays at the login window until the file KYT_LOGIN_MARK
//             exists, then logs in.
//   hang      as wait, but the login is expected to fail: the agent is back at
//             the login window, its button enabled again.
// In the main window the agent leaves the login pause with a click delivered
// as the window system delivers it, which a window blocked by a modal one
// ignores. Each step reached is printed as "STEP <name>", each message box as
// "BOX <text>" (then answered with its first button), a step not reached in
// time as "STUCK <name>" with the windows then shown.
// Environment: KYTAGENT_HOME (the program folder), KYT_LOGIN_SCENARIO (recovery,
// novato, close, wait or hang), KYT_LOGIN_USER, KYT_LOGIN_OLD_PASSWORD, KYT_LOGIN_NEW_PASSWORD,
// KYT_LOGIN_MARK.

#include "DriverScript.h"
#include "DriverTools.h"

#include "core/records/Variables.h"
#include "platform/os/Clock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

namespace {

using DriverTools::Child;
using DriverTools::Click;
using DriverTools::Say;
using DriverTools::ShownWindow;
using DriverTools::TypeInto;

const QString sQuestion = QStringLiteral("Qual a sua cor favorita?");
const QString sAnswer = QStringLiteral("Azul");

QString Setting(const char *sName)
{
    return qEnvironmentVariable(sName);
}

const TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

QInputDialog *ShownPrompt()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *prompt = qobject_cast<QInputDialog *>(window); prompt && prompt->isVisible())
            return prompt;
    return nullptr;
}

bool PasswordPage()
{
    const auto *confirmation = Child<QLineEdit>("frmChangePass", "txtNewPasswordConfirmation");
    return confirmation && confirmation->isVisible();
}

bool QuestionPage()
{
    const auto *list = Child<QComboBox>("frmChangePass", "cboSelectQuestion");
    return list && list->isVisible();
}

bool LoginWindowOnly()
{
    return ShownWindow("frmLogin") && !ShownWindow("frmChangePass") && !ShownPrompt();
}

// A click the way the window system delivers it to the main window.
void ClickThroughTheWindowSystem(const char *window, const char *control)
{
    QWidget *top = ShownWindow(window);
    QWidget *target = Child(window, control);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

Step PasswordPageStep(bool bOldPassword)
{
    return {"password-page", PasswordPage, [bOldPassword] {
                if (bOldPassword)
                    TypeInto("frmChangePass", "txtOldPassword", Setting("KYT_LOGIN_OLD_PASSWORD"));
                TypeInto("frmChangePass", "txtNewPassword", Setting("KYT_LOGIN_NEW_PASSWORD"));
                TypeInto("frmChangePass", "txtNewPasswordConfirmation", Setting("KYT_LOGIN_NEW_PASSWORD"));
                Click("frmChangePass", "pnlChangePassword");
            }};
}

Step QuestionPageStep()
{
    return {"question-page", QuestionPage, [] {
                auto *list = Child<QComboBox>("frmChangePass", "cboSelectQuestion");
                list->setCurrentIndex(list->findText(sQuestion));
                TypeInto("frmChangePass", "txtAnswerQuestion", sAnswer);
                Click("frmChangePass", "pnlChangePassword");
            }};
}

// Out of the login pause into work, by a click on the pause image.
std::vector<Step> MainWindowSteps()
{
    return {
        {"main-window",
         [] {
             return ShownWindow("frmPrincipal") && !ShownWindow("frmLogin") && Pause().sPauseID == QLatin1String("10001") &&
                    Clock::Now() > Pause().tStart.addSecs(Pause().tPauseMinTime);
         },
         [] { ClickThroughTheWindowSystem("frmPrincipal", "imgPauseControl"); }},
        {"working", [] { return Pause().tState == PAUSE_UNPAUSED && ShownWindow("frmPrincipal"); }, [] {}, 10000},
    };
}

std::vector<Step> Recovery()
{
    std::vector<Step> vSteps{
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] {
             TypeInto("frmLogin", "txtUserName", Setting("KYT_LOGIN_USER"));
             Click("frmLogin", "lblForgotPassword");
         }},
        {"question-asked", [] { return ShownPrompt() != nullptr; },
         [] {
             QInputDialog *prompt = ShownPrompt();
             QTest::keyClicks(prompt->findChild<QLineEdit *>(), sAnswer);
             QTest::keyClick(prompt->findChild<QLineEdit *>(), Qt::Key_Return);
         }},
        PasswordPageStep(false),
        QuestionPageStep(),
        {"login-again", LoginWindowOnly,
         [] {
             DriverTools::LogIn("frmLogin", "pnlLogin", Setting("KYT_LOGIN_USER"), Setting("KYT_LOGIN_NEW_PASSWORD"));
         }},
    };
    for (Step &step : MainWindowSteps())
        vSteps.push_back(std::move(step));
    return vSteps;
}

std::vector<Step> Novato()
{
    std::vector<Step> vSteps{
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] {
             DriverTools::LogIn("frmLogin", "pnlLogin", Setting("KYT_LOGIN_USER"), Setting("KYT_LOGIN_OLD_PASSWORD"));
         }},
        PasswordPageStep(true),
        QuestionPageStep(),
    };
    for (Step &step : MainWindowSteps())
        vSteps.push_back(std::move(step));
    return vSteps;
}

std::vector<Step> CloseWhileLoggingIn()
{
    std::vector<Step> vSteps{
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] {
             // The window manager's close comes while the login runs: queued
             // behind the click that starts it, it reaches the window during
             // the login or once the login has ended, never before it.
             QCoreApplication::postEvent(ShownWindow("frmLogin")->windowHandle(), new QCloseEvent);
             Say(QStringLiteral("STEP closed-while-logging-in"));
             DriverTools::LogIn("frmLogin", "pnlLogin", Setting("KYT_LOGIN_USER"), Setting("KYT_LOGIN_OLD_PASSWORD"));
         }},
    };
    for (Step &step : MainWindowSteps())
        vSteps.push_back(std::move(step));
    return vSteps;
}

std::vector<Step> WaitAtTheLoginWindow()
{
    std::vector<Step> vSteps{
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; }, [] {}},
        {"marked", [] { return QFile::exists(Setting("KYT_LOGIN_MARK")); },
         [] {
             DriverTools::LogIn("frmLogin", "pnlLogin", Setting("KYT_LOGIN_USER"), Setting("KYT_LOGIN_OLD_PASSWORD"));
         },
         120000},
    };
    for (Step &step : MainWindowSteps())
        vSteps.push_back(std::move(step));
    return vSteps;
}

std::vector<Step> FailedAfterWaiting()
{
    std::vector<Step> vSteps = WaitAtTheLoginWindow();
    vSteps.resize(2);
    vSteps.push_back({"login-window-again",
                      [] {
                          const QWidget *button = Child("frmLogin", "pnlLogin");
                          return ShownWindow("frmLogin") && button && button->isEnabled();
                      },
                      [] {}, 100000});
    return vSteps;
}

void StartDriving()
{
    const QString sScenario = Setting("KYT_LOGIN_SCENARIO");
    RunSteps(sScenario == QLatin1String("novato")  ? Novato()
             : sScenario == QLatin1String("close") ? CloseWhileLoggingIn()
             : sScenario == QLatin1String("wait")  ? WaitAtTheLoginWindow()
             : sScenario == QLatin1String("hang")  ? FailedAfterWaiting()
                                                   : Recovery(),
             100, DriverTools::SayShownWindowsAndPause);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
