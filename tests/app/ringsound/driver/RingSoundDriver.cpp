// The real program's start-up with a scripted agent who lets an incoming call
// ring until its ring sound has played, then answers it; sipp is the caller.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the 3 ports the
// caller uses); KYT_RING_WHEN_FILE, when set, names a file the caller waits
// for once the agent is available (the test writes it when it has taken
// the sound server away). KYT_DEVICE_NOTICE_FOLDER, when set, runs the
// audio-device script instead: no call; the main timer's audio-device step
// runs at every tick, and the test writes "gone" into the folder once it has
// taken the sound server away and "back" once it is there again; with
// KYT_DEVICE_NOTICE_CALL set as well, the server goes during a call the agent
// answered: "gone" comes after "in-call", the agent then holds, resumes and
// hangs up. KYT_DEVICE_CALL_FOLDER, when set, runs two audio-device checks
// and then a call the agent answers and hangs up once the test has written
// "heard" into the folder.

#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/TimerRecords.h"
#include "platform/ui/notices/Notifier.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "telephony/host/Vax.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::InState;
using WorkingAgent::Tel;

SippProcess *caller = nullptr;

QElapsedTimer sinceCall;

// The caller's audio goes to a port of its own that nobody reads.
void CallWith(const QString &sScenario)
{
    sinceCall.start();
    caller->Start(sScenario,
                  {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten,
                   QStringLiteral("-set"), QStringLiteral("rtpport"), QString::number(DriverTools::FirstSippPort() + 2),
                   QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

void Call()
{
    CallWith(QStringLiteral("incoming_caller_hangs_up.xml"));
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

// The program's own notifier, counting the invalid-device notices it shows.
class DeviceNoticeCount : public Notifier
{
public:
    int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) override
    {
        return WidgetNotifier::Default().ShowMessage(kind, sCaption, sText);
    }
    void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) override
    {
        if (sText.trimmed().startsWith(QLatin1String("6030 - ")))
            ++nShown;
        WidgetNotifier::Default().ShowTrayMessage(kind, sTitle, sText, nTimeoutMs);
    }
    bool IsSoundPlaying() const override { return WidgetNotifier::Default().IsSoundPlaying(); }
    bool PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished) override
    {
        return WidgetNotifier::Default().PlaySound(nDevice, sFileName, std::move(onFinished));
    }

    int nShown = 0;
};

DeviceNoticeCount notices;

// Each run of the audio-device step looks the devices up again and so
// overwrites the mark.
constexpr int nDevicesUnchecked = -2;

void MarkDevicesUnchecked()
{
    Tel().nAudioDeviceIn = nDevicesUnchecked;
}

bool DevicesChecked()
{
    return Tel().nAudioDeviceIn != nDevicesUnchecked;
}

// "FACT <when> <devices found: 1 or 0> <notices so far>".
void SayDevices(const char *sWhen)
{
    const bool bFound = Tel().nAudioDeviceIn >= 0 && Tel().nAudioDeviceOut >= 0 && Tel().nAudioDeviceRing >= 0;
    Say(QStringLiteral("FACT %1 %2 %3").arg(QLatin1String(sWhen)).arg(bFound ? 1 : 0).arg(notices.nShown));
}

// The caller waits for the agent's hold, resume and hang-up.
std::vector<Step> SoundGoesInACall(std::vector<Step> vSteps, const std::function<bool()> &gone)
{
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"in-call", [] { return InState(STATE_INCALL); }, [] {}},
        {"sound-gone", gone, MarkDevicesUnchecked},
        {"checked-without-sound", DevicesChecked,
         [] {
             SayDevices("without-sound");
             Say(QStringLiteral("FACT in-call-without-sound %1").arg(InState(STATE_INCALL) ? 1 : 0));
             Click("imgTelephonyHold");
         }},
        {"held",
         [] {
             bool bHeld = false;
             return Tel().bInHold && Vax->GetIsHoldByVax(0, bHeld) && bHeld;
         },
         [] { Click("imgTelephonyHold"); }},
        {"resumed",
         [] {
             bool bHeld = true;
             return !Tel().bInHold && InState(STATE_INCALL) && Vax->GetIsHoldByVax(0, bHeld) && !bHeld;
         },
         [] { Click("imgTelephonyDialHangup"); }},
        {"hung-up", [] { return !InState(STATE_INCALL) && caller->Outcome() != QLatin1String("running"); },
         [] { Say(QStringLiteral("FACT caller ") + caller->Outcome()); }},
    });
    return vSteps;
}

std::vector<Step> DeviceNoticeScript(const QString &sFolder, bool bInCall)
{
    const auto told = [sFolder](const char *sFile) {
        return [sPath = QDir(sFolder).filePath(QLatin1String(sFile))] { return QFileInfo::exists(sPath); };
    };
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([bInCall] {
        // A sub-timer of one second fires at every tick.
        MyMainTimer.MyControlTimer.nInvalidAudioDeviceInterval = 1;
        MarkDevicesUnchecked();
        if (bInCall)
            CallWith(QStringLiteral("incoming_agent_hangs_up.xml"));
    });
    if (bInCall)
        return SoundGoesInACall(std::move(vSteps), told("gone"));
    vSteps.insert(vSteps.end(), {
        {"checked-with-sound", DevicesChecked, [] { SayDevices("with-sound"); }},
        {"sound-gone", told("gone"), MarkDevicesUnchecked},
        {"checked-without-sound", DevicesChecked,
         [] {
             SayDevices("without-sound");
             MarkDevicesUnchecked();
         }},
        {"checked-again-without-sound", DevicesChecked, [] { SayDevices("still-without-sound"); }},
        {"sound-back", told("back"), MarkDevicesUnchecked},
        {"checked-with-sound-back", DevicesChecked, [] { SayDevices("sound-back"); }},
    });
    return vSteps;
}

std::vector<Step> DeviceCallScript(const QString &sFolder)
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {
        MyMainTimer.MyControlTimer.nInvalidAudioDeviceInterval = 1;
        MarkDevicesUnchecked();
    });
    const QString sHeard = QDir(sFolder).filePath(QStringLiteral("heard"));
    vSteps.insert(vSteps.end(), {
        {"first-check", DevicesChecked,
         [] {
             SayDevices("first-check");
             MarkDevicesUnchecked();
         }},
        {"second-check", DevicesChecked,
         [] {
             SayDevices("second-check");
             CallWith(QStringLiteral("incoming_answered_agent_hangs_up.xml"));
         }},
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"in-call", [] { return InState(STATE_INCALL); }, [] {}},
        {"heard", [sHeard] { return QFileInfo::exists(sHeard); }, [] { Click("imgTelephonyDialHangup"); }},
        {"hung-up", [] { return !InState(STATE_INCALL) && caller->Outcome() != QLatin1String("running"); },
         [] { Say(QStringLiteral("FACT caller ") + caller->Outcome()); }},
    });
    return vSteps;
}

void StartDriving()
{
    caller = new SippProcess(QStringLiteral(KYT_CALLS_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { caller->Stop(); });
    const QString sNoticeFolder = qEnvironmentVariable("KYT_DEVICE_NOTICE_FOLDER");
    const QString sCallFolder = qEnvironmentVariable("KYT_DEVICE_CALL_FOLDER");
    if (!sCallFolder.isEmpty()) {
        Notifier::Install(&notices);
        RunSteps(DeviceCallScript(sCallFolder), 50,
                 [] { Say(QStringLiteral("STATE %1 caller ").arg(Tel().tSIPState) + caller->Outcome()); });
        return;
    }
    if (!sNoticeFolder.isEmpty()) {
        Notifier::Install(&notices);
        RunSteps(DeviceNoticeScript(sNoticeFolder, qEnvironmentVariableIsSet("KYT_DEVICE_NOTICE_CALL")), 50,
                 [] { Say(QStringLiteral("STATE %1 caller ").arg(Tel().tSIPState) + caller->Outcome()); });
        return;
    }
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
