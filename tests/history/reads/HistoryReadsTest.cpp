/*
 * Runs the login, pause, ring-no-answer and NPS searches against the development database and
 * checks the rows, the grids and the log lines they leave. A search started through
 * ValidateHistory runs on background threads and posts its rows to the main thread, where they
 * land in MyAppControl.MyHistoryInfo. A test therefore starts a search, pumps events until the
 * reads have ended, and then looks at the record. The page tests go one step further and stand in
 * for the one-second timer: they clear bUpdating and call the matching Create method, which fills
 * the grid of the current history tab.
 */
#include "HistoryReadsFixture.h"

#include "core/records/ConfigInfo.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/LoginHistoryPage.h"
#include "history/pages/NPSHistoryPage.h"
#include "history/pages/PauseHistoryPage.h"
#include "history/pages/RNAHistoryPage.h"
#include "history/reads/HistoryStatements.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "support/TableHold.h"
#include "support/TcpForwarder.h"
#include "core/util/BackgroundThreads.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "login/workingday/StartWorkingDay.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace {

using namespace std::chrono_literals;

// Taken once when the program loads, in the zero-padded form the reads accept. The rows the tests
// insert are dated by the server's CURDATE(), so both clocks must be on the same day for a search
// to find them.
const QString sYesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HistoryReadsTest : public HistoryReadsFixture
{
};

TEST_F(HistoryReadsTest, LoginDayInLoginOrderWithTheOpenLoginRunningToNow)
{
    // True means that the read was started, not that it found rows: those arrive later, through
    // the event loop.
    ASSERT_TRUE(ValidateHistory->GetLoginHistory(sYesterday));
    // The wait also runs the event loop, and without that the posted rows would not reach the
    // record read below.
    ASSERT_TRUE(WaitForThreads(1));
    const TCallHistoryGeneric &logins = MyAppControl.MyHistoryInfo.MyLoginHistory;
    ASSERT_TRUE(logins.bReadyToRead);
    ASSERT_EQ(logins.nTotal, 2);
    EXPECT_EQ(logins.vCalls[0][1], QStringLiteral("Agente Um"));
    EXPECT_EQ(logins.vCalls[0][3], QStringLiteral("07:58"));
    EXPECT_EQ(logins.vCalls[0][5], QStringLiteral("12:02"));
    // The duration in seconds: 07:58 to 12:02 is 4 h 04 min, so 4 * 3600 + 4 * 60 = 14640.
    EXPECT_EQ(logins.vCalls[0][6], QStringLiteral("14640"));
    EXPECT_EQ(logins.vCalls[1][3], QStringLiteral("13:01"));
    // The open login has no logout yet: blank, not the zero date.
    EXPECT_EQ(logins.vCalls[1][4], QString());
    // QString() compares equal to an empty string as well, so this asks for a blank cell and not
    // for a null one.
    EXPECT_EQ(logins.vCalls[1][5], QString());
    // Yesterday 13:01 until now is more than eleven hours; so is the interval from 07:58.
    EXPECT_GT(logins.vCalls[1][7].toLongLong(), 11 * 3600);
    // Today's midnight is already 16 h 02 min after 07:58, so this bound holds at whatever hour
    // the test runs.
    EXPECT_GT(logins.vCalls[0][8].toLongLong(), 16 * 3600);
    // The confirmed time of the day takes in closed logins alone: the open one from 13:01 adds
    // nothing to the 14640 seconds of the first.
    EXPECT_EQ(logins.vCalls[0][9], QStringLiteral("14640"));
}

// Yesterday's login from 13:01 was never closed, and the agent logged in again
// today at 08:00: it ran until then, not until now, and so did the day.
TEST_F(HistoryReadsTest, ALoginNeverClosedEndsAtTheAgentsNextLogin)
{
    // The inserted login belongs to today and is itself still open, marked by the zero date as its
    // logout. The second statement takes back just this id, leaving the demo rows as they were.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (id, tovi_work_colaborador_conf_id, "
                                   "data, active, login, logout, duracao, tovi_call_empresa_conf_id) VALUES (6591, 2, CURDATE(), "
                                   "'N', CONCAT(CURDATE(), ' 08:00:00'), '0000-00-00 00:00:00', '00:00:00', 1)"),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id = 6591"));
    ASSERT_TRUE(ValidateHistory->GetLoginHistory(sYesterday));
    ASSERT_TRUE(WaitForThreads(1));
    const TCallHistoryGeneric &logins = MyAppControl.MyHistoryInfo.MyLoginHistory;
    // Still two rows: today's login bounds yesterday's open one but is not listed among
    // yesterday's.
    ASSERT_EQ(logins.nTotal, 2);
    // The end that was worked out shows in the durations only; the logout time stays blank,
    // because none was recorded.
    EXPECT_EQ(logins.vCalls[1][5], QString());
    // 13:01 to 08:00 the next day; 07:58 to 08:00 the next day.
    EXPECT_EQ(logins.vCalls[1][7], QString::number(18 * 3600 + 59 * 60));
    // This interval spans the whole day from its first login, so it includes the gap between 12:02
    // and 13:01: 86400 + 120 = 86520 seconds, against 68340 for the second login alone.
    EXPECT_EQ(logins.vCalls[0][8], QString::number(24 * 3600 + 2 * 60));
}

// The confirmed time is a sum over the day's logins, repeated on the rows, and must not shrink
// when the row limit hides some of them. With the extra login the day has three, of which one is
// shown.
TEST_F(HistoryReadsTest, RowLimitDoesNotCutTheConfirmedTime)
{
    // An hour's login earlier than the demo ones, so that it becomes the first row and the sole
    // one left under a limit of one.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (id, tovi_work_colaborador_conf_id, "
                                   "data, active, login, logout, duracao, tovi_call_empresa_conf_id) VALUES (6590, 2, CURDATE() - "
                                   "INTERVAL 1 DAY, 'N', CONCAT(CURDATE() - INTERVAL 1 DAY, ' 06:00:00'), CONCAT(CURDATE() - "
                                   "INTERVAL 1 DAY, ' 07:00:00'), '01:00:00', 1)"),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id = 6590"));
    // Replaces the fixture's limit of 50 and has to be set before the search starts.
    MyLoginConf.nFoneAgenteHistoricoQtd = 1;
    ASSERT_TRUE(ValidateHistory->GetLoginHistory(sYesterday));
    ASSERT_TRUE(WaitForThreads(1));
    const TCallHistoryGeneric &logins = MyAppControl.MyHistoryInfo.MyLoginHistory;
    ASSERT_EQ(logins.nTotal, 1);
    EXPECT_EQ(logins.vCalls[0][3], QStringLiteral("06:00"));
    // 14640 seconds of the hidden 07:58 login plus 3600 of the one shown make 18240. A sum taken
    // after the limit would give 3600.
    EXPECT_EQ(logins.vCalls[0][9], QString::number(14640 + 3600));
}

// One pause search starts three reads: the summary by kind, the systemic pauses and the manual
// ones. The two detail lists hold 2 + 3 = 5 pauses, which the summary gathers into four kinds.
TEST_F(HistoryReadsTest, PauseReadsSplitByKindWithTheNr17Flag)
{
    ASSERT_TRUE(ValidateHistory->GetPauseHistory(sYesterday));
    // All three must have ended, since they finish in no fixed order and fill separate records.
    ASSERT_TRUE(WaitForThreads(3));
    const THistoryInfo &history = MyAppControl.MyHistoryInfo;
    ASSERT_EQ(history.MyPauseHistorySummary.nTotal, 4);
    QStringList vSummary;
    // The first column is dropped, and the rest of each row is joined so that one comparison
    // covers kind, seconds and flag as well as the order by name.
    for (const QStringList &vRow : history.MyPauseHistorySummary.vCalls)
        vSummary.append(vRow.mid(1).join(QLatin1Char('|')));
    EXPECT_EQ(vSummary, (QStringList{QStringLiteral("Banheiro|300|Não"), QStringLiteral("Café|1500|Sim"),
                                     QStringLiteral("Login|60|Não"), QStringLiteral("Pós-atendimento|90|Não")}));
    ASSERT_EQ(history.MyPauseHistorySystemic.nTotal, 2);
    EXPECT_EQ(history.MyPauseHistorySystemic.vCalls[0][4], QStringLiteral("Sistemica"));
    ASSERT_EQ(history.MyPauseHistoryManual.nTotal, 3);
    // The cell holds a date before the time, so just its last five characters, HH:mm, are
    // compared.
    EXPECT_EQ(history.MyPauseHistoryManual.vCalls[0][2].right(5), QStringLiteral("10:00"));
    EXPECT_EQ(history.MyPauseHistoryManual.vCalls[0][5], QStringLiteral("Sim"));
    EXPECT_EQ(history.MyPauseHistoryManual.vCalls[1][5], QStringLiteral("Não"));
}

// Under ONLY_FULL_GROUP_BY the server refuses a statement that selects a column which is neither
// grouped, nor aggregated, nor determined by the grouped ones. A laxer server would run such a
// statement and hide the mistake, so the grouped statements are opened here under the strict mode.
TEST_F(HistoryReadsTest, SummaryGroupingPassesAStrictServer)
{
    // The mode is set for one session, so it needs a connection of its own; the connections the
    // searches use keep theirs.
    DatabaseConnection connection;
    ASSERT_TRUE(OpenStrict(connection));
    const struct {
        QString sSQL;
        int nRows;
    } vCases[] = {{THelperSQL::SetSQLGetPauseHistorySummary(Scope(QStringLiteral("2"), sYesterday)), 4},
                  {THelperSQL::SetSQLGetRNAHistory(Scope(QStringLiteral("2"), sYesterday), QString()), 4}};
    // The statements are run directly, without the controller and its threads, so the server's own
    // error text can be shown when one is refused.
    for (const auto &c : vCases) {
        DatabaseQuery grouped;
        grouped.Attach(connection);
        grouped.SetSQL(c.sSQL);
        ASSERT_TRUE(grouped.Open()) << grouped.LastError().sText.toStdString();
        int nRows = 0;
        // Walking the rows checks the result too: a grouping that splits or merges too much passes
        // the server but gives another count than four.
        while (grouped.Rows().next())
            ++nRows;
        EXPECT_EQ(nRows, c.nRows) << c.sSQL.toStdString();
    }
}

// Two guards are checked. The controller refuses an agent code that is not a number before any
// thread starts, and the statement builders refuse a day that is not a real date written as
// yyyy-MM-dd.
TEST_F(HistoryReadsTest, HostileAgentCodesMatchLiterallyAndBadDaysNeverRun)
{
    // The agent's code is a number: anything else never reaches the database.
    for (const QString &sAgent : {QStringLiteral("2' or '1'='1"), QStringLiteral("2\\' or 1=1 -- "),
                                  QStringLiteral("2\r\n' or 1=1"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("2 or 1=1"),
                                  QStringLiteral("2") + QChar(0) + QStringLiteral("' or 1=1 #"), QString(2048, QLatin1Char('\''))}) {
        // The code is replaced in the login record, where the controller takes it from, so the
        // searches are called just as a page would call them.
        MyLoginConf.sAgenteCod = sAgent;
        EXPECT_FALSE(ValidateHistory->GetLoginHistory(sYesterday)) << sAgent.toStdString();
        EXPECT_FALSE(ValidateHistory->GetPauseHistory(sYesterday)) << sAgent.toStdString();
        EXPECT_FALSE(ValidateHistory->GetRNAHistory(sYesterday, QString())) << sAgent.toStdString();
        EXPECT_FALSE(ValidateHistory->GetNPSHistory(sYesterday)) << sAgent.toStdString();
        // A refused search still marks its record as updating and not ready, so a page goes on
        // waiting and does not show an empty day as a result.
        EXPECT_TRUE(MyAppControl.MyHistoryInfo.MyLoginHistory.bUpdating);
        EXPECT_FALSE(MyAppControl.MyHistoryInfo.MyLoginHistory.bReadyToRead);
    }
    // A read writes this line as it is started on a thread, so its absence shows that none of the
    // refused searches got that far.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Run this (Select) Query on a Thread.")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3083 - Erro ao recuperar as informações de Login do Usuário.")).isEmpty());
    // The agent here is a valid one, so the day alone causes the refusal. The cases are an
    // impossible date, a word, an empty day, text after a valid day, a day without zero padding,
    // and a day with a time.
    for (const QString &sDay : {QStringLiteral("2026-02-30"), QStringLiteral("yesterday"), QString(),
                                sYesterday + QStringLiteral("' or '1'='1"), QStringLiteral("2026-1-5"),
                                sYesterday + QStringLiteral(" 00:00:00")}) {
        EXPECT_TRUE(THelperSQL::SetSQLGetLoginHistory(Scope(QStringLiteral("2"), sDay)).isEmpty()) << sDay.toStdString();
        // -1 is what a read function returns when it starts nothing.
        EXPECT_EQ(THelperSQL::GetPauseHistoryManual(Scope(QStringLiteral("2"), sDay)), -1) << sDay.toStdString();
    }
}

TEST_F(HistoryReadsTest, RingNoAnswerDayOneRowPerRingingCallWithWhoAnswered)
{
    // An empty phone means no filter, so the whole day is read.
    ASSERT_TRUE(ValidateHistory->GetRNAHistory(sYesterday, QString()));
    ASSERT_TRUE(WaitForThreads(1));
    const TCallHistoryRNA &rna = MyAppControl.MyHistoryInfo.MyRNAHistory;
    ASSERT_TRUE(rna.bReadyToRead);
    QStringList vRows;
    for (const QStringList &vRow : rna.vCalls)
        vRows.append(vRow.join(QLatin1Char('|')));
    // The order of the rows is not part of this test; sorting the joined rows puts them in the
    // order of their ids, which the expected list follows.
    vRows.sort();
    const QString sDay = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    // The call that rang twice is one row; a call the call history never saw is unanswered, by nobody.
    EXPECT_EQ(vRows, (QStringList{QStringLiteral("5701|%1 09:12|11987650001|Sistema|Atendida|Agente Um").arg(sDay),
                                  QStringLiteral("5702|%1 10:40|11987650002|Sistema|Não Atendida|Agente Um").arg(sDay),
                                  QStringLiteral("5704|%1 14:05|21333300003|Agente|Não Atendida|Agente Um").arg(sDay),
                                  QStringLiteral("5705|%1 16:30|31444400004|Sistema|Não Atendida| - ").arg(sDay)}));
}

// A phone filter finds any number that contains its text, and each character stands for itself:
// quotes, backslashes and the LIKE wildcards included. A filter of spaces alone counts as none.
TEST_F(HistoryReadsTest, PhoneFiltersMatchLiterallyWhateverTheyHold)
{
    // Two layers of escaping apply: the four backslashes reach the server as two, which it stores
    // as one, and the doubled quote as one. The stored phone is O'Brien\%_9.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist (id, data, hora, "
                                   "telefone, linkedid, is_tipo, tovi_work_colaborador_conf_id) VALUES (5790, CURDATE() - "
                                   "INTERVAL 1 DAY, '18:00:00', 'O''Brien\\\\%_9', 'demo-rna-90', 0, 2)"),
                    QStringLiteral("DELETE FROM tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist WHERE id = 5790"));
    // The demo day has four rows and the inserted one makes five. A percent sign taken as a
    // wildcard would find all five, where the literal one finds just the inserted phone;
    // 1198765000 is the start of two demo numbers.
    const struct {
        QString sPhone;
        int nRows;
    } vCases[] = {
        {QStringLiteral("O'Brien\\%_"), 1}, {QStringLiteral("'"), 1},  {QStringLiteral("\\"), 1},
        {QStringLiteral("%"), 1},            {QStringLiteral("_"), 1},  {QStringLiteral("1198765000"), 2},
        {QStringLiteral("   "), 5},          {QStringLiteral("' or '1'='1"), 0},
        {QStringLiteral("1") + QChar(0) + QStringLiteral("' or 1=1 #"), 0},
        {QStringLiteral("11\r\n' or 1=1 -- "), 0}, {QString(2048, QLatin1Char('%')), 0},
    };
    int nReads = 0;
    for (const auto &c : vCases) {
        ASSERT_TRUE(ValidateHistory->GetRNAHistory(sYesterday, c.sPhone)) << c.sPhone.toStdString();
        // The wait counts ending lines in the log, which pile up during the test, so the expected
        // number grows by one with each search.
        ASSERT_TRUE(WaitForThreads(++nReads));
        EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nTotal, c.nRows) << c.sPhone.toStdString();
    }
    // Without this a statement broken by its filter would pass for one that matched nothing, since
    // both leave zero rows.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
}

// The forms come oldest first, and each tells whether it is about a contact, a lead or neither;
// the last kind has no name to show.
TEST_F(HistoryReadsTest, NPSFormsOldestFirstWithWhomTheyAreAbout)
{
    ASSERT_TRUE(ValidateHistory->GetNPSHistory(sYesterday));
    ASSERT_TRUE(WaitForThreads(1));
    const TCallHistoryNPS &nps = MyAppControl.MyHistoryInfo.MyNPSHistory;
    ASSERT_EQ(nps.nTotal, 3);
    // The columns are read by position, so the width is asserted before cells as far along as 52
    // are touched.
    ASSERT_EQ(nps.vCalls[0].size(), 53);
    EXPECT_EQ(nps.vCalls[0][0], QStringLiteral("0000005701"));
    EXPECT_EQ(nps.vCalls[0][4], QStringLiteral("De 0 a 10, quanto recomendaria a empresa?"));
    EXPECT_EQ(nps.vCalls[0][5], QStringLiteral("9"));
    const QStringList vKinds{nps.vCalls[0][44], nps.vCalls[1][44], nps.vCalls[2][44]};
    EXPECT_EQ(vKinds, (QStringList{QStringLiteral("CONTACT"), QStringLiteral("LEAD"), QStringLiteral("UNDEFINED")}));
    const QStringList vNames{nps.vCalls[0][46], nps.vCalls[1][46], nps.vCalls[2][46]};
    EXPECT_EQ(vNames, (QStringList{QStringLiteral("Mariana"), QStringLiteral("Ana Paula Souza"), QString()}));
    EXPECT_EQ(nps.vCalls[1][49], QStringLiteral("Pesquisa de venda"));
    EXPECT_EQ(nps.vCalls[1][52], QStringLiteral("Agente Um"));
}

TEST_F(HistoryReadsTest, ASearchRepeatedMidReadShowsOnlyTheNewestResult)
{
    // The first read (yesterday, two rows) is overtaken by a read of a day without logins.
    ASSERT_TRUE(ValidateHistory->GetLoginHistory(sYesterday));
    // A valid day with no logins: the newer search succeeds and finds nothing, so a row in the
    // record could come from the older one alone.
    ASSERT_TRUE(ValidateHistory->GetLoginHistory(QStringLiteral("2001-01-01")));
    // Both reads are awaited, so the overtaken one has had its chance to deliver its two rows
    // before the record is checked.
    ASSERT_TRUE(WaitForThreads(2));
    EXPECT_EQ(MyAppControl.MyHistoryInfo.MyLoginHistory.nTotal, 0);
    EXPECT_TRUE(MyAppControl.MyHistoryInfo.MyLoginHistory.vCalls.isEmpty());
}

// The agent logs out while a search waits on the database and another agent
// logs in: the rows of that search never reach the new session's pages.
TEST_F(HistoryReadsTest, ASearchTheLastSessionLeftDeliversNothingIntoTheNext)
{
    MyLoginConf.bFoneExibirHistorico = true;
    MyLoginConf.nEquipeCod = 1;
    ValidateSystemInfo = new TValidateSystemInfo();
    // The two searches keep their results in records of different types, so a case carries small
    // functions that start the search and look at its record.
    const struct {
        const char *sSearch;
        const char *sTable;
        std::function<bool()> start;
        std::function<int()> total;
        std::function<bool()> ready;
    } vCases[] = {
        {"logins", "tovi_rept_work_colaborador_login_consolidado_hist",
         [] { return ValidateHistory->GetLoginHistory(sYesterday); },
         [] { return MyAppControl.MyHistoryInfo.MyLoginHistory.nTotal; },
         [] { return bool(MyAppControl.MyHistoryInfo.MyLoginHistory.bReadyToRead); }},
        {"virtual extensions", "tovi_pabx_serv_ramal_conferencia_numeros_conf",
         [] { return ValidateSystemInfo->GetVirtualExtensionsList(QString()); },
         [] { return MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList.nTotal; },
         [] { return bool(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList.bReadyToRead); }},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sSearch);
        // The case before this one ended with agent 3 logged in.
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        ASSERT_TRUE(c.start());
        ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
        QCoreApplication::processEvents();
        // The same search must deliver rows when nothing disturbs it, or the zero at the end would
        // prove nothing.
        ASSERT_GT(c.total(), 0) << "the search finds rows";
        {
            // Holds the table so that the search cannot finish. The hold is a local of this block,
            // so it goes away after the next agent's session has begun, and the old search then
            // completes into that session.
            TableHold hold(Settings(), QString::fromLatin1(c.sTable), 20s);
            ASSERT_TRUE(hold.Held());
            ASSERT_TRUE(c.start());
            // Changing the session before the search is really waiting on the table would test a
            // search that had not yet begun its read.
            ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 10000));
            MyLoginConf.sAgenteCod = QStringLiteral("3");
            MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
            ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
        }
        ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
        // Rows are handed over by posted events; unless these run, the check below would pass even
        // if stale rows were on their way.
        QCoreApplication::processEvents();
        // The count was above zero earlier, so zero shows both that the old rows were cleared and
        // that the held search added none.
        EXPECT_EQ(c.total(), 0);
        EXPECT_FALSE(c.ready());
    }
    delete std::exchange(ValidateSystemInfo, nullptr);
}

} // namespace

// The pages read the demo day through their own search buttons and are
// built as the one-second timer builds them, in each language; with
// KYT_SCREENSHOT_DIR set each page is saved there for a person to look at.
TEST_F(HistoryReadsTest, DemoDayPagesThroughTheirSearchButtons)
{
    QWidget tabHistory;
    tabHistory.resize(1024, 708 - 44);
    auto *tab = new HistoryTab(tabHistory);
    // The Create methods are given no tab, so the one to fill has to be made current first.
    SetCurrentHistoryTab(tab);
    tabHistory.show();
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    const char *const sLanguages[] = {"br", "us", "es"};
    // Ended reads add up over the languages: 1 login + 3 pause + 1 ring-no-answer + 1 NPS make 6 a
    // round, and 18 at the end.
    int nReads = 0;
    for (int nShown = 0; nShown < 3; ++nShown) {
        // The loop number serves both as the language and as the index of its name in the
        // screenshot files.
        nLanguage = nShown;
        tab->SetWindowLanguage();
        const QDate yesterday = QDate::currentDate().addDays(-1);
        tab->loginSearch.date->setDate(yesterday);
        tab->pauseSearch.date->setDate(yesterday);

        tab->SideBarClick(THistoryPage::Login);
        tab->SearchClick();
        tab->loginSearch.button->click();
        // Clicking the button closes the panel at once and leaves the grid disabled until the rows
        // are built into it.
        EXPECT_TRUE(tab->loginSearch.panel->isHidden());
        EXPECT_FALSE(tab->loginPage->grdHistoryLoginHistory->isEnabled());
        ASSERT_TRUE(WaitForThreads(nReads += 1));
        TCallHistoryGeneric &logins = MyAppControl.MyHistoryInfo.MyLoginHistory;
        // Both flags set means that a result has arrived and has not been built yet. Clearing
        // bUpdating before the Create call is the timer's part of the work.
        ASSERT_TRUE(logins.bUpdating && logins.bReadyToRead);
        logins.bUpdating = false;
        ASSERT_TRUE(ValidateHistory->CreateLoginHistory());
        EXPECT_EQ(tab->loginPage->grdHistoryLoginHistory->rowCount(), 2);
        EXPECT_EQ(tab->findChild<QLabel *>(QStringLiteral("lblHistoryLoginHistoryInfoConfirmedValue"))->text(),
                  QStringLiteral("04:04:00"));
        // Lets the pending layout and paint events run, so that the saved picture shows the new
        // rows.
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(QStringLiteral("history-login-%1.png").arg(QLatin1String(sLanguages[nShown]))));

        tab->SideBarClick(THistoryPage::Pause);
        tab->pauseSearch.button->click();
        ASSERT_TRUE(WaitForThreads(nReads += 3));
        THistoryInfo &history = MyAppControl.MyHistoryInfo;
        // The three pause records are filled by separate reads, so each has its own pair of flags
        // to check and clear.
        for (TCallHistoryPause *pause : {&history.MyPauseHistorySummary, &history.MyPauseHistorySystemic,
                                         &history.MyPauseHistoryManual}) {
            ASSERT_TRUE(pause->bUpdating && pause->bReadyToRead);
            pause->bUpdating = false;
        }
        ASSERT_TRUE(ValidateHistory->CreatePauseHistorySummary());
        ASSERT_TRUE(ValidateHistory->CreatePauseHistorySystemic());
        ASSERT_TRUE(ValidateHistory->CreatePauseHistoryManual());
        EXPECT_EQ(history.MyPauseHistorySummary.nARowTotal, 4);
        // Rows 0 to 3 hold the four kinds and row 4 their sum: 300 + 1500 + 60 + 90 = 1950
        // seconds, which is 00:32:30.
        EXPECT_EQ(tab->pausePage->grids[PauseHistoryPage::VIEW_SUMMARY]->item(4, 1)->text(), QStringLiteral("00:32:30"));
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(QStringLiteral("history-pause-summary-%1.png").arg(QLatin1String(sLanguages[nShown]))));
        tab->pausePage->SwitchTo(PauseHistoryPage::VIEW_MANUAL);
        tab->FilterClick();
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(QStringLiteral("history-pause-manual-%1.png").arg(QLatin1String(sLanguages[nShown]))));
        tab->CloseSlideIns();

        tab->SideBarClick(THistoryPage::RNA);
        tab->rnaSearch.date->setDate(yesterday);
        tab->rnaSearch.button->click();
        ASSERT_TRUE(WaitForThreads(nReads += 1));
        TCallHistoryRNA &rna = history.MyRNAHistory;
        ASSERT_TRUE(rna.bUpdating && rna.bReadyToRead);
        rna.bUpdating = false;
        ASSERT_TRUE(ValidateHistory->CreateRNAHistory());
        EXPECT_EQ(tab->rnaPage->grid->rowCount(), 4);
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(QStringLiteral("history-rna-%1.png").arg(QLatin1String(sLanguages[nShown]))));

        tab->SideBarClick(THistoryPage::NPS);
        tab->npsSearch.date->setDate(yesterday);
        tab->npsSearch.button->click();
        ASSERT_TRUE(WaitForThreads(nReads += 1));
        TCallHistoryNPS &nps = history.MyNPSHistory;
        ASSERT_TRUE(nps.bUpdating && nps.bReadyToRead);
        nps.bUpdating = false;
        ASSERT_TRUE(ValidateHistory->CreateNPSHistory());
        EXPECT_EQ(tab->npsPage->grid->rowCount(), 3);
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(QStringLiteral("history-nps-%1.png").arg(QLatin1String(sLanguages[nShown]))));
    }
    // The language is a global, so it is put back for the tests that follow.
    nLanguage = 0;
}

// The database goes away between two searches of a list page: the second
// day's grid shows none of the first day's rows, and the agent is told the
// read failed, in the page's own words.
TEST_F(HistoryReadsTest, ASearchWithTheDatabaseAwayShowsNoRowOfTheDayBeforeAndSaysSo)
{
    // The application is pointed at a forwarder in front of the real server, so the test can cut
    // its connection without stopping the database.
    TcpForwarder database(DatabasePort());
    MyConfigInfo.nDatabasePort = database.Port();
    QWidget tabHistory;
    tabHistory.resize(1024, 708 - 44);
    auto *tab = new HistoryTab(tabHistory);
    SetCurrentHistoryTab(tab);
    tabHistory.show();
    tab->SetWindowLanguage();
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    // What differs between the two pages, so that one routine can drive both. The record is held
    // through the type both records derive from, and the Create method as a member pointer.
    struct Page {
        THistoryPage tPage;
        HistoryPageParts::TSearchPanel &search;
        TCallHistoryGeneric &record;
        bool (TValidateHistory::*create)();
        QTableWidget *grid;
        int nDemoRows;
        const char *sFailure;
    };
    const Page pages[] = {
        {THistoryPage::RNA, tab->rnaSearch, history.MyRNAHistory, &TValidateHistory::CreateRNAHistory, tab->rnaPage->grid, 4,
         "3082 - Erro ao recuperar as informações de RNA de Chamadas."},
        {THistoryPage::NPS, tab->npsSearch, history.MyNPSHistory, &TValidateHistory::CreateNPSHistory, tab->npsPage->grid, 3,
         "3163 - Erro ao recuperar as informações de NPS."},
    };
    // An ASSERT leaves just the function it stands in, here the lambda, so the calls are wrapped
    // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto searchAndBuild = [&](const Page &page, const QDate &day) {
        tab->SideBarClick(page.tPage);
        tab->SearchClick();
        page.search.date->setDate(day);
        QTest::mouseClick(page.search.button, Qt::LeftButton);
        // A failed read sets this flag too, with no rows, so the same routine serves before and
        // after the cut.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.record.bReadyToRead; }, 20000));
        page.record.bUpdating = false;
        ASSERT_TRUE((ValidateHistory->*page.create)());
    };
    for (const Page &page : pages)
        ASSERT_NO_FATAL_FAILURE(searchAndBuild(page, QDate::currentDate().addDays(-1)));
    // The grids must hold the first day's rows, or there would be nothing for the second search to
    // clear away.
    for (const Page &page : pages)
        ASSERT_EQ(page.grid->rowCount(), page.nDemoRows) << page.sFailure;

    // Listening stops first: were the connections dropped before it, a reconnect could still get
    // through.
    database.StopListening();
    database.DropConnections();
    for (const Page &page : pages) {
        SCOPED_TRACE(page.sFailure);
        ASSERT_NO_FATAL_FAILURE(searchAndBuild(page, QDate::currentDate()));
        EXPECT_EQ(page.record.nTotal, 0);
        // A grid without results keeps one blank row, and its first cell may have no item at all.
        EXPECT_EQ(page.grid->rowCount(), 1);
        EXPECT_TRUE(!page.grid->item(0, 0) || page.grid->item(0, 0)->text().isEmpty());
        EXPECT_EQ(LogLinesWith(QString::fromUtf8(page.sFailure) +
                               QStringLiteral("\rContate o administrador do sistema.\rErrCod.: -2")).size(), 1);
    }
    // The ring-no-answer page is searched first, so the first notice carries its message, 3082.
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    EXPECT_EQ(notifier->trayMessages[0].sKind, QStringLiteral("error"));
    EXPECT_TRUE(notifier->trayMessages[0].sText.startsWith(QStringLiteral("3082 - ")));
    // Points the application back at the real port for the tests that follow.
    MyConfigInfo.nDatabasePort = DatabasePort();
}
