/*
 * Tests the call history search at two levels. The first fixture fills the shared login, campaign
 * and user records by hand, passes a form to CallHistorySearch and compares the request or refusal
 * message that comes back, with no window involved. The second builds the history tab, puts calls
 * into the shared MyCallHistoryCalls record and works the page through its methods, signals or
 * real mouse and key events, then reads widgets and grid back. Because records, hooks and the
 * language are program-wide globals, tests set them before acting and put hooks back before the
 * locals they capture go away.
 */
#include "HistoryTabFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/ListDial.h"
#include "history/controllers/CallHistorySearch.h"
#include "history/pages/CallHistoryPage.h"
#include "history/reads/HistoryStatements.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "platform/ui/look/IndexedImage.h"
#include "history/reads/CallHistoryCalls.h"
#include "support/WindowClicks.h"
#include "support/DroppedListClicks.h"
#include "support/RecordingNotifier.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using TRow = TCallHistorySearchForm::TRow;

// Field list items as the list offers them in Portuguese.
enum TSearchField { SF_DID = 0, SF_CALL_TYPE = 1, SF_CAMPAIGN = 2, SF_MAILING = 3, SF_CODE = 4, SF_PHONE = 5, SF_NAME = 6, SF_FIRST_CUSTOM = 11 };

// Indexed by the first seven TSearchField values, 0 to 6. The accented names are UTF-8 bytes, so
// they have to be read with fromUtf8.
const char *const sFieldItems[] = {"DDR", "Tipo da Chamada", "Campanha", "Mailing", "Código", "Telefone", "Nome"};

// Builds a form row as the page would deliver it: the list index, the text of that item and the
// typed value. Only indexes 0 to 6, or 11 and above, have a text here; 7 to 10 must not be passed.
TRow FieldRow(int nField, const QString &sValue)
{
    // Custom fields count from 1 in their label and from 11 in the list: index 11 gives "Campo 1"
    // and index 30 gives "Campo 20".
    const QString sItem = nField >= SF_FIRST_CUSTOM ? QStringLiteral("Campo %1").arg(nField - SF_FIRST_CUSTOM + 1)
                                                 : QString::fromUtf8(sFieldItems[nField]);
    return {nField, sItem, sValue};
}

// Leaves the agent choice at the form's defaults; a test that needs an agent sets nAgent and
// sAgent on the result itself.
TCallHistorySearchForm SearchForm(const QDate &tBegin, const QDate &tEnd, QList<TRow> vRows)
{
    TCallHistorySearchForm form;
    form.tBegin = tBegin;
    form.tEnd = tEnd;
    form.vRows = std::move(vRows);
    return form;
}

// Prepares the global records that CallHistorySearch reads, so each test starts from the same
// agent, campaigns and users without creating a page.
class CallHistorySearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The refusal texts and call type words expected below are the Portuguese ones, so the
        // language is fixed before each test.
        nLanguage = 0;
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        // With this flag true the agent may search other agents' calls. The test for a limited
        // agent turns it off itself.
        MyLoginConf.bFoneFiltrarAgenteHistoricoAct = true;
        // The inner lists are columns: codes in column 1 and names in column 2, matched by
        // position, so "7" belongs to "Renovação Anual" and "8" to "Cobrança".
        MyCampaignsConf.vCampaigns = {{}, {QStringLiteral("7"), QStringLiteral("8")},
                                      {QStringLiteral("Renovação Anual"), QStringLiteral("Cobrança")}};
        // Users hold their codes in column 0 and names in column 1, one place earlier than
        // campaigns do.
        MyUserExtensionsListByTeam.vUsers = {{QStringLiteral("2"), QStringLiteral("Ana ")},
                                             {QStringLiteral("3"), QStringLiteral("Bruno")}};
    }
    // Replaces the three records with default ones, so that their values do not leak into tests
    // run later in the same process.
    void TearDown() override
    {
        MyLoginConf = TLoginConf{};
        MyCampaignsConf = TCampaignsConf{};
        MyUserExtensionsListByTeam = TUsersConf{};
    }

    // Returns a request when the form is accepted and no value when it is refused, with the reason
    // in sRefusal. Callers that dereference the result directly rely on the form being acceptable.
    std::optional<TCustomerHistoryRequest> Search(const TCallHistorySearchForm &form) { return CallHistorySearch(form, sRefusal); }

    // Keeps the last refusal between calls, so a test that expects no message has to clear it
    // first.
    QString sRefusal;
};

// Each case pairs a form with the message code it must be refused with, and the accepted range is
// then looked at field by field.
TEST_F(CallHistorySearchTest, RangesAndFieldChoicesAreCheckedBeforeAnyRead)
{
    const QDate begin(2021, 1, 1);
    // The first two cases stand on either side of the longest range: January, February and March
    // 2021 make 31 + 28 + 31 = 90 days, which is accepted, and one day more is refused with 3148.
    // The next two are an end before the beginning and an invalid end date. The last four are rows
    // with no field chosen (index -1), even when a value was typed, and fields chosen twice, even
    // when one of the two values is empty.
    const struct {
        QDate tEnd;
        QList<TRow> vRows;
        const char *sCode; // empty: accepted
    } vCases[] = {
        {QDate(2021, 4, 1), {FieldRow(SF_PHONE, {})}, ""},
        {QDate(2021, 4, 2), {FieldRow(SF_PHONE, {})}, "3148"},
        {QDate(2020, 12, 31), {FieldRow(SF_PHONE, {})}, "3147"},
        {QDate(), {FieldRow(SF_PHONE, {})}, "3149"},
        {QDate(2021, 1, 2), {{-1, {}, {}}}, "3150"},
        {QDate(2021, 1, 2), {FieldRow(SF_PHONE, {}), {-1, {}, QStringLiteral("x")}}, "3150"},
        {QDate(2021, 1, 2), {FieldRow(SF_PHONE, {}), FieldRow(SF_PHONE, QStringLiteral("1"))}, "3151"},
        {QDate(2021, 1, 2), {FieldRow(SF_PHONE, {}), FieldRow(SF_NAME, QStringLiteral("a")), FieldRow(SF_NAME, QStringLiteral("b"))}, "3151"},
    };
    for (const auto &c : vCases) {
        // Without this, the message of an earlier refused case would still be there when an
        // accepted case expects none.
        sRefusal.clear();
        const auto request = Search(SearchForm(begin, c.tEnd, c.vRows));
        const QString sCode = QString::fromLatin1(c.sCode);
        EXPECT_EQ(request.has_value(), sCode.isEmpty()) << c.tEnd.toString().toStdString();
        // Compares only the code and the " - " after it, so the wording of the message can change
        // without touching this table.
        EXPECT_TRUE(sCode.isEmpty() ? sRefusal.isEmpty() : sRefusal.startsWith(sCode + QStringLiteral(" - ")))
            << sRefusal.toStdString();
    }
    // The whole range, with an empty value setting no condition.
    const auto request = Search(SearchForm(begin, QDate(2021, 4, 1), {FieldRow(SF_PHONE, QStringLiteral("  "))}));
    // Stops here on a refusal, since the lines below dereference the request.
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->bUsingFilter);
    EXPECT_EQ(request->sDateBegin, QStringLiteral("2021-01-01"));
    EXPECT_EQ(request->sDateEnd, QStringLiteral("2021-04-01"));
    EXPECT_TRUE(request->sPhoneNumber.isEmpty());
}

TEST_F(CallHistorySearchTest, ValuesGoToTheirFieldsAndCallTypesToTheirClasses)
{
    // Words match whatever their case, and each stands for a list of class numbers. The refused
    // word has to stay last, because the message checked after the loop is the one left by the
    // last refusal.
    const struct {
        const char *sType;
        const char *sClasses; // null: refused with 3155
    } vTypes[] = {{"ATIVA", "2"}, {"ativa", "2"}, {"Receptiva", "0, 1, 3, 4, 6, 9"}, {"discador", "5, 7, 8"}, {"x", nullptr}};
    for (const auto &t : vTypes) {
        const auto request = Search(SearchForm(QDate(2021, 1, 1), QDate(2021, 1, 1), {FieldRow(SF_CALL_TYPE, QString::fromLatin1(t.sType))}));
        // Ends the test on a mismatch, so the comparison below never reads an absent request or a
        // null class list.
        ASSERT_EQ(request.has_value(), t.sClasses != nullptr) << t.sType;
        if (request) {
            EXPECT_EQ(request->sCallType, QString::fromLatin1(t.sClasses));
        }
    }
    EXPECT_EQ(sRefusal, QStringLiteral("3155 - Para filtrar por Tipo da Chamada digite apenas os valores: Ativa, "
                                       "Receptiva ou Discador. "));

    // One form with many rows shows that they do not disturb each other. The campaign is found by
    // a part of its name in another case: "anual" lies in "Renovação Anual", so its code "7" is
    // expected. Index 11 + 19 = 30 is the twentieth custom field. Index 31 is the twenty-first,
    // and its row must not get the search refused.
    const auto request = Search(SearchForm(QDate(2021, 1, 1), QDate(2021, 1, 1),
                                     {FieldRow(SF_NAME, QStringLiteral(" O'Brien\\%_ ")), FieldRow(SF_CAMPAIGN, QStringLiteral("anual")),
                                      FieldRow(SF_DID, QStringLiteral("4002")), FieldRow(SF_CODE, QStringLiteral("5401")),
                                      FieldRow(SF_FIRST_CUSTOM + 19, QStringLiteral("vinte")),
                                      FieldRow(SF_FIRST_CUSTOM + 20, QStringLiteral("vinte e um"))}));
    ASSERT_TRUE(request);
    // Outer blanks go, while the quote, backslash, percent sign and underscore stay as typed; the
    // request carries the plain value.
    EXPECT_EQ(request->sName, QStringLiteral("O'Brien\\%_"));
    EXPECT_EQ(request->sCampaignID, QStringLiteral("7"));
    EXPECT_EQ(request->sDID, QStringLiteral("4002"));
    EXPECT_EQ(request->sCod, QStringLiteral("5401"));
    // Custom fields are stored from 0, so "Campo 20" is found at position 19.
    EXPECT_EQ(request->vCustomField[19], QStringLiteral("vinte"));
    // A campaign no name holds, or an empty campaign or mailing, sets no condition.
    EXPECT_TRUE(Search(SearchForm(QDate(2021, 1, 1), QDate(2021, 1, 1), {FieldRow(SF_CAMPAIGN, QStringLiteral("zzz"))}))->sCampaignID.isEmpty());
    // Gives the mailings real entries to match. With empty lists, an empty mailing value would
    // find nothing anyway and the check would prove little.
    MyMailingsConf.vMailings = MyCampaignsConf.vCampaigns;
    const auto empty = Search(SearchForm(QDate(2021, 1, 1), QDate(2021, 1, 1),
                                         {FieldRow(SF_CAMPAIGN, QStringLiteral("  ")), FieldRow(SF_MAILING, QString())}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->sCampaignID.isEmpty());
    EXPECT_TRUE(empty->sMailingID.isEmpty());
    // The fixture's TearDown does not reset the mailings, so the test does it here.
    MyMailingsConf = TMailingsConf{};

    // A customer shown on the telephony tab, with its custom labels, leaves
    // the field choices as they were offered: "Campo 2" still narrows custom field 2.
    TTelephonyCustomerInfo &customer = MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo;
    // Pretends that a customer with five custom labels is on screen. The count is put back before
    // the assertions, so a failing one cannot leave it set.
    customer.nCountlblField = 5;
    const auto shown = Search(SearchForm(QDate(2021, 1, 1), QDate(2021, 1, 1), {FieldRow(SF_FIRST_CUSTOM + 1, QStringLiteral("dois"))}));
    customer.nCountlblField = 0;
    ASSERT_TRUE(shown);
    // Index 11 + 1 = 12 is "Campo 2", kept at position 1 whatever the customer's labels are.
    EXPECT_EQ(shown->vCustomField[1], QStringLiteral("dois"));
}

TEST_F(CallHistorySearchTest, AnAgentLimitedToTheirOwnCallsIsNeverFoundByNameNorLeftOut)
{
    // The same form is searched again and again, with only the agent choice or the login flag
    // changed in between.
    TCallHistorySearchForm form = SearchForm(QDate(2021, 1, 1), QDate(2021, 1, 1), {FieldRow(SF_PHONE, {})});
    form.nAgent = 1;
    form.sAgent = QStringLiteral("Bruno");
    // The chosen name "Bruno" is turned into his code through the users list, where he stands
    // beside "3".
    EXPECT_EQ(Search(form)->sAgenteCod, QStringLiteral("3"));
    form.nAgent = 0;
    // Index 0 chooses no agent: the request has no agent code even though the name "Bruno" is
    // still in the form.
    EXPECT_TRUE(Search(form)->sAgenteCod.isEmpty());

    // From here the agent may see only her own calls, so both choices, none and Bruno, must give
    // her own code "2".
    MyLoginConf.bFoneFiltrarAgenteHistoricoAct = false;
    for (int nAgent : {0, 1}) {
        form.nAgent = nAgent;
        EXPECT_EQ(Search(form)->sAgenteCod, QStringLiteral("2"));
    }

    // The read itself refuses a wider request for such an agent, without building a statement.
    int nBuilt = 0;
    // Puts a counter in place of the statement builder, so the test can tell whether a read got as
    // far as building one.
    SetServiceListStatementHooks({{[&](int, const TCustomerHistoryRequest &, int) {
                                       ++nBuilt;
                                       return QString();
                                   },
                                   [] { return QStringList{}; }, [](const QStringList &v) { return v; }},
                                  {}, {}});
    TCustomerHistoryRequest wider;
    wider.bUsingFilter = true;
    // No agent, another agent, and a text that begins with her own code but is not equal to it:
    // the code has to match as a whole.
    for (const char *sAgent : {"", "3", "2 or 1=1"}) {
        wider.sAgenteCod = QString::fromLatin1(sAgent);
        EXPECT_EQ(THelperSQL::GetCallHistory(1, wider, 10), -1) << sAgent;
    }
    // Counted over the three reads together: a refusal that came after building the statement
    // would show up here.
    EXPECT_EQ(nBuilt, 0);
    // The hook holds a reference to the local nBuilt, so it must be removed before this function
    // returns.
    SetServiceListStatementHooks({});
}

// Makes one call in the layout the history read delivers, as 45 text cells found by position.
// Cells not set here stay empty.
QStringList PageCall(const QString &sCode, const QString &sDirection, const QString &sPhone, const QString &sNote = {})
{
    QStringList v(45);
    v[0] = sCode;
    v[1] = QStringLiteral("12/12/2026 09:00");
    v[3] = sDirection;
    v[5] = sPhone;
    v[6] = QStringLiteral("Cliente ") + sCode;
    // Custom fields take positions 10 to 29. Filling only the first and the twentieth lets a test
    // see both ends of the range.
    v[10] = QStringLiteral("primeiro campo");
    v[29] = QStringLiteral("vigésimo campo");
    v[30] = sNote;
    v[31] = QStringLiteral("Ana");
    v[40] = QStringLiteral("10");
    return v;
}

// Adds the call page and a message recorder to the shared history tab fixture. Added rows are
// looked up by object name each time, because adding and removing rows changes which widgets
// exist.
class CallHistoryPageTest : public HistoryTabFixture
{
protected:
    void SetUp() override
    {
        HistoryTabFixture::SetUp();
        // The page belongs to the tab and exists only after the base SetUp, so this order cannot
        // be turned round.
        page = tab->callPage;
    }
    void TearDown() override
    {
        // Empties the global list of calls, so the next test's page does not start with this
        // test's rows.
        MyCallHistoryCalls() = TCallHistoryGeneric{};
        HistoryTabFixture::TearDown();
    }
    // Row 0 is the first added row. The page's fixed first row has other object names and is not
    // counted. A row that does not exist gives a null pointer.
    QComboBox *AddedField(int nRow) const
    {
        return page->findChildren<QComboBox *>(QStringLiteral("cboSearchFieldValue")).value(nRow);
    }
    QLineEdit *AddedValue(int nRow) const
    {
        return page->findChildren<QLineEdit *>(QStringLiteral("txtSearchValueValue")).value(nRow);
    }

    // The call page shown with its search fields unfolded.
    void ShowSearchFields()
    {
        // A fixed size keeps the layout the same from run to run, and the window has to be shown
        // for widgets to count as visible and to take clicks.
        tabHistory.resize(1024, 708);
        tabHistory.show();
        tab->SideBarClick(THistoryPage::Call);
        // Toggles only when the fields are folded, so a test may call this repeatedly, as the one
        // looping over languages does, without folding them again.
        if (!page->SearchFieldsShown())
            page->ToggleSearchFields();
    }

    // Not owned here: it points into the tab and is set in SetUp.
    CallHistoryPage *page = nullptr;
    // Records the tray messages that tests count. The count grows through a whole test, so a later
    // check includes the earlier messages.
    RecordingNotifier notifier;
};

TEST_F(CallHistoryPageTest, AddedRowsStopAtThirtyNineAndARemovedRowTakesOnlyItself)
{
    for (int n = 0; n < nMaxAddedSearchRows; ++n)
        ASSERT_TRUE(page->AddSearchRow());
    // The row past the limit is refused by the return value, leaves the count at 39 and shows a
    // single message.
    EXPECT_FALSE(page->AddSearchRow());
    EXPECT_EQ(page->SearchRowCount(), 39);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages[0].sText.contains(QStringLiteral("3146 - Não é possível adicionar")));

    page->ResetSearch();
    EXPECT_EQ(page->SearchRowCount(), 0);
    // Each row gets a field and a text that carry its original number, so the survivors can be
    // told apart after a removal.
    for (int n = 0; n < 3; ++n) {
        page->AddSearchRow();
        AddedField(n)->setCurrentIndex(n);
        AddedValue(n)->setText(QStringLiteral("valor %1").arg(n));
    }
    page->RemoveSearchRow(0);
    // Place 7 does not exist any more; the call must change nothing, which the count of two
    // confirms.
    page->RemoveSearchRow(7);
    ASSERT_EQ(page->SearchRowCount(), 2);
    const TCallHistorySearchForm form = page->Form();
    // The form has the page's fixed row first and then the two added ones, so added row n is found
    // at vRows[n + 1].
    ASSERT_EQ(form.vRows.size(), 3);
    EXPECT_EQ(form.vRows[0].sField, QStringLiteral("Telefone"));
    // The row that was second now comes first among the added ones, with its field and text
    // unchanged.
    EXPECT_EQ(form.vRows[1].nField, 1);
    EXPECT_EQ(form.vRows[1].sValue, QStringLiteral("valor 1"));
    EXPECT_EQ(form.vRows[2].nField, 2);
    EXPECT_EQ(form.vRows[2].sValue, QStringLiteral("valor 2"));
    // The remove links follow their rows' new places.
    EXPECT_EQ(AddedField(1)->property("Tag").toInt(), 1);

    // An added row left without a field refuses the search with its message; no read starts.
    page->AddSearchRow();
    tab->cmdHistoryCallHistorySearchExecClick();
    // The second message of this test; the first was the refused fortieth row.
    ASSERT_EQ(notifier.trayMessages.size(), 2);
    EXPECT_TRUE(notifier.trayMessages[1].sText.contains(QStringLiteral("3150 - Existem filtros não selecionados")));
    EXPECT_FALSE(MyAppControl.MyHistoryInfo.MyCallHistory.bUpdating);
}

// Every part of the search's header bar, its free stretch too, folds or
// unfolds the fields once per click.
TEST_F(CallHistoryPageTest, EachPartOfTheSearchHeaderFoldsTheFieldsOncePerClick)
{
    tabHistory.resize(1024, 708);
    tabHistory.show();
    tab->SideBarClick(THistoryPage::Call);
    auto *header = page->findChild<QWidget *>(QStringLiteral("pnlHistoryCallHistorySearchCollapsed"));
    ASSERT_NE(header, nullptr);
    // Lets the layout finish first, because the click point below is worked out from the header's
    // width and height.
    QCoreApplication::processEvents();
    // An empty QPoint makes QTest click the middle of the widget. The bar itself is clicked 10
    // from its right end, just past the arrow, whose last pixel stands at width - 11, so no child
    // takes that click.
    const struct {
        const char *sPart;
        QWidget *widget;
        QPoint point;
    } vParts[] = {
        {"free part of the bar", header, QPoint(header->width() - 10, header->height() / 2)},
        {"caption", page->findChild<QWidget *>(QStringLiteral("lblHistoryCallHistoryCollapsedDesc")), QPoint()},
        {"info picture", page->findChild<QWidget *>(QStringLiteral("imgHistoryCallHistorySearchCollapsedInfo")), QPoint()},
        {"arrow", page->findChild<QWidget *>(QStringLiteral("imgHistoryCallHistorySearchCollapsedAction")), QPoint()},
    };
    for (const auto &part : vParts) {
        SCOPED_TRACE(part.sPart);
        ASSERT_NE(part.widget, nullptr);
        // Read anew for each part, since every click leaves the fields in the opposite state.
        const bool bShown = page->SearchFieldsShown();
        QTest::mouseClick(part.widget, Qt::LeftButton, {}, part.point);
        // A click handled both by the part and by the bar under it would toggle twice and end
        // where it began, which this comparison catches.
        EXPECT_NE(page->SearchFieldsShown(), bShown);
    }
}

// A row's "- Remover" link clicked for real takes its own row away, after its
// click is over, and the rows below move up.
TEST_F(CallHistoryPageTest, AClickedRemoveLinkTakesItsOwnRow)
{
    ShowSearchFields();
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(page->AddSearchRow());
        AddedField(n)->setCurrentIndex(n);
        AddedValue(n)->setText(QStringLiteral("valor %1").arg(n));
    }
    // Places the new rows, so the link has its final size and position before it is clicked.
    QCoreApplication::processEvents();
    // The middle row is taken, so that one row above stays in place and one below has to move up.
    auto *link = page->findChildren<QLabel *>(QStringLiteral("lnkSearchFieldDel")).value(1);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
    // Carries out pending deletions now, so findChildren below does not count widgets of the
    // removed row that are only waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(page->SearchRowCount(), 2);
    EXPECT_EQ(page->findChildren<QLabel *>(QStringLiteral("lnkSearchFieldDel")).size(), 2);
    EXPECT_EQ(AddedValue(0)->text(), QStringLiteral("valor 0"));
    EXPECT_EQ(AddedValue(1)->text(), QStringLiteral("valor 2"));
    // The row that was third now carries the number of its new place, which its link needs to
    // remove the right row next time.
    EXPECT_EQ(AddedValue(1)->property("Tag").toInt(), 1);
}

// One double click on a row's "- Remover" takes that row only, and one on
// "+ Adicionar" adds one row and keeps the row before it with its typed text:
// Qt hands the second press to the link the first click slid under the pointer.
TEST_F(CallHistoryPageTest, ADoubleClickOnARowsLinksActsOnce)
{
    // Installed only in the two tests that send double clicks; the single-click tests run without
    // it.
    ActionClicks::Install();
    ShowSearchFields();
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(page->AddSearchRow());
        AddedValue(n)->setText(QStringLiteral("valor %1").arg(n));
    }
    QCoreApplication::processEvents();
    auto *remove = page->findChildren<QLabel *>(QStringLiteral("lnkSearchFieldDel")).value(0);
    ASSERT_NE(remove, nullptr);
    // The link may lie outside the visible part of the page's scroll box, where a click sent
    // through the window would not reach it.
    WindowClicks::ScrollIntoView(remove);
    WindowClicks::DoubleClick(remove);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Had the second press removed the row that slid up, one row would be left instead of two.
    ASSERT_EQ(page->SearchRowCount(), 2);
    EXPECT_EQ(AddedValue(0)->text(), QStringLiteral("valor 1"));
    EXPECT_EQ(AddedValue(1)->text(), QStringLiteral("valor 2"));

    auto *add = page->findChild<QLabel *>(QStringLiteral("lnkHistoryCallHistorySearchFieldAdd"));
    ASSERT_NE(add, nullptr);
    WindowClicks::ScrollIntoView(add);
    WindowClicks::DoubleClick(add);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two rows were left, so one more makes three; a second add would make four.
    ASSERT_EQ(page->SearchRowCount(), 3);
    EXPECT_EQ(AddedValue(1)->text(), QStringLiteral("valor 2"));
    // The new row comes last and is empty, so the typed text stayed with the row it was typed in.
    EXPECT_EQ(AddedValue(2)->text(), QString());
}

// A double click on Pesquisar runs one search, and the next double click one
// more: the search's statement is built once for each.
TEST_F(CallHistoryPageTest, ADoubleClickOnSearchRunsOneSearch)
{
    ActionClicks::Install();
    ShowSearchFields();
    int nBuilt = 0;
    SetServiceListStatementHooks({{[&](int, const TCustomerHistoryRequest &, int) {
                                       ++nBuilt;
                                       return QString();
                                   },
                                   [] { return QStringList{}; }, [](const QStringList &v) { return v; }},
                                  {}, {}});
    // The agent may search every agent's calls: the read needs no agent of her own.
    const bool bWideSearch = std::exchange(MyLoginConf.bFoneFiltrarAgenteHistoricoAct, true);
    // Runs however the test ends, also when an assertion returns early. Declared after nBuilt, it
    // takes the hook away while the counter it refers to still exists.
    const auto restore = qScopeGuard([bWideSearch] {
        SetServiceListStatementHooks({});
        MyLoginConf.bFoneFiltrarAgenteHistoricoAct = bWideSearch;
    });
    auto *search = page->findChild<QPushButton *>(QStringLiteral("cmdHistoryCallHistorySearchExec"));
    ASSERT_NE(search, nullptr);
    WindowClicks::ScrollIntoView(search);
    // The count runs on over both rounds, so 1 and then 2 are expected. The second round shows
    // that swallowing the extra press does not block later searches.
    for (int n = 1; n <= 2; ++n) {
        WindowClicks::DoubleClick(search);
        // Waits out the double click interval, so the next pair of clicks is not taken as a
        // continuation of this one.
        QTest::qWait(QApplication::doubleClickInterval());
        EXPECT_EQ(nBuilt, n);
        // The swallowed second press must not leave the button looking pressed.
        EXPECT_FALSE(search->isDown());
    }
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
}

// The add link stands on the line of the last added row's remove link, to
// its right; the earlier rows keep their remove links under their own values.
TEST_F(CallHistoryPageTest, TheAddLinkStandsBesideTheLastRowsRemoveLink)
{
    ShowSearchFields();
    auto *add = page->findChild<QLabel *>(QStringLiteral("lnkHistoryCallHistorySearchFieldAdd"));
    ASSERT_NE(add, nullptr);
    // Maps centres to the window, because the links and boxes may have different parents and their
    // own coordinates could not be compared.
    const auto centre = [](const QWidget *w) { return w->mapTo(w->window(), w->rect().center()); };
    // Goes up and down on purpose: 1 to 3 adds rows, 3 to 2 and 2 to 0 remove them, and the add
    // link has to follow each time.
    for (const int nRows : {1, 3, 2, 0}) {
        SCOPED_TRACE(nRows);
        while (page->SearchRowCount() < nRows)
            ASSERT_TRUE(page->AddSearchRow());
        while (page->SearchRowCount() > nRows)
            page->RemoveSearchRow(page->SearchRowCount() - 1);
        // Deletions come before the layout pass, so the rows are placed without the removed
        // widgets and the count of remove links is exact.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_TRUE(add->isVisible());
        const QList<QLabel *> vRemovers = page->findChildren<QLabel *>(QStringLiteral("lnkSearchFieldDel"));
        ASSERT_EQ(vRemovers.size(), nRows);
        // With no added row there is no remove link to stand beside, so the add link only has to
        // lie under the fixed value box.
        if (nRows == 0) {
            EXPECT_GT(centre(add).y(), centre(page->value).y());
            continue;
        }
        const QLabel *last = vRemovers.back();
        EXPECT_EQ(centre(last).y(), centre(add).y());
        // Compares the right end of the remove link with the left end of the add link; they must
        // not touch or overlap.
        EXPECT_LT(last->mapTo(add->window(), QPoint(last->width(), 0)).x(), add->mapTo(add->window(), QPoint()).x());
        // Stops before the last link, which shares the add link's line and was compared above.
        for (int n = 0; n + 1 < nRows; ++n)
            EXPECT_LT(centre(vRemovers[n]).y(), centre(last).y());
    }
}

// The search fields in two columns of their panel, in each language, at two
// sizes, with a row added: the left captions 17 in and their values 120 in up
// to 17 before the half, the agent list on to 17 from the right, the right
// captions 17 and their values 120 past the half; the added row in the places
// of the first, a caption longer than its room moving the right column alike.
TEST_F(CallHistoryPageTest, TheSearchFieldsStandInTwoColumnsOfTheirPanel)
{
    const QWidget *fields = page->findChild<QWidget *>(QStringLiteral("pnlHistoryCallHistorySearchFields"));
    const auto named = [this](const char *sName) { return page->findChild<QWidget *>(QString::fromLatin1(sName)); };
    // Finds where a caption's text begins, not where its label begins: the margin of the contents
    // plus the indent. Qt's default indent of -1 counts as 0.
    const auto textLeft = [fields](const QWidget *widget) {
        const auto *caption = qobject_cast<const QLabel *>(widget);
        return caption->mapTo(fields, QPoint(caption->contentsRect().left() + std::max(caption->indent(), 0), 0)).x();
    };
    const auto left = [fields](const QWidget *value) { return value->mapTo(fields, QPoint(0, 0)).x(); };
    // Pairs of caption and value from top to bottom; the first right-hand pair also serves as the
    // reference for the others.
    const std::pair<const char *, const char *> vLeft[] = {
        {"lblHistoryCallHistorySearchDateBeginDesc", "txtHistoryCallHistorySearchDateBeginValue"},
        {"lblHistoryCallHistorySearchClassDesc", "cboHistoryCallHistorySearchClassValue"},
        {"lblHistoryCallHistorySearchFieldDesc", "cboHistoryCallHistorySearchFieldValue"}};
    const std::pair<const char *, const char *> vRight[] = {
        {"lblHistoryCallHistorySearchDateEndDesc", "txtHistoryCallHistorySearchDateEndValue"},
        {"lblHistoryCallHistorySearchSubClassDesc", "cboHistoryCallHistorySearchSubClassValue"},
        {"lblHistoryCallHistorySearchValueDesc", "txtHistoryCallHistorySearchValueValue"}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // The language has to be set before SetWindowLanguage, which puts the captions into it and
        // so changes their widths.
        nLanguage = n;
        tab->SetWindowLanguage();
        ShowSearchFields();
        ASSERT_TRUE(page->AddSearchRow());
        for (const QSize size : {QSize(1024, 708), QSize(1366, 768)}) {
            SCOPED_TRACE(size.width());
            tabHistory.resize(size);
            QCoreApplication::processEvents();
            // Rounds a half to the even neighbour, so a width of 1001 gives 500 and 1003 gives
            // 502. The one pixel tolerance below covers the odd widths.
            const int nHalf = static_cast<int>(std::nearbyint(fields->width() / 2.0));
            // A right-hand caption wider than 137 may push its column, so the exact distances from
            // the half are checked only when they all fit.
            bool bCaptionsFit = true;
            for (const auto &[sCaption, sValue] : vRight)
                bCaptionsFit = bCaptionsFit && named(sCaption)->sizeHint().width() <= 137;
            for (const auto &[sCaption, sValue] : vLeft) {
                EXPECT_EQ(textLeft(named(sCaption)), 17) << sCaption;
                EXPECT_EQ(left(named(sValue)), 120) << sValue;
                if (bCaptionsFit)
                    EXPECT_NEAR(left(named(sValue)) + named(sValue)->width(), nHalf - 17, 1) << sValue;
            }
            // The agent list spans both columns, so its right end is measured from the panel's
            // edge and not from the half.
            const QWidget *agent = named("cboHistoryCallHistorySearchAgentValue");
            EXPECT_EQ(left(agent), 120);
            EXPECT_EQ(left(agent) + agent->width(), fields->width() - 17);
            // These hold for long captions too: texts and values of the right column line up with
            // the first pair, and no caption is cut. Only the distance from the half depends on
            // bCaptionsFit.
            for (const auto &[sCaption, sValue] : vRight) {
                EXPECT_EQ(textLeft(named(sCaption)), textLeft(named(vRight[0].first))) << sCaption;
                EXPECT_EQ(left(named(sValue)), left(named(vRight[0].second))) << sValue;
                EXPECT_LE(named(sCaption)->sizeHint().width(), named(sCaption)->width()) << sCaption;
                if (bCaptionsFit) {
                    EXPECT_NEAR(textLeft(named(sCaption)), nHalf + 17, 1) << sCaption;
                    EXPECT_NEAR(left(named(sValue)), nHalf + 120, 1) << sValue;
                }
            }
            // Search 37 short of the fields' right edge, clear 17 to its left.
            const QWidget *search = named("cmdHistoryCallHistorySearchExec");
            const QWidget *clear = named("cmdHistoryCallHistoryClearExec");
            // The search button ends 17 + 20 = 37 before the panel's right edge, and the clear
            // button's right end is measured from the search button.
            EXPECT_EQ(left(search) + search->width(), fields->width() - 17 - 20);
            EXPECT_EQ(left(clear) + clear->width() + 17, left(search));
            // The added row is a grid of its own: an odd pixel may fall to the other column there.
            EXPECT_NEAR(left(AddedField(0)), 120, 1);
            EXPECT_NEAR(AddedField(0)->width(), named("cboHistoryCallHistorySearchFieldValue")->width(), 1);
            EXPECT_NEAR(left(AddedValue(0)), left(named("txtHistoryCallHistorySearchValueValue")), 1);
        }
        // Takes the added row away, so the next language starts with none and AddedField(0) is
        // again its only one.
        while (page->SearchRowCount() > 0)
            page->RemoveSearchRow(page->SearchRowCount() - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CallHistoryPageTest, TheFilterChoosesByDirectionAndTheGridShowsFortyColumns)
{
    // Long enough to need more than one line in a column 500 wide, which the row height check
    // below relies on.
    const QString sLong = QStringLiteral("Cliente pediu retorno depois das dez horas da manhã, sem falta. ").repeated(6);
    // One call for each direction, so each filter has exactly one row to find; only the second has
    // a note.
    MyCallHistoryCalls().vCalls = {PageCall(QStringLiteral("0000000001"), QStringLiteral("Receptiva"), QStringLiteral("1199")),
                                                       PageCall(QStringLiteral("0000000002"), QStringLiteral("Ativa"), QStringLiteral("1198"), sLong),
                                                       PageCall(QStringLiteral("0000000003"), QStringLiteral("Discador"), QStringLiteral("1197"))};
    // The language differs from case to case while the stored directions stay Portuguese, so the
    // filter has to go by the stored word and not by the captions on screen.
    const struct {
        int nLanguage;
        CallHistoryPage::TFilter tFilter;
        int nShown;
        const char *sFirstCode;
    } vCases[] = {{0, CallHistoryPage::FILTER_INCOMING, 1, "0000000001"},
                  {2, CallHistoryPage::FILTER_OUTGOING, 1, "0000000002"},
                  {1, CallHistoryPage::FILTER_ALL, 3, "0000000001"}};
    QTableWidget &grid = *page->grid;
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        // Buttons are found by id, and the ids are the TFilter values. Clicking one filters and
        // refills the grid.
        tab->callFilter.items->button(c.tFilter)->click();
        EXPECT_EQ(grid.rowCount(), c.nShown);
        EXPECT_EQ(Label("lblHistoryCallHistoryInfoTotal"), QString::number(c.nShown));
        EXPECT_EQ(grid.item(0, 6)->text(), QString::fromLatin1(c.sFirstCode));
    }
    // Back to Portuguese and refilled, because the headers checked next are Portuguese.
    nLanguage = 0;
    tab->callFilter.items->button(CallHistoryPage::FILTER_ALL)->click();
    ASSERT_EQ(grid.columnCount(), 40);
    EXPECT_EQ(grid.horizontalHeaderItem(7)->text(), QStringLiteral("Telefone"));
    // Custom fields fill columns 20 to 39, so the twentieth stands in the last one.
    EXPECT_EQ(grid.horizontalHeaderItem(39)->text(), QStringLiteral("Campo 20"));
    EXPECT_EQ(grid.columnWidth(15), 500);
    // The grid's order is not the call's. For example the date moves from 1 to 0, the agent from
    // 31 to 1, the name from 6 to 8, the note from 30 to 15, and custom fields from 10 and up to
    // 20 and up.
    const QStringList vCells = CallHistoryPage::Cells(MyCallHistoryCalls().vCalls[1]);
    EXPECT_EQ(vCells[0], QStringLiteral("12/12/2026 09:00"));
    EXPECT_EQ(vCells[1], QStringLiteral("Ana"));
    EXPECT_EQ(vCells[8], QStringLiteral("Cliente 0000000002"));
    EXPECT_EQ(vCells[15], sLong);
    EXPECT_EQ(vCells[19], QStringLiteral("10"));
    EXPECT_EQ(vCells[20], QStringLiteral("primeiro campo"));
    EXPECT_EQ(vCells[39], QStringLiteral("vigésimo campo"));
    EXPECT_TRUE(grid.item(0, CallHistoryPage::COL_PHONE)->font().underline());
    // Row 1 has the long note, which wraps and makes the row higher than row 0, whose note is
    // empty.
    EXPECT_GT(grid.rowHeight(1), grid.rowHeight(0));

    // No call: the titles, one empty row and the total 0.
    MyCallHistoryCalls().vCalls.clear();
    // Clearing the list alone does not touch the grid; this call rebuilds it from the global
    // calls.
    ValidateHistory->CreateCallHistory();
    // The grid keeps one empty row while the total says 0, so rowCount cannot be used as the
    // number of calls.
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 40);
    EXPECT_EQ(Label("lblHistoryCallHistoryInfoTotal"), QStringLiteral("0"));
}

// The platform stores a custom field as flag#label#value: the grid shows the
// value of a shown field, nothing of a hidden one, and a plain text as it came.
TEST_F(CallHistoryPageTest, CustomFieldsShowTheirValuesNotTheStoredText)
{
    QStringList vCall = PageCall(QStringLiteral("0000000001"), QStringLiteral("Receptiva"), QStringLiteral("1199"));
    // The value is everything after the second "#", so a further "#" inside it stays:
    // "Y#Endereço#Rua 7 # fundos" shows "Rua 7 # fundos". SIM and Y mark a shown field and N a
    // hidden one. A text without marks passes unchanged.
    const struct {
        const char *sStored;
        const char *sShown;
    } vCases[] = {{"SIM#Cidade#São Paulo", "São Paulo"},
                  {"N#Score interno#A+", ""},
                  {"Y#Endereço#Rua 7 # fundos", "Rua 7 # fundos"},
                  {"texto sem marcas", "texto sem marcas"},
                  {"", ""}};
    // Writes the cases to positions 10 to 14, over the text PageCall put at 10; they come out in
    // columns 20 to 24.
    for (int k = 0; k < static_cast<int>(std::size(vCases)); ++k)
        vCall[10 + k] = QString::fromUtf8(vCases[k].sStored);
    MyCallHistoryCalls().vCalls = {vCall};
    ValidateHistory->CreateCallHistory();
    const QTableWidget &grid = *page->grid;
    ASSERT_EQ(grid.columnCount(), 40);
    for (int k = 0; k < static_cast<int>(std::size(vCases)); ++k)
        EXPECT_EQ(grid.item(0, 20 + k)->text(), QString::fromUtf8(vCases[k].sShown)) << vCases[k].sStored;
}

// The page as the agent sees it, in each language: titles, search captions and the grid's headers.
TEST_F(CallHistoryPageTest, ThePageAndItsGridFollowTheLanguage)
{
    tabHistory.resize(1024, 708);
    MyCallHistoryCalls().vCalls = {PageCall(QStringLiteral("0000000001"), QStringLiteral("Receptiva"), QStringLiteral("(11) 95550-4001")),
                                   PageCall(QStringLiteral("0000000002"), QStringLiteral("Ativa"), QStringLiteral("(21) 3555-0102"),
                                            QStringLiteral("Retornar amanhã")),
                                   PageCall(QStringLiteral("0000000003"), QStringLiteral("Discador"), QStringLiteral("(31) 3555-0103"))};
    // A search of this session was shown: a change of language keeps its rows.
    MyAppControl.MyHistoryInfo.MyCallHistory.bReadyToRead = true;
    // In the order of nLanguage: 0 Portuguese, 1 English, 2 Spanish. The codes for the picture
    // names follow the same order.
    const char *const vPhones[] = {"Telefone", "Phone", "Teléfono"};
    const char *const vCodes[] = {"BR", "US", "ES"};
    // Pictures go to the directory named by this variable, or to the temporary one when it is not
    // set.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        tab->SetWindowLanguage();
        tab->SideBarClick(THistoryPage::Call);
        ValidateHistory->CreateCallHistory();
        EXPECT_EQ(page->grid->horizontalHeaderItem(7)->text(), QString::fromUtf8(vPhones[n]));
        // The rows must still be there after the language has changed, not only the new headers.
        EXPECT_EQ(page->grid->rowCount(), 3);
        // The picture is for people to look at; the result of saving is not checked, so a
        // directory that cannot be written to does not fail the test.
        tabHistory.grab().save(sShots + QStringLiteral("/HistoryCallPage%1.png").arg(QString::fromLatin1(vCodes[n])));
    }
}

// The search panel and the grid scroll together in the page's box: the grid
// shows every row, a wrapped one too, and the box scrolls down to the last.
// The unfolded search as the agent sees it: the header's caption in the
// section size with the arrow at its right end; rows of fields 37 apart from
// 17 down, each box 5 above its caption and the left ones at 120; the search
// button 47 under the add link's top and 37 short of the right edge, the
// clear button 17 left of it, the fields 17 below them; a 10-high strip over
// the grid.
TEST_F(CallHistoryPageTest, TheSearchsRowsAndButtonsStandWhereTheAgentExpectsThem)
{
    tabHistory.resize(1024, 708);
    tabHistory.show();
    // Opens the page and unfolds the search with real clicks, the way the agent does, not through
    // the page's methods.
    QTest::mouseClick(tab->findChild<IndexedImage *>(QStringLiteral("imgHistorySideBarHistoryCall")), Qt::LeftButton);
    auto *fold = page->findChild<QToolButton *>(QStringLiteral("imgHistoryCallHistorySearchCollapsedAction"));
    QTest::mouseClick(fold, Qt::LeftButton);
    ASSERT_TRUE(page->SearchFieldsShown());
    QCoreApplication::processEvents();

    const auto *header = page->findChild<QWidget *>(QStringLiteral("pnlHistoryCallHistorySearchCollapsed"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("lblHistoryCallHistoryCollapsedDesc"))->font().pointSize(), 14);
    // QRect's right() is the last pixel inside, so 1 is added to get the edge, which stands 10
    // before the header's end.
    EXPECT_EQ(fold->geometry().right() + 1, header->width() - 10);

    const auto *fields = page->findChild<QWidget *>(QStringLiteral("pnlHistoryCallHistorySearchFields"));
    const auto top = [fields](const QWidget *w) { return w->mapTo(fields, QPoint(0, 0)).y(); };
    const auto left = [fields](const QWidget *w) { return w->mapTo(fields, QPoint(0, 0)).x(); };
    // The fourth row is expected at 17 + 37 * 3 = 128 for its caption and at 128 - 5 = 123 for its
    // box.
    const struct {
        const char *sCaption;
        QWidget *box;
        int nRow;
    } vRows[] = {{"lblHistoryCallHistorySearchDateBeginDesc", page->dateBegin, 0},
                 {"lblHistoryCallHistorySearchAgentDesc", page->agent, 1},
                 {"lblHistoryCallHistorySearchClassDesc", page->classes, 2},
                 {"lblHistoryCallHistorySearchFieldDesc", page->field, 3}};
    for (const auto &row : vRows) {
        const auto *caption = page->findChild<QLabel *>(QString::fromLatin1(row.sCaption));
        EXPECT_EQ(top(caption), 17 + 37 * row.nRow) << row.sCaption;
        EXPECT_EQ(left(caption), 17) << row.sCaption;
        EXPECT_EQ(top(row.box), top(caption) - 5) << row.sCaption;
        EXPECT_EQ(left(row.box), 120) << row.sCaption;
    }
    const auto *add = page->findChild<QLabel *>(QStringLiteral("lnkHistoryCallHistorySearchFieldAdd"));
    // Compares the two geometries directly, which works only while both widgets have the same
    // parent.
    EXPECT_EQ(add->geometry().right(), page->value->geometry().right());
    EXPECT_EQ(top(page->searchButton), top(add) + 47);
    EXPECT_EQ(left(page->searchButton), fields->width() - page->searchButton->width() - 17 - 20);
    EXPECT_EQ(left(page->clearButton) + page->clearButton->width() + 17, left(page->searchButton));
    EXPECT_EQ(top(page->clearButton), top(page->searchButton));
    // The panel ends 17 below the buttons, so it has to be exactly as high as its contents.
    EXPECT_EQ(fields->height(), top(page->searchButton) + page->searchButton->height() + 17);
    const auto *strip = page->findChild<QWidget *>(QStringLiteral("pnlHistoryCallHistoryViewSeparator"));
    EXPECT_EQ(strip->height(), 10);
    // Nothing may come between the strip and the box around the grid: one ends where the other
    // begins.
    EXPECT_EQ(strip->geometry().bottom() + 1, page->grid->parentWidget()->geometry().top());
}

// The Tab key walks the search's lists and boxes in reading order to the
// search button and never stops on the clear button (the date boxes take Tab
// for their own day, month and year first).
TEST_F(CallHistoryPageTest, TabWalksTheSearchInReadingOrderPastTheClearButton)
{
    ShowSearchFields();
    // Keyboard focus is given only in an active window, so the Tab checks mean nothing before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabHistory));
    // Starts after the date boxes, which use Tab to move between their own parts.
    page->classes->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), page->classes);
    const QWidget *vOrder[] = {page->subClasses, page->field, page->value, page->searchButton};
    for (const QWidget *next : vOrder) {
        // Sent to whatever has the focus at the moment, so each step depends on the one before
        // having landed correctly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Going on past the search button shows that the clear button does not come later in the order
    // either.
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), page->clearButton);
    }
}

TEST_F(CallHistoryPageTest, TheSearchAndTheWholeGridScrollTogetherInThePagesBox)
{
    tabHistory.resize(1024, 708);
    tabHistory.show();
    tab->SideBarClick(THistoryPage::Call);
    QList<QStringList> vCalls;
    // Thirty calls are more than the window can show. Codes are padded to ten digits, and call 2,
    // in row 1, has a note long enough to wrap.
    for (int n = 1; n <= 30; ++n)
        vCalls.append(PageCall(QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')), QStringLiteral("Receptiva"),
                               QStringLiteral("1199"), n == 2 ? QStringLiteral("Retornar amanhã cedo. ").repeated(12) : QString()));
    MyCallHistoryCalls().vCalls = vCalls;
    ValidateHistory->CreateCallHistory();
    auto *fold = page->findChild<QToolButton *>(QStringLiteral("imgHistoryCallHistorySearchCollapsedAction"));
    ASSERT_NE(fold, nullptr);
    QTest::mouseClick(fold, Qt::LeftButton);
    ASSERT_TRUE(page->SearchFieldsShown());
    // The unfolded fields change the height of the page; the sizes below are read after that has
    // been laid out.
    QCoreApplication::processEvents();

    auto *box = page->findChild<QScrollArea *>(QStringLiteral("pnlHistoryCallHistoryScroll"));
    ASSERT_NE(box, nullptr);
    QTableWidget &grid = *page->grid;
    auto *search = page->findChild<QWidget *>(QStringLiteral("pnlHistoryCallHistorySearch"));
    // Both must be inside the box's content, otherwise moving its bar could not move them
    // together.
    ASSERT_TRUE(box->widget()->isAncestorOf(search) && box->widget()->isAncestorOf(&grid));
    ASSERT_EQ(grid.rowCount(), 30);
    EXPECT_GT(grid.rowHeight(1), grid.rowHeight(0));
    const int nLast = grid.rowCount() - 1;
    // The grid is as high as its rows need: the bottom of the last one lies within its viewport.
    EXPECT_GE(grid.viewport()->height(), grid.rowViewportPosition(nLast) + grid.rowHeight(nLast));
    // With nothing left to scroll in the grid itself, the wheel and bar of the page's box do the
    // scrolling.
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);

    QScrollBar *pageBar = box->verticalScrollBar();
    ASSERT_GT(pageBar->maximum(), 0);
    pageBar->setValue(pageBar->maximum());
    QCoreApplication::processEvents();
    // The bottom of the last row in the box's coordinates; with the bar at its end it must not lie
    // below the visible part.
    const QPoint lastBottom = grid.viewport()->mapTo(box->viewport(),
                                                     QPoint(0, grid.rowViewportPosition(nLast) + grid.rowHeight(nLast)));
    EXPECT_LE(lastBottom.y(), box->viewport()->height());
    // A negative position for the lower edge means the whole search is above the visible part.
    EXPECT_LT(search->mapTo(box->viewport(), QPoint(0, search->height())).y(), 0) << "the search scrolled away";
}

TEST_F(CallHistoryPageTest, AClickedPhoneIsDialledForTheHistoryAndBlankCellsDoNothing)
{
    QStringList vDials;
    // Replaces dialling with a recorder that writes number, module and dial flag into one text, so
    // a single comparison checks all three.
    ListDial::SetDial([&](const QString &sNumber, TMainModuleType_OPT tModule, bool bDial, const QString &) {
        vDials.append(sNumber + QLatin1Char('|') + QString::number(tModule) + QLatin1Char('|') + QString::number(bDial));
        return true;
    });
    // The telephone is switched on first, so the empty result after the two presses below comes
    // from the cells pressed and not from a disabled phone.
    MyLoginConf.bFoneAct = true;
    MyCallHistoryCalls().vCalls = {PageCall(QStringLiteral("1"), QStringLiteral("Ativa"), QStringLiteral("(11) 95550-4001")),
                                                       PageCall(QStringLiteral("2"), QStringLiteral("Ativa"), QStringLiteral(" "))};
    ValidateHistory->CreateCallHistory();
    QTableWidget &grid = *page->grid;
    // Signals are sent by hand, so no window is needed. Column 8 has the customer's name, and the
    // second press hits a phone cell with only a blank in it.
    emit grid.cellPressed(0, 8);
    emit grid.cellPressed(1, CallHistoryPage::COL_PHONE);
    EXPECT_TRUE(vDials.isEmpty());
    emit grid.cellPressed(0, CallHistoryPage::COL_PHONE);
    // Only the digits are dialled: "(11) 95550-4001" becomes 11955504001.
    EXPECT_EQ(vDials, QStringList{QStringLiteral("11955504001|%1|1").arg(MODULE_HISTORY)});
    // The recorder refers to the local vDials, so it is removed before the test ends.
    ListDial::SetDial({});
    MyLoginConf.bFoneAct = false;
}

TEST_F(CallHistoryPageTest, TheLanguageLaysTheSearchOutFromTheLoginsLists)
{
    MyLoginConf.sAgenteDesc = QStringLiteral("Ana");
    // "Bruno" and "Bruno " differ only by a blank and must give one item, so the agent list has
    // the prompt, Ana and Bruno.
    MyUserExtensionsListByTeam.vUsers = {{QStringLiteral("2"), QStringLiteral("Ana")}, {QStringLiteral("3"), QStringLiteral("Bruno")},
                                         {QStringLiteral("4"), QStringLiteral("Bruno ")}};
    // Columns 1 and 2 are class codes and names, 4 and 5 those of the sub-classes, matched by
    // position. Class 51 appears twice, once for each of its sub-classes, but must be listed once.
    MyClassificacaoConfForHistory.vClassificacao = {{}, {QStringLiteral("51"), QStringLiteral("51"), QStringLiteral("52")},
                                                    {QStringLiteral("Retorno"), QStringLiteral("Retorno"), QStringLiteral("Informação")},
                                                    {}, {QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53")},
                                                    {QStringLiteral("Para mim"), QStringLiteral("Pela equipe"), QStringLiteral("Respondida")}};
    // An agent who may filter gets the prompt and both names, with the prompt chosen. A limited
    // one gets the prompt and herself, already chosen, in a disabled list.
    const struct {
        bool bFilter;
        int nAgentItems, nAgentIndex;
    } vCases[] = {{true, 3, 0}, {false, 2, 1}};
    for (const auto &c : vCases) {
        MyLoginConf.bFoneFiltrarAgenteHistoricoAct = c.bFilter;
        tab->SetWindowLanguage();
        EXPECT_EQ(page->agent->count(), c.nAgentItems);
        EXPECT_EQ(page->agent->currentIndex(), c.nAgentIndex);
        EXPECT_EQ(page->agent->isEnabled(), c.bFilter);
    }
    EXPECT_EQ(page->classes->count(), 3);
    // Eleven fixed fields, 0 to 10, and a hundred custom ones make 111 items, so "Campo 100"
    // stands at 11 + 99 = 110.
    EXPECT_EQ(page->field->count(), 111);
    EXPECT_EQ(page->field->currentText(), QStringLiteral("Telefone"));
    EXPECT_EQ(page->field->itemText(110), QStringLiteral("Campo 100"));
    EXPECT_FALSE(page->SearchFieldsShown());
    page->ToggleSearchFields();
    EXPECT_TRUE(page->SearchFieldsShown());

    page->classes->setCurrentIndex(1);
    // Rebuilds the sub-classes for the chosen class: one leading item and the two that belong to
    // 51, without the one of 52.
    page->FillSubClasses();
    EXPECT_EQ(page->subClasses->count(), 3);
    EXPECT_EQ(page->subClasses->itemText(2), QStringLiteral("Pela equipe"));
    // Resetting also goes back to no class, so the sub-classes of the earlier choice must
    // disappear, leaving one item.
    page->ResetSearch();
    EXPECT_EQ(page->classes->currentIndex(), 0);
    EXPECT_EQ(page->subClasses->count(), 1);

    nLanguage = 2;
    tab->SetWindowLanguage();
    EXPECT_EQ(Label("lblHistoryCallHistoryTitle"), QStringLiteral("HISTÓRICO DE LLAMADAS"));
    EXPECT_EQ(page->field->currentText(), QStringLiteral("Teléfono"));
    EXPECT_EQ(page->agent->itemText(0), QStringLiteral("-- Seleccione --"));
    // Puts back the records this test filled, the login last, which also clears the filter flag
    // changed in the loop.
    MyClassificacaoConfForHistory = TClassificacaoConf{};
    MyUserExtensionsListByTeam = TUsersConf{};
    MyLoginConf = TLoginConf{};
}

// The agent picks a class from the search's list with the mouse and the
// sub-classes drop down: her first click on their box shows them.
TEST_F(CallHistoryPageTest, AClickOnTheSubClassesAfterAPickShowsTheirList)
{
    // The program's own style: its lists drop down below their box.
    ApplicationStyle::Install();
    // One class with two sub-classes; the lists are filled from this record when SetWindowLanguage
    // runs, so it has to be set before that call.
    MyClassificacaoConfForHistory.vClassificacao = {{}, {QStringLiteral("51"), QStringLiteral("51")},
                                                    {QStringLiteral("Retorno"), QStringLiteral("Retorno")},
                                                    {}, {QStringLiteral("51"), QStringLiteral("52")},
                                                    {QStringLiteral("Para mim"), QStringLiteral("Pela equipe")}};
    // A guard and not a last line, because an assertion that fails below returns from the test at
    // once.
    const auto restore = qScopeGuard([] { MyClassificacaoConfForHistory = TClassificacaoConf{}; });
    tab->SetWindowLanguage();
    tabHistory.show();
    tab->SideBarClick(THistoryPage::Call);
    QTest::mouseClick(page->findChild<QWidget *>(QStringLiteral("imgHistoryCallHistorySearchCollapsedAction")),
                      Qt::LeftButton);
    ASSERT_TRUE(page->SearchFieldsShown());
    DroppedListClicks::ClickTheBox(page->classes);
    // The list may appear a moment after the click, so the test waits for it before picking a row.
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->classes->view()->isVisible(); }));
    // Row 1 is the class, below the leading item. The test does not call FillSubClasses; the pick
    // itself has to fill the next list.
    DroppedListClicks::PickRow(page->classes, 1);
    ASSERT_EQ(page->classes->currentText(), QStringLiteral("Retorno"));
    DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(page->subClasses);
}

} // namespace
