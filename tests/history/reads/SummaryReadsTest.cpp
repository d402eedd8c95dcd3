/*
 * Checks the history summary: the day's counters of calls, chats and offline messages, and the
 * lists of services behind them. GetSummaryHistory starts three counter reads and
 * GetSummaryServicesHistory three service reads; a click on the search button starts all six.
 * Their results land in separate records of MyAppControl.MyHistoryInfo, and once all have ended
 * the two Create methods build the page from them. Some tests stop at the records, others go on to
 * the page. The service reads rely on the statement hooks that SetUp installs.
 */
#include "HistoryReadsFixture.h"

#include "core/records/ConfigInfo.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/SummaryHistoryPage.h"
#include "history/reads/SummaryStatements.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "support/TcpForwarder.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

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

namespace {

const QDate yesterday = QDate::currentDate().addDays(-1);
// Derived from the date above, which must stay declared first: globals of one source file are
// initialised in the order they are written.
const QString sDemoDay = yesterday.toString(QStringLiteral("yyyy-MM-dd"));

// The summary's reads of the demo day (devdb: agente1's calls and chats yesterday).
class SummaryReadsTest : public HistoryReadsFixture
{
protected:
    // Installs the three hooks the service reads go through, in the order calls, chats, offline
    // messages. Each joins a statement builder, the columns it yields and the function that lays
    // out one row, so the three parts of a hook must belong to the same kind.
    void SetUp() override
    {
        HistoryReadsFixture::SetUp();
        SetServiceListStatementHooks({{THelperSQL::SetSQLGetCustomerHistory, CustomerHistoryRead::CallColumns,
                                       CustomerHistoryRows::CallRow},
                                      {THelperSQL::SetSQLGetChatCustomerHistory, CustomerHistoryRead::ChatColumns,
                                       CustomerHistoryRows::ChatRow},
                                      {THelperSQL::SetSQLGetOfflineMessageCustomerHistory,
                                       CustomerHistoryRead::OfflineMessageColumns, CustomerHistoryRows::OfflineMessageRow}});
    }
    // Undoes SetUp in reverse: the hooks are emptied while the base fixture is still up.
    void TearDown() override
    {
        SetServiceListStatementHooks({});
        HistoryReadsFixture::TearDown();
    }

    // A member and not a local of ShowTab, so that it outlives that call and the test can go on
    // using the tab built on it.
    QWidget tabHistory;

    // The history tab on a stand-in tabHistory of the main window's size, shown, in the agent's language.
    HistoryTab &ShowTab()
    {
        tabHistory.resize(1024, 708 - 44);
        auto *tab = new HistoryTab(tabHistory);
        // The Create methods take no tab as argument, so the new one is made current before
        // anything is built.
        SetCurrentHistoryTab(tab);
        tabHistory.show();
        tab->SetWindowLanguage();
        return *tab;
    }

    // The day chosen in the summary's search panel and its search button clicked.
    static void Search(HistoryTab &tab, const QDate &day)
    {
        // Goes before the date is set: it brings up the panel, which the search button closes
        // again.
        tab.SearchClick();
        tab.summarySearch.date->setDate(day);
        QTest::mouseClick(tab.summarySearch.button, Qt::LeftButton);
    }

    // As the one-second timer builds the counters and the services once their six reads have ended.
    static void BuildAsTheTimerDoes()
    {
        // The six records have different types but share their flags through TReadFlags, so one
        // loop can check and clear them. All flags are cleared before either Create call. The
        // checks stop this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        THistoryInfo &history = MyAppControl.MyHistoryInfo;
        for (TReadFlags *read : std::initializer_list<TReadFlags *>{
                 &history.MySummaryCallHistory, &history.MySummaryChatHistory, &history.MySummaryOfflineMessageHistory,
                 &history.MySummaryServicesCallHistory, &history.MySummaryServicesChatHistory,
                 &history.MySummaryServicesOfflineMessageHistory}) {
            ASSERT_TRUE(read->bUpdating && read->bReadyToRead);
            read->bUpdating = false;
        }
        ASSERT_TRUE(ValidateHistory->CreateSummaryHistory());
        ASSERT_TRUE(ValidateHistory->CreateSummaryServicesHistory());
    }

    // A time of the demo day, in local time, to compare with the dates in the records.
    static QDateTime At(const char *sTime)
    {
        return QDateTime(yesterday, QTime::fromString(QLatin1String(sTime), QStringLiteral("HH:mm")));
    }
};

// Follows each counter from the rows of the demo day to the record: the totals, the averages, the
// date of the last service and the seconds since it, and then the names under which they are
// logged.
TEST_F(SummaryReadsTest, DemoDayCountersOfCallsChatsAndMessages)
{
    // One message each way for the agent, and one of another company that must not count.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id) VALUES (5301, 2, 1), (5302, 2, 2)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id IN (5301, 5302)"));
    // The first two messages are the agent's in company 1, one of each tipo and just one of them
    // read. The third hangs on the control row of company 2 and is the latest, so if it slipped
    // in, the last date would be 09:00 and not 08:40.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, data, tipo, is_read) VALUES "
                                   "(5301, 5301, 2, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 08:15:00'), CURDATE() - INTERVAL 1 DAY, 1, 'Y'), "
                                   "(5302, 5301, 2, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 08:40:00'), CURDATE() - INTERVAL 1 DAY, 2, 'N'), "
                                   "(5303, 5302, 2, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:00:00'), CURDATE() - INTERVAL 1 DAY, 1, 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 5301 AND 5303"));
    ASSERT_TRUE(ValidateHistory->GetSummaryHistory(sDemoDay));
    // One read each for the calls, the chats and the messages.
    ASSERT_TRUE(WaitForThreads(3));
    const THistoryInfo &history = MyAppControl.MyHistoryInfo;

    const TCallHistorySummary &calls = history.MySummaryCallHistory;
    ASSERT_TRUE(calls.bUpdating && calls.bReadyToRead);
    EXPECT_EQ(calls.nIncomingTotalCalls, 3);
    EXPECT_EQ(calls.nIncomingTotalDuration, 150);
    // The average duration: 150 seconds over 3 calls.
    EXPECT_EQ(calls.nIncomingTMA, 50);
    EXPECT_EQ(calls.tIncomingLastCallDate, At("11:00"));
    EXPECT_EQ(calls.nOutgoingTotalCalls, 2);
    EXPECT_EQ(calls.nOutgoingTotalDuration, 95);
    // 95 seconds over 2 calls is 47.5, rounded up to a whole second.
    EXPECT_EQ(calls.nOutgoingTMA, 48);
    EXPECT_EQ(calls.tOutgoingLastCallDate, At("15:45"));
    EXPECT_EQ(calls.nTotalTotalCalls, 5);
    // Both sides together: 150 + 95 = 245 seconds over 5 calls.
    EXPECT_EQ(calls.nTotalTMA, 49);
    EXPECT_EQ(calls.tTotalLastCallDate, At("15:45"));
    // Seconds since the last call of each side, measured to now; the total takes the later call's.
    const qint64 nSinceOutgoing = At("15:45").secsTo(QDateTime::currentDateTime());
    // The database measured the time at the moment of the read and the test measures it again now,
    // so a minute of difference is allowed.
    EXPECT_NEAR(static_cast<double>(calls.nOutgoingACW), static_cast<double>(nSinceOutgoing), 60);
    // The last outgoing call, at 15:45, is later than the last incoming one, at 11:00, so the
    // total follows the outgoing side and the incoming wait is the longer of the two.
    EXPECT_EQ(calls.nTotalACW, calls.nOutgoingACW);
    EXPECT_GT(calls.nIncomingACW, calls.nOutgoingACW);

    const TChatHistorySummary &chats = history.MySummaryChatHistory;
    EXPECT_EQ(chats.nIncomingTotalChats, 2);
    EXPECT_EQ(chats.nIncomingTotalDuration, 300);
    // 300 seconds over 2 chats.
    EXPECT_EQ(chats.nIncomingTMA, 150);
    EXPECT_EQ(chats.nOutgoingTotalChats, 1);
    EXPECT_EQ(chats.nOutgoingTotalDuration, 120);
    EXPECT_EQ(chats.tTotalLastChatDate, At("16:00"));

    const TOfflineMessageHistorySummary &messages = history.MySummaryOfflineMessageHistory;
    EXPECT_EQ(messages.nIncomingTotalOfflineMessages, 1);
    EXPECT_EQ(messages.nOutgoingTotalOfflineMessages, 1);
    EXPECT_EQ(messages.nReadedTotalOfflineMessages, 1);
    EXPECT_EQ(messages.tTotalLastOfflineMessageDate, At("08:40"));

    // The log names the records' fields, not the statements' columns.
    const QString sDay = yesterday.toString(QStringLiteral("dd/MM/yyyy"));
    // The line end after a number is part of the text searched for, so that a count of 3 is not
    // found in a line that says 30. Each field must be logged exactly once.
    for (const QString &sLine : {QStringLiteral("MySummaryCallHistory.sOutgoingLastCallDate::") + sDay + QStringLiteral(" 15:45:00"),
                                 QStringLiteral("MySummaryCallHistory.nIncomingTotalCalls::3\r\n"),
                                 QStringLiteral("MySummaryCallHistory.nTotalTMA::49\r\n"),
                                 QStringLiteral("MySummaryChatHistory.nOutgoingTotalChats::1\r\n"),
                                 QStringLiteral("MySummaryOfflineMessageHistory.nReadedTotalOfflineMessages::1\r\n")})
        EXPECT_EQ(LogLinesWith(QStringLiteral("MyAppControl.MyHistoryInfo.") + sLine).size(), 1) << sLine.toStdString();
    // This prefix would appear if the statements' column names had found their way into the log.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("History.indicador_")).isEmpty());
}

// With no services the counters are zero, and the date of the last call stands at the moment of
// the read, which keeps the elapsed time at zero.
TEST_F(SummaryReadsTest, ADayWithoutServicesEmptiesTheCountersAndANewerSearchWins)
{
    // The demo day's read is overtaken by a read of a day without services.
    ASSERT_TRUE(ValidateHistory->GetSummaryHistory(sDemoDay));
    ASSERT_TRUE(ValidateHistory->GetSummaryHistory(QStringLiteral("2001-01-01")));
    // Two searches of three reads each. The overtaken ones are awaited too, so that they have had
    // their chance to deliver the demo day's figures.
    ASSERT_TRUE(WaitForThreads(6));
    const TCallHistorySummary &calls = MyAppControl.MyHistoryInfo.MySummaryCallHistory;
    EXPECT_TRUE(calls.bReadyToRead);
    EXPECT_EQ(calls.nTotalTotalCalls, 0);
    EXPECT_EQ(calls.nTotalACW, 0);
    EXPECT_LT(calls.tTotalLastCallDate.secsTo(QDateTime::currentDateTime()), 60);
}

// MySQL's TIME type stops at 838:59:59, so an elapsed time worked out in that type would be
// clipped there. The counters must go on counting seconds beyond it.
TEST_F(SummaryReadsTest, ADayWeeksBackMeasuresItsElapsedTimePastTheTimeTypesCeiling)
{
    // 40 days back: more than the 838 hours a time value holds.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, telefone, "
                                   "tovi_call_empresa_conf_id) VALUES (5390, CONCAT(CURDATE() - INTERVAL 40 DAY, ' 10:00:00'), "
                                   "CURDATE() - INTERVAL 40 DAY, 1, 1, '11955509090', 1)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_ctrl WHERE id = 5390"));
    // The call's history row, tied to the control row above through its contact id. It is the
    // single call of that day, answered for 60 seconds by agent 2.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_hist (id, datahora, data, telefone, "
                                   "tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, "
                                   "call_action, has_call_ended, is_first_hist, call_answered_duration) VALUES (5390, "
                                   "CONCAT(CURDATE() - INTERVAL 40 DAY, ' 10:00:00'), CURDATE() - INTERVAL 40 DAY, "
                                   "'11955509090', 2, 1, 5390, 1, 1, 1, 60)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_hist WHERE id = 5390"));
    const QDate day = QDate::currentDate().addDays(-40);
    ASSERT_TRUE(ValidateHistory->GetSummaryHistory(day.toString(QStringLiteral("yyyy-MM-dd"))));
    ASSERT_TRUE(WaitForThreads(3));
    const TCallHistorySummary &calls = MyAppControl.MyHistoryInfo.MySummaryCallHistory;
    ASSERT_EQ(calls.nIncomingTotalCalls, 1);
    // The same distance measured by the test's own clock, from 10:00 on that day until now.
    const qint64 nExpected = QDateTime(day, QTime(10, 0)).secsTo(QDateTime::currentDateTime());
    EXPECT_NEAR(static_cast<double>(calls.nIncomingACW), static_cast<double>(nExpected), 60);
    // A clipped value would be 3020399 seconds, one less than 839 * 3600, so it could not pass.
    // Forty days are 960 hours.
    EXPECT_GT(calls.nIncomingACW, 839 * 3600);
    // The day has no outgoing call, so the total is the incoming side's.
    EXPECT_EQ(calls.nTotalACW, calls.nIncomingACW);
}

// Checks which services are listed, in what order, and the layout of their rows. Calls, chats and
// messages each have a row width of their own, and cells are found by position alone.
TEST_F(SummaryReadsTest, DayServicesOfTheAgentAndCompanyInTheViewsLayout)
{
    // The agent's answer that day counts; another agent's and another company's do not.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_call_empresa_conf_id, canal, "
                                   "assunto_original, data) VALUES (5391, 1, 1, 'Prazo de entrega', CURDATE() - INTERVAL 1 DAY),"
                                   "(5392, 2, 1, 'Outra empresa', CURDATE() - INTERVAL 1 DAY)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id IN (5391, 5392)"));
    // Three answers to two messages: agent 2 and agent 3 both answered 5391, and agent 2 also
    // answered 5392, which belongs to company 2. One service is left, 5391, listed once.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, tipo) VALUES "
                                   "(5391, 5391, 2, NOW() - INTERVAL 1 DAY, 2), (5392, 5391, 3, NOW() - INTERVAL 1 DAY, 2),"
                                   "(5393, 5392, 2, NOW() - INTERVAL 1 DAY, 2)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 5391 AND 5393"));
    // The first and the last day of the range; the same day twice reads a single day.
    ASSERT_TRUE(ValidateHistory->GetSummaryServicesHistory(sDemoDay, sDemoDay));
    ASSERT_TRUE(WaitForThreads(3));
    const THistoryInfo &history = MyAppControl.MyHistoryInfo;
    const TGeneric360ViewHistoryServices &calls = history.MySummaryServicesCallHistory;
    ASSERT_TRUE(calls.bReadyToRead);
    // Every call of the agent's company that day, newest first: not another agent's or company's.
    QStringList vIds;
    // value(0) gives an empty text for a row without cells, where an index would be out of range.
    for (const QStringList &vRow : calls.vServices)
        vIds.append(vRow.value(0));
    // The ids come padded with zeros to ten digits. 5306 and 5307 are absent, and the rest run
    // from the newest to the oldest.
    EXPECT_EQ(vIds, (QStringList{QStringLiteral("0000005309"), QStringLiteral("0000005308"), QStringLiteral("0000005305"),
                                 QStringLiteral("0000005304"), QStringLiteral("0000005303"), QStringLiteral("0000005302"),
                                 QStringLiteral("0000005301")}));
    EXPECT_EQ(calls.nTotal, 7);
    // The width is asserted before the cells, as an index past the end of a row must not be used.
    ASSERT_EQ(calls.vServices[0].size(), 45);
    const TGeneric360ViewHistoryServices &chats = history.MySummaryServicesChatHistory;
    ASSERT_EQ(chats.nTotal, 3);
    ASSERT_EQ(chats.vServices[0].size(), 36);
    // Chat names are stored in Base64, so a readable name here shows that the row layout has
    // decoded it.
    EXPECT_EQ(chats.vServices[0][4], QStringLiteral("Hugo Martins"));
    const TGeneric360ViewHistoryServices &messages = history.MySummaryServicesOfflineMessageHistory;
    ASSERT_TRUE(messages.bReadyToRead);
    ASSERT_EQ(messages.nTotal, 1);
    ASSERT_EQ(messages.vServices[0].size(), 40);
    EXPECT_EQ(messages.vServices[0][0], QStringLiteral("0000005391"));
    // The subject of the inserted message, taken from assunto_original.
    EXPECT_EQ(messages.vServices[0][33], QStringLiteral("Prazo de entrega"));
}

// The controller must turn down an agent code that is not a number, and the read functions a day
// that is not a plain date, before anything is run.
TEST_F(SummaryReadsTest, HostileAgentsAndDaysNeverReachTheDatabase)
{
    for (const QString &sAgent : {QStringLiteral("2' or '1'='1"), QStringLiteral("2\\' or 1=1 -- "),
                                  QStringLiteral("2\r\n' or 1=1"), QStringLiteral("%"), QStringLiteral("_"),
                                  QStringLiteral("2") + QChar(0) + QStringLiteral("' or 1=1 #"), QString(2048, QLatin1Char('\''))}) {
        MyLoginConf.sAgenteCod = sAgent;
        EXPECT_FALSE(ValidateHistory->GetSummaryHistory(sDemoDay)) << sAgent.toStdString();
        EXPECT_FALSE(ValidateHistory->GetSummaryServicesHistory(sDemoDay, sDemoDay)) << sAgent.toStdString();
    }
    // A valid agent again, so that in the next loop the day alone can be the cause of a refusal.
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    for (const QString &sDay : {QStringLiteral("2026-02-30"), QString(), sDemoDay + QStringLiteral("' or '1'='1"),
                                sDemoDay + QStringLiteral(" 00:00:00")}) {
        EXPECT_EQ(THelperSQL::GetSummaryHistoryCall({1, QStringLiteral("2"), sDay, 50}), -1) << sDay.toStdString();
        // The range has two ends. The first day and the scope are valid here and just the last day
        // is bad, which must be enough to refuse the read.
        EXPECT_EQ(THelperSQL::GetSummaryServicesHistoryChat({1, QStringLiteral("2"), sDemoDay, 50}, sDemoDay, sDay), -1)
            << sDay.toStdString();
    }
    // Written when a read is started on a thread, so an empty result covers both loops above.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Run this (Select) Query on a Thread.")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3158 - Erro ao recuperar as informações do Resumo do Histórico de Chamadas.")).isEmpty());
    // A counter read that did not start leaves its member reading, so its grid keeps waiting.
    EXPECT_TRUE(MyAppControl.MyHistoryInfo.MySummaryCallHistory.bUpdating);
    EXPECT_FALSE(MyAppControl.MyHistoryInfo.MySummaryCallHistory.bReadyToRead);
}

// The counters are sums and averages over grouped rows, which a server with ONLY_FULL_GROUP_BY
// refuses when a selected column is neither grouped, aggregated nor determined by the grouped
// ones. Opening each statement is the whole check; the figures are tested above.
TEST_F(SummaryReadsTest, CounterStatementsPassAStrictServer)
{
    // The strict mode belongs to this session alone, so the searches of other tests are not
    // affected.
    DatabaseConnection connection;
    ASSERT_TRUE(OpenStrict(connection));
    const THistoryReadScope scope{1, QStringLiteral("2"), sDemoDay, 50};
    for (const QString &sSQL : {THelperSQL::SetSQLGetSummaryHistoryCall(scope), THelperSQL::SetSQLGetSummaryHistoryChat(scope),
                                THelperSQL::SetSQLGetSummaryHistoryOfflineMessage(scope)}) {
        DatabaseQuery grouped;
        grouped.Attach(connection);
        grouped.SetSQL(sSQL);
        EXPECT_TRUE(grouped.Open()) << grouped.LastError().sText.toStdString() << sSQL.toStdString();
    }
}

} // namespace

// The summary reads the demo day through its search button and is built as
// the one-second timer builds it, in each language; with KYT_SCREENSHOT_DIR
// set its timeline and call pages are saved there for a person to look at.
TEST_F(SummaryReadsTest, DemoDaySummaryThroughItsSearchButton)
{
    // Held as a pointer to a tab that is built once and kept for all three languages; only its
    // texts and its results change from round to round.
    HistoryTab *tab = &ShowTab();
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    const char *const sLanguages[] = {"br", "us", "es"};
    // The events are run even when no folder is set, so the page goes through the same steps with
    // and without pictures.
    const auto save = [&](const char *sPage, int nShown) {
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(
                QStringLiteral("history-summary-%1-%2.png").arg(QLatin1String(sPage), QLatin1String(sLanguages[nShown]))));
    };
    // Ended reads are counted over the whole test: 6, 12 and 18 after the three rounds.
    int nReads = 0;
    for (int nShown = 0; nShown < 3; ++nShown) {
        nLanguage = nShown;
        tab->SetWindowLanguage();
        // The rounds do not click the side bar, so they depend on the summary still being the
        // active page.
        ASSERT_EQ(tab->ActivePage(), THistoryPage::Summary);
        tab->SearchClick();
        tab->summarySearch.date->setDate(yesterday);
        tab->summarySearch.button->click();
        EXPECT_TRUE(tab->summarySearch.panel->isHidden());
        SummaryHistoryPage &page = *tab->summaryPage;
        // The grid stays disabled from the click until the figures are built, so old numbers do
        // not pass for new ones.
        EXPECT_FALSE(page.grdHistorySummaryHistoryCall->isEnabled());
        ASSERT_TRUE(WaitForThreads(nReads += 6));
        ASSERT_NO_FATAL_FAILURE(BuildAsTheTimerDoes());
        // The services of the day: 7 calls + 3 chats + no messages. These come from the service
        // lists, not from the counters, which is why 7 calls stand here and 5 in the grid below.
        EXPECT_EQ(page.Controls().lblIndicatorTotalValue->text(), QStringLiteral("10"));
        EXPECT_EQ(page.Controls().lblIndicatorCallValue->text(), QStringLiteral("7"));
        // Row 2, column 1 is the total number of calls, 3 incoming + 2 outgoing.
        EXPECT_EQ(page.grdHistorySummaryHistoryCall->item(2, 1)->text(), QStringLiteral("5"));
        // Row 3, column 2 is the outgoing average, 95 / 2 = 47.5 rounded up to 48 seconds.
        EXPECT_EQ(page.grdHistorySummaryHistoryCall->item(3, 2)->text(), QStringLiteral("00:00:48"));
        save("timeline", nShown);
        // Called directly, so the switch of page does not depend on where the label lies on the
        // screen.
        page.labels[SummaryHistoryPage::PAGE_CALL]->clicked();
        save("call", nShown);
        page.labels[SummaryHistoryPage::PAGE_CHAT]->clicked();
        save("chat", nShown);
        page.labels[SummaryHistoryPage::PAGE_OFFLINE_MESSAGE]->clicked();
        save("messages", nShown);
    }
    // A global that later tests read as well, hence put back.
    nLanguage = 0;
}

// The database goes away between two searches of the summary: the second
// day shows none of the first day's figures or services, and the agent is
// told the read failed rather than shown an ordinary empty day.
TEST_F(SummaryReadsTest, ASearchWithTheDatabaseAwayShowsNoOtherDaysFiguresAndSaysSo)
{
    // Stands between the application and the real server, so that the connection can be cut while
    // the database itself keeps running.
    TcpForwarder database(DatabasePort());
    MyConfigInfo.nDatabasePort = database.Port();
    HistoryTab &tab = ShowTab();
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    SummaryHistoryPage &page = *tab.summaryPage;
    Search(tab, yesterday);
    ASSERT_TRUE(WaitForThreads(6));
    ASSERT_NO_FATAL_FAILURE(BuildAsTheTimerDoes());
    // The page must first show the demo day's figures; otherwise the zeros further down would not
    // prove that they were cleared.
    ASSERT_EQ(page.Controls().lblIndicatorTotalValue->text(), QStringLiteral("10"));
    ASSERT_EQ(page.grdHistorySummaryHistoryCall->item(2, 1)->text(), QStringLiteral("5"));
    // A search that succeeds tells the agent nothing, so any notice found later comes from the
    // cut.
    ASSERT_TRUE(notifier->trayMessages.isEmpty());

    // No new connection is accepted before the open ones are dropped, so a read cannot slip
    // through by reconnecting.
    database.StopListening();
    database.DropConnections();
    Search(tab, QDate::currentDate());
    // Six reads from the first search and six failed ones: a read that ends in an error is counted
    // as ended too.
    ASSERT_TRUE(WaitForThreads(12));
    // Failed reads also become ready, with empty results, so the page is rebuilt and does not stay
    // on the first day's figures.
    ASSERT_NO_FATAL_FAILURE(BuildAsTheTimerDoes());
    EXPECT_EQ(page.Controls().lblIndicatorTotalValue->text(), QStringLiteral("0"));
    EXPECT_EQ(page.Controls().lblIndicatorCallValue->text(), QStringLiteral("0"));
    EXPECT_EQ(page.grdHistorySummaryHistoryCall->item(2, 1)->text(), QStringLiteral("0"));
    // Without a call the date falls back to the present moment, so it must be today's and not the
    // demo day's.
    EXPECT_EQ(history.MySummaryCallHistory.tTotalLastCallDate.date(), QDate::currentDate());
    EXPECT_EQ(history.MySummaryServicesCallHistory.nTotal, 0);
    EXPECT_TRUE(history.MySummaryServicesChatHistory.vServices.isEmpty());

    // Six reads fail at once: each logs its own message, and one notice tells the agent.
    for (const char *sMessage : {"3158 - Erro ao recuperar as informações do Resumo do Histórico de Chamadas.",
                                 "3189 - Erro ao recuperar as informações do Resumo do Histórico de Chats.",
                                 "3193 - Erro ao recuperar as informações do Histórico de Mensageria."})
        EXPECT_EQ(LogLinesWith(QString::fromUtf8(sMessage) +
                               QStringLiteral("\rContate o administrador do sistema.\rErrCod.: -2")).size(), 1)
            << sMessage;
    // At most one notice a second: another page's failure just before may have told it already.
    ASSERT_LE(notifier->trayMessages.size(), 1);
    // Which of the failing reads is told first is not fixed, so just what their messages share is
    // checked: a code beginning with 31 and the error number at the end.
    for (const RecordingNotifier::Shown &shown : notifier->trayMessages) {
        EXPECT_EQ(shown.sKind, QStringLiteral("error"));
        EXPECT_TRUE(shown.sText.startsWith(QStringLiteral("31")) && shown.sText.endsWith(QStringLiteral("ErrCod.: -2")));
    }
    // Later tests must reach the database on its own port again.
    MyConfigInfo.nDatabasePort = DatabasePort();
}

// A chat of the day stored with a name that is not Base64 is left out of the
// day's services, logged once; the day's other chats still reach the page.
TEST_F(SummaryReadsTest, AChatWhoseNameIsNotBase64LeavesTheDaysOtherServicesShowing)
{
    // The spaces and the exclamation mark are not in the Base64 alphabet, so this name cannot be
    // decoded.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, nome, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) VALUES "
                                   "(939601, NOW() - INTERVAL 1 DAY, CURDATE() - INTERVAL 1 DAY, 3, 'Nome sem codificar!', 7, 1)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 939601"));
    // An answer by agent 2 on that day makes the chat one of the day's services, so that its name
    // is the sole reason for leaving it out.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, data, "
                                   "tipo, tovi_work_colaborador_conf_id) VALUES (939601, 939601, CURDATE() - INTERVAL 1 DAY, '2', 2)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = 939601"));
    HistoryTab &tab = ShowTab();
    Search(tab, yesterday);
    ASSERT_TRUE(WaitForThreads(6));
    ASSERT_NO_FATAL_FAILURE(BuildAsTheTimerDoes());
    const TGeneric360ViewHistoryServices &chats = MyAppControl.MyHistoryInfo.MySummaryServicesChatHistory;
    // The three chats of the demo day, as without the extra one. The total and the list must
    // agree, since the skipped row may not be counted either.
    EXPECT_EQ(chats.nTotal, 3);
    ASSERT_EQ(chats.vServices.size(), 3);
    for (const QStringList &vChat : chats.vServices)
        EXPECT_NE(vChat.value(0), QStringLiteral("0000939601"));
    // The page's indicator follows the same count, without the chat that was left out.
    EXPECT_EQ(tab.summaryPage->Controls().lblIndicatorChatValue->text(), QStringLiteral("3"));
    // One line for the one bad row, which also shows that the row was read and then refused, not
    // merely missed by the statement.
    EXPECT_EQ(LogLinesWith(QStringLiteral("during Row Layout Process.")).size(), 1);
}
