// The real program's start-up with a scripted agent who answers a known
// customer's call, sees the customer popped with the customer's history,
// and classifies the call on the classification panel once the customer
// hung up. sipp plays the customer.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a message box as "BOX <text>", a step not reached in
// time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first of the four ports
// the customer uses), KYT_CLASSIFY_SHOTS (folder of the pictures),
// KYT_CLASSIFY_IDS (the call's ids, the demo customer's when unset),
// KYT_CLASSIFY_SCRIPT ("integration": the agent answers and waits, without
// classifying, until the call's start integration wrote the file named by
// KYT_INTEGRATION_OUTPUT; "lists": the agent works the wrap-up's lists and
// the call-back's calendar with the mouse; "held-save": the agent saves the
// classification while the custom form's steps are held by another session,
// and the wrap-up's time-out fires meanwhile; "timed-out-pick": the agent
// picks a queue and a classification with the mouse, leaves the
// sub-classification's list without a pick, and the wrap-up runs out;
// "form-page": the agent saves before and after the custom form's page is
// submitted; "note": the agent types the note and the call-back's hour by hand
// while the program drops the wrap-up's lists).

#include "SippProcess.h"
#include "SlowRunFactor.h"
#include "WrapUpHand.h"
#include "WorkingAgent.h"

#include "core/db/DatabaseTarget.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "support/TableHold.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <chrono>
#include <memory>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::Control;
using WorkingAgent::InState;
using WorkingAgent::Tel;
using namespace WrapUpHand;

// The call's history and control ids as the PBX hands them over.
QString CallIds()
{
    return qEnvironmentVariable("KYT_CLASSIFY_IDS", QStringLiteral("TEL#DDR#520001#1#520001####"));
}

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_CLASSIFY_SHOTS", QStringLiteral("ClassifyCall%1.png").arg(sName));
}

QString TextOf(const char *name)
{
    const auto *edit = Control<QLineEdit>(name);
    return edit ? edit->displayText() : QString();
}

QTableWidget *CallHistory()
{
    return Control<QTableWidget>("grdTelephonyCustomerInfoHistoryCall");
}

// The history's grid holds rows once it is enabled; while it waits it holds one disabled line.
bool HistoryShown()
{
    const QTableWidget *grid = CallHistory();
    // A long history fills its rows in steps: shown once the last one is in.
    return grid && grid->isEnabled() && grid->columnCount() > 1 && grid->rowCount() > 0 &&
           grid->item(grid->rowCount() - 1, 0);
}

// One fact per row of the customer's call history: its date and observation.
void SayHistory(const char *sFact)
{
    QTableWidget *grid = CallHistory();
    const int nObservation = 15;
    for (int nRow = 0; nRow < grid->rowCount(); ++nRow) {
        const QTableWidgetItem *date = grid->item(nRow, 0);
        const QTableWidgetItem *observation = grid->item(nRow, nObservation);
        Say(QStringLiteral("FACT %1 %2|%3")
                .arg(QString::fromLatin1(sFact), date ? date->text() : QString(),
                     observation ? observation->text() : QString()));
    }
}

// The 360 view's timeline: its bars against the services counted, and the
// detail panel after a click on the first call's bar.
void SayTimeline()
{
    auto *timeline = Control<ServiceTimeline>("tlnTelephonyCustomerInfoHistoryMainGeneral");
    const auto *calls = Control<QLabel>("lblTelephonyCustomerInfoHistoryCall");
    const auto *chats = Control<QLabel>("lblTelephonyCustomerInfoHistoryChat");
    const auto *messages = Control<QLabel>("lblTelephonyCustomerInfoHistoryOfflineMessage");
    if (!timeline || !calls || !chats || !messages) {
        Say(QStringLiteral("FACT missing timeline"));
        return;
    }
    Say(QStringLiteral("FACT bars %1 of %2")
            .arg(timeline->BarCount())
            .arg(calls->text().toInt() + chats->text().toInt() + messages->text().toInt()));
    Click("lblTelephonyCustomerInfoHistoryViewTimeline");
    emit timeline->BarClicked(0);
    Say(QStringLiteral("FACT detail ") + TextOf("txtHistoryField_15"));
    Shot("Timeline");
}

SippProcess *customer = nullptr;

void CustomerCallsFrom(const QString &sIds, const QString &sCaller)
{
    customer->Start(QStringLiteral("customer_calls.xml"),
                    {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten,
                     QStringLiteral("-set"), QStringLiteral("rtpport"), QString::number(DriverTools::FirstSippPort() + 2),
                     QStringLiteral("-set"), QStringLiteral("ids"), sIds,
                     QStringLiteral("-set"), QStringLiteral("caller"), sCaller,
                     QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

void CustomerCalls()
{
    CustomerCallsFrom(CallIds(), QStringLiteral("11987654321"));
}

// What of the 360 view's forty detail boxes is left: "<boxes with text> <boxes with a link>".
QString DetailsLeft()
{
    int nTexts = 0;
    int nLinks = 0;
    for (int n = 0; n < 40; ++n) {
        const auto *box = Control<QLineEdit>(QStringLiteral("txtHistoryField_%1").arg(n).toLatin1().constData());
        nTexts += box && !box->text().isEmpty() ? 1 : 0;
        nLinks += box && !box->property("sAddress").toUrl().isEmpty() ? 1 : 0;
    }
    return QStringLiteral("%1 %2").arg(nTexts).arg(nLinks);
}

// The call's start integration runs once the customer is popped; the wrap-up
// is left without a classification.
std::vector<Step> IntegrationScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(CustomerCalls);
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"integrated",
         [] {
             return !TextOf("txtTelephonyCustomerInfoName").isEmpty() &&
                    QFile::exists(qEnvironmentVariable("KYT_INTEGRATION_OUTPUT"));
         },
         [] {
             Say(QStringLiteral("FACT number ") + Tel().sNumber);
             Shot("Integration");
         }},
        {"wrap-up", WorkingAgent::ClassificationPanelReady, WorkingAgent::EndClassification},
        {"done", [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }, [] {}},
    });
    return vSteps;
}

// The wrap-up's lists worked with the mouse, the window at the screen's left
// edge as a maximised window stands: the lists the program drops down by
// itself, a click on a box whose list is open, and the call-back's calendar
// opened again from its date field.
std::vector<Step> ListsScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {
        WorkingAgent::MainWindow()->move(0, 0);
        CustomerCalls();
    });
    AnswerAndPickTheQueue(vSteps, QStringLiteral("Fila Vendas"));
    vSteps.insert(vSteps.end(), {
        {"classifications-dropped", [] { return ListOpen("cboTelephonyCallClassClassification"); },
         [] {
             // The agent aims at the box the list hangs from.
             DriverTools::ClickAtTheWindow(List("cboTelephonyCallClassClassification"));
             Say(QStringLiteral("FACT box-clicked ") + ListState("cboTelephonyCallClassClassification"));
         }},
        {"classifications-open", [] { return ListOpen("cboTelephonyCallClassClassification"); },
         [] { ClickItem("cboTelephonyCallClassClassification", QStringLiteral("Retorno")); }},
        {"subclassifications-dropped", [] { return ListOpen("cboTelephonyCallClassSubClassification"); },
         [] {
             Say(QStringLiteral("FACT dropped ") + ListState("cboTelephonyCallClassSubClassification"));
             ClickItem("cboTelephonyCallClassSubClassification", QStringLiteral("Retornar para mim"));
         }},
        {"calendar", [] { return Calendar() && Calendar()->isVisible(); },
         [] {
             Say(QStringLiteral("FACT calendar ") + CalendarState());
             QTest::keyClick(Calendar()->windowHandle(), Qt::Key_Escape);
             Say(QStringLiteral("FACT calendar-closed ") + CalendarState());
             // The date field's own button drops the calendar down again.
             DriverTools::ClickAtTheWindow(Control<QLineEdit>("txtTelephonyCallClassDate")->findChild<QToolButton *>());
         }},
        {"calendar-again", [] { return Calendar()->isVisible(); },
         [] {
             Say(QStringLiteral("FACT calendar-again ") + CalendarState());
             Shot("Calendar");
             QTest::keyClick(Calendar()->windowHandle(), Qt::Key_Escape);
             WorkingAgent::EndClassification();
         }},
        {"done", [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }, [] {}},
    });
    return vSteps;
}

// The wrap-up's time-out runs out at the main timer's next tick.
void WrapUpRunsOut()
{
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    timer.bAfterAnswerPauseEnabled = false;
    timer.nLastClassAutoTimeOut = 1;
    timer.bLastClassAutoTimeOutEnabled = true;
}

// A queue and a classification picked with the mouse, the sub-classification's
// list closed with Esc unpicked, then the wrap-up runs out.
std::vector<Step> TimedOutPickScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(CustomerCalls);
    AnswerAndPickTheQueue(vSteps, QStringLiteral("Fila Suporte"));
    vSteps.insert(vSteps.end(), {
        {"classifications-dropped", [] { return ListOpen("cboTelephonyCallClassClassification"); },
         [] { ClickItem("cboTelephonyCallClassClassification", QStringLiteral("Informação")); }},
        {"subclassifications-dropped", [] { return ListOpen("cboTelephonyCallClassSubClassification"); },
         [] {
             QTest::keyClick(List("cboTelephonyCallClassSubClassification")->view()->window()->windowHandle(),
                             Qt::Key_Escape);
             Say(QStringLiteral("FACT picked ") + ListState("cboTelephonyCallClassClassification") + u'|' +
                 ListState("cboTelephonyCallClassSubClassification"));
             WrapUpRunsOut();
         }},
        {"classified",
         [] {
             return InState(STATE_ONLINE) && !WorkingAgent::Classifying() &&
                    customer->Outcome() != QLatin1String("running");
         },
         [] {}},
    });
    return vSteps;
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(CustomerCalls);
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"popped",
         [] { return !TextOf("txtTelephonyCustomerInfoName").isEmpty() && HistoryShown(); },
         [] {
             Say(QStringLiteral("FACT customer ") + TextOf("txtTelephonyCustomerInfoName"));
             Say(QStringLiteral("FACT phone ") + TextOf("txtTelephonyCustomerInfoPhoneNumber"));
             Say(QStringLiteral("FACT code ") + TextOf("txtTelephonyCustomerInfoCod"));
             Shot("Customer");
             SayHistory("history");
             Click("imgTelephonyCustomerInfoHistory");
             Shot("History");
             SayTimeline();
             Click("imgTelephonyCustomerInfo");
         }},
        {"wrap-up", WorkingAgent::ClassificationPanelReady,
         [] {
             Say(QStringLiteral("FACT ended-by %1").arg(Tel().tCallDisconnectedBy));
             if (!WorkingAgent::FillClassification(QStringLiteral("Fila Suporte"), QStringLiteral("Informação"),
                                                   QStringLiteral("Dúvida respondida"),
                                                   QStringLiteral("Segunda via enviada por e-mail.")))
                 return;
             Shot("Classification");
             Click("cmdTelephonyCallClassSave");
         }},
        {"classified",
         [] {
             return InState(STATE_ONLINE) && !Tel().bInCallClassification && !Tel().bInCallAutoClassification &&
                    customer->Outcome() != QLatin1String("running");
         },
         [] {
             Say(QStringLiteral("FACT customer-after [%1]").arg(TextOf("txtTelephonyCustomerInfoName")));
             Say(QStringLiteral("FACT customer-peer ") + customer->Outcome());
             // Another customer, with a history of his own, calls next.
             CustomerCallsFrom(QStringLiteral("TEL#DDR#520005#1#520005####"), QStringLiteral("21999990000"));
         }},
        {"second-ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"second-popped",
         [] { return TextOf("txtTelephonyCustomerInfoName") == QLatin1String("Rafael Lima") && HistoryShown(); },
         [] {
             SayHistory("second-history");
             Click("imgTelephonyCustomerInfoHistory");
             Click("lblTelephonyCustomerInfoHistoryViewTimeline");
             Say(QStringLiteral("FACT second-details ") + DetailsLeft());
             Shot("SecondHistory");
             Click("imgTelephonyCustomerInfo");
         }},
        {"second-wrap-up", WorkingAgent::ClassificationPanelReady, WorkingAgent::EndClassification},
        {"second-done", [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }, [] {}},
    });
    return vSteps;
}

std::unique_ptr<TableHold> formSteps;
QUrl formOpened;

// The customer filled the form the sub-classification opened.
void FormFilled()
{
    DatabaseConnection connection;
    DatabaseQuery query;
    if (!connection.Open(DatabaseTarget::Of(TARGET_DATABASE_MASTER)))
        return Say(QStringLiteral("FACT missing database"));
    query.Attach(connection);
    query.SetSQL(QStringLiteral("UPDATE tovi_form_steps SET controle = 'FILLED' WHERE id = ") +
                 QString::number(Tel().sCallClassificationCustomFormID.toLongLong()));
    if (!query.ExecSQL())
        Say(QStringLiteral("FACT missing form step"));
}

// The call answered and, at its wrap-up, the sub-classification picked that
// opens the custom form, whose address the driver keeps instead of a browser.
std::vector<Step> UpToTheFormsOpening(const QString &sObservation)
{
    DesktopOpener::SetOpener([](const QUrl &url) {
        formOpened = url;
        return true;
    });
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(CustomerCalls);
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); }, [] { Click("imgTelephonyCallRingingAnswer"); }},
        {"wrap-up", WorkingAgent::ClassificationPanelReady,
         [sObservation] {
             WorkingAgent::FillClassification(QStringLiteral("Fila Suporte"), QStringLiteral("Informação"),
                                              QStringLiteral("Dúvida respondida"), sObservation);
         }},
    });
    return vSteps;
}

bool FormOpened()
{
    return formOpened.isValid() && !Tel().sCallClassificationCustomFormID.isEmpty();
}

// The state of the form step the call's classification opened.
QString FormStepState()
{
    static DatabaseConnection connection;
    if (!connection.IsOpen() && !connection.Open(DatabaseTarget::Of(TARGET_DATABASE_MASTER)))
        return {};
    DatabaseQuery query;
    query.Attach(connection);
    query.SetSQL(QStringLiteral("SELECT controle FROM tovi_form_steps WHERE id = ") +
                 QString::number(Tel().sCallClassificationCustomFormID.toLongLong()));
    return query.Open() && query.Rows().first() ? query.Rows().value(0).toString() : QString();
}

// The agent picks the sub-classification that opens the custom form and saves
// before the form is filled; once the form's page marks the step filled (the
// test submits it as the browser would) he saves again.
std::vector<Step> FormPageScript()
{
    std::vector<Step> vSteps = UpToTheFormsOpening(QStringLiteral("Venda fechada."));
    vSteps.insert(vSteps.end(), {
        {"form-opened", FormOpened,
         [] {
             Click("cmdTelephonyCallClassSave");
             Say(QStringLiteral("FACT refused-while-open %1").arg(Tel().bInCallClassification));
             Say(QStringLiteral("FACT form-address ") + formOpened.toString());
         }},
        {"form-filled", [] { return FormStepState() == QLatin1String("FILLED"); },
         [] { Click("cmdTelephonyCallClassSave"); }},
        {"classified",
         [] {
             return InState(STATE_ONLINE) && !Tel().bInCallClassification && customer->Outcome() != QLatin1String("running");
         },
         [] {}},
    });
    return vSteps;
}

// The agent saves the classification while another session holds the form's
// steps, and the wrap-up runs out of time as the save waits for them; the
// hold is let go once the time-out has fired, or after a while when nothing
// else runs during the save's statements.
std::vector<Step> HeldSaveScript()
{
    std::vector<Step> vSteps = UpToTheFormsOpening(QStringLiteral("Salva pelo agente."));
    vSteps.insert(vSteps.end(), {
        {"form-opened", FormOpened,
         [] {
             FormFilled();
             formSteps = std::make_unique<TableHold>(DatabaseTarget::Of(TARGET_DATABASE_MASTER),
                                                     QStringLiteral("tovi_form_steps"),
                                                     std::chrono::milliseconds(SlowRunScaled(15000)));
             Say(QStringLiteral("FACT held %1").arg(formSteps->Held()));
             // The wrap-up is at its last second.
             WrapUpRunsOut();
             Click("cmdTelephonyCallClassSave");
         }},
        // Let go as soon as the time-out has fired, from inside the save's wait where it runs.
        {"timed-out",
         [] {
             if (MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled)
                 return false;
             formSteps->Release();
             return true;
         },
         [] {}},
        {"classified",
         [] {
             return InState(STATE_ONLINE) && !Tel().bInCallClassification && customer->Outcome() != QLatin1String("running");
         },
         [] { Say(QStringLiteral("FACT form %1").arg(formOpened.isValid())); }},
    });
    return vSteps;
}

void StartDriving()
{
    customer = new SippProcess(QStringLiteral(KYT_CLASSIFY_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        customer->Stop();
        formSteps.reset();
    });
    const QString sScript = qEnvironmentVariable("KYT_CLASSIFY_SCRIPT");
    std::vector<Step> vSteps = sScript == QLatin1String("integration") ? IntegrationScript()
                               : sScript == QLatin1String("lists")     ? ListsScript()
                               : sScript == QLatin1String("held-save") ? HeldSaveScript()
                               : sScript == QLatin1String("timed-out-pick") ? TimedOutPickScript()
                               : sScript == QLatin1String("form-page")      ? FormPageScript()
                               : sScript == QLatin1String("note")           ? NoteScript(CustomerCalls)
                                                                       : Script();
    RunSteps(std::move(vSteps), 50, [] {
        Say(QStringLiteral("STATE %1 customer ").arg(Tel().tSIPState) + customer->Outcome());
        Say(customer->Output().replace(u'\n', u' '));
        Say(QStringLiteral("POP shown %1 kind %2 history %3 read %4 name '%5' rows %6")
                .arg(MyLoginConf.bFoneExibirAtendimento)
                .arg(MyLoginConf.tFoneExibirAtendimentoConf)
                .arg(MyLoginConf.bFoneExibirHistoricoContato)
                .arg(Tel().MyTelephonyCustomerInfo.nTotal)
                .arg(TextOf("txtTelephonyCustomerInfoName"))
                .arg(CallHistory() ? CallHistory()->rowCount() : -1));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
