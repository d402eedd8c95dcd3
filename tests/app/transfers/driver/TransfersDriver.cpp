// The real program's start-up with a scripted agent who hands calls on from
// the transfer panels of the telephony tab: blind to a colleague, attended and
// joined, attended and cancelled, swapped back and forth and joined. sipp
// plays the customer who calls in and the PBX with the consulted colleagues.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a message box as "BOX <text>", a tray notice as
// "TRAY <kind> <text>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the 10 ports
// the peers use), KYT_TRANSFERS_SHOTS (folder of the pictures),
// KYT_TRANSFERS_SCRIPT ("aborts": consultations that a party leaves;
// "refusals": transfers the customer or the colleague refuses; otherwise the
// four transfers).

#include "DriverScript.h"
#include "DriverTools.h"
#include "SayingNotifier.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "telephony/status/ExtensionStatus.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"
#include "platform/os/Clock.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using DriverTools::Say;
using WorkingAgent::Classifying;
using WorkingAgent::Click;
using WorkingAgent::EndClassification;
using WorkingAgent::InState;
using WorkingAgent::Tel;

// The colleague every transfer goes to, as the extension lists show him.
const QString sColleague = QStringLiteral("Beto Ramal");

TTransferState_OPT TransferState()
{
    return Tel().MyTransferCallInfo.tTransferState;
}

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_TRANSFERS_SHOTS", QStringLiteral("Transfers%1.png").arg(sName));
}

SippProcess *customer = nullptr;
SippProcess *pbx = nullptr;

SayingNotifier notices;

// The PBX of this run takes the agent's registration and its consultations.
void RegisterWithThePBX()
{
    pbx->Start(QStringLiteral("pbx.xml"), {}, 1000);
    MyLoginConf.sSipProxyCurrent = pbx->Address();
    ValidateTelephony->EnableSIP();
}

void CustomerCalls(const char *sScenario = "customer.xml", const QStringList &vExtra = {})
{
    customer->Start(QString::fromLatin1(sScenario),
                    QStringList{QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten,
                                QStringLiteral("-set"), QStringLiteral("rtpport"),
                                QString::number(DriverTools::FirstSippPort() + 2)}
                        + vExtra + QStringList{QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

// A customer whom no transfer reaches calls from the number given; the PBX
// knows by it how the colleague takes the consultation.
void RefusingCustomerCalls(const char *sNumber)
{
    CustomerCalls("customer_refusing.xml", {QStringLiteral("-set"), QStringLiteral("caller"), QString::fromLatin1(sNumber)});
}

// The customer's call is over and the customer played its whole part.
bool CustomerDone()
{
    return InState(STATE_ONLINE) && customer->Outcome() != QLatin1String("running");
}

void NextCustomer()
{
    Say(QStringLiteral("FACT customer ") + customer->Outcome());
    EndClassification();
    CustomerCalls();
}

// The customer played its part and the wrap-up runs out at the main timer's
// next tick: the call is classified with what the panel shows.
void WrapUpRunsOut()
{
    Say(QStringLiteral("FACT customer ") + customer->Outcome());
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    timer.bAfterAnswerPauseEnabled = false;
    timer.nLastClassAutoTimeOut = 1;
    timer.bLastClassAutoTimeOutEnabled = true;
}

TargetCombo *List(const char *sList)
{
    return DriverTools::Child<TargetCombo>("frmPrincipal", sList);
}

int ColleagueRow(const QComboBox *list)
{
    for (int n = 0; n < list->count(); ++n)
        if (list->itemText(n).trimmed() == sColleague)
            return n;
    return -1;
}

// The colleague's live status reached the list: the poll the panel asked for
// read it from the platform's Redis.
bool ShownAvailable(const char *sList)
{
    const QComboBox *list = List(sList);
    const int nRow = list ? ColleagueRow(list) : -1;
    return nRow >= 0 && list->itemData(nRow).toInt() == EXTEN_IMAGE_AVAILABLE;
}

// The list opens and the agent clicks the colleague.
void PickColleague(const char *sList)
{
    TargetCombo *list = List(sList);
    list->showPopup();
    const QModelIndex item = list->model()->index(ColleagueRow(list), 0);
    list->view()->scrollTo(item);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, list->view()->visualRect(item).center());
}

void PickColleague(const char *sPanelButton, const char *sList)
{
    Click(sPanelButton);
    PickColleague(sList);
}

// The two lines are held as given, and have stayed so for a moment: the
// peers have answered the re-INVITEs and the agent clicks again.
bool Held(bool bCustomer, bool bColleague, int nSteadyMs = 400)
{
    static QElapsedTimer steady; // invalid while the lines are otherwise
    if (Vax->Agent().isLineOnHold(0) != bCustomer || Vax->Agent().isLineOnHold(1) != bColleague) {
        steady.invalidate();
        return false;
    }
    if (!steady.isValid())
        steady.start();
    return steady.elapsed() > nSteadyMs;
}

// The agent clicks the option's round mark.
void ChooseLine(int nOption)
{
    auto *option = DriverTools::Child<QWidget>(
        "frmPrincipal", QStringLiteral("optTelephonySwappedTransfer%1").arg(nOption).toLatin1().constData());
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Which call buttons the agent can press:
// "hangup <0|1> hold <0|1> blind <0|1> attended <0|1> swapped <0|1>".
QString CallButtons()
{
    const auto enabled = [](const char *sButton) {
        const auto *button = WorkingAgent::Control<QWidget>(sButton);
        return button && button->isEnabled() ? 1 : 0;
    };
    return QStringLiteral("hangup %1 hold %2 blind %3 attended %4 swapped %5")
        .arg(enabled("imgTelephonyDialHangup"))
        .arg(enabled("imgTelephonyHold"))
        .arg(enabled("imgTelephonyBlindTransfer"))
        .arg(enabled("imgTelephonyAttendedTransfer"))
        .arg(enabled("imgTelephonySwappedTransfer"));
}

// The agent clicks the action bar where no button lies.
void ClickTheActionBar()
{
    auto *bar = WorkingAgent::Control<QWidget>("pnlTelephonyActions");
    QPoint bare(bar->width() - 1, bar->height() / 2);
    while (bare.x() > 0 && bar->childAt(bare))
        bare.rx() -= 5;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bare);
}

bool Shown(const char *sPanel)
{
    const auto *panel = WorkingAgent::Control<QWidget>(sPanel);
    return panel && panel->isVisible();
}

// What the open swapped panel offers the agent: the target rows shown, then
// the line choices: "<rows> | <choices>".
QString SwappedPanelOffers()
{
    QStringList vRows;
    for (const char *sRow : {"Virtual", "Exten", "Dial"})
        if (Shown(QStringLiteral("lblTelephonySwappedTransfer%1").arg(QString::fromLatin1(sRow)).toLatin1().constData()))
            vRows.append(QString::fromLatin1(sRow));
    QStringList vLines;
    for (int n = 0; n < 3; ++n) {
        const auto *option = WorkingAgent::Control<QRadioButton>(
            QStringLiteral("optTelephonySwappedTransfer%1").arg(n).toLatin1().constData());
        if (option && option->isVisible())
            vLines.append(option->text());
    }
    return vRows.join(u' ') + QStringLiteral(" | ") + vLines.join(u' ');
}

bool Consulting()
{
    return InState(STATE_INCALL) && TransferState() == TRANSFER_INCALL;
}

QString ReferTo()
{
    static const QRegularExpression referTo(QStringLiteral("Refer-To: *<?sip:([^@>]*)"));
    return referTo.match(customer->Messages()).captured(1);
}

// The customer was referred to the agent's call with the colleague.
bool Replaced()
{
    static const QRegularExpression replaces(QStringLiteral("Refer-To:[^\\r\\n]*Replaces="));
    return replaces.match(customer->Messages()).hasMatch();
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterWithThePBX);
    std::vector<Step> vTransfers = {
        // The agent's registration moves to the run's PBX before the first customer calls.
        {"pbx", [] { return InState(STATE_ONLINE) && pbx->Messages().contains(QLatin1String("REGISTER")); },
         [] { CustomerCalls(); }},
        // A blind transfer to the colleague: the agent's leg ends.
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"blind-panel", [] { return InState(STATE_INCALL); }, [] { Click("imgTelephonyBlindTransfer"); }},
        {"colleague-available", [] { return ShownAvailable("cboTelephonyBlindTransferExten"); },
         [] {
             PickColleague("cboTelephonyBlindTransferExten");
             Shot("BlindPanel");
             Click("cmdTelephonyBlindTransfer");
         }},
        {"blind-done", CustomerDone,
         [] {
             Say(QStringLiteral("FACT blind-refer ") + ReferTo());
             NextCustomer();
         }},
        // An attended transfer joined: the customer and the colleague talk
        // without the agent.
        {"attended-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        // The customer has talked three ticks of the call's clock before the consultation.
        {"attended-dial", [] { return InState(STATE_INCALL) && !Classifying() && Tel().nCallDuration >= 3; },
         [] {
             PickColleague("imgTelephonyAttendedTransfer", "cboTelephonyAttendedTransferExten");
             Click("cmdTelephonyAttendedTransferDial");
         }},
        {"consulting", Consulting,
         [] {
             Say(QStringLiteral("FACT customer-held %1").arg(Vax->Agent().isLineOnHold(0)));
             Shot("Consultation");
             Click("cmdTelephonyAttendedTransferJoin");
         }},
        // The colleague's side ends the agent's leg to him once the customer replaced it.
        {"joined", [] { return CustomerDone() && !Vax->Agent().isLineBusy(1); },
         [] {
             Say(QStringLiteral("FACT join-replaces %1").arg(Replaced()));
             WrapUpRunsOut();
         }},
        {"joined-classified", [] { return !Classifying(); }, [] { CustomerCalls(); }},
        // An attended transfer cancelled: the customer comes back.
        {"cancel-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"cancel-dial", [] { return InState(STATE_INCALL) && !Classifying(); },
         [] {
             Say(QStringLiteral("FACT buttons-before ") + CallButtons());
             Click("imgTelephonyBlindTransfer");
             const bool bOpened = Shown("pnlTelephonyBlindTransfer");
             ClickTheActionBar();
             Say(QStringLiteral("FACT bar-click-closes %1 %2").arg(bOpened).arg(Shown("pnlTelephonyBlindTransfer")));
             PickColleague("imgTelephonyAttendedTransfer", "cboTelephonyAttendedTransferExten");
             Click("cmdTelephonyAttendedTransferDial");
             // The dial was taken: the consultation rings.
             Say(QStringLiteral("FACT buttons-dialing %1 ")
                     .arg(TransferState() == TRANSFER_DIALING ? QStringLiteral("dialing") : QStringLiteral("not-dialing"))
                 + CallButtons());
         }},
        // The customer waits 40 s more before the agent gives up the consultation.
        {"cancel-consulting", Consulting,
         [] {
             Say(QStringLiteral("FACT buttons-consulting ") + CallButtons());
             Clock::SetForTests([] { return QDateTime::currentDateTime().addSecs(40); });
             Click("cmdTelephonyAttendedTransferCancel");
             Clock::SetForTests({});
         }},
        {"customer-back", [] { return TransferState() == TRANSFER_NONE && InState(STATE_INCALL) && Held(false, false); },
         [] {
             Say(QStringLiteral("FACT buttons-after ") + CallButtons());
             Say(QStringLiteral("FACT lines-after-cancel %1").arg(Vax->Agent().isLineBusy(1) ? 2 : 1));
             Click("imgTelephonyDialHangup");
         }},
        {"cancel-ended", CustomerDone, WrapUpRunsOut},
        {"cancel-classified", [] { return !Classifying(); }, [] { CustomerCalls(); }},
        // A swapped transfer: the agent talks to one party, then the other,
        // twice, then to both, and joins them.
        {"swapped-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"swapped-dial", [] { return InState(STATE_INCALL) && !Classifying(); },
         [] {
             Click("imgTelephonySwappedTransfer");
             Say(QStringLiteral("FACT swapped-panel ") + SwappedPanelOffers());
             PickColleague("cboTelephonySwappedTransferExten");
             Click("cmdTelephonySwappedTransferDial");
         }},
        {"swapped-consulting", [] { return Consulting() && Held(true, false); }, [] { ChooseLine(0); }},
        {"talks-to-customer", [] { return Held(false, true); }, [] { ChooseLine(1); }},
        {"talks-to-colleague", [] { return Held(true, false); }, [] { ChooseLine(0); }},
        {"customer-again", [] { return Held(false, true); }, [] { ChooseLine(1); }},
        {"colleague-again", [] { return Held(true, false); }, [] { ChooseLine(2); }},
        // The mix takes a re-INVITE on each line; the join waits for them.
        {"three-talk", [] { return Held(false, false, 1000); },
         [] {
             Shot("SwappedBoth");
             Click("cmdTelephonySwappedTransferJoin");
         }},
        {"swapped-joined", [] { return CustomerDone() && !Vax->Agent().isLineBusy(1); },
         [] {
             Say(QStringLiteral("FACT join-replaces %1").arg(Replaced()));
             Say(QStringLiteral("FACT customer ") + customer->Outcome());
             EndClassification();
         }},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying() && !Vax->Agent().isLineBusy(1); },
         [] { pbx->Stop(); }},
    };
    vSteps.insert(vSteps.end(), vTransfers.begin(), vTransfers.end());
    return vSteps;
}

// Consultations a party leaves: the colleague hangs up, and the agent is back
// with the customer; then the customer hangs up while held, and the agent's
// leg to the colleague is left as it is.
std::vector<Step> AbortsScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterWithThePBX);
    const auto consult = [] {
        PickColleague("imgTelephonyAttendedTransfer", "cboTelephonyAttendedTransferExten");
        Click("cmdTelephonyAttendedTransferDial");
    };
    std::vector<Step> vAborts = {
        {"pbx", [] { return InState(STATE_ONLINE) && pbx->Messages().contains(QLatin1String("REGISTER")); },
         [] { CustomerCalls(); }},
        {"c-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"c-dial", [] { return InState(STATE_INCALL) && !Classifying(); }, consult},
        // The colleague hangs up on his own after a moment.
        {"c-consulting", Consulting, [] {}},
        {"colleague-left", [] { return TransferState() == TRANSFER_NONE && InState(STATE_INCALL) && Held(false, false); },
         [] {
             Shot("ColleagueLeft");
             Say(QStringLiteral("FACT colleague-left lines %1").arg(Vax->Agent().isLineBusy(1) ? 2 : 1));
             Click("imgTelephonyDialHangup");
         }},
        {"c-ended", CustomerDone,
         [] {
             Say(QStringLiteral("FACT customer ") + customer->Outcome());
             EndClassification();
             CustomerCalls("customer_hangs_up_while_held.xml");
         }},
        {"a-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"a-dial", [] { return InState(STATE_INCALL) && !Classifying(); }, consult},
        {"a-consulting", Consulting, [] {}},
        {"customer-left", [] { return TransferState() == TRANSFER_INCALL_A_ABORT; },
         [] {
             Shot("CustomerLeft");
             Say(QStringLiteral("FACT customer-left colleague-line %1").arg(Vax->Agent().isLineBusy(1)));
         }},
        // The colleague's side hangs up in its own time.
        {"a-colleague-left", [] { return !Vax->Agent().isLineBusy(1) && customer->Outcome() != QLatin1String("running"); },
         [] {
             Say(QStringLiteral("FACT customer ") + customer->Outcome());
             EndClassification();
         }},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying() && !Vax->Agent().isLineBusy(1); },
         [] { pbx->Stop(); }},
    };
    vSteps.insert(vSteps.end(), vAborts.begin(), vAborts.end());
    return vSteps;
}

// The agent's lines and the attended panel's buttons as a transfer left them:
// "in-call <0|1> held <0|1> second-line <0|1> dial <shown> cancel <shown> join <shown>".
QString LinesAndPanel()
{
    const auto shown = [](const char *sButton) {
        const auto *button = WorkingAgent::Control<QPushButton>(sButton);
        return button && !button->isHidden() ? 1 : 0;
    };
    return QStringLiteral("in-call %1 held %2 second-line %3 dial %4 cancel %5 join %6")
        .arg(InState(STATE_INCALL))
        .arg(Vax->Agent().isLineOnHold(0))
        .arg(Vax->Agent().isLineBusy(1))
        .arg(shown("cmdTelephonyAttendedTransferDial"))
        .arg(shown("cmdTelephonyAttendedTransferCancel"))
        .arg(shown("cmdTelephonyAttendedTransferJoin"));
}

// The call is the agent's alone again, the customer not held: the agent hangs up.
bool BackWithTheCustomer()
{
    return TransferState() == TRANSFER_NONE && InState(STATE_INCALL) && !Vax->Agent().isLineBusy(1)
           && Held(false, false);
}

// Transfers nobody completes: the customer refuses the blind transfer's REFER;
// the customer accepts the join's REFER and then reports it failed; the
// colleague is busy for the consultation. Each time the agent is left with
// the customer, who is no longer held, and hangs up.
std::vector<Step> RefusalsScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(RegisterWithThePBX);
    const auto consult = [] {
        PickColleague("imgTelephonyAttendedTransfer", "cboTelephonyAttendedTransferExten");
        Click("cmdTelephonyAttendedTransferDial");
    };
    const auto nextCustomer = [](const char *sNumber) {
        return [sNumber] {
            Say(QStringLiteral("FACT customer ") + customer->Outcome());
            EndClassification();
            if (sNumber)
                RefusingCustomerCalls(sNumber);
        };
    };
    const auto backWithTheCustomer = [](const char *sFact, const char *sShot) {
        return [sFact, sShot] {
            Shot(sShot);
            Say(QStringLiteral("FACT %1 ").arg(QString::fromLatin1(sFact)) + LinesAndPanel());
            Click("imgTelephonyDialHangup");
        };
    };
    std::vector<Step> vRefusals = {
        {"pbx", [] { return InState(STATE_ONLINE) && pbx->Messages().contains(QLatin1String("REGISTER")); },
         [] { RefusingCustomerCalls("1133335555"); }},
        {"r-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"r-blind-panel", [] { return InState(STATE_INCALL) && !Classifying(); },
         [] { Click("imgTelephonyBlindTransfer"); }},
        {"r-colleague-available", [] { return ShownAvailable("cboTelephonyBlindTransferExten"); },
         [] {
             PickColleague("cboTelephonyBlindTransferExten");
             Click("cmdTelephonyBlindTransfer");
         }},
        {"refer-refused", [] { return BackWithTheCustomer() && notices.Shown(QStringLiteral("6006 - ")); },
         backWithTheCustomer("refer-refused", "ReferRefused")},
        {"r-ended", CustomerDone, nextCustomer("1155557777")},
        {"j-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"j-dial", [] { return InState(STATE_INCALL) && !Classifying(); }, consult},
        {"j-consulting", Consulting, [] { Click("cmdTelephonyAttendedTransferJoin"); }},
        {"join-failed", BackWithTheCustomer,
         [backWithTheCustomer] {
             Say(QStringLiteral("FACT join-replaces %1").arg(Replaced()));
             backWithTheCustomer("join-failed", "JoinFailed")();
         }},
        {"j-ended", CustomerDone, nextCustomer("1144446666")},
        {"b-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyDialHangup"); }},
        {"b-dial", [] { return InState(STATE_INCALL) && !Classifying(); }, consult},
        {"consultation-refused",
         [] { return BackWithTheCustomer() && notices.Shown(QStringLiteral("Destino Ocupado")); },
         backWithTheCustomer("consultation-refused", "ConsultationRefused")},
        {"b-ended", CustomerDone, nextCustomer(nullptr)},
        {"done", [] { return InState(STATE_ONLINE) && !Classifying() && !Vax->Agent().isLineBusy(1); },
         [] { pbx->Stop(); }},
    };
    vSteps.insert(vSteps.end(), vRefusals.begin(), vRefusals.end());
    return vSteps;
}

void StartDriving()
{
    Notifier::Install(&notices);
    customer = new SippProcess(QStringLiteral(KYT_TRANSFERS_SCENARIOS), DriverTools::FirstSippPort());
    // sipp takes the media port and the one two above it.
    pbx = new SippProcess(QStringLiteral(KYT_TRANSFERS_SCENARIOS), DriverTools::FirstSippPort() + 5);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        customer->Stop();
        pbx->Stop();
    });
    const QString sScript = qEnvironmentVariable("KYT_TRANSFERS_SCRIPT");
    std::vector<Step> vSteps = sScript == QLatin1String("aborts")     ? AbortsScript()
                               : sScript == QLatin1String("refusals") ? RefusalsScript()
                                                                      : Script();
    RunSteps(std::move(vSteps), 50, [] {
        Say(QStringLiteral("STATE %1 transfer %2 customer ").arg(Tel().tSIPState).arg(TransferState()) +
            customer->Outcome() + QStringLiteral(" pbx ") + pbx->Outcome());
        Say(customer->Output().replace(u'\n', u' '));
        Say(pbx->Output().replace(u'\n', u' '));
        Say(QStringLiteral("PBX ") + pbx->Messages().right(3000).replace(u'\n', QStringLiteral(" | ")));
        Say(QStringLiteral("CUSTOMER ") + customer->Messages().right(3000).replace(u'\n', QStringLiteral(" | ")));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
