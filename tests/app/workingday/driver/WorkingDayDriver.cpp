// The real program's start-up with a scripted agent on its event loop: it logs
// in through the login window, pauses and unpauses from the pause selector,
// takes the pause that locks the program, lets it run out, releases itself and
// has a supervisor release the expired pause, then waits for the end signal.
// Each step reached is printed as "STEP <name>"; a message box as "BOX <text>"
// (then answered with its first button); a step not reached in time as
// "STUCK <name>" with the windows then shown.
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (where the main window's picture goes after the login).

#include "DriverTools.h"

#include "core/records/Variables.h"
#include "platform/os/Clock.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

constexpr int nStepLimitMs = 30000;
// Longer than the restrictive pause's limit of ten minutes.
constexpr int nPauseOverrunSeconds = 11 * 60;

using DriverTools::Say;
using DriverTools::ShownWindow;

template <typename Widget>
Widget *Child(const char *window, const char *name)
{
    QWidget *shown = ShownWindow(window);
    return shown ? shown->findChild<Widget *>(QString::fromLatin1(name)) : nullptr;
}

void TypeInto(const char *window, const char *field, const QString &sText)
{
    QLineEdit *edit = Child<QLineEdit>(window, field);
    edit->clear();
    QTest::keyClicks(edit, sText);
}

void Click(const char *window, const char *control)
{
    QTest::mouseClick(Child<QWidget>(window, control), Qt::LeftButton);
}

const TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

bool InPause(const char *sId)
{
    return Pause().tState == PAUSE_PAUSED && Pause().sPauseID == QLatin1String(sId);
}

// Past the pause's shortest length, so that it may be left.
bool MayLeave(const char *sId)
{
    return InPause(sId) && Clock::Now() > Pause().tStart.addSecs(Pause().tPauseMinTime);
}

bool Working()
{
    return Pause().tState == PAUSE_UNPAUSED && ShownWindow("frmPrincipal");
}

void ChoosePause(const QString &sName)
{
    QComboBox *selector = Child<QComboBox>("frmPrincipal", "cboPause");
    selector->setCurrentIndex(selector->findText(sName));
    Click("frmPrincipal", "imgPauseControl");
}

struct Step {
    const char *sName;
    std::function<bool()> ready;
    std::function<void()> act;
};

std::vector<Step> Script()
{
    return {
        {"login-window", [] { return Child<QLineEdit>("frmLogin", "txtUserName") != nullptr; },
         [] {
             TypeInto("frmLogin", "txtUserName", QStringLiteral("diario"));
             TypeInto("frmLogin", "txtPassword", QStringLiteral("Agente1#2026"));
             Click("frmLogin", "pnlLogin");
         }},
        {"main-window", [] { return ShownWindow("frmPrincipal") && !ShownWindow("frmLogin") && MayLeave("10001"); },
         [] {
             ShownWindow("frmPrincipal")->grab().save(qEnvironmentVariable("KYT_DRIVER_SCREENSHOT"));
             Click("frmPrincipal", "imgPauseControl");
         }},
        {"working", Working, [] { ChoosePause(QStringLiteral("Café")); }},
        {"paused", [] { return MayLeave("1"); }, [] { Click("frmPrincipal", "imgPauseControl"); }},
        {"unpaused", Working, [] { ChoosePause(QStringLiteral("Banheiro")); }},
        {"locked", [] { return InPause("2") && ShownWindow("frmUnlock") && !ShownWindow("frmPrincipal"); },
         [] {
             Clock::SetForTests([] { return QDateTime::currentDateTime().addSecs(nPauseOverrunSeconds); });
             TypeInto("frmUnlock", "txtUserName", QStringLiteral("diario"));
             TypeInto("frmUnlock", "txtPassword", QStringLiteral("Agente1#2026"));
             Click("frmUnlock", "pnlUnlock");
         }},
        {"expired", [] { return ShownWindow("frmPauseExpired") && !ShownWindow("frmUnlock"); },
         [] {
             TypeInto("frmPauseExpired", "txtUserName", QStringLiteral("supervisor"));
             TypeInto("frmPauseExpired", "txtPassword", QStringLiteral("Super#2026"));
             Click("frmPauseExpired", "pnlLogin");
         }},
        {"released",
         [] { return InPause("2") && ShownWindow("frmPrincipal") && !ShownWindow("frmPauseExpired"); }, [] {}},
    };
}

void SayShownWindows()
{
    QStringList vShown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            vShown << window->objectName() + QLatin1Char(':') + QString::fromLatin1(window->metaObject()->className());
    Say(QStringLiteral("SHOWN ") + vShown.join(QLatin1Char(' ')) +
        QStringLiteral(" pause %1 %2").arg(Pause().tState).arg(Pause().sPauseID));
}

// Polls the windows on the event loop; each action runs queued, on its own,
// so that a modal window it opens does not stop the polling.
void StartDriving()
{
    auto *timer = new QTimer(qApp);
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    auto steps = std::make_shared<std::vector<Step>>(Script());
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        DriverTools::AnswerBoxes();
        if (*next >= steps->size())
            return;
        const Step &step = (*steps)[*next];
        if (step.ready()) {
            Say(QStringLiteral("STEP ") + QString::fromLatin1(step.sName));
            ++*next;
            elapsed->restart();
            QMetaObject::invokeMethod(qApp, step.act, Qt::QueuedConnection);
        } else if (elapsed->elapsed() > nStepLimitMs) {
            Say(QStringLiteral("STUCK ") + QString::fromLatin1(step.sName));
            SayShownWindows();
            *next = steps->size();
        }
    });
    timer->start(100);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
