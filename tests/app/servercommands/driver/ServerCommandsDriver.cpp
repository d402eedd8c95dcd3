// The real program logged in as the demo agent and registered to the PBX,
// waiting for the server's commands. It prints "SIPPORT <port>" and
// "STEP ready" once the agent is working, then "STATE <values>" each time
// what the commands change has changed, and "ENDED <code>" at the end. A
// message box is printed as "BOX <text>" and answered with its first button.
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (where the main window's picture goes after each counted command).

#include "DriverTools.h"

#include "core/records/Variables.h"
#include "platform/os/Clock.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {

using DriverTools::Say;
using DriverTools::ShownWindow;

QString NotifyCountPanel(QWidget *window)
{
    const auto *status = window ? window->findChild<QStatusBar *>(QStringLiteral("stbAppInfo")) : nullptr;
    const QList<QLabel *> panels =
        status ? status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly) : QList<QLabel *>();
    return panels.size() > 3 ? panels[3]->text() : QString();
}

QString State(QWidget *window)
{
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    return QStringLiteral("STATE pause=%1:%2 waiting=%3 abandoned=%4 queuetime=%5 loggedoff=%6 panel=%7")
        .arg(pause.tState)
        .arg(pause.sPauseID)
        .arg(MyQueueWaitingInfo.nWaitingCalls)
        .arg(MyQueueWaitingInfo.nAbandonedCalls)
        .arg(MyTempoEsperaFila)
        .arg(MyLoginAtivo.bDeslogado)
        .arg(NotifyCountPanel(window));
}

void StartDriving()
{
    auto *timer = new QTimer(qApp);
    auto bLoggingIn = std::make_shared<bool>(false);
    auto bReady = std::make_shared<bool>(false);
    auto sLast = std::make_shared<QString>();
    QObject::connect(timer, &QTimer::timeout, [=] {
        DriverTools::AnswerBoxes();
        if (!*bLoggingIn) {
            if (ShownWindow("frmLogin")) {
                *bLoggingIn = true;
                DriverTools::LogInAsTheDemoAgent();
            }
            return;
        }
        QWidget *window = ShownWindow("frmPrincipal");
        const TPauseControl &pause = MyAppControl.MyPauseControl;
        // Ready once registered and past the login pause's shortest length, so that it may be left.
        if (!*bReady) {
            if (window && MyAppControl.MyTelephonyInfo.tSIPState == STATE_ONLINE &&
                Clock::Now() > pause.tStart.addSecs(pause.tPauseMinTime)) {
                *bReady = true;
                Say(QStringLiteral("SIPPORT %1").arg(MyLoginConf.nSipPort));
                Say(QStringLiteral("STEP ready"));
            }
            return;
        }
        const QString sState = State(window);
        if (sState != *sLast) {
            *sLast = sState;
            Say(sState);
            if (window)
                window->grab().save(qEnvironmentVariable("KYT_DRIVER_SCREENSHOT"));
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
