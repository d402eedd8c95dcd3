// The real program's start-up with a scripted agent whose due appointments
// execute themselves, sipp playing the PBX. Each step reached is printed as
// "STEP <name>", facts the test checks as "FACT <name> <value>", every tray
// notice as "TRAY <text>", a message box as "BOX <text>", a step not reached
// in time as "STUCK <name>".
// The execution reads its due appointments every two seconds instead of
// every minute, and the reminder check is brought forward once after the
// cycle, so that a run fits the test's time.
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the ports the PBX
// uses), KYT_DATEBOOK_SHOTS (folder of the pictures), KYT_DATEBOOK_SCRIPT:
//   "execute": the agent works; the appointment is reminded, and once the
//            test has made it due, dialled in the datebook's pause and hung
//            up by the agent; the pause ends and a further cycle and
//            reminder check follow;
//   "restart": the agent works through two reads of the execution and a
//            reminder check, and nothing is dialled.

#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "crm/datebook/autoexec/DatebookAutoExec.h"
#include "platform/ui/notices/Notifier.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QCoreApplication>

namespace {

using DriverTools::Say;
using WorkingAgent::InState;

constexpr int nCycleMs = 2000;

SippProcess *pbx = nullptr;
int nReadsAtCycleEnd = 0;
int nForcedCount = 0;

// Tells every tray notice, then shows it as the program does.
class TrayWatch : public Notifier
{
public:
    explicit TrayWatch(Notifier &window) : shown(window) {}

    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override
    {
        return shown.ShowMessage(kind, sCaption, sText);
    }
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override
    {
        Say(QStringLiteral("TRAY ") + sText.simplified());
        shown.ShowTrayMessage(kind, sTitle, sText, nTimeoutMs);
    }
    bool IsSoundPlaying() const override { return shown.IsSoundPlaying(); }
    bool PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished) override
    {
        return shown.PlaySound(nDevice, sFileName, std::move(onFinished));
    }

private:
    Notifier &shown;
};

TCRMDatebookAutoExecThread *Execution()
{
    return DatebookAutoExec::Running();
}

// Registered with the PBX; the execution reads every two seconds from now.
void WorkWithTheDatebook()
{
    pbx->Start(QStringLiteral("datebook_pbx.xml"), {}, 1000);
    MyLoginConf.sSipProxyCurrent = pbx->Address();
    ValidateTelephony->EnableSIP();
    TCRMDatebookAutoExecThread *execution = Execution();
    Say(QStringLiteral("FACT execution %1").arg(execution ? 1 : 0));
    if (!execution)
        return;
    execution->nCycleMs = nCycleMs;
    execution->Start();
}

bool Registered()
{
    return InState(STATE_ONLINE) && pbx->Messages().contains(QLatin1String("REGISTER"));
}

// The main timer's next tick runs the reminder check, which starts its count again.
void RemindAtTheNextTick()
{
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    nForcedCount = timer.nDatebookNotificationInterval * 1000 / 5000;
    timer.nCountDatebookNotification = nForcedCount;
}

Step ReminderChecked(const char *sName)
{
    return {sName, [] { return MyMainTimer.MyControlTimer.nCountDatebookNotification < nForcedCount; }, [] {}};
}

void SayWhatWasDialled()
{
    Say(QStringLiteral("FACT invites %1").arg(pbx->Messages().count(QLatin1String("INVITE sip:"))));
    Say(QStringLiteral("FACT reads %1").arg(Execution() ? Execution()->ReadsDone() : -1));
}

// The working day starts the execution; a slow run may make the agent
// available before it has.
std::vector<Step> StartTheDayWithTheDatebook()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {});
    vSteps.push_back({"datebook-running", [] { return Execution() != nullptr; }, [] {
                          WorkWithTheDatebook();
                          RemindAtTheNextTick();
                      }});
    return vSteps;
}

std::vector<Step> ExecuteScript()
{
    std::vector<Step> vSteps = StartTheDayWithTheDatebook();
    vSteps.insert(vSteps.end(), {
        ReminderChecked("reminded"),
        {"in-call", [] { return InState(STATE_INCALL) && pbx->Messages().contains(QLatin1String("INVITE sip:")); },
         [] {
             const TPauseControl &pause = MyAppControl.MyPauseControl;
             Say(QStringLiteral("FACT pause %1 %2")
                     .arg(pause.tState == PAUSE_PAUSED ? QStringLiteral("paused") : QString::number(pause.tState),
                          pause.sPauseID));
             Say(QStringLiteral("FACT invite ") +
                 pbx->Messages().section(QStringLiteral("INVITE sip:"), 1, 1).section(u'@', 0, 0));
             WorkingAgent::Shot("KYT_DATEBOOK_SHOTS", QStringLiteral("DatebookExecuted.png"));
             WorkingAgent::Click("imgTelephonyDialHangup");
         }},
        {"pause-ended",
         [] {
             return InState(STATE_ONLINE) && Execution() && Execution()->Idle() &&
                    MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED;
         },
         [] {
             nReadsAtCycleEnd = Execution()->ReadsDone();
             RemindAtTheNextTick();
         }},
        ReminderChecked("checked"),
        {"further-cycle", [] { return Execution()->ReadsDone() >= nReadsAtCycleEnd + 2; }, SayWhatWasDialled},
    });
    return vSteps;
}

std::vector<Step> RestartScript()
{
    std::vector<Step> vSteps = StartTheDayWithTheDatebook();
    vSteps.insert(vSteps.end(), {
        ReminderChecked("checked"),
        {"quiet", [] { return Registered() && Execution() && Execution()->ReadsDone() >= 2; }, SayWhatWasDialled},
    });
    return vSteps;
}

void StartDriving()
{
    static TrayWatch watch(Notifier::Instance());
    Notifier::Install(&watch);
    pbx = new SippProcess(QStringLiteral(KYT_DATEBOOK_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { pbx->Stop(); });
    const bool bRestart = qEnvironmentVariable("KYT_DATEBOOK_SCRIPT") == QLatin1String("restart");
    RunSteps(bRestart ? RestartScript() : ExecuteScript(), 50, [] {
        Say(QStringLiteral("STATE %1 pause %2 %3 pbx ")
                .arg(WorkingAgent::Tel().tSIPState)
                .arg(MyAppControl.MyPauseControl.tState)
                .arg(MyAppControl.MyPauseControl.sPauseID) +
            pbx->Outcome());
        Say(pbx->Output().replace(u'\n', u' '));
        SayWhatWasDialled();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
