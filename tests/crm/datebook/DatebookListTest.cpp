// The datebook list read in the background from the development database:
// held rows, other agents' private appointments, the search, the month read
// and its limit; then the classification counters seeded from the list, and
// the anticipation of the day's appointments of a dialled number.
#include "DatebookFixture.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/autoexec/DatebookClassificationControl.h"
#include "core/records/LoginGeneration.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/views/DatebookViews.h"
#include "core/util/BackgroundThreads.h"
#include "crm/datebook/ValidateDatebook.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>

#include <mutex>

using namespace DatebookRows;

namespace {

// The request names the agents to read as ids separated by commas, such as "2, 1". The other
// fields keep their defaults, so a test sets just the ones it is about.
TValidateDatebook::TListRead ListRead(const char *sAgents)
{
    TValidateDatebook::TListRead read;
    read.sAgenteCod = QString::fromLatin1(sAgents);
    return read;
}

class DatebookListTest : public DatebookFixture
{
protected:
    // These refer to the globals themselves. The base SetUp assigns new values to the same
    // objects, so the references stay valid for the whole test.
    TDatebook &datebook = MyDatebook;
    TCRMDatebookInfo &flags = MyAppControl.MyCRMInfo.MyDatebook;

    void SetUp() override
    {
        DatebookFixture::SetUp();
        // This has to follow the base SetUp, which resets the datebook to its defaults. Rows and
        // flags have their full size from here on, so a test can write row 5 or row 996 directly;
        // nTotalDatebookList says how many of them count.
        datebook.vDatebookList = QList<QStringList>(nRows, QStringList(nColumns));
        datebook.MyDatebookDBInfo = QList<TCRMGenericDBInfo>(nRows);
    }

    // A raised ready flag ends the wait as well, because some tests never run the second step that
    // lowers bUpdatingList; waiting for that flag alone would then last the full 20 seconds and
    // fail.
    void TearDown() override
    {
        // A read started by the code under test ends before the next test.
        EXPECT_TRUE(WaitFor([&] { return !flags.bUpdatingList || flags.bReadyToGetList || flags.bReadyToGetMonth; }));
        DatebookFixture::TearDown();
    }

    // The ready flag is lowered before the call so that an earlier result cannot end the wait. No
    // second step runs here: the tests look at the rows just as the read left them. A failed
    // ASSERT leaves this helper only, and the calling test goes on.
    void Read(TValidateDatebook::TListRead read)
    {
        flags.bReadyToGetList = false;
        ASSERT_TRUE(TValidateDatebook::GetDatebookList(read));
        ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
        flags.bReadyToGetList = false;
    }

    // Works like Read, but for agent 2, the one logged in, and with the month's own ready flag.
    void ReadMonth(int nYear, int nMonth)
    {
        flags.bReadyToGetMonth = false;
        ASSERT_TRUE(TValidateDatebook::GetDatebookMonthList(QStringLiteral("2"), nYear, nMonth));
        ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetMonth); }));
        flags.bReadyToGetMonth = false;
    }

    // The datebook tab of a login with the datebook on, as the window dresses it.
    DatebookTab *LoginTab(QWidget &page)
    {
        MyLoginConf.bDatebookAct = true;
        auto *tab = new DatebookTab(page);
        // The datebook code finds the tab through this setting. The page belongs to the calling
        // test, so the test sets the current tab back to null before the page goes out of scope.
        SetCurrentDatebookTab(tab);
        tab->SetWindowLanguage();
        return tab;
    }

    // Rows held by an open tab lack bUsedByDB and are left out. The answer is a set, so it says
    // nothing about order or about an id listed twice.
    QSet<QString> ListedIds() const
    {
        QSet<QString> vIds;
        for (int nRow = 0; nRow < datebook.nTotalDatebookList; ++nRow)
            if (datebook.MyDatebookDBInfo.at(nRow).bUsedByDB)
                vIds.insert(datebook.vDatebookList.at(nRow).at(COL_ID));
        return vIds;
    }

    // Unlike ListedIds, this finds held rows too. An id that is not listed gives a row of empty
    // texts, so any column can still be asked for. The reference points into the live list and
    // should be used before the next read.
    const QStringList &RowOf(const QString &sId) const
    {
        for (int nRow = 0; nRow < datebook.nTotalDatebookList; ++nRow)
            if (datebook.vDatebookList.at(nRow).at(COL_ID) == sId)
                return datebook.vDatebookList.at(nRow);
        static const QStringList none(nColumns);
        return none;
    }
};

} // namespace

TEST_F(DatebookListTest, ReadKeepsHeldRowsInPlaceAndMasksOtherAgentsPrivateAppointments)
{
    // Rows 2 and 5 stand for appointments 1 and 2 open in tabs. The request below has to tell the
    // same story: two tabs open, and ids 1 and 2 kept out of the query.
    for (const int nHeld : {2, 5}) {
        datebook.MyDatebookDBInfo[nHeld].bUsedByOpenedTab = true;
        datebook.vDatebookList[nHeld][COL_ID] = nHeld == 2 ? QStringLiteral("1") : QStringLiteral("2");
    }
    // A total larger than the read will give, so the read has to bring it down.
    datebook.nTotalDatebookList = 12;
    TValidateDatebook::TListRead read = ListRead("2, 1");
    read.bHasTabOpen = true;
    read.nCountTabOpen = 2;
    read.sNotInSchedID = QStringLiteral("1, 2");
    Read(read);

    // Demo appointments 3 to 9 fill the rows around the held ones.
    EXPECT_EQ(datebook.nTotalDatebookList, 9);
    // Seven rows read and two held make the total of 9: the read ones take rows 0, 1, 3, 4, 6, 7
    // and 8, stepping over 2 and 5.
    EXPECT_EQ(ListedIds(), (QSet<QString>{"3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(datebook.vDatebookList.at(2).at(COL_ID), QStringLiteral("1"));
    EXPECT_EQ(datebook.vDatebookList.at(5).at(COL_ID), QStringLiteral("2"));
    EXPECT_FALSE(datebook.MyDatebookDBInfo.at(2).bUsedByDB);
    EXPECT_TRUE(datebook.vDatebookList.at(10).at(COL_ID).isEmpty());

    EXPECT_EQ(RowOf("4").at(COL_ASSUNTO), QStringLiteral("Consulta particular")); // own private
    EXPECT_EQ(RowOf("8").at(COL_ASSUNTO), QStringLiteral("Reunião de equipe"));   // supervisor's public
    // Appointment 9 keeps its hours and loses its four texts. The start time is checked as well
    // because a row that was not found would also show empty texts.
    const QStringList &vPrivate = RowOf("9");
    EXPECT_EQ(vPrivate.at(COL_HORAINICIO), QStringLiteral("13:00:00"));
    for (const int nColumn : {COL_LOCAL, COL_ASSUNTO, COL_ANOTACAO, COL_DADO})
        EXPECT_TRUE(vPrivate.at(nColumn).isEmpty()) << nColumn;

    // Ids arrive as text padded with zeros to ten digits, so 90 reads 0000000090.
    const QStringList &vLead = RowOf("3");
    EXPECT_EQ(vLead.at(COL_LEAD_ID), QStringLiteral("0000000090"));
    EXPECT_EQ(vLead.at(COL_LEAD_NAME), QStringLiteral("Central Supply"));
    EXPECT_EQ(vLead.at(COL_LEAD_PHONES), QStringLiteral("4830304040"));
    EXPECT_EQ(vLead.at(16), QStringLiteral("0000000000"));
}

// A private appointment the agent created in a colleague's agenda is the
// agent's to read in full (a save writes back what the view shows); the
// colleague's own private ones stay closed.
TEST_F(DatebookListTest, APrivateAppointmentReadsInFullForItsCreatorOnly)
{
    // Agent 2, who is logged in, is the creator, while the agenda is agent 1's. The row fills the
    // same four texts that are blanked in appointment 9, so each of them can be checked below.
    const QString sMine = AddAppointment(
        QStringLiteral("active, data, horainicio, horatermino, tipo, dado, local, assunto, anotacao, motivo, criado_por, "
                       "tovi_work_colaborador_conf_id, publico_privado"),
        QStringLiteral("'Y', CURDATE() + INTERVAL 1 DAY, '17:00:00', '17:30:00', 1, '1133334444', 'Sala 3', "
                       "'Retorno combinado', 'Levar contrato', 0, '2', '1', 1"));
    Read(ListRead("2, 1"));
    const QStringList &vMine = RowOf(sMine);
    EXPECT_EQ(vMine.at(COL_ASSUNTO), QStringLiteral("Retorno combinado"));
    EXPECT_EQ(vMine.at(COL_LOCAL), QStringLiteral("Sala 3"));
    EXPECT_EQ(vMine.at(COL_ANOTACAO), QStringLiteral("Levar contrato"));
    EXPECT_EQ(vMine.at(COL_DADO), QStringLiteral("1133334444"));
    EXPECT_TRUE(RowOf("9").at(COL_ASSUNTO).isEmpty());
}

// The age of an appointment's contact registered long ago is not cut at the
// 838 hours of the time type.
TEST_F(DatebookListTest, TheContactsAgeGoesPast838Hours)
{
    // The second statement gives back exactly the 400 days the first one takes, which leaves the
    // demo contact as it was.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET cadastrado = cadastrado - INTERVAL 400 DAY WHERE id = 90"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET cadastrado = cadastrado + INTERVAL 400 DAY WHERE id = 90"));
    Read(ListRead("2"));
    // The column counts seconds. The time type ends at 838:59:59, which is 3,020,399 seconds,
    // while 400 days are 34,560,000, so a value cut at that limit fails here.
    EXPECT_GT(RowOf("1").at(COL_CONTACT_REGISTERED).toLongLong(), 838 * 3600 + 59 * 60 + 59);
}

TEST_F(DatebookListTest, SearchKeepsRowsMatchingAnyText)
{
    // The member pointers let each case name the search field it fills. A null second pointer
    // means that the case searches by one field.
    struct Case {
        QString TValidateDatebook::TListRead::*pField;
        QString sText;
        QString TValidateDatebook::TListRead::*pSecondField;
        QString sSecondText;
        QSet<QString> vIds;
    };
    using R = TValidateDatebook::TListRead;
    // The texts are fragments, such as "ntra" inside "Central", and the capitals of "CATÁLOGO"
    // must not matter. The third case fills two fields, and a row that matches either one belongs
    // in the result. The last case must leave an empty list.
    const QList<Case> vCases{
        {&R::sPhone, QStringLiteral("9988"), nullptr, {}, {"1", "5", "6", "7"}},
        {&R::sContactLeadName, QStringLiteral("ntra"), nullptr, {}, {"2", "3"}},
        {&R::sSubject, QStringLiteral("CATÁLOGO"), &R::sNotes, QStringLiteral("entregue"), {"2", "5"}},
        {&R::sContactLeadMail, QStringLiteral("@central.demo"), nullptr, {}, {"2", "3"}},
        {&R::sSubject, QStringLiteral("nada disso"), nullptr, {}, {}},
    };
    for (const Case &c : vCases) {
        // A new request for each case keeps the text of the case before out of the search.
        R read = ListRead("2");
        read.*c.pField = c.sText;
        if (c.pSecondField)
            read.*c.pSecondField = c.sSecondText;
        Read(read);
        EXPECT_EQ(ListedIds(), c.vIds);
        // No row is held here, so the total equals the number of ids found and the rows of the
        // previous, perhaps longer, result no longer count.
        EXPECT_EQ(datebook.nTotalDatebookList, c.vIds.size());
    }
}

TEST_F(DatebookListTest, MonthReadAppendsOnlyUnlistedAppointmentsWithinTheLimit)
{
    // The plain read already lists this month's appointments, so reading the month again must add
    // nothing.
    Read(ListRead("2"));
    const int nListed = datebook.nTotalDatebookList;
    const QDate tToday = MyLoginConf.tSYSData;
    ReadMonth(tToday.year(), tToday.month());
    EXPECT_EQ(datebook.nTotalDatebookList, nListed);

    const QString sColumns = QStringLiteral("active, data, horainicio, horatermino, tipo, criado_por, "
                                            "tovi_work_colaborador_conf_id");
    // Two appointments in a far month, one of three hours and one of one hour. Their lengths
    // decide the order checked at the end.
    for (const char *sStart : {"09:00", "11:00"})
        AddAppointment(sColumns, QStringLiteral("'Y', '2031-03-05', '%1', '12:00', 1, '2', '2'").arg(sStart));
    // Marking rows as used brings the list close to its limit without storing hundreds of
    // appointments.
    for (int nRow = nListed; nRow < 997; ++nRow)
        datebook.MyDatebookDBInfo[nRow].bUsedByDB = true;
    // With 997 rows listed, the two new ones would make 999. The read adds neither of them, rather
    // than the one that might fit, and reports it with one tray message.
    datebook.nTotalDatebookList = 997;
    ReadMonth(2031, 3);
    EXPECT_EQ(datebook.nTotalDatebookList, 997);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages.first().sText.startsWith(QStringLiteral("7021 - ")));

    // One row fewer, and both fit: 996 and 2 make 998. Row 996 was marked as used above but now
    // lies past the total, so the read may write there.
    datebook.nTotalDatebookList = 996;
    ReadMonth(2031, 3);
    EXPECT_EQ(datebook.nTotalDatebookList, 998);
    // Longest first.
    EXPECT_EQ(datebook.vDatebookList.at(996).at(COL_HORAINICIO), QStringLiteral("09:00:00"));
}

// After a search the read window's months count as read, so a click on a day
// of this month reads no month over the search's rows.
TEST_F(DatebookListTest, ASearchMarksTheReadWindowSoACalendarClickKeepsItsRows)
{
    const QDate tToday = WorkingDayClock::ServerNow().date();
    DatebookList::TSearch search;
    // A text that matches nothing shows that the months are marked by the window searched and not
    // by the rows found.
    search.sSubject = QStringLiteral("não existe");
    search.sDateFrom = tToday.addDays(-2).toString(QStringLiteral("yyyy-MM-dd"));
    search.sDateTo = tToday.toString(QStringLiteral("yyyy-MM-dd"));
    flags.bReadyToGetList = false;
    ASSERT_TRUE(DatebookList::Refresh(search));
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
    flags.bReadyToGetList = false;
    // The test plays the timer's part: it lowers the ready flag and runs the second step, which
    // ends the update. The month counts as read after that.
    DatebookList::ListSecondStep();
    EXPECT_TRUE(DatebookList::MonthRead(tToday.year(), tToday.month()));
    // False means that no read was started, and bUpdatingList, still down afterwards, confirms it.
    EXPECT_FALSE(DatebookList::ReadMonth(tToday.year(), tToday.month()));
    EXPECT_FALSE(flags.bUpdatingList);
}

TEST_F(DatebookListTest, ReadThatCannotStartStillEndsTheUpdatingState)
{
    flags.bUpdatingList = true;
    // The agents' text is not a list of ids, so no read can begin. The call still answers true and
    // raises the ready flag at once, which is why nothing waits here; without that flag the second
    // step would not come and the update would never end.
    EXPECT_TRUE(TValidateDatebook::GetDatebookList(ListRead("2; DROP TABLE x")));
    EXPECT_TRUE(flags.bReadyToGetList);
    EXPECT_TRUE(DatebookList::ListSecondStep());
    EXPECT_FALSE(flags.bUpdatingList);
}

// A second login in the same run: the calendar left on another month and the
// search typed in the first session give way to today and an empty search,
// and the login's read holds the tab as the refresh does.
TEST_F(DatebookListTest, ALoginSetsTheCalendarToTodayClearsTheSearchAndWaitsForItsRead)
{
    QWidget page;
    DatebookTab *tab = LoginTab(page);
    const QDate tToday = WorkingDayClock::ServerNow().date();
    // What the first session leaves behind: a calendar two months back, a search text and a start
    // date.
    tab->cldDatebookDatebookCalendar->setSelectedDate(tToday.addMonths(-2));
    tab->txtSearch[0]->setText(QStringLiteral("Enviar"));
    tab->txtDatebookDatebookListSearchFieldsDateFromValue->setText(QStringLiteral("01/01/2026"));

    EXPECT_TRUE(DatebookList::StartAtLogin());
    EXPECT_EQ(tab->CalendarDate(), tToday);
    EXPECT_TRUE(tab->txtSearch[0]->text().isEmpty());
    // An empty date field still shows the slashes of its mask, so they are removed before the text
    // is tested.
    EXPECT_TRUE(tab->txtDatebookDatebookListSearchFieldsDateFromValue->text().remove(u'/').trimmed().isEmpty());
    EXPECT_TRUE(flags.bUpdatingList);
    EXPECT_FALSE(tab->isEnabled());
    // The read has to end while the tab and its page still exist.
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
    SetCurrentDatebookTab(nullptr);
}

// The agent logs out while the login's read is still under way, and the next
// login (another agent's) reads its own list: the read the last session left
// neither blocks it nor brings the previous agent's appointments in.
TEST_F(DatebookListTest, ALoginAfterALogoutDuringTheReadReadsItsOwnList)
{
    QWidget page;
    DatebookTab *tab = LoginTab(page);
    // An appointment of agent 3 for today. The first login, agent 2's, must not bring it in, and
    // the second must.
    const QString sColleagues = AddAppointment(
        QStringLiteral("active, data, horainicio, horatermino, tipo, assunto, criado_por, tovi_work_colaborador_conf_id"),
        QStringLiteral("'Y', CURDATE(), '16:00', '16:30', 1, 'Visita do Bruno', '3', '3'"));
    ASSERT_TRUE(DatebookList::StartAtLogin());
    ASSERT_TRUE(flags.bUpdatingList);

    // The session ends before a timer tick takes the read in; agent 3 logs in.
    MyLoginConf.sAgenteCod = QStringLiteral("3");
    // The agent code changes and the new generation begins before StartAtLogin, so the new read
    // belongs to agent 3. bUpdatingList is still up from the first session, and StartAtLogin has
    // to answer true all the same.
    LoginGeneration::Begin();
    ASSERT_TRUE(DatebookList::StartAtLogin());
    EXPECT_FALSE(tab->isEnabled()) << "the new login's read holds the tab";
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
    // The first session's read has ended too, and its answer came in.
    ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
    // The ended thread may have left its answer queued for this thread. Delivering it now gives
    // the old session's result its chance to overwrite the list before the rows are checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP));

    EXPECT_TRUE(tab->isEnabled());
    EXPECT_FALSE(flags.bUpdatingList);
    EXPECT_TRUE(ListedIds().contains(sColleagues));
    // One row of another agent would mean that the first session's answer got in.
    for (int nRow = 0; nRow < datebook.nTotalDatebookList; ++nRow)
        EXPECT_EQ(datebook.vDatebookList.at(nRow).at(COL_AGENT), QStringLiteral("3")) << nRow;
    SetCurrentDatebookTab(nullptr);
}

TEST_F(DatebookListTest, CountersAreSeededFromTheAgentsOwnClassificationAppointments)
{
    const QDate tLogin = MyLoginConf.tSYSData;
    // Fills only the columns that these cases vary: agent, creator, origin, creation time and day.
    const auto row = [&](const char *sAgent, const char *sCreator, const char *sOrigin, const QString &sCreated,
                         const QString &sDay) {
        QStringList vRow(nColumns);
        vRow[COL_AGENT] = QString::fromLatin1(sAgent);
        vRow[COL_CRIADO_POR] = QString::fromLatin1(sCreator);
        vRow[COL_ORIGEM] = QString::fromLatin1(sOrigin);
        vRow[COL_DATAHORA] = sCreated;
        vRow[COL_DATA] = sDay;
        return vRow;
    };
    const QString sToday = DayText(tLogin) + QStringLiteral(" 10:00:00");
    const QDate tNextWeek = tLogin.addDays(7);
    // The first three rows count; the third has its dates written day first and without a time.
    // Each of the other four fails on one point: another agent, another creator, origin 0, or
    // created yesterday.
    datebook.vDatebookList = {
        row("2", "2", "1", sToday, DayText(tNextWeek)),
        row("2", "2", "1", sToday, DayText(tLogin)),
        row("2", "2", "1", tLogin.toString(QStringLiteral("dd-MM-yyyy")), tNextWeek.toString(QStringLiteral("dd-MM-yyyy"))),
        row("3", "2", "1", sToday, DayText(tNextWeek)),
        row("2", "3", "1", sToday, DayText(tNextWeek)),
        row("2", "2", "0", sToday, DayText(tNextWeek)),
        row("2", "2", "1", DayText(tLogin.addDays(-1)), DayText(tNextWeek)),
    };
    // The assignment replaced the prepared rows with these seven, so the total is set by hand.
    datebook.nTotalDatebookList = static_cast<int>(datebook.vDatebookList.size());
    EXPECT_EQ(DatebookClassificationControl::CountByEventDate(tNextWeek), 0);

    // SetUpAtLogin has to come first; SetVarClassificationControl then counts the rows and lowers
    // the first-time flag.
    DatebookClassificationControl::SetUpAtLogin();
    DatebookClassificationControl::SetVarClassificationControl();
    EXPECT_FALSE(datebook.bFirstTimeDatebookClassificationControl);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("SetVarClassificationControl")).isEmpty());
    // Rows one to three were created today. Of these, the first and third fall next week and the
    // second today, which gives 3, 2 and 1.
    EXPECT_EQ(DatebookClassificationControl::CountByCreationDate(tLogin), 3);
    EXPECT_EQ(DatebookClassificationControl::CountByEventDate(tNextWeek), 2);
    EXPECT_EQ(DatebookClassificationControl::CountByEventDate(tLogin), 1);

    // Each call adds one appointment, so next week goes from 2 to 4.
    DatebookClassificationControl::Inc({}, tLogin, tNextWeek);
    DatebookClassificationControl::Inc({}, tLogin, tNextWeek);
    EXPECT_EQ(DatebookClassificationControl::CountByEventDate(tNextWeek), 4);

    // The filling uses tomorrow's date, so next week's count stays at 4 and shows whether the call
    // after it was counted. At full capacity that call changes neither the total nor the count.
    while (datebook.nTotalDatebookClassificationControl < DatebookClassificationControl::nCapacity)
        DatebookClassificationControl::Inc({}, tLogin.addDays(1), tLogin.addDays(1));
    DatebookClassificationControl::Inc({}, tLogin, tNextWeek);
    EXPECT_EQ(datebook.nTotalDatebookClassificationControl, DatebookClassificationControl::nCapacity);
    EXPECT_EQ(DatebookClassificationControl::CountByEventDate(tNextWeek), 4);
}

TEST_F(DatebookListTest, SamePhoneNumberComparesDigitsAndNeedsEightOfThem)
{
    struct Case {
        const char *sDialled;
        const char *sStored;
        bool bSame;
    };
    // Only digits are compared, and the longer number has to end in the shorter one, which needs
    // at least eight digits. So 551133334444 matches 1133334444, while 5511333344449 does not,
    // since its last digit shifts the rest. 33334444 has eight digits and matches; 3334444 has
    // seven and does not.
    const QList<Case> vCases{{"551133334444", "1133334444", true},   {"1133334444", "+55 (11) 3333-4444", true},
                             {"11999887766", "11999887766", true},   {"551133334444", "1", false},
                             {"1", "551133334444", false},           {"551133334444", "", false},
                             {"5511333344449", "1133334444", false}, {"33334444", "1133334444", true},
                             {"3334444", "1133334444", false}};
    for (const Case &c : vCases)
        EXPECT_EQ(DatebookList::SamePhoneNumber(QString::fromLatin1(c.sDialled), QString::fromLatin1(c.sStored)), c.bSame)
            << c.sDialled << " / " << c.sStored;
}

TEST_F(DatebookListTest, DialledNumberAnticipatesTodaysOpenAppointmentsOfTheAgent)
{
    const QString sColumns = QStringLiteral("active, data, horainicio, horatermino, tipo, dado, criado_por, "
                                            "tovi_work_colaborador_conf_id, tovi_agenda_contato_ctrl_id");
    // The day and the contact go in unquoted, so they can be an SQL expression or NULL; the number
    // and the agent are quoted as text.
    const auto add = [&](const char *sDay, const char *sDado, const char *sAgent, const char *sContact) {
        return AddAppointment(sColumns, QStringLiteral("'Y', %1, '23:00', '23:30', 1, '%2', '2', '%3', %4")
                                            .arg(QLatin1String(sDay), QLatin1String(sDado), QLatin1String(sAgent),
                                                 QLatin1String(sContact)));
    };
    // The first three must be closed: the number without its country code, the number with it, and
    // an appointment with no number of its own that is found through contact 90. The other three
    // differ in one point each: a number too short, yesterday's date, another agent.
    const QString sShort = add("CURDATE()", "1133334444", "2", "NULL");
    const QString sPlus = add("CURDATE()", "+551133334444", "2", "NULL");
    const QString sContactPhone = add("CURDATE()", "", "2", "90");
    const QString sOne = add("CURDATE()", "1", "2", "NULL");
    const QString sYesterday = add("CURDATE() - INTERVAL 1 DAY", "1133334444", "2", "NULL");
    const QString sOther = add("CURDATE()", "1133334444", "3", "NULL");
    // Agent 3 is read too, so that appointment is in the list and is passed over because of its
    // agent, not because it is absent.
    Read(ListRead("2, 3"));

    ASSERT_TRUE(DatebookList::DatebookCancelAllTodaySchedsByPhoneNumber(QStringLiteral("551133334444")));
    // Active and motivo are read together: N3 is closed as anticipated, and Y0 is untouched.
    for (const QString &sId : {sShort, sPlus, sContactPhone})
        EXPECT_EQ(Stored(sId, "CONCAT(active, motivo)"), QStringLiteral("N3")) << sId.toStdString();
    for (const QString &sId : {sOne, sYesterday, sOther})
        EXPECT_EQ(Stored(sId, "CONCAT(active, motivo)"), QStringLiteral("Y0")) << sId.toStdString();
    // The list is read again at once.
    EXPECT_TRUE(flags.bUpdatingList);
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
}

// The anticipation runs in the middle of a dial: a cancel the database
// refuses is logged, and no box stops the agent.
TEST_F(DatebookListTest, AFailedAnticipationIsLoggedWithoutABox)
{
    const QString sId = AddAppointment(QStringLiteral("active, data, horainicio, horatermino, tipo, dado, criado_por, "
                                                      "tovi_work_colaborador_conf_id"),
                                       QStringLiteral("'Y', CURDATE(), '23:00', '23:30', 1, '1133334444', '2', '2'"));
    // The list must be read before the row changes hands. It then still shows the appointment as
    // agent 2's, so the cancel is tried and the database turns it down.
    Read(ListRead("2"));
    // Handed to a colleague meanwhile: the agent may no longer close it.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_compromisso_conf SET criado_por = '9', "
                                    "tovi_work_colaborador_conf_id = '9' WHERE id = ") + sId));
    // Earlier messages are dropped, so any message found below comes from the anticipation.
    notifier->messages.clear();
    // The call answers true although its one appointment could not be closed.
    ASSERT_TRUE(DatebookList::DatebookCancelAllTodaySchedsByPhoneNumber(QStringLiteral("1133334444")));
    EXPECT_EQ(Stored(sId, "active"), QStringLiteral("Y"));
    EXPECT_TRUE(notifier->messages.isEmpty()) << notifier->messages.value(0).sText.toStdString();
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
}

// An appointment anticipated while the list is being read: the refresh asked
// for it waits for that read to end and then reads again, so the list never
// keeps the appointment active until the automatic refresh.
TEST_F(DatebookListTest, ARefreshAskedDuringAReadRunsOnceThatReadEnds)
{
    QWidget page;
    DatebookTab *tab = LoginTab(page);
    const QString sId = AddAppointment(
        QStringLiteral("active, data, horainicio, horatermino, tipo, dado, criado_por, tovi_work_colaborador_conf_id"),
        QStringLiteral("'Y', CURDATE(), '23:00', '23:30', 1, '1133334444', '2', '2'"));
    ASSERT_TRUE(DatebookViews::RefreshAtDate(WorkingDayClock::ServerNow().date()));
    ASSERT_TRUE(flags.bUpdatingList);
    // The read has the appointment active; the timer has not taken the read in yet.
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
    // The test lowers the flag but does not run the second step yet. The rows are in the list
    // while bUpdatingList is still up, which is the moment when a new refresh cannot start.
    flags.bReadyToGetList = false;
    ASSERT_EQ(RowOf(sId).at(COL_ACTIVE), QStringLiteral("Y"));

    // Meanwhile the agent dials the number: its appointment is closed as anticipated.
    ASSERT_TRUE(DatebookList::DatebookCancelAllTodaySchedsByPhoneNumber(QStringLiteral("1133334444")));
    // The database has the appointment closed while the list still shows it active, and only
    // another read can bring the two together.
    ASSERT_EQ(Stored(sId, "CONCAT(active, motivo)"), QStringLiteral("N3"));

    // This step ends the first read and starts the one that was waiting, so the update goes on and
    // the tab stays disabled.
    ASSERT_TRUE(DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP));
    EXPECT_TRUE(flags.bUpdatingList) << "the refresh asked meanwhile was dropped";
    EXPECT_FALSE(tab->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return bool(flags.bReadyToGetList); }));
    flags.bReadyToGetList = false;
    // Nothing is waiting this time, so the step ends the update and gives the tab back, now with
    // the appointment closed in the list.
    ASSERT_TRUE(DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP));
    EXPECT_FALSE(flags.bUpdatingList) << "one read more, not a loop";
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_EQ(RowOf(sId).at(COL_ACTIVE), QStringLiteral("N"));
    SetCurrentDatebookTab(nullptr);
}
