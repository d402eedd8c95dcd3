// The real program's start-up with a scripted agent who lets an incoming call
// ring until its ring sound has played, then answers it; sipp is the caller.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the 3 ports the
// caller uses); KYT_RING_WHEN_FILE, when set, names a file the caller waits
// for once the agent is available (the test writes it when it has taken
// the sound server away).

#include "SippProcess.h"
#include "WorkingAgent.h"

#include "platform/ui/Notifier.h"
#include "telephony/host/Vax.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::InState;

SippProcess *caller = nullptr;

QElapsedTimer sinceCall;

// The caller's audio goes to a port of its own that nobody reads.
void Call()
{
    sinceCall.start();
    caller->Start(QStringLiteral("incoming_caller_hangs_up.xml"),
                  {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten,
                   QStringLiteral("-set"), QStringLiteral("rtpport"), QString::number(DriverTools::FirstSippPort() + 2),
                   QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

std::vector<Step> Script()
{
    const QString sRingWhen = qEnvironmentVariable("KYT_RING_WHEN_FILE");
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(sRingWhen.isEmpty() ? std::function<void()>(Call) : [] {});
    if (!sRingWhen.isEmpty())
        vSteps.push_back({"told-to-ring", [sRingWhen] { return QFileInfo::exists(sRingWhen); }, Call});
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); },
         [] {
             Say(QStringLiteral("FACT ringing-after-ms %1").arg(sinceCall.elapsed()));
             Say(QStringLiteral("FACT ring-playing %1").arg(Notifier::Instance().IsSoundPlaying()));
         }},
        {"ring-played", [] { return !Notifier::Instance().IsSoundPlaying() && !MyAppInfo.bAudioControlRunning; },
         [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"in-call", [] { return InState(STATE_INCALL); },
         [] { Say(QStringLiteral("FACT speakers %1").arg(Vax->GetAudioOutDeviceTotal())); }},
        // The caller's sipp ends a moment after its BYE is answered.
        {"caller-hung-up", [] { return InState(STATE_ONLINE) && caller->Outcome() != QLatin1String("running"); },
         [] { Say(QStringLiteral("FACT caller ") + caller->Outcome()); }},
    });
    return vSteps;
}

void StartDriving()
{
    caller = new SippProcess(QStringLiteral(KYT_CALLS_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { caller->Stop(); });
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("STATE %1 caller ").arg(MyAppControl.MyTelephonyInfo.tSIPState) + caller->Outcome());
        Say(caller->Output().replace(u'\n', u' '));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
