// The real program logged in as the demo agent and registered to the PBX,
// waiting for the server's commands. It prints "SIPPORT <port>" and
// "STEP ready" once the agent is working, then "STATE <values>" each time
// what the commands change has changed, and "ENDED <code>" at the end. A
// message box is printed as "BOX <text>" and answered with its first button.
// With KYT_SERVER_COMMANDS_SCRIPT "call" the agent instead takes calls from
// sipp customers and waits at each step for the command the test sends:
// "STEP <name>" for each step reached, "FACT <name> <value>" for what the
// test checks, "STUCK <name>" for a step not reached in time. With
// KYT_SERVER_COMMANDS_SCRIPT "wrap-up" the agent takes one call, fills its
// wrap-up, presses Finalizar once the file KYT_SERVER_COMMANDS_FINISH exists
// and says "STEP paused" once in a pause; "timed-out" is the same with the
// wrap-up running out instead of Finalizar; "pci" answers one call and says
// "STEP pci-transferred" once the secure-payment IVR took it. With KYT_SERVER_COMMANDS_SCRIPT "locked" the agent takes the pause that locks the
// program and waits at its unlock window ("STEP locked"), then "STEP leavable"
// once the pause may be left; once the server unpaused it, the agent unlocks
// the window ("STEP unlocked").
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (where the main window's picture goes after each counted command),
// KYT_SIPP_PORTS (first of the ports of the sipp peers).

#include "DriverTools.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>

namespace {

using DriverTools::Say;
using DriverTools::ShownWindow;
using WorkingAgent::Classifying;
using WorkingAgent::Click;
using WorkingAgent::InState;
using WorkingAgent::Tel;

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

SippProcess *customer = nullptr;
SippProcess *pbx = nullptr;

void CustomerCalls()
{
    customer->Start(QStringLiteral("customer.xml"),
                    {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten, QStringLiteral("-set"),
                     QStringLiteral("rtpport"), QString::number(DriverTools::FirstSippPort() + 2),
                     QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

bool CustomerDone()
{
    return customer->Outcome() != QLatin1String("running");
}

// The server's commands come from the PBX the agent is registered with; the
// PBX of the calls out takes the registration from here on.
void RegisterWithThePBX()
{
    pbx->Start(QStringLiteral("pbx.xml"), {}, 1000);
    MyLoginConf.sSipProxyCurrent = pbx->Address();
    ValidateTelephony->EnableSIP();
}

// The day started, the customer's call answered; the agent's SIP port said once in the call.
std::vector<Step> TheDaysFirstCall()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(CustomerCalls);
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"in-call", [] { return InState(STATE_INCALL); },
         [] { Say(QStringLiteral("SIPPORT %1").arg(MyLoginConf.nSipPort)); }},
    });
    return vSteps;
}

bool PCITransferred()
{
    return InState(STATE_ONLINE) && !Classifying() && CustomerDone();
}

void SayPCIFacts()
{
    static const QRegularExpression referTo(QStringLiteral("Refer-To: *<?sip:([^@>]*)"));
    Say(QStringLiteral("FACT pci-refer ") + referTo.match(customer->Messages()).captured(1));
    Say(QStringLiteral("FACT pci-pause %1:%2")
            .arg(MyAppControl.MyPauseControl.tState)
            .arg(MyAppControl.MyPauseControl.sPauseID));
    Say(QStringLiteral("FACT customer ") + customer->Outcome());
}

// One call, answered and left to the server's commands until the secure-payment IVR took it.
std::vector<Step> PCIScript()
{
    std::vector<Step> vSteps = TheDaysFirstCall();
    vSteps.insert(vSteps.end(), {
        {"pci-transferred", PCITransferred, SayPCIFacts},
    });
    return vSteps;
}

// The agent's calls on which the test's commands act: the first call ended
// by CallHangup and classified by CallClassification with what the agent
// chose on the panel; the second handed to the secure-payment IVR by
// PCI_SERVER; then a call out placed by AgentDial.
std::vector<Step> CallScript()
{
    std::vector<Step> vSteps = TheDaysFirstCall();
    vSteps.insert(vSteps.end(), {
        {"hung-up", WorkingAgent::ClassificationPanelReady,
         [] {
             Say(QStringLiteral("FACT ended-by %1").arg(Tel().tCallDisconnectedBy));
             WorkingAgent::FillClassification(QStringLiteral("Fila Suporte"), QStringLiteral("Informação"),
                                              QStringLiteral("Dúvida respondida"),
                                              QStringLiteral("Classificada pelo servidor."));
         }},
        {"filled",
         [] {
             const auto *sub = WorkingAgent::Control<QComboBox>("cboTelephonyCallClassSubClassification");
             return sub && sub->currentText() == QStringLiteral("Dúvida respondida");
         },
         [] {}},
        {"classified", [] { return InState(STATE_ONLINE) && !Classifying() && CustomerDone(); },
         [] {
             Say(QStringLiteral("FACT customer ") + customer->Outcome());
             CustomerCalls();
         }},
        {"pci-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"pci-in-call", [] { return InState(STATE_INCALL); }, [] {}},
        {"pci-transferred", PCITransferred,
         [] {
             SayPCIFacts();
             RegisterWithThePBX();
         }},
        // The SIP layer starts again for the new PBX, on a port of its own.
        {"pbx", [] { return InState(STATE_ONLINE) && pbx->Messages().contains(QLatin1String("REGISTER")); },
         [] { Say(QStringLiteral("SIPPORT %1").arg(MyLoginConf.nSipPort)); }},
        {"dialled", [] { return InState(STATE_INCALL); },
         [] {
             Say(QStringLiteral("FACT dial ") + Tel().MyOutgoingCallInfo.sSIPDialExten);
             Click("imgTelephonyDialHangup");
         }},
        {"dial-ended", [] { return InState(STATE_ONLINE) && !Classifying(); }, [] { pbx->Stop(); }},
    });
    return vSteps;
}

// One call, ended by CallHangup and left in its wrap-up with the panel filled
// for CallClassification; then the agent waits, the line free.
std::vector<Step> WrapUpScript()
{
    std::vector<Step> vSteps = TheDaysFirstCall();
    vSteps.insert(vSteps.end(), {
        {"hung-up", WorkingAgent::ClassificationPanelReady,
         [] {
             WorkingAgent::FillClassification(QStringLiteral("Fila Suporte"), QStringLiteral("Informação"),
                                              QStringLiteral("Dúvida respondida"),
                                              QStringLiteral("Classificada pelo servidor."));
         }},
        {"filled",
         [] {
             const auto *sub = WorkingAgent::Control<QComboBox>("cboTelephonyCallClassSubClassification");
             return sub && sub->currentText() == QStringLiteral("Dúvida respondida");
         },
         [] {}},
        // The agent presses Finalizar once the test has written the file it names; in "timed-out"
        // the wrap-up runs out at the main timer's next tick instead.
        {"finished",
         [] { return QFile::exists(qEnvironmentVariable("KYT_SERVER_COMMANDS_FINISH")); },
         [] {
             if (qEnvironmentVariable("KYT_SERVER_COMMANDS_SCRIPT") != QLatin1String("timed-out")) {
                 Click("cmdTelephonyCallClassSave");
                 return;
             }
             TControlTimer &timer = MyMainTimer.MyControlTimer;
             timer.bAfterAnswerPauseEnabled = false;
             timer.nLastClassAutoTimeOut = 1;
             timer.bLastClassAutoTimeOutEnabled = true;
         }},
        {"paused", [] { return MyAppControl.MyPauseControl.tState == PAUSE_PAUSED; },
         [] { Say(QStringLiteral("FACT pause ") + MyAppControl.MyPauseControl.sPauseID); }},
    });
    return vSteps;
}

void StartCalls(const QString &sScript)
{
    customer = new SippProcess(QStringLiteral(KYT_TRANSFERS_SCENARIOS), DriverTools::FirstSippPort());
    pbx = new SippProcess(QStringLiteral(KYT_CALLS_SCENARIOS), DriverTools::FirstSippPort() + 5);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        customer->Stop();
        pbx->Stop();
    });
    const std::vector<Step> vSteps = sScript == QLatin1String("call")  ? CallScript()
                                     : sScript == QLatin1String("pci") ? PCIScript()
                                                                       : WrapUpScript();
    RunSteps(vSteps, 50, [] {
        Say(QStringLiteral("STATE %1 customer ").arg(Tel().tSIPState) + customer->Outcome() +
            QStringLiteral(" pbx ") + pbx->Outcome());
        Say(customer->Output().replace(u'\n', u' '));
        Say(pbx->Output().replace(u'\n', u' '));
    });
}

// Out of the login pause into the pause that locks the program: the unlock
// window waits for the agent when the server's command comes.
std::vector<Step> LockedScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {
        if (WorkingAgent::Choose("cboPause", QStringLiteral("Banheiro")))
            Click("imgPauseControl");
    });
    vSteps.push_back({"locked",
                      [] { return ShownWindow("frmUnlock") && !ShownWindow("frmPrincipal"); },
                      [] { Say(QStringLiteral("SIPPORT %1").arg(MyLoginConf.nSipPort)); }});
    vSteps.push_back({"leavable",
                      [] {
                          const TPauseControl &pause = MyAppControl.MyPauseControl;
                          return Clock::Now() > pause.tStart.addSecs(pause.tPauseMinTime);
                      },
                      [] {}});
    // Once the server ended the pause, the agent unlocks the window with his login.
    vSteps.push_back({"unpaused", [] { return MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED; },
                      [] { DriverTools::LogIn("frmUnlock", "pnlUnlock", QStringLiteral("diario"), QStringLiteral("Agente1#2026")); }});
    vSteps.push_back({"unlocked", [] { return !ShownWindow("frmUnlock") && ShownWindow("frmPrincipal"); }, [] {}});
    return vSteps;
}

void StartDriving()
{
    const QString sScript = qEnvironmentVariable("KYT_SERVER_COMMANDS_SCRIPT");
    if (sScript == QLatin1String("call") || sScript == QLatin1String("pci") || sScript == QLatin1String("wrap-up") ||
        sScript == QLatin1String("timed-out")) {
        StartCalls(sScript);
        return;
    }
    if (sScript == QLatin1String("locked")) {
        RunSteps(LockedScript(), 100, DriverTools::SayShownWindowsAndPause);
        return;
    }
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
