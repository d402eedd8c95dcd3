// The real program's start-up with a scripted agent who takes and places
// calls from the telephony tab, with sipp as the customers and the PBX.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a message box as "BOX <text>", a step not reached in
// time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the 30 ports the
// peers may use), KYT_CALLS_SHOTS (folder of the tab's pictures),
// KYT_CALLS_SCRIPT ("click-to-call": the agent waits, registered with the PBX,
// for a telephone link opened on the desktop; "aborts": calls that end before or
// outside a normal talk; "auto-answer": a call the agent's auto answer takes;
// "display": a call whose display name carries markup in its ids and queue,
// KYT_CALLS_PROBE naming the picture one of them points at; "double-hang-up":
// a call answered and hung up with a double click; otherwise the calls in and
// out). Tray notices are printed as "TRAY <kind> <text>".

#include "SayingNotifier.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include "platform/ui/look/IndexedImage.h"
#include "support/HostileMarkupTexts.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>
#include <QUdpSocket>

namespace {

// The telephone events come with a payload type the two sides agreed on.
constexpr int nFirstDynamicType = 96;

using DriverTools::Say;
using WorkingAgent::Classifying;
using WorkingAgent::Click;
using WorkingAgent::InState;
using WorkingAgent::Tel;

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_CALLS_SHOTS", QStringLiteral("Calls%1.png").arg(sName));
}

// Where the caller's SDP sends the agent's audio: counts the RFC 2833 events by digit.
class CallerAudio
{
public:
    CallerAudio() { socket.bind(QHostAddress::LocalHost, quint16(Port())); }
    static int Port() { return DriverTools::FirstSippPort() + 10; }
    bool Heard(int nEvent)
    {
        while (socket.hasPendingDatagrams()) {
            const QByteArray packet = socket.receiveDatagram().data();
            if (packet.size() <= 12 || (quint8(packet[1]) & 0x7F) < nFirstDynamicType)
                continue;
            // After the fixed header, its contributing sources and any extension.
            qsizetype nAt = 12 + 4 * (quint8(packet[0]) & 0x0F);
            if ((quint8(packet[0]) & 0x10) && packet.size() >= nAt + 4)
                nAt += 4 + 4 * ((quint8(packet[nAt + 2]) << 8) | quint8(packet[nAt + 3]));
            // An event is four bytes: the digit, flags and volume, and its length.
            if (packet.size() == nAt + 4)
                events.insert(quint8(packet[nAt]));
        }
        return events.contains(nEvent);
    }

private:
    QUdpSocket socket;
    QSet<int> events;
};

SippProcess *peer = nullptr;
CallerAudio *audio = nullptr;
SayingNotifier notices;

void Call(const char *sScenario, const QStringList &vVariables = {})
{
    peer->Start(QString::fromLatin1(sScenario),
                QStringList{QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten, QStringLiteral("-set"),
                            QStringLiteral("rtpport"), QString::number(CallerAudio::Port())} +
                    vVariables + QStringList{QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

// The line is free again: the call is in its wrap-up, or was classified at
// once when no wrap-up follows it.
bool CallEnded()
{
    return InState(STATE_ONLINE);
}

bool Free()
{
    return InState(STATE_ONLINE) && !Classifying() && peer->Outcome() != QLatin1String("running");
}

// The wrap-up ends as the agent ends it: the classification panel filled and
// saved. Each call's observation says which call it was.
void Classify(const char *sCall)
{
    if (WorkingAgent::FillClassification(QStringLiteral("Fila Suporte"), QStringLiteral("Informação"),
                                         QStringLiteral("Dúvida respondida"),
                                         QStringLiteral("Chamada %1 classificada.").arg(QLatin1String(sCall))))
        Click("cmdTelephonyCallClassSave");
    if (Classifying())
        Say(QStringLiteral("FACT unclassified ") + QLatin1String(sCall));
}

// The PBX of this run takes the agent's registration and its calls out.
void RegisterWithThePBX()
{
    peer->Start(QStringLiteral("pbx.xml"), {}, 1000);
    MyLoginConf.sSipProxyCurrent = peer->Address();
    ValidateTelephony->EnableSIP();
}

bool RegisteredWithThePBX()
{
    return InState(STATE_ONLINE) && peer->Messages().contains(QLatin1String("REGISTER"));
}

// The PBX got a REGISTER that ends the registration.
bool Unregistered()
{
    static const QRegularExpression ending(QStringLiteral("^(expires:\\s*0\\s*$|contact:.*;\\s*expires=0\\b)"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::MultilineOption);
    return ending.match(peer->Messages()).hasMatch();
}

// What the PBX was asked to dial: the INVITE's user part.
QString Invited()
{
    return peer->Messages().section(QStringLiteral("INVITE sip:"), 1, 1).section(u'@', 0, 0);
}

void DialFromTheNumberBox(const char *sNumber)
{
    Click("cboTelephonyNumber");
    Click("imgTelephonyDialPad");
    for (const QChar c : QString::fromLatin1(sNumber))
        Click(QStringLiteral("imgTelephonyDPD%1").arg(c).toLatin1().constData());
    Click("imgTelephonyDialHangup");
}

// The agent clicks into the number box, which takes the keyboard.
void IntoTheNumberBox()
{
    WorkingAgent::MainWindow()->activateWindow();
    Click("cboTelephonyNumber");
    WorkingAgent::Control<QComboBox>("cboTelephonyNumber")->setFocus();
}

// The window was activated and the box has the keyboard: activation comes
// from the window system in its own time.
bool NumberBoxFocused()
{
    return QApplication::focusWidget() == WorkingAgent::Control<QComboBox>("cboTelephonyNumber");
}

// The number typed on the keyboard, separators and all, and Enter.
void TypeAndDial(const char *sTyped)
{
    WorkingAgent::Type(QString::fromLatin1(sTyped));
    WorkingAgent::Press(Qt::Key_Return);
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { Call("incoming_agent_hangs_up.xml"); });
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); },
         [] {
             Say(QStringLiteral("FACT flash %1").arg(MyWindowComponentInfo.nFlashWindowActive));
             Shot("Ringing");
             Click("imgTelephonyDialHangup");
         }},
        {"in-call", [] { return InState(STATE_INCALL); },
         [] {
             Shot("InCall");
             Click("imgTelephonyHold");
         }},
        {"held",
         [] {
             bool bHeld = false;
             return Tel().bInHold && Vax->GetIsHoldByVax(0, bHeld) && bHeld;
         },
         [] {
             Shot("OnHold");
             // Resumed once the PBX has taken the hold.
             QTimer::singleShot(500, [] { Click("imgTelephonyHold"); });
         }},
        {"resumed",
         [] {
             bool bHeld = true;
             return !Tel().bInHold && InState(STATE_INCALL) && Vax->GetIsHoldByVax(0, bHeld) && !bHeld;
         },
         [] {
             Click("imgTelephonyDialPad");
             Click("imgTelephonyDPD5");
             // A key is sent once the one before it has been.
             QTimer::singleShot(600, [] { Click("imgTelephonyDPDPoundKey"); });
             Click("imgTelephonyRecord");
         }},
        {"tones-and-recording", [] { return audio->Heard(5) && audio->Heard(11) && Vax->IsRecording(0); },
         [] {
             Say(QStringLiteral("FACT recording ") + Tel().sRecFileName);
             Click("imgTelephonyDialHangup");
         }},
        {"wrap-up", WorkingAgent::ClassificationPanelReady,
         [] {
             Shot("WrapUp");
             Say(QStringLiteral("FACT ended-by %1").arg(Tel().tCallDisconnectedBy));
             Classify("1");
         }},
        {"second-call", Free,
         [] {
             Say(QStringLiteral("FACT peer ") + peer->Outcome());
             Call("incoming_caller_hangs_up.xml");
         }},
        // Answered from the keyboard: Enter in the number box.
        {"second-ringing", [] { return InState(STATE_RINGING); }, IntoTheNumberBox},
        {"second-keys", [] { return InState(STATE_RINGING) && NumberBoxFocused(); },
         [] { WorkingAgent::Press(Qt::Key_Return); }},
        {"second-in-call", [] { return InState(STATE_INCALL); }, [] {}},
        {"caller-hung-up", WorkingAgent::ClassificationPanelReady,
         [] {
             Say(QStringLiteral("FACT ended-by %1").arg(Tel().tCallDisconnectedBy));
             Classify("2");
         }},
        {"pbx", Free,
         [] {
             Say(QStringLiteral("FACT peer ") + peer->Outcome());
             RegisterWithThePBX();
         }},
        {"dial", RegisteredWithThePBX,
         [] { DialFromTheNumberBox("1123456789"); }},
        {"dialled-in-call", [] { return InState(STATE_INCALL); },
         [] {
             Say(QStringLiteral("FACT dial ") + Tel().MyOutgoingCallInfo.sSIPDialExten);
             Say(QStringLiteral("FACT invite ") + Invited());
             Click("imgTelephonyDialHangup");
         }},
        // A call out is classified at once: no wrap-up follows it.
        {"dialled-ended", CallEnded, [] {}},
        {"dial-busy", [] { return InState(STATE_ONLINE) && !Classifying(); }, IntoTheNumberBox},
        {"busy-keys", NumberBoxFocused, [] { TypeAndDial("11 9999-8888"); }},
        {"refused", [] { return InState(STATE_DIAL_BUSY); }, [] {}},
        {"busy-ended", CallEnded, [] {}},
        // A target that does not take the call in time counts as busy.
        {"dial-timeout", [] { return InState(STATE_ONLINE) && !Classifying(); }, IntoTheNumberBox},
        {"timeout-keys", NumberBoxFocused, [] { TypeAndDial("11 9999-7777"); }},
        {"timed-out", [] { return InState(STATE_DIAL_BUSY); }, [] {}},
        {"timeout-ended", CallEnded, [] {}},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying(); }, [] {}},
    });
    return vSteps;
}

// The agent, registered with the PBX, does nothing: the test opens a telephone
// link on the desktop ("link") and the program dials it.
std::vector<Step> ClickToCallScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterWithThePBX);
    vSteps.insert(vSteps.end(), {
        {"link", RegisteredWithThePBX, [] {}},
        {"link-in-call", [] { return InState(STATE_INCALL); },
         [] {
             Shot("ClickToCall");
             Say(QStringLiteral("FACT number-box [%1]")
                     .arg(WorkingAgent::Control<QComboBox>("cboTelephonyNumber")->currentText()));
             Say(QStringLiteral("FACT dial ") + Tel().MyOutgoingCallInfo.sSIPDialExten);
             Say(QStringLiteral("FACT invite ") + Invited());
             Click("imgTelephonyDialHangup");
         }},
        {"link-ended", CallEnded, [] {}},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying(); }, [] {}},
    });
    return vSteps;
}

// The customer's call is over, the customer played its whole part, and a
// wrap-up that follows has its classification panel ready.
bool Over()
{
    return InState(STATE_ONLINE) && peer->Outcome() != QLatin1String("running")
           && (!Classifying() || WorkingAgent::ClassificationPanelReady());
}

// What the agent's side shows once a call ended, then the agent classifies a
// call in its wrap-up and the next customer calls.
void Next(const char *sEnded, const char *sScenario)
{
    Say(QStringLiteral("FACT %1 %2 wrap-up %3").arg(QLatin1String(sEnded), peer->Outcome()).arg(Classifying()));
    if (Classifying())
        Classify(sEnded);
    if (sScenario)
        Call(sScenario);
}

// Calls that end before or outside a normal talk: the caller gives up while
// the call rings; the agent refuses it from the ringing panel; the customer
// hangs up while held; a call comes while the agent does not take calls.
std::vector<Step> AbortsScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { Call("incoming_caller_gives_up.xml"); });
    vSteps.insert(vSteps.end(), {
        {"missed-ringing", [] { return InState(STATE_RINGING); }, [] {}},
        {"missed", Over, [] { Next("missed", "incoming_refused.xml"); }},
        {"refuse-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingReject"); }},
        {"refused", Over, [] { Next("refused", "incoming_hangs_up_while_held.xml"); }},
        {"held-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"held-in-call", [] { return InState(STATE_INCALL); }, [] { Click("imgTelephonyHold"); }},
        {"held", [] { return Tel().bInHold; }, [] {}},
        {"held-hung-up", Over,
         [] {
             Shot("HungUpWhileHeld");
             Say(QStringLiteral("FACT held-after %1 hold-picture %2 ended-by %3")
                     .arg(Tel().bInHold)
                     .arg(DriverTools::Child<IndexedImage>("frmPrincipal", "imgTelephonyHold")->ImageIndex())
                     .arg(Tel().tCallDisconnectedBy));
             Next("held-call", nullptr);
             Click("imgTelephonyDND");
         }},
        {"not-taking-calls", [] { return InState(STATE_ONLINE) && !Classifying() && Tel().bInManualDND; },
         [] { Call("incoming_refused.xml"); }},
        {"refused-while-away", [] { return peer->Outcome() != QLatin1String("running"); },
         [] {
             Say(QStringLiteral("FACT away ") + peer->Outcome());
             Click("imgTelephonyDND");
         }},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying() && !Tel().bInManualDND; }, [] {}},
    });
    return vSteps;
}

// The team answers calls at once: the call is taken without a click.
std::vector<Step> AutoAnswerScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { Call("incoming_caller_hangs_up.xml"); });
    vSteps.insert(vSteps.end(), {
        {"auto-in-call", [] { return InState(STATE_INCALL); }, [] {}},
        {"auto-ended", Over, [] { Next("auto", nullptr); }},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying(); }, [] {}},
    });
    return vSteps;
}

// The PBX's context of a call in its display name, each id and the queue's
// name holding markup: history id, control id, queue name, protocol.
QStringList DisplayTexts()
{
    return {QStringLiteral("<img src=/dev/zero>"), QStringLiteral("<b>bold</b>"),
            QStringLiteral("<font size=7>SUPERVISOR</font>"),
            QStringLiteral("<img src=%1>").arg(qEnvironmentVariable("KYT_CALLS_PROBE"))};
}

// What a label's tool tip shows when the agent rests the pointer on it.
QString HintShown(const char *sLabel)
{
    return ::HintShown(WorkingAgent::Control<QLabel>(sLabel));
}

// A caller whose display name carries markup: the call-information panel
// shows it as written; the agent holds the call and the caller hangs up.
std::vector<Step> DisplayScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {
        const QStringList vTexts = DisplayTexts();
        Call("incoming_display_hangs_up_while_held.xml",
             {QStringLiteral("-set"), QStringLiteral("display"),
              QStringLiteral("TEL#x#%1#1#%2##%3#%4#ST1").arg(vTexts[0], vTexts[1], vTexts[2], vTexts[3])});
    });
    vSteps.insert(vSteps.end(), {
        {"display-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"display-in-call", [] { return InState(STATE_INCALL); },
         [] {
             Say(QStringLiteral("FACT markup-labels [%1]").arg(LabelsReadingAsMarkup().join(QLatin1Char(' '))));
             for (const char *sLabel : {"lblTelephonyCallInfoHistID", "lblTelephonyCallInfoCtrlID"})
                 Say(QStringLiteral("FACT %1 %2")
                         .arg(QLatin1String(sLabel), WorkingAgent::Control<QLabel>(sLabel)->text()));
             for (const char *sLabel : {"lblTelephonyCallInfoQueue", "lblTelephonyCallInfoProtocol"})
                 Say(QStringLiteral("FACT hint %1").arg(HintShown(sLabel)));
             Shot("MarkupInDisplayName");
             Click("imgTelephonyHold");
         }},
        {"display-hung-up", Over, [] { Next("display", nullptr); }},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying(); }, [] {}},
    });
    return vSteps;
}

// The agent answers a call and, by habit, double-clicks the hang-up button at
// the window: the second click comes while the line is hanging up.
std::vector<Step> DoubleHangUpScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { Call("incoming_answered_agent_hangs_up.xml"); });
    vSteps.insert(vSteps.end(), {
        {"double-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"double-in-call", [] { return InState(STATE_INCALL); },
         [] { WindowClicks::DoubleClick(WorkingAgent::Control("imgTelephonyDialHangup")); }},
        {"double-hung-up", Over, [] { Next("double", nullptr); }},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying(); }, [] {}},
    });
    return vSteps;
}

void StartDriving()
{
    Notifier::Install(&notices);
    peer = new SippProcess(QStringLiteral(KYT_CALLS_SCENARIOS), DriverTools::FirstSippPort());
    audio = new CallerAudio;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        // The close-down has stopped the user agent, which un-registered the line.
        Say(QStringLiteral("FACT unregistered %1").arg(Unregistered() ? QStringLiteral("yes") : QStringLiteral("no")));
        peer->Stop();
    });
    const QString sScript = qEnvironmentVariable("KYT_CALLS_SCRIPT");
    const std::vector<Step> vSteps = sScript == QLatin1String("click-to-call") ? ClickToCallScript()
                                     : sScript == QLatin1String("aborts")      ? AbortsScript()
                                     : sScript == QLatin1String("auto-answer") ? AutoAnswerScript()
                                     : sScript == QLatin1String("display")     ? DisplayScript()
                                     : sScript == QLatin1String("double-hang-up") ? DoubleHangUpScript()
                                                                               : Script();
    RunSteps(vSteps, 50, [] {
        Say(QStringLiteral("STATE %1 peer ").arg(Tel().tSIPState) + peer->Outcome());
        Say(peer->Output().replace(u'\n', u' '));
        // What the agent's side answered, as sipp traced it.
        Say(peer->Messages().right(2000).replace(u'\n', u' '));
        Say(QStringLiteral("TONES five %1 pound %2 recording %3")
                .arg(audio->Heard(5)).arg(audio->Heard(11)).arg(Vax->IsRecording(0)));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
