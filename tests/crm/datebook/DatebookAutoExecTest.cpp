// An appointment view's action (dial with the customer's data, new e-mail)
// and the automatic execution of due appointments, against the development
// database: the datebook pause, the claim made once before the dial, the
// claim given back after a refused dial or a run that ended before it.
#include "DatebookFixture.h"

#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "crm/datebook/views/AppointmentValues.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/autoexec/DatebookAutoExec.h"
#include "crm/datebook/autoexec/DatebookAutoExecClaim.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/autoexec/DatebookExecuteAction.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/os/Clock.h"
#include "support/RecordingNotifier.h"
#include "support/TableHold.h"

#include <QFile>
#include <QTest>
#include <QTemporaryDir>

#include <memory>

using namespace DatebookRows;

namespace {

// One entry per call of the dial hook, accepted or refused. After a refusal `customer` keeps its
// default values, because the hook then leaves the customer callback uncalled.
struct TDial {
    QString sNumber;
    TMainModuleType_OPT tModule = MODULE_NONE;
    QString sID;
    QString sLeadPhoneID;
    int nQueue = 0;
    TCustomerInfoParams customer;
};

} // namespace

// Stands in for the telephone, the mail module, the lead and contact look-ups and the pause
// control. The hooks and steps write what they were asked into the lists below, and a test
// compares those lists with the stored row and the pending file. bAcceptDial decides the answer of
// both the dial and the mail hook; auto_exec stays null until a test calls MakeAutoExec.
class DatebookAutoExecTest : public DatebookFixture
{
protected:
    void SetUp() override
    {
        DatebookFixture::SetUp();
        notifier = std::make_unique<RecordingNotifier>();
        MyAppInfo.bIsRunning = true;
        ASSERT_TRUE(home.isValid());
        // QTemporaryDir::path() ends without a separator, so it is added here.
        MyAppInfo.sUserHomePath = home.path() + QLatin1Char('/');
        MyLoginConf.bFoneAct = true;
        MyLoginConf.bMensageriaAct = true;
        // Both values live outside the fixture object, as does the pause control below, so what an
        // earlier test left in them would reach this one.
        MyDatebookViewSchedDynamic = {};
        MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic = {};
        MyAppControl.MyPauseControl = TPauseControl{};
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        // Kept as a raw pointer and registered as the current tab; TearDown clears that
        // registration before the page is destroyed.
        tab = new DatebookTab(*page);
        SetCurrentDatebookTab(tab);
        tab->SetWindowLanguage();

        TModuleHooks hooks;
        // An accepted dial also puts the line in a call through bInCall, which the LineFree step
        // later brings to an end. A refused dial leaves the line free.
        hooks.DialForAppointment = [this](const QString &sNumber, TMainModuleType_OPT tModule, const QString &sID,
                                          const QString &sLeadPhoneID, int nQueue,
                                          const std::function<TCustomerInfoParams()> &c) {
            // c() builds the customer and, for a lead or contact, runs the look-up hooks. Calling
            // it on acceptance alone is what lets the action test count look-ups per dial.
            vDials.append({sNumber, tModule, sID, sLeadPhoneID, nQueue, bAcceptDial ? c() : TCustomerInfoParams{}});
            bInCall = bAcceptDial;
            return bAcceptDial;
        };
        hooks.InsertLeadEvents = [this](const QString &sLeadID, const QString &sEvent, const QString &sData) {
            vLeadEvents.append(sLeadID + QLatin1Char('|') + sEvent + QLatin1Char('|') + sData);
            return true;
        };
        // Fills just the field at index 2, so the action test can check that both its enabled mark
        // and its value reach the dialled customer.
        hooks.GetGenericLead = [this](TOpenGenericLead &lead, const QString &sLeadID) {
            ++nLookUps;
            lead.sLeadID = sLeadID;
            lead.sName = QStringLiteral("Lead Quarenta");
            lead.sCampaignName = QStringLiteral("Retorno");
            lead.vCustomerInfo.vEnabledField[2] = true;
            lead.vCustomerInfo.vValueField[2] = QStringLiteral("plano ouro");
            return true;
        };
        // The two name parts are given apart; the action test expects them joined as "Maria
        // Souza".
        hooks.GetGenericContact = [this](TOpenGenericContact &contact, const QString &sContactID) {
            ++nLookUps;
            contact.sContactID = sContactID;
            contact.sName = QStringLiteral("Maria");
            contact.sSecondName = QStringLiteral("Souza");
            return true;
        };
        // The offline module opens the message only when a view tab is free.
        hooks.CreateNewMailMessage = [this](const QString &sAddress) {
            // The address is recorded before the answer is given, so a refused e-mail still shows
            // up in vMails.
            vMails.append(sAddress);
            return bAcceptDial;
        };
        SetModuleHooks(std::move(hooks));
    }
    void TearDown() override
    {
        // The execution goes first: its steps and the module hooks capture this fixture and must
        // not run once the rest is taken down.
        auto_exec.reset();
        Clock::SetForTests({});
        SetModuleHooks(TModuleHooks{});
        DatebookEdit::CloseAll();
        // Objects given to deleteLater wait for the event loop. Delivering their deletion here
        // destroys them while the tab and the page still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetCurrentDatebookTab(nullptr);
        page.reset();
        DatebookFixture::TearDown();
    }

    // A view of a call (or e-mail) appointment opened as the execution opens it.
    int OpenView(TAppointmentValues v)
    {
        // Working on a copy, this fills in what the cases share. Queue 3 is the value the action
        // test expects to find in the dial.
        v.sAgentID = QStringLiteral("2");
        v.sCreatedByID = QStringLiteral("2");
        v.tDate = QDate(2026, 12, 15);
        v.tStart = QTime(10, 0);
        v.tEnd = QTime(10, 30);
        v.nQueue = 3;
        // Starts at -1 so that a view that failed to open can be told from a real slot; the table
        // test stops on a negative one.
        int nSlot = -1;
        EXPECT_TRUE(DatebookEdit::DatebookViewAtAutoExec(QStringLiteral("130"), v, nSlot));
        return nSlot;
    }

    // A due call appointment of the agent marked for automatic execution.
    QString AddDue(const char *sExecutado = "N")
    {
        // The times come from the database's own clock: the start is a minute past and the end 29
        // minutes ahead. The date is shifted by the same minute, so at 00:00:30 the row gets
        // yesterday's date with 23:59:30. The number is stored with punctuation and is expected to
        // be dialled as 1133334444. Passing "Y" makes a row that is already claimed.
        return AddAppointment(
            QStringLiteral("active, data, horainicio, horatermino, tipo, dado, assunto, motivo, criado_por, "
                           "tovi_work_colaborador_conf_id, auto_exec, executado"),
            QStringLiteral("'Y', DATE(NOW() - INTERVAL 1 MINUTE), TIME(NOW() - INTERVAL 1 MINUTE), "
                           "TIME(NOW() + INTERVAL 29 MINUTE), 1, '(11) 3333-4444', 'Retorno', 0, '2', '2', 'Y', '%1'")
                .arg(QLatin1String(sExecutado)));
    }

    // The execution with the pause control and the line played by the test:
    // the datebook pause is 7, a placed call ends after a few checks.
    void MakeAutoExec()
    {
        // A second call within a test plays a restart: the new instance is built, then the
        // assignment destroys the previous one. The agent "2" has to match the agent in AddDue and
        // PendingFile.
        auto_exec = std::make_unique<TCRMDatebookAutoExecThread>(
            QStringLiteral("2"), true, TCRMDatebookAutoExecThread::TLocalPause{QStringLiteral("7"), QStringLiteral("Agenda"), 2});
        // Short waits, so that several cycles fit into a test's waiting time.
        auto_exec->nCycleMs = 100;
        auto_exec->nPollMs = 10;
        auto_exec->nServiceWaitMs = 20;
        // Besides recording the step, it changes the pause state that the execution reads, so the
        // run goes on as if the agent had entered pause 7.
        auto_exec->steps.TakePause = [this] {
            vPauseSteps.append(QStringLiteral("take"));
            MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
            MyAppControl.MyPauseControl.sPauseID = QStringLiteral("7");
            return true;
        };
        auto_exec->steps.EndPause = [this] {
            vPauseSteps.append(QStringLiteral("end"));
            MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
        };
        auto_exec->steps.ServicesRunning = [] { return false; };
        // Checks are counted only during a call: the first two answer busy, the third ends the
        // call and answers free. nCallChecks is not set back, so a second call in the same test
        // would end at its first check.
        auto_exec->steps.LineFree = [this] {
            if (bInCall && ++nCallChecks >= 3)
                bInCall = false;
            return !bInCall;
        };
    }

    // Sets state and id only. A test that depends on the start or the minimum time of the pause
    // sets those itself.
    static void Pause(TPauseState_OPT tState, const char *sPauseID)
    {
        MyAppControl.MyPauseControl.tState = tState;
        MyAppControl.MyPauseControl.sPauseID = QString::fromLatin1(sPauseID);
    }

    QString PendingFile() const { return DatebookAutoExecClaim::PendingFile(QStringLiteral("2")); }

    std::unique_ptr<RecordingNotifier> notifier;
    QTemporaryDir home;
    std::unique_ptr<QWidget> page;
    DatebookTab *tab = nullptr;
    std::unique_ptr<TCRMDatebookAutoExecThread> auto_exec;
    QList<TDial> vDials;
    QStringList vLeadEvents;
    QStringList vMails;
    QStringList vPauseSteps;
    // Read when a hook runs, so a test may change it at any point before the action.
    bool bAcceptDial = true;
    bool bInCall = false;
    int nCallChecks = 0;
    // Shared by the lead and the contact hook.
    int nLookUps = 0;
};

// Each row opens a view, executes its action and compares the result with what the hooks recorded.
TEST_F(DatebookAutoExecTest, ActionDialsOrMailsForWhomTheAppointmentIs)
{
    struct Case {
        const char *sName;
        int nType;
        const char *sData;
        char cFor; // 'n'obody, 'c'ontact, 'l'ead
        bool bAccept;
        bool bResult;
        const char *sDialled; // nullptr: no dial
        TMainModuleType_OPT tModule;
        const char *sID;
        int nLeadEvents;
        const char *sMail; // nullptr: no e-mail
    };
    // A number keeps its digits, * and #, so "11 98765*4321#" becomes "1198765*4321#", while "sem
    // telefone" leaves nothing to dial and the action fails. An address is trimmed, and blanks
    // alone count as none. A lead gets its event even when the dial is refused. Type 0 has nothing
    // to carry out and still succeeds.
    const Case vCases[] = {
        {"call for nobody", 1, "(11) 3333-4444", 'n', true, true, "1133334444", MODULE_DATEBOOK, "", 0, nullptr},
        {"call for a contact", 1, "11 98765*4321#", 'c', true, true, "1198765*4321#", MODULE_CRM_CONTACTS, "12", 0, nullptr},
        {"call for a lead", 1, "1144445555", 'l', true, true, "1144445555", MODULE_CRM_LEADS, "44", 1, nullptr},
        {"refused call for a lead", 1, "1144445555", 'l', false, false, "1144445555", MODULE_CRM_LEADS, "44", 1, nullptr},
        {"call without a number", 1, "sem telefone", 'n', true, false, nullptr, MODULE_NONE, "", 0, nullptr},
        {"e-mail", 2, " ana@example.com ", 'n', true, true, nullptr, MODULE_NONE, "", 0, "ana@example.com"},
        {"e-mail with no free tab", 2, "ana@example.com", 'n', false, false, nullptr, MODULE_NONE, "", 0, "ana@example.com"},
        {"e-mail without an address", 2, "  ", 'n', true, false, nullptr, MODULE_NONE, "", 0, nullptr},
        {"personal appointment", 0, "", 'n', true, true, nullptr, MODULE_NONE, "", 0, nullptr},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        // The recorders belong to the fixture and would otherwise carry over from the row before.
        vDials.clear();
        vLeadEvents.clear();
        vMails.clear();
        nLookUps = 0;
        bAcceptDial = c.bAccept;
        TAppointmentValues v;
        v.nType = c.nType;
        v.sData = QString::fromUtf8(c.sData);
        v.nOrigin = 1;
        if (c.cFor == 'c') {
            v.bHasContact = true;
            v.sContactID = QStringLiteral("12");
            v.sContactInfo = QStringLiteral("12#1#1#N#N#N");
            v.sContactShown = QStringLiteral("Maria Souza (12)");
        } else if (c.cFor == 'l') {
            v.bHasLead = true;
            v.sLeadID = QStringLiteral("44");
            v.sLeadTelID = QStringLiteral("7");
            v.sLeadShown = QStringLiteral("Lead Quarenta (44)");
        }
        const int nSlot = OpenView(v);
        ASSERT_GE(nSlot, 0);
        EXPECT_EQ(DatebookExecuteAction::DatebookViewExecuteAction(nSlot), c.bResult);
        // An assertion, since first() below needs a non-empty list.
        ASSERT_EQ(vDials.size(), c.sDialled ? 1 : 0);
        if (c.sDialled) {
            const TDial &d = vDials.first();
            EXPECT_EQ(d.sNumber, QLatin1String(c.sDialled));
            EXPECT_EQ(d.tModule, c.tModule);
            EXPECT_EQ(d.sID, QLatin1String(c.sID));
            EXPECT_EQ(d.nQueue, 3);
            // The phone id goes along for a lead only; the expected null QString compares equal to
            // an empty one.
            EXPECT_EQ(d.sLeadPhoneID, c.cFor == 'l' ? QStringLiteral("7") : QString());
            // A refused dial hands no customer over.
            EXPECT_EQ(d.customer.sPhoneNumber, c.bAccept ? QString::fromLatin1(c.sDialled) : QString());
            if (c.bAccept) {
                EXPECT_EQ(d.customer.tCallDirection, CALL_OUTGOING);
            }
            if (c.bAccept && c.cFor == 'c') {
                EXPECT_EQ(d.customer.sName, QStringLiteral("Maria Souza"));
            }
            if (c.bAccept && c.cFor == 'l') {
                EXPECT_EQ(d.customer.tGenericSetCustomerInfo, CUSTOMER_SET_INFO_LEAD);
                EXPECT_EQ(d.customer.sCallType, QStringLiteral("Agendamento Específico"));
                EXPECT_TRUE(d.customer.vTelephonyPresentCustomerInfo.vEnabledField[2]);
                EXPECT_EQ(d.customer.vTelephonyPresentCustomerInfo.vValueField[2], QStringLiteral("plano ouro"));
            }
        }
        // The customer is looked up once the dial was accepted, and only then.
        EXPECT_EQ(nLookUps, c.sDialled && c.bAccept && c.cFor != 'n' ? 1 : 0);
        EXPECT_EQ(vLeadEvents.size(), c.nLeadEvents);
        if (c.nLeadEvents) {
            EXPECT_EQ(vLeadEvents.first(), QStringLiteral("44|clickCall|1144445555"));
        }
        EXPECT_EQ(vMails, c.sMail ? QStringList{QString::fromLatin1(c.sMail)} : QStringList{});
        // Each row opens appointment 130 again, so its view is closed before the next.
        DatebookEdit::DatebookCancelEdit(nSlot);
    }
}

// Each kind of action depends on its own module flag. With the flag off the hook is not reached,
// and the agent gets a tray message that starts with a code.
TEST_F(DatebookAutoExecTest, ModuleOffRefusesTheAction)
{
    TAppointmentValues call;
    call.nType = 1;
    call.sData = QStringLiteral("1133334444");
    MyLoginConf.bFoneAct = false;
    int nSlot = OpenView(call);
    EXPECT_FALSE(DatebookExecuteAction::DatebookViewExecuteAction(nSlot));
    EXPECT_TRUE(vDials.isEmpty());
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    EXPECT_TRUE(notifier->trayMessages.last().sText.trimmed().startsWith(QStringLiteral("3185 - ")));
    DatebookEdit::DatebookCancelEdit(nSlot);

    TAppointmentValues mail;
    mail.nType = 2;
    mail.sData = QStringLiteral("ana@example.com");
    MyLoginConf.bMensageriaAct = false;
    // This view stays open until CloseAll in TearDown.
    nSlot = OpenView(mail);
    EXPECT_FALSE(DatebookExecuteAction::DatebookViewExecuteAction(nSlot));
    EXPECT_TRUE(vMails.isEmpty());
    EXPECT_TRUE(notifier->trayMessages.last().sText.trimmed().startsWith(QStringLiteral("7020 - ")));
}

// The agent at lunch is left alone; once working again the execution takes
// the datebook pause, dials once, waits for the call to end and ends the
// pause. Later cycles and a new start find nothing more to dial.
TEST_F(DatebookAutoExecTest, DueAppointmentIsDialledOnceInTheDatebookPause)
{
    const QString sId = AddDue();
    // Pause 3 is not the datebook pause 7, so the execution has to wait.
    Pause(PAUSE_PAUSED, "3");
    MakeAutoExec();
    auto_exec->Start();
    // No longer idle means the due appointment was picked up, which gives the two empty lists
    // below their meaning.
    ASSERT_TRUE(WaitFor([&] { return !auto_exec->Idle(); }));
    EXPECT_TRUE(vDials.isEmpty());
    EXPECT_TRUE(vPauseSteps.isEmpty());

    Pause(PAUSE_UNPAUSED, "");
    // The end of the pause comes after the dial and the call, so both can be checked without a
    // further wait.
    ASSERT_TRUE(WaitFor([&] { return vPauseSteps.size() == 2; }));
    EXPECT_EQ(vPauseSteps, (QStringList{QStringLiteral("take"), QStringLiteral("end")}));
    ASSERT_EQ(vDials.size(), 1);
    EXPECT_EQ(vDials.first().sNumber, QStringLiteral("1133334444"));
    EXPECT_EQ(vDials.first().tModule, MODULE_DATEBOOK);
    EXPECT_EQ(Stored(sId, QStringLiteral("executado")), QStringLiteral("Y"));
    EXPECT_FALSE(QFile::exists(PendingFile()));
    EXPECT_TRUE(std::any_of(notifier->trayMessages.begin(), notifier->trayMessages.end(), [](const auto &m) {
        return m.sText.endsWith(QStringLiteral("Telefone: 1133334444"));
    }));

    // One read may already be under way when the count is taken. Waiting for two more ensures that
    // at least one of them began after the dial.
    const int nReads = auto_exec->ReadsDone();
    ASSERT_TRUE(WaitFor([&] { return auto_exec->ReadsDone() >= nReads + 2; }));
    // The new instance counts its reads from zero, so one finished read shows that it has looked
    // at the table.
    MakeAutoExec();
    auto_exec->Start();
    ASSERT_TRUE(WaitFor([&] { return auto_exec->ReadsDone() >= 1; }));
    EXPECT_EQ(vDials.size(), 1);
    EXPECT_EQ(vPauseSteps.size(), 2);
}

// A call shorter than the pause's minimum time: the pause control would
// refuse to end the pause, so the cycle ends it once that time has passed.
TEST_F(DatebookAutoExecTest, ThePauseEndsOnceItsMinimumTimeHasPassed)
{
    AddDue();
    QDateTime tNow = QDateTime::currentDateTime();
    // Time stands still until the test moves tNow, which the lambda reads by reference.
    Clock::SetForTests([&tNow] { return tNow; });
    // The agent is already in the datebook pause, so no "take" is expected, just the "end".
    Pause(PAUSE_PAUSED, "7");
    MyAppControl.MyPauseControl.tStart = tNow;
    MyAppControl.MyPauseControl.tPauseMinTime = 60;
    MakeAutoExec();
    auto_exec->Start();
    // The dial alone is not enough: the call must also be over, so that the minimum time is the
    // one thing left to wait for.
    ASSERT_TRUE(WaitFor([&] { return vDials.size() == 1 && !bInCall; }));
    // Twenty polls, 200 ms, with the event loop running: long enough for a premature end of the
    // pause to show.
    QTest::qWait(20 * auto_exec->nPollMs);
    EXPECT_TRUE(vPauseSteps.isEmpty());
    EXPECT_FALSE(auto_exec->Idle());

    // 61 seconds passes the minimum of 60.
    tNow = tNow.addSecs(61);
    EXPECT_TRUE(WaitFor([&] { return vPauseSteps == QStringList{QStringLiteral("end")}; }));
    EXPECT_TRUE(WaitFor([&] { return auto_exec->Idle(); }));
}

// The claim is stored before the dial, so a refusal has to turn `executado` back to "N" and remove
// the pending file. The pause is ended all the same.
TEST_F(DatebookAutoExecTest, RefusedDialGivesTheClaimBack)
{
    const QString sId = AddDue();
    Pause(PAUSE_PAUSED, "7");
    bAcceptDial = false;
    MakeAutoExec();
    auto_exec->Start();
    ASSERT_TRUE(WaitFor([&] { return vPauseSteps.contains(QStringLiteral("end")); }));
    EXPECT_EQ(vDials.size(), 1);
    EXPECT_EQ(Stored(sId, QStringLiteral("executado")), QStringLiteral("N"));
    EXPECT_FALSE(QFile::exists(PendingFile()));
}

// A replica that lags still lists an appointment another instance dialled:
// the claim on the master refuses it, nothing is dialled.
TEST_F(DatebookAutoExecTest, AppointmentExecutedElsewhereIsNotDialled)
{
    const QString sId = AddDue("Y");
    // Columns not set here stay empty, `executado` among them, so the row itself does not tell
    // that the appointment was already carried out.
    QStringList vRow(nColumns);
    vRow[COL_ID] = sId;
    vRow[COL_ACTIVE] = QStringLiteral("Y");
    vRow[COL_TIPO] = QStringLiteral("1");
    vRow[COL_DADO] = QStringLiteral("1133334444");
    vRow[COL_DATA] = DayText(QDate::currentDate());
    vRow[COL_HORAINICIO] = QStringLiteral("10:00:00");
    vRow[COL_HORATERMINO] = QStringLiteral("10:30:00");
    vRow[COL_AGENT] = QStringLiteral("2");
    vRow[COL_CRIADO_POR] = QStringLiteral("2");
    vRow[COL_AUTO_EXEC] = QStringLiteral("Y");
    Pause(PAUSE_PAUSED, "7");
    MakeAutoExec();
    // Handing the row over directly skips the read of the table, where this appointment is already
    // marked "Y".
    auto_exec->AutoExec({vRow});
    ASSERT_TRUE(WaitFor([&] { return auto_exec->Idle(); }));
    EXPECT_TRUE(vDials.isEmpty());
    EXPECT_EQ(Stored(sId, QStringLiteral("executado")), QStringLiteral("Y"));
    EXPECT_FALSE(QFile::exists(PendingFile()));
}

// The mark of a run that ended between claim and dial gives the claim back
// at the next start; a mark that is not an id releases nothing.
TEST_F(DatebookAutoExecTest, StartGivesBackAClaimThatWasNeverDialled)
{
    // Both rows look claimed, as a run cut off before its dial leaves them.
    const QString sId = AddDue("Y");
    const QString sOther = AddDue("Y");
    // The file is closed, and so written out, when the lambda returns, before Start looks for it.
    // The assertion inside leaves only the lambda, not the test.
    const auto Mark = [&](const QByteArray &sContent) {
        QFile file(PendingFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sContent);
    };
    // Pasted into a condition on the id, this text would match the other row. That row has to stay
    // "Y", and the mark is removed nevertheless.
    Mark(("0 or id = " + sOther).toLatin1());
    MakeAutoExec();
    auto_exec->Start();
    // Checked without a wait: the mark is dealt with before Start returns.
    EXPECT_FALSE(QFile::exists(PendingFile()));
    EXPECT_EQ(Stored(sOther, QStringLiteral("executado")), QStringLiteral("Y"));

    Mark(sId.toLatin1());
    MakeAutoExec();
    auto_exec->Start();
    EXPECT_EQ(Stored(sId, QStringLiteral("executado")), QStringLiteral("N"));
    EXPECT_EQ(Stored(sOther, QStringLiteral("executado")), QStringLiteral("Y"));
    EXPECT_FALSE(QFile::exists(PendingFile()));
}

// Pause 3 keeps the execution waiting with a due appointment in hand. After Stop, even the agent's
// return to work must not set it going again.
TEST_F(DatebookAutoExecTest, StopEndsTheWaitsAtOnce)
{
    AddDue();
    Pause(PAUSE_PAUSED, "3");
    MakeAutoExec();
    auto_exec->Start();
    ASSERT_TRUE(WaitFor([&] { return !auto_exec->Idle(); }));
    EXPECT_TRUE(auto_exec->Waiting());
    auto_exec->Stop();
    EXPECT_FALSE(auto_exec->Waiting());
    Pause(PAUSE_UNPAUSED, "");
    // Gives a wait that outlived Stop the chance to act before the lists are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(vPauseSteps.isEmpty());
    EXPECT_TRUE(vDials.isEmpty());
}

// The due appointments read under the last login and handed over once the
// next login has begun: nothing is dialled, no pause taken, the read not
// counted.
TEST_F(DatebookAutoExecTest, ADueReadHeldAcrossANewLoginDialsNothing)
{
    AddDue();
    Pause(PAUSE_UNPAUSED, "");
    MakeAutoExec();
    {
        // Holding the table keeps the read blocked, so that the new login begins while it is still
        // in progress.
        TableHold hold(Settings(), QStringLiteral("tovi_vcrm_cliente_compromisso_conf"), std::chrono::seconds(20));
        ASSERT_TRUE(hold.Held());
        auto_exec->Start();
        // Without this wait the login could change before the read had reached the table, and
        // another case would be tested.
        ASSERT_TRUE(WaitFor([&hold] { return hold.Waited(); }));
        LoginGeneration::Begin();
    }
    // The hold has ended with its scope, so the read can now finish, already under the new login.
    EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
    // Delivers what the finished read posted to this thread; without it the checks below could
    // pass merely because nothing had arrived yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(auto_exec->ReadsDone(), 0);
    EXPECT_TRUE(vDials.isEmpty());
    EXPECT_TRUE(vPauseSteps.isEmpty());
}
