// Saving, cancelling and completing from an appointment view, through the
// real statements against the development database.
#include "DatebookFixture.h"
#include "EntryDoubleClick.h"

#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/datebook/views/AppointmentViewHandlers.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/views/DatebookViews.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/TableHold.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <mutex>

using namespace DatebookRows;
using namespace std::chrono_literals;
namespace T = untAppointmentViewTexts;

// Each test works on one day. Add puts an appointment straight into the database and List mirrors
// it in the in-memory list, so a view can be opened by double-click without a read first. Agent
// "2" is the logged-in agent, "9" a colleague.
class AppointmentSaveTest : public DatebookFixture
{
protected:
    void SetUp() override
    {
        DatebookFixture::SetUp();
        MyLoginConf.sAgenteDesc = QStringLiteral("Agente Um");
        MyDatebookConf = TDatebookConf{};
        // The view slots are kept in two records of the same name, this global and the one in
        // MyCRMInfo; both start empty.
        MyDatebookViewSchedDynamic = {};
        MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic = {};
        // Three days after the server's date, so 09:00 on that day is still to come at whatever
        // hour the tests run.
        tDay = WorkingDayClock::ServerNow().date().addDays(3);
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new DatebookTab(*page);
        SetCurrentDatebookTab(tab);
        tab->SetWindowLanguage();
    }
    void TearDown() override
    {
        // A store reads the list again: its thread ends before the database goes.
        WaitFor([] { return !MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList ||
                            MyAppControl.MyCRMInfo.MyDatebook.bReadyToGetList; });
        DatebookEdit::CloseAll();
        // Widgets given to deleteLater are destroyed only when their DeferredDelete event is
        // delivered. Delivering it here destroys them while the page and the current tab still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetCurrentDatebookTab(nullptr);
        page.reset();
        DatebookFixture::TearDown();
    }

    // Inserts an active appointment on tDay and answers its id. Without sCreator the owner is also
    // the creator. The column list names criado_por before the owner, hence %5 ahead of %4:
    // Add("9", "09:00:00", "10:00:00", "2") stores creator 2 and owner 9.
    QString Add(const char *sAgent, const char *sStart, const char *sEnd, const char *sCreator = nullptr)
    {
        return AddAppointment(QStringLiteral("active, data, horainicio, horatermino, tipo, dado, assunto, motivo, "
                                             "criado_por, tovi_work_colaborador_conf_id"),
                              QStringLiteral("'Y', '%1', '%2', '%3', 1, '1133334444', 'Visita', 0, '%5', '%4'")
                                  .arg(tDay.toString(Qt::ISODate), QLatin1String(sStart), QLatin1String(sEnd),
                                       QLatin1String(sAgent), QLatin1String(sCreator ? sCreator : sAgent)));
    }

    // The list holds the appointment as a read would; answers its row.
    int List(const QString &sId, const char *sAgent, const char *sCreator = nullptr)
    {
        // The listed hours are 09:00 to 10:00 whatever Add stored, so an appointment added at
        // 11:00 is listed at 09:00 too. The tests therefore check times through Stored, not
        // through the list.
        QStringList vRow(nColumns);
        vRow[COL_ID] = sId;
        vRow[COL_ACTIVE] = QStringLiteral("Y");
        vRow[COL_DATA] = DayText(tDay);
        vRow[COL_HORAINICIO] = QStringLiteral("09:00:00");
        vRow[COL_HORATERMINO] = QStringLiteral("10:00:00");
        vRow[COL_TIPO] = QStringLiteral("1");
        vRow[COL_ASSUNTO] = QStringLiteral("Visita");
        vRow[COL_AGENT] = QString::fromLatin1(sAgent);
        vRow[COL_CRIADO_POR] = QString::fromLatin1(sCreator ? sCreator : sAgent);
        // The rows, their flags and the total change together under the lock, so that an index
        // means the same row in both lists.
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        MyDatebook.vDatebookList.append(vRow);
        MyDatebook.MyDatebookDBInfo.append(TCRMGenericDBInfo{false, true});
        MyDatebook.nTotalDatebookList = static_cast<int>(MyDatebook.vDatebookList.size());
        return MyDatebook.nTotalDatebookList - 1;
    }

    // The list read a store starts, to its end, and a read asked while it ran,
    // which starts at its end: the tab takes no double-click while one runs. The
    // ready flag is taken as the main timer takes it, so the next read is waited for.
    static void FinishRead()
    {
        TCRMDatebookInfo &flags = MyAppControl.MyCRMInfo.MyDatebook;
        // Expects a read to be under way: with none running, the ready flag would not come and the
        // wait would fail. Callers come here right after a store or test bUpdatingList first.
        do {
            // A failed ASSERT leaves only this function; the calling test goes on.
            ASSERT_TRUE(WaitFor([&flags] { return flags.bReadyToGetList.load(); }));
            flags.bReadyToGetList = false;
            DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP);
        } while (flags.bUpdatingList);
    }

    // nRow is the index that List answered. With no view open the appointment comes up in slot 0,
    // with slot 0 taken in slot 1.
    static void Open(int nRow) { DoubleClickEntry("pnlDatebookListReportOpen_", nRow); }

    // The reference names the slot, not the appointment: once the view is closed and another
    // opened there, it shows the new one.
    static TDatebookViewSched &Slot(int n) { return MyDatebookViewSchedDynamic[static_cast<std::size_t>(n)]; }

    // Answers the number as text, so it is compared with "0" or "1". The condition goes into the
    // statement as it stands, so values in it need their own quotes.
    static QString Count(const QString &sWhere)
    {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_compromisso_conf WHERE ") + sWhere);
    }

    std::unique_ptr<QWidget> page;
    DatebookTab *tab = nullptr;
    QDate tDay;
};

TEST_F(AppointmentSaveTest, NewAppointmentIsStoredAsTyped)
{
    MyDatebook.tCurrentDate = tDay;
    // The text is the hour to start at: "9" offers 09:00 to 10:00, the hours checked in the stored
    // row below.
    DatebookTabHandlers::NewAppointment(QStringLiteral("9"));
    TDatebookViewSched &s = Slot(0);
    // Quotes, a backslash, a comment mark and the LIKE wildcards have to come back character for
    // character; a value pasted unescaped into the statement would break it or change the text.
    const QString sSubject = QStringLiteral("O'Brien \\ \"x\" ') or 1=1; -- %_");
    // QPlainTextEdit gives its text back with plain \n, so the \r\n expected below has to be
    // restored on the way to the row. The 2048 letters after it show that a long note is not cut.
    const QString sNotes = QStringLiteral("linha 1\r\nlinha 2 \\' %") + QString(2048, QLatin1Char('n'));
    s.txtDatebookDatebookViewSubjectValue->setText(sSubject);
    s.txtDatebookDatebookViewPlaceValue->setText(QStringLiteral("Sala_1%"));
    s.memDatebookDatebookViewNotesValue->setPlainText(sNotes);
    s.chkDatebookDatebookViewAutoExecValue->setChecked(true);
    ASSERT_TRUE(DatebookEdit::DatebookSaveEdit(0, false, false));
    // The save answers only success or failure, so the highest id is taken as the row just stored.
    const QString sId = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_compromisso_conf"));
    EXPECT_EQ(Stored(sId, QStringLiteral("assunto")), sSubject);
    EXPECT_EQ(Stored(sId, QStringLiteral("anotacao")), sNotes);
    EXPECT_EQ(Stored(sId, QStringLiteral("local")), QStringLiteral("Sala_1%"));
    EXPECT_EQ(Stored(sId, QStringLiteral("CONCAT(data, ' ', horainicio, '-', horatermino)")),
              tDay.toString(Qt::ISODate) + QStringLiteral(" 09:00:00-10:00:00"));
    // Read from the left: active Y, creator 2, owner 2, then origem and avisar as 03, and the Y of
    // the ticked automatic execution.
    EXPECT_EQ(Stored(sId, QStringLiteral("CONCAT(active, criado_por, '/', tovi_work_colaborador_conf_id, '/', origem, avisar, auto_exec)")),
              QStringLiteral("Y2/2/03Y"));
    // The view is closed, the calendar on the day, the list on its way.
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
    EXPECT_EQ(tab->cldDatebookDatebookCalendar->selectedDate(), tDay);
    EXPECT_EQ(tab->pgcDatebookDatebook->currentWidget(), tab->tabDatebookDatebookList);
}

// A new appointment made late in the day is saved as the view offers it: its
// hour ends with the day.
TEST_F(AppointmentSaveTest, ALateNewAppointmentSavesAsOffered)
{
    // The clicks below go through windowHandle(), which is null until the page has a native
    // window.
    page->show();
    struct Case {
        QTime tClock;
        const char *sStored;
    };
    // At 23:30:15 the seconds are dropped and a full hour would run past midnight, so it ends at
    // 23:59. At 23:59:40 the start would fall on that same end, so it moves back to 23:58 and one
    // minute is left.
    const Case cases[] = {{QTime(23, 30, 15), "23:30:00-23:59:00"}, {QTime(23, 59, 40), "23:58:00-23:59:00"}};
    int nDay = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tClock.toString().toStdString());
        // Each case on a day of its own: the last one's appointment overlaps none.
        const QDate tDate = tDay.addDays(++nDay);
        // The offered hour follows this clock, set to the same date as the calendar, so the case
        // does not depend on the time the test runs.
        MyLoginConf.tSYSDataHora = QDateTime(tDate, c.tClock);
        MyDatebook.tCurrentDate = tDate;
        const IndexedImage *button = tab->imgDatebookDatebookListNewAppointment;
        // The click is sent to the window, not to the button, so it arrives only if the button is
        // really visible at that point. mapTo turns the button's centre into page coordinates.
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, button->mapTo(page.get(), button->rect().center()));
        ASSERT_TRUE(DatebookEdit::SlotUsed(0));
        Slot(0).txtDatebookDatebookViewSubjectValue->setText(QStringLiteral("Retorno tardio"));
        const IndexedImage *save = Slot(0).imgDatebookDatebookViewSave;
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, save->mapTo(page.get(), save->rect().center()));
        EXPECT_FALSE(DatebookEdit::SlotUsed(0)) << "the view was refused";
        // The first eight characters are the start, "23:30:00"; position 8 is the dash, so the end
        // is read from position 9.
        EXPECT_EQ(Count(QStringLiteral("data = '%1' AND horainicio = '%2' AND horatermino = '%3'")
                            .arg(tDate.toString(Qt::ISODate), QLatin1String(c.sStored).left(8),
                                 QLatin1String(c.sStored).mid(9))),
                  QStringLiteral("1"));
        // A refused save starts no read, and FinishRead would then wait in vain.
        if (MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList)
            FinishRead();
        // A refused view would still sit in slot 0, where the next case expects its own.
        DatebookEdit::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AppointmentSaveTest, OverlapQuestionAnsweredNoStoresNothing)
{
    // Overlaps the offered 09:00 to 10:00 by half an hour, which is what raises the question.
    Add("2", "09:30:00", "10:30:00");
    MyDatebook.tCurrentDate = tDay;
    DatebookTabHandlers::NewAppointment(QStringLiteral("9"));
    Slot(0).txtDatebookDatebookViewSubjectValue->setText(QStringLiteral("Sobreposto"));
    // 7 answers the question with No, 6 with Yes.
    notifier->scriptedButtons = {7};
    EXPECT_FALSE(DatebookEdit::DatebookSaveEdit(0, false, false));
    ASSERT_FALSE(notifier->messages.isEmpty());
    EXPECT_EQ(notifier->messages.last().sText, TextIn(T::MSG_3180, LANGUAGE_BR));
    EXPECT_EQ(Count(QStringLiteral("assunto = 'Sobreposto'")), QStringLiteral("0"));
    // The view outlives the No with its typed subject, so the second save runs from the same slot
    // without filling it in again.
    EXPECT_TRUE(DatebookEdit::SlotUsed(0));
    // "Yes" stores it.
    notifier->scriptedButtons = {6};
    EXPECT_TRUE(DatebookEdit::DatebookSaveEdit(0, false, false));
    EXPECT_EQ(Count(QStringLiteral("assunto = 'Sobreposto'")), QStringLiteral("1"));
}

TEST_F(AppointmentSaveTest, UpdateCancelAndCompleteFromTheView)
{
    const QString sUpdated = Add("2", "09:00:00", "10:00:00");
    Open(List(sUpdated, "2"));
    TDatebookViewSched &s = Slot(0);
    s.txtDatebookDatebookViewSubjectValue->setText(QStringLiteral("Visita remarcada"));
    // Typed without seconds; the row holds 10:15:00.
    s.txtDatebookDatebookViewHourEndValue->setText(QStringLiteral("10:15"));
    ASSERT_TRUE(DatebookEdit::DatebookSaveEdit(0, false, false));
    EXPECT_EQ(Stored(sUpdated, QStringLiteral("CONCAT(assunto, '/', horatermino)")), QStringLiteral("Visita remarcada/10:15:00"));
    FinishRead();

    const QString sCancelled = Add("2", "11:00:00", "12:00:00");
    // List appends after whatever rows the list holds by now, so Open takes its answer and not a
    // fixed index.
    Open(List(sCancelled, "2"));
    notifier->scriptedButtons = {6};
    AppointmentViewHandlers::imgDatebookDatebookViewCancelAppointmentClick(0);
    // Cancelling and completing both turn active to N; motivo tells them apart, 2 for cancelled
    // here and 1 for completed below. Add stores 0.
    EXPECT_EQ(Stored(sCancelled, QStringLiteral("CONCAT(active, motivo)")), QStringLiteral("N2"));
    EXPECT_FALSE(DatebookEdit::SlotUsed(0));
    FinishRead();

    const QString sCompleted = Add("2", "13:00:00", "14:00:00");
    Open(List(sCompleted, "2"));
    notifier->scriptedButtons = {6};
    AppointmentViewHandlers::imgDatebookDatebookViewMarkAsCompletedClick(0);
    EXPECT_EQ(Stored(sCompleted, QStringLiteral("CONCAT(active, motivo)")), QStringLiteral("N1"));
}

// The view of a colleague's appointment that the share does not let the agent
// change: the database refuses the cancel, the view stays and says so.
TEST_F(AppointmentSaveTest, RefusedCancelKeepsTheView)
{
    // No creator is given, so the colleague is both owner and creator, unlike in the next test,
    // where agent 2 made the appointment.
    const QString sId = Add("9", "09:00:00", "10:00:00");
    Open(List(sId, "9"));
    // Called directly and not through the click handler, so no answer to a question is scripted.
    EXPECT_FALSE(DatebookEdit::DatebookCancelSched(0));
    EXPECT_EQ(Stored(sId, QStringLiteral("active")), QStringLiteral("Y"));
    EXPECT_TRUE(DatebookEdit::SlotUsed(0));
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    // Only the end is compared, which leaves room for a lead-in before the reason.
    EXPECT_TRUE(notifier->trayMessages.last().sText.endsWith(TextIn(T::MSG_3065, LANGUAGE_BR)));
}

// A call-back the agent created for a colleague whose agenda is not shared
// with the agent: moved in time, it stays in the colleague's agenda.
TEST_F(AppointmentSaveTest, AColleaguesAppointmentKeepsItsOwnerWhenSaved)
{
    const QString sId = Add("9", "09:00:00", "10:00:00", "2");
    Open(List(sId, "9", "2"));
    TDatebookViewSched &s = Slot(0);
    // The colleague has to be the selected agent even though the agenda is not shared. With
    // another agent selected, the save would move the appointment to that agent.
    EXPECT_EQ(s.cboDatebookDatebookViewAgentValue->currentData().toString(), QStringLiteral("9"));
    // The picture is written only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR"); !sFolder.isEmpty())
        page->grab().save(QDir(sFolder).filePath(QStringLiteral("appointment-colleagues-owner-br.png")));
    s.txtDatebookDatebookViewHourEndValue->setText(QStringLiteral("10:30"));
    // Only the end hour was changed, so owner 9 and creator 2 must come out of the save as they
    // went in.
    ASSERT_TRUE(DatebookEdit::DatebookSaveEdit(0, false, false));
    EXPECT_EQ(Stored(sId, QStringLiteral("CONCAT(tovi_work_colaborador_conf_id, '/', criado_por, '/', horatermino)")),
              QStringLiteral("9/2/10:30:00"));
}

// The box's event loop runs the automatic execution, which opens its due
// appointment in slot 0 (closing any view of that appointment first): the
// agent's answer about the view that was there stores nothing and leaves the
// execution's view open.
TEST_F(AppointmentSaveTest, AnAnswerAfterTheAutomaticExecutionTookTheSlotChangesNothing)
{
    page->show();
    struct Case {
        const char *sAction;
        // A pointer to the member, not to a widget: the image exists only once the case has opened
        // its view, so it is looked up in the slot at the moment of the click.
        QPointer<IndexedImage> TDatebookViewSched::*image;
        bool bDueIsShown;
    };
    const QList<Case> vCases{{"cancel", &TDatebookViewSched::imgDatebookDatebookViewCancelAppointment, false},
                             {"complete", &TDatebookViewSched::imgDatebookDatebookViewMarkAsCompleted, false},
                             {"save over another", &TDatebookViewSched::imgDatebookDatebookViewSave, true}};
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sAction);
        // Overlaps the shown appointment's 09:00 to 10:00, so that the save has a question to ask
        // as well; cancel and complete ask one of their own.
        Add("2", "09:30:00", "10:30:00");
        const QString sShown = Add("2", "09:00:00", "10:00:00");
        // In the save case the due appointment is the one the agent has open. In the other two it
        // is a third one, from 08:00 to 08:30.
        const QString sDue = c.bDueIsShown ? sShown : Add("2", "08:00:00", "08:30:00");
        Open(List(sShown, "2"));
        if (c.bDueIsShown)
            Slot(0).txtDatebookDatebookViewSubjectValue->setText(QStringLiteral("Alterada"));
        TAppointmentValues due;
        due.sAgentID = QStringLiteral("2");
        due.sCreatedByID = QStringLiteral("2");
        due.sSubject = QStringLiteral("Visita");
        due.tDate = tDay;
        due.tStart = QTime(8, 0);
        due.tEnd = QTime(8, 30);
        notifier->scriptedButtons = {6};
        // Runs while the box is open, before the scripted Yes reaches the code that asked. That is
        // the moment slot 0 passes from the agent's view to the execution's.
        notifier->whileOpen = [&] {
            int nSlot = -1;
            ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(sDue, due, nSlot));
            ASSERT_EQ(nSlot, 0);
        };
        QTest::mouseClick(Slot(0).*c.image, Qt::LeftButton);
        // The callback is empty once it has run, which proves that the box did open. Without this
        // the checks below could pass because nothing was asked.
        EXPECT_FALSE(notifier->whileOpen);
        // Still active, motivo 0 and the old subject: neither the Yes nor the typed "Alterada"
        // reached the row.
        EXPECT_EQ(Stored(sShown, QStringLiteral("CONCAT(active, motivo, assunto)")), QStringLiteral("Y0Visita"));
        EXPECT_EQ(Stored(sDue, QStringLiteral("CONCAT(active, motivo, assunto)")), QStringLiteral("Y0Visita"));
        EXPECT_EQ(Slot(0).sSchedID, sDue);
        EXPECT_TRUE(DatebookEdit::SlotShown(0));
        // A store reads the list again: the next case starts after it.
        if (MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList)
            FinishRead();
        DatebookEdit::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A store whose statement waits on the database while the automatic execution
// opens its due appointment: the store is made, the execution's view stays in
// front, and the view the store came from is not looked at again once gone.
TEST_F(AppointmentSaveTest, AStoreThatWaitsLeavesTheAutomaticExecutionsViewOpen)
{
    page->show();
    // The clicks go to the window, which has to be on screen before they can reach an image.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    struct Case {
        const char *sAction;
        QPointer<IndexedImage> TDatebookViewSched::*image;
        // The agent's view is this slot's; the execution's appointment is the agent's one or another.
        int nSlot;
        bool bDueIsTheAgents;
        const char *sStart;
        const char *sEnd;
        const char *sStored;
    };
    // Rows of earlier cases stay in the table on the same day, so each case has hours of its own
    // and the save at 13:00 to 14:00 overlaps none of them. The last text is the row expected
    // after the store: motivo 2 for the cancel, 1 for the complete, and 0 with the new subject for
    // the save.
    const QList<Case> vCases{
        {"cancel in slot 1, executed meanwhile", &TDatebookViewSched::imgDatebookDatebookViewCancelAppointment, 1, true, "09:00:00", "10:00:00", "N2Visita"},
        {"complete, another executed meanwhile", &TDatebookViewSched::imgDatebookDatebookViewMarkAsCompleted, 0, false, "11:00:00", "12:00:00", "N1Visita"},
        {"save, executed meanwhile", &TDatebookViewSched::imgDatebookDatebookViewSave, 0, true, "13:00:00", "14:00:00", "Y0Alterada"}};
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sAction);
        const QString sOther = Add("2", "07:00:00", "07:30:00");
        const QString sAgents = Add("2", c.sStart, c.sEnd);
        const QString sDue = c.bDueIsTheAgents ? sAgents : Add("2", "08:00:00", "08:30:00");
        // To bring the agent's view into slot 1, another appointment takes slot 0 first and is
        // closed again afterwards. Slot 0 is then free while the agent's view stays where it is.
        if (c.nSlot == 1)
            Open(List(sOther, "2"));
        Open(List(sAgents, "2"));
        if (c.nSlot == 1)
            DatebookEdit::DatebookCancelEdit(0);
        // Stops here if the views did not land as the case needs, since the click below would hit
        // the wrong one.
        ASSERT_EQ(Slot(c.nSlot).sSchedID, sAgents);
        if (c.image == &TDatebookViewSched::imgDatebookDatebookViewSave)
            Slot(c.nSlot).txtDatebookDatebookViewSubjectValue->setText(QStringLiteral("Alterada"));
        TAppointmentValues due;
        due.sAgentID = QStringLiteral("2");
        due.sCreatedByID = QStringLiteral("2");
        due.sSubject = QStringLiteral("Visita");
        due.tDate = tDay;
        due.tStart = QTime(8, 0);
        due.tEnd = QTime(8, 30);
        // Stays at -1 until the execution has opened its view, then holds that view's slot. The
        // tick and the fallback after the block both read it, so the execution is not repeated
        // once it has succeeded.
        int nExecuted = -1;
        const auto execute = [&] {
            ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(sDue, due, nExecuted));
        };
        notifier->scriptedButtons = {6};
        {
            // The tick is declared after the hold and so destroyed before it; its lambda uses the
            // hold and must not outlive it.
            TableHold hold(Settings(), QStringLiteral("tovi_vcrm_cliente_compromisso_conf"), 3s);
            ASSERT_TRUE(hold.Held());
            // The execution's tick, as soon as the store waits on the table.
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, [&] {
                // The timer fires every 20 ms, but acts only once the store is seen waiting. The
                // table is released before the execution runs, so that the execution does not meet
                // a table still held.
                if (nExecuted < 0 && hold.Waited()) {
                    hold.Release();
                    execute();
                }
            });
            tick.start(20);
            const IndexedImage *image = Slot(c.nSlot).*c.image;
            QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, image->mapTo(page.get(), image->rect().center()));
        }
        // A statement that held the window until it was answered: the tick comes after it.
        if (nExecuted < 0)
            execute();
        // Unlike in the test before, the agent's store has to go through: the answer came before
        // the execution opened its view.
        EXPECT_EQ(Stored(sAgents, QStringLiteral("CONCAT(active, motivo, assunto)")), QString::fromLatin1(c.sStored));
        // An ASSERT, as the value is used as a slot index from here on.
        ASSERT_GE(nExecuted, 0);
        EXPECT_EQ(Slot(nExecuted).sSchedID, sDue);
        EXPECT_TRUE(DatebookEdit::SlotShown(nExecuted));
        // The execution's view must be the only one left. This also covers the second case, where
        // the agent's completed appointment is not the due one and its view still has to be gone.
        for (int n = 0; n < nDatebookViewSlots; ++n)
            EXPECT_TRUE(n == nExecuted || !DatebookEdit::SlotUsed(n)) << n;
        // Waits only if a read is running; the slots are then emptied, so the next case starts
        // from slot 0.
        if (MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList)
            FinishRead();
        DatebookEdit::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
