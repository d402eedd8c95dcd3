/*
 * Runs call history searches against the development database, first through the controller and
 * then through the page's own search button. A request is built for the demo day, GetCallHistory
 * starts the read, and once WaitForThreads has returned the calls are taken from the global
 * MyCallHistoryCalls. WaitForThreads is given the number of reads started since the test began, so
 * each one has to be counted. The last test also does the timer's part and builds the grid from
 * the finished read.
 */
#include "HistoryReadsFixture.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "history/controllers/CallHistorySearch.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/CallHistoryPage.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/HistoryTexts.h"
#include "history/reads/CallHistoryCalls.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// devdb: agente1's calls four days ago, one of another agent among them.
const QDate demoDay = QDate::currentDate().addDays(-4);

class CallHistoryReadsTest : public HistoryReadsFixture
{
protected:
    void SetUp() override
    {
        HistoryReadsFixture::SetUp();
        // Only the first of the three hooks is filled, with the statement, columns and row
        // function of the customer history that these tests read.
        SetServiceListStatementHooks({{THelperSQL::SetSQLGetCustomerHistory, CustomerHistoryRead::CallColumns,
                                       CustomerHistoryRows::CallRow},
                                      {}, {}});
        // While this is true a search also finds other agents' calls; false limits it to the
        // agent's own, as the second test shows.
        MyLoginConf.bFoneFiltrarAgenteHistoricoAct = true;
    }
    void TearDown() override
    {
        // This class's own settings are undone before the base fixture takes down what they were
        // built on.
        SetServiceListStatementHooks({});
        MyLoginConf.bFoneFiltrarAgenteHistoricoAct = false;
        MyCallHistoryCalls() = TCallHistoryGeneric{};
        HistoryReadsFixture::TearDown();
    }

    // The demo day's calls whose field holds the value, as the page's search asks for them.
    std::optional<TCustomerHistoryRequest> Request(int nField, const QString &sValue) const
    {
        TCallHistorySearchForm form;
        form.tBegin = demoDay;
        form.tEnd = demoDay;
        // nField serves both as the field's number and as its place in CALL_SEARCH_FIELDS, so it
        // must be a valid index there.
        form.vRows = {{nField, Tr(untHistoryTexts::CALL_SEARCH_FIELDS[static_cast<std::size_t>(nField)]), sValue}};
        QString sRefusal;
        return CallHistorySearch(form, sRefusal);
    }

    // Gives the first column of each call in the order held, so the tests check the sorting along
    // with the selection.
    QStringList Codes() const
    {
        QStringList v;
        for (const QStringList &vCall : MyCallHistoryCalls().vCalls)
            v.append(vCall.value(0));
        return v;
    }
};

// Places in CALL_SEARCH_FIELDS, which are also the places in the page's field box that the last
// test sets.
enum { ITEM_CALL_TYPE = 1, ITEM_NAME = 6 };

TEST_F(CallHistoryReadsTest, NamesMatchLiterallyWhateverTheyHold)
{
    // Quotes, backslashes, % and _ stand only for themselves. "%_" finds 5401 alone, whose name
    // holds those characters; read as wildcards they would match the other names too. Text that
    // continues after a quote, a null character or a line break is still part of the name, so
    // those searches find nothing.
    const struct {
        QString sName;
        QStringList vCodes;
    } vCases[] = {
        {QStringLiteral("O'Brien\\%_"), {QStringLiteral("0000005401")}},
        {QStringLiteral("'"), {QStringLiteral("0000005403"), QStringLiteral("0000005402"), QStringLiteral("0000005401")}},
        {QStringLiteral("\\%"), {QStringLiteral("0000005401")}},
        {QStringLiteral("%_"), {QStringLiteral("0000005401")}},
        {QStringLiteral("X%"), {QStringLiteral("0000005403")}},
        {QStringLiteral("' or '1'='1"), {}},
        {QStringLiteral("O") + QChar(0) + QStringLiteral("' or 1=1 #"), {}},
        {QStringLiteral("O'\r\n' or 1=1 -- "), {}},
        {QString(2048, QLatin1Char('_')), {}},
    };
    int nReads = 0;
    for (const auto &c : vCases) {
        const auto request = Request(ITEM_NAME, c.sName);
        ASSERT_TRUE(request);
        ASSERT_TRUE(ValidateHistory->GetCallHistory(*request)) << c.sName.toStdString();
        ASSERT_TRUE(WaitForThreads(++nReads));
        EXPECT_EQ(Codes(), c.vCodes) << c.sName.toStdString();
    }
    // A statement that failed would leave an empty list as well, so the log has to show that the
    // empty results above were real answers.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
    // The row in the 45-column layout, names looked up.
    ASSERT_TRUE(ValidateHistory->GetCallHistory(*Request(ITEM_NAME, QStringLiteral("Irene"))));
    ASSERT_TRUE(WaitForThreads(++nReads));
    ASSERT_EQ(MyCallHistoryCalls().vCalls.size(), 1);
    const QStringList vCall = MyCallHistoryCalls().vCalls[0];
    // Checked before the cells are read by index.
    ASSERT_EQ(vCall.size(), 45);
    EXPECT_EQ(vCall[3], QStringLiteral("Ativa"));
    EXPECT_EQ(vCall[31], QStringLiteral("Agente Um"));
    EXPECT_EQ(vCall[34], QStringLiteral("Sim"));
    EXPECT_EQ(vCall[37], QStringLiteral("Sim"));
    EXPECT_EQ(vCall[40], QStringLiteral("10"));
}

TEST_F(CallHistoryReadsTest, AnAgentLimitedToTheirOwnCallsNeverReadsAnotherAgentsAndANewerSearchWins)
{
    // Built while other agents' calls are still allowed, and kept to be tried again once the limit
    // is on.
    const auto everyone = Request(ITEM_NAME, QStringLiteral("Cliente de Outro"));
    ASSERT_TRUE(ValidateHistory->GetCallHistory(*everyone));
    ASSERT_TRUE(WaitForThreads(1));
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("0000005406")});

    MyLoginConf.bFoneFiltrarAgenteHistoricoAct = false;
    ASSERT_TRUE(ValidateHistory->GetCallHistory(*Request(ITEM_NAME, QStringLiteral("Cliente de Outro"))));
    ASSERT_TRUE(WaitForThreads(2));
    // The search that found 5406 a moment ago now finds nothing, because that call belongs to
    // another agent.
    EXPECT_TRUE(Codes().isEmpty());
    // A request made before the limit would read every agent: it never runs.
    EXPECT_FALSE(ValidateHistory->GetCallHistory(*everyone));

    // A dialler search overtaken by an outbound one shows the outbound call only.
    ASSERT_TRUE(ValidateHistory->GetCallHistory(*Request(ITEM_CALL_TYPE, QStringLiteral("discador"))));
    ASSERT_TRUE(ValidateHistory->GetCallHistory(*Request(ITEM_CALL_TYPE, QStringLiteral("ativa"))));
    // Two reads came before and two were started here; the refused request started none. Both must
    // end before the result is checked, so that a late dialler read would be noticed.
    ASSERT_TRUE(WaitForThreads(4));
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("0000005404")});
}

} // namespace

// The page reads the demo day through its own search button and is built as
// the one-second timer builds it, in each language; with KYT_SCREENSHOT_DIR
// set it is saved there for a person to look at.
TEST_F(CallHistoryReadsTest, DemoDayThroughTheSearchButton)
{
    QWidget tabHistory;
    tabHistory.resize(1024, 708 - 44);
    auto *tab = new HistoryTab(tabHistory);
    SetCurrentHistoryTab(tab);
    tabHistory.show();
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    const char *const sLanguages[] = {"br", "us", "es"};
    int nReads = 0;
    for (int nShown = 0; nShown < 3; ++nShown) {
        nLanguage = nShown;
        tab->SetWindowLanguage();
        tab->SideBarClick(THistoryPage::Call);
        CallHistoryPage &page = *tab->callPage;
        page.ToggleSearchFields();
        page.dateBegin->setDate(demoDay);
        page.dateEnd->setDate(demoDay);
        page.AddSearchRow();
        // The name field is chosen but no value is entered, so the search is not narrowed and all
        // six calls of the day come back.
        page.findChild<QComboBox *>(QStringLiteral("cboSearchFieldValue"))->setCurrentIndex(ITEM_NAME);
        page.searchButton->click();
        ASSERT_TRUE(WaitForThreads(nReads += 1));
        EXPECT_TRUE(LogLinesWith(QStringLiteral("3150 - ")).isEmpty());
        TReadFlags &calls = MyAppControl.MyHistoryInfo.MyCallHistory;
        // A finished read leaves both flags up for the timer. The test takes the timer's place
        // here: it lowers bUpdating and builds the grid itself.
        ASSERT_TRUE(calls.bUpdating && calls.bReadyToRead);
        calls.bUpdating = false;
        ASSERT_TRUE(ValidateHistory->CreateCallHistory());
        EXPECT_EQ(page.grid->rowCount(), 6);
        EXPECT_EQ(page.grid->item(0, 6)->text(), QStringLiteral("0000005406"));
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        if (!sFolder.isEmpty())
            tabHistory.grab().save(QDir(sFolder).filePath(QStringLiteral("history-call-%1.png").arg(QLatin1String(sLanguages[nShown]))));
        // Clears the search, so the next language starts without the row added in this pass.
        page.ResetSearch();
    }
    nLanguage = 0;
}
