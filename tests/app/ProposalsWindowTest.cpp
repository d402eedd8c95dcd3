/*
 * Drives a real main window, with no database behind it, through the proposals list and the
 * proposal view. A test logs in, which replaces the global login and control records, opens a page
 * by its menu item or opener, and writes into the module's global records what a database read
 * would have left there. It then checks the widgets, many of them found by object name. One window
 * serves a whole test, so a second login meets the pages the first one built. The language
 * constants also serve as indexes into the expected texts, in the order Portuguese, English,
 * Spanish.
 */
#include "core/util/BackgroundThreads.h"
#include "NoDatabaseSettings.h"
#include "app/WorkingDayWiring.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/list/ProposalsListTable.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/ProposalsOpeners.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/TsComboBoxFiltered.h"
#include "support/ProposalsSalesConf.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayParts.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

// The main window of an agent with proposals, at the size the program opens
// it, in each language: the CRM menu's item opens the proposals list.
class ProposalsWindowTest : public ::testing::Test
{
protected:
    // The globals are made before the window and TearDown takes them away after it, so the window
    // does not outlive them. The home path lies inside the scratch folder, which keeps what is
    // written under it out of the real home.
    void SetUp() override
    {
        UseNoDatabase();
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        ValidateTelephony = new TValidateTelephony();
        ValidateCRM = new TValidateCRM();
        window = std::make_unique<TfrmPrincipal>();
        MyThemeColors = ComposeThemeColours({});
        WireWorkingDay(*window);
        window->resize(1024, 708);
        window->show();
    }

    // The window goes first, while the objects it was built with still exist. std::exchange sets
    // each global to null before the delete runs, so code reached from a destructor finds null and
    // not an object half destroyed. A background thread still running after 60 seconds fails the
    // test, as it could reach into the next one.
    void TearDown() override
    {
        window.reset();
        SetWorkingDayParts(nullptr);
        delete std::exchange(ValidateCRM, nullptr);
        delete std::exchange(ValidateTelephony, nullptr);
        EXPECT_TRUE(BackgroundThreads::WaitForAll(60000));
    }

    // Starts a working day as a fresh agent with telephony and proposals switched on. The records
    // are assigned in place, so a reference into MyAppControl taken before a login stays valid,
    // but what it refers to goes back to its initial values. There is no logout between two calls
    // in one test.
    bool Login(int nLanguageIndex)
    {
        nLanguage = nLanguageIndex;
        MyAppControl = TAppControl{};
        MyLoginConf = TLoginConf{};
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.sAgenteDesc = QStringLiteral("Maria Aparecida dos Santos Oliveira");
        MyLoginConf.tSYSHora = QTime(8, 5);
        MyLoginConf.bFoneAct = MyLoginConf.bProposalsAct = true;
        return StartWorkingDay(PROXY_TYPE_LOCAL);
    }

    // Thirty proposals as a list read leaves them, then laid out as the one-second timer does.
    static bool PresentProposals()
    {
        // Row 1 becomes order 0000600001, status "Ganha" (1 % 3 = 1), contact "Bruno" (1 % 5 = 1)
        // and value 100.0150. Row 30 wraps round to "Em negociação" and "Ana Paula", with value
        // 3000.0150.
        QList<QStringList> vRows;
        const char *const names[] = {"Ana Paula", "Bruno", "Carla", "Diego", "Elisa"};
        const char *const statuses[] = {"Em negociação", "Ganha", "Perdida"};
        for (int k = 1; k <= 30; ++k) {
            QStringList v(nProposalsListColumns);
            v[PROPOSALS_LIST_PEDIDO] = QString::number(600000 + k).rightJustified(10, QLatin1Char('0'));
            v[PROPOSALS_LIST_STATUS_DESC] = QString::fromUtf8(statuses[k % 3]);
            // The day is padded to two digits, so row 7 gives 2026-11-07. With thirty rows each
            // day exists in both November and December; a 31st row would make an invalid issue
            // date.
            v[PROPOSALS_LIST_DATAHORA_EMISSAO] = QStringLiteral("2026-11-%1 09:30:00").arg(k, 2, 10, QLatin1Char('0'));
            v[PROPOSALS_LIST_DATA_VENCIMENTO] = QStringLiteral("2026-12-%1").arg(k, 2, 10, QLatin1Char('0'));
            v[PROPOSALS_LIST_VALOR_TOTAL] = QStringLiteral("%1.0150").arg(k * 100);
            v[PROPOSALS_LIST_CONTATO_NOME1] = QString::fromUtf8(names[k % 5]);
            v[PROPOSALS_LIST_CONTATO_NOME2] = QStringLiteral("Sobrenome %1").arg(k);
            v[PROPOSALS_LIST_AGENTE_DESC] = QStringLiteral("Maria Aparecida dos Santos");
            vRows.append(v);
        }
        {
            // The rows are placed under the module's lock. The inner block ends the lock before
            // the second step is called, so that call is not made while this thread holds it.
            std::lock_guard lock(ValidateCRM->crsProposals);
            ProposalsListTable::Place(MyProposalsModule, vRows, false, 0);
        }
        return ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_SECONDSTEP);
    }

    // Does nothing unless KYT_SCREENSHOT_DIR is set, so an ordinary run writes no pictures. With
    // it set, the English list is saved as en-proposals-list.png; a page that needs its own
    // picture passes another name, or it would overwrite this one.
    void SaveShot(int nLanguageIndex, const char *sName = "proposals-list")
    {
        const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
        if (sShots.isEmpty())
            return;
        static const char *const vLanguages[] = {"pt", "en", "es"};
        QDir().mkpath(sShots);
        // Waiting runs the event loop, so layouts and paints still queued are done before the
        // window is grabbed.
        QTest::qWait(50);
        window->grab().save(sShots + QStringLiteral("/%1-%2.png").arg(QString::fromLatin1(vLanguages[nLanguageIndex]), QString::fromLatin1(sName)));
    }

    // Members are destroyed in reverse order, so the scratch folder is still there when the
    // notifier and the window go.
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    std::unique_ptr<TfrmPrincipal> window;
};

TEST_F(ProposalsWindowTest, TheMenuItemOpensTheListAndReadsItOnce)
{
    // Thirty rows fill more than one page of 25, so the label must show the range 1-25 and the
    // full count of 30.
    const char *const pageLabels[] = {"1-25 de 30", "1-25 of 30", "1-25 de 30"};
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        ASSERT_TRUE(Login(nLang));
        // The tab is built by the module's first opening, not before.
        if (nLang == LANGUAGE_BR) {
            // Checked in the first round only: the same window serves all three logins, so in
            // later rounds the tab has already been built.
            EXPECT_EQ(CurrentProposalsTab(), nullptr);
        }
        TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
        window->moduleButtons->MenuItem("mniProposals")->trigger();
        ProposalsTab *tab = CurrentProposalsTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalsList);
        // The first visit starts a read; without a database it ends at once, and its second step still comes.
        QElapsedTimer timer;
        timer.start();
        // The wait ends when the read is over, when its second step is due, or after 30 seconds.
        // qWait keeps the event loop turning, without which results queued for this thread would
        // not arrive.
        while (state.bUpdatingList && !state.bReadyToGetList && timer.elapsed() < 30000)
            QTest::qWait(5);
        EXPECT_TRUE(state.bReadyToGetList || !state.bUpdatingList);
        // PresentProposals runs the second step itself on the thirty rows, so the flag that
        // announces it is lowered by hand first.
        state.bReadyToGetList = false;
        ASSERT_TRUE(PresentProposals());
        EXPECT_FALSE(state.bUpdatingList);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblProposalsListPage"))->text(),
                  QString::fromUtf8(pageLabels[nLang]));
        // A later visit keeps the page and reads nothing.
        window->moduleButtons->MenuItem("mniProposals")->trigger();
        // Starting a read raises this flag at once, as the refresh click in a later test shows, so
        // finding it down right after the trigger means that no read began.
        EXPECT_FALSE(state.bUpdatingList);
        SaveShot(nLang);
    }
}

// The next agent's list starts with no search criteria of the one before.
TEST_F(ProposalsWindowTest, ANewLoginFindsTheListSearchEmpty)
{
    // Names of the search widgets filled under the first login and looked at again under the
    // second. A new search field has to be added to one of these lists to be covered.
    const char *const vEdits[] = {"txtProposalsProposalsListSearchFieldsProposalCodValue",
                                  "txtProposalsProposalsListSearchFieldsContactNameValue",
                                  "txtProposalsProposalsListSearchFieldsDateIssueValue"};
    const char *const vCombos[] = {"cboProposalsProposalsListSearchFieldsStatusValue",
                                   "cboProposalsProposalsListSearchFieldsCampaignValue",
                                   "cboProposalsProposalsListSearchFieldsAgentValue"};
    ASSERT_TRUE(Login(LANGUAGE_BR));
    window->moduleButtons->MenuItem("mniProposals")->trigger();
    // The first visit's read (no database here) ends before the agent types.
    TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
    // The read of the first visit has to be over before the criteria are entered, so that its end
    // cannot change the page in the middle of the typing.
    QElapsedTimer timer;
    timer.start();
    while (state.bUpdatingList && !state.bReadyToGetList && timer.elapsed() < 30000)
        QTest::qWait(5);
    state.bReadyToGetList = false;
    ASSERT_TRUE(PresentProposals());
    // The agent opens the search by its arrow and types the criteria.
    auto *arrow = window->findChild<QWidget *>(QStringLiteral("imgProposalsProposalsListSearchCollapsedAction"));
    ASSERT_NE(arrow, nullptr);
    // The click goes to the top-level window at the arrow's mapped position, not straight to the
    // widget. Qt then finds the target as for a real mouse, so an arrow covered by something else
    // would not get it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, arrow->mapTo(window.get(), arrow->rect().center()));
    for (const char *sName : vEdits) {
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(sName));
        ASSERT_NE(edit, nullptr) << sName;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("01122026"));
        // A date field can hold its slashes while it is empty, so slashes and outer blanks are
        // removed before judging. This also proves that the typing arrived; without it the check
        // after the second login could pass on fields never filled.
        ASSERT_FALSE(edit->text().trimmed().remove(u'/').isEmpty()) << sName;
    }
    for (const char *sName : vCombos) {
        auto *combo = window->findChild<QComboBox *>(QString::fromLatin1(sName));
        ASSERT_NE(combo, nullptr) << sName;
        // The combo may have no entries without a database, so one is added and selected. That
        // moves its index away from -1, which the second login must bring back.
        combo->addItem(QStringLiteral("Escolha"));
        combo->setCurrentIndex(combo->count() - 1);
    }

    // The second login happens in the same window and in another language. The widgets are looked
    // up again by name after it, so the checks do not depend on the old pointers. An index of -1
    // is Qt's value for no selection.
    ASSERT_TRUE(Login(LANGUAGE_US));
    window->moduleButtons->MenuItem("mniProposals")->trigger();
    for (const char *sName : vEdits)
        EXPECT_TRUE(window->findChild<QLineEdit *>(QString::fromLatin1(sName))->text().trimmed().remove(u'/').isEmpty())
            << sName;
    for (const char *sName : vCombos)
        EXPECT_EQ(window->findChild<QComboBox *>(QString::fromLatin1(sName))->currentIndex(), -1) << sName;
}

// While the list reads again, the page's title, search and column titles keep
// their places: the hidden entries keep their room.
TEST_F(ProposalsWindowTest, TheHeaderOfTheListKeepsItsPlaceWhileTheListReads)
{
    ASSERT_TRUE(Login(LANGUAGE_BR));
    TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
    window->moduleButtons->MenuItem("mniProposals")->trigger();
    QElapsedTimer timer;
    timer.start();
    while (state.bUpdatingList && !state.bReadyToGetList && timer.elapsed() < 30000)
        QTest::qWait(5);
    state.bReadyToGetList = false;
    ASSERT_TRUE(PresentProposals());
    // Layout changes are posted as events; running them first means the places measured are the
    // settled ones.
    QApplication::processEvents();
    const char *const headers[] = {"lblProposalsProposalsListTitle", "pnlProposalsProposalsListSearch",
                                   "pnlProposalsProposalsListTitle"};
    // Gives the top edge of each header in window coordinates, so a shift of any parent counts as
    // well as a move of the header itself. Only the height is compared, not the horizontal place.
    const auto places = [this, &headers] {
        std::vector<int> vTops;
        for (const char *sName : headers)
            vTops.push_back(window->findChild<QWidget *>(QString::fromLatin1(sName))->mapTo(window.get(), QPoint()).y());
        return vTops;
    };
    const std::vector<int> vListed = places();

    auto *refresh = window->findChild<QWidget *>(QStringLiteral("imgProposalsProposalsListRefresh"));
    ASSERT_TRUE(refresh && refresh->isVisible());
    QTest::mouseClick(refresh, Qt::LeftButton, {}, refresh->rect().center());
    // The read must be under way at this point; otherwise the comparison would set the idle page
    // against itself and prove nothing.
    ASSERT_TRUE(state.bUpdatingList);
    QApplication::processEvents();
    EXPECT_EQ(places(), vListed);
}

// A contact's new proposal opens the view on the first campaign; the agent
// adds rows and picks the card payment, and the view shows its captions in
// the agent's language.
TEST_F(ProposalsWindowTest, AContactsNewProposalOpensTheViewInTheAgentsLanguage)
{
    const char *const titles[] = {"ADICIONAR PROPOSTA", "ADD PROPOSAL", "AÑADIR PROPUESTA"};
    const char *const paymentCaptions[] = {"Forma de Pagto.", "Payment", "Forma de Pago"};
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        ASSERT_TRUE(Login(nLang));
        // Comes after the login and before the view opens: with no database, the view's products,
        // campaigns and payments need this configuration to offer the entries picked below by
        // index.
        UseProposalsSalesConf();
        ASSERT_TRUE(ProposalsOpen::New({QStringLiteral("7"), QStringLiteral("Mariana Duarte"), QStringLiteral("123.456.789-09"),
                                        QStringLiteral("11987654321"), QStringLiteral("mariana@example.com")}));
        ProposalsTab *tab = CurrentProposalsTab();
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->viewPage, nullptr);
        ProposalViewPage &p = *tab->viewPage;
        EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalView);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.lblProposalsProposalViewTitle->text(), QString::fromUtf8(titles[nLang]));
        EXPECT_EQ(p.findChild<QLabel *>(QStringLiteral("lblProposalsProposalViewSelectPaymentFormDesc"))->text(),
                  QString::fromUtf8(paymentCaptions[nLang]));
        ProposalProductRows &rows = *p.productRows;
        // Rows 0 and 1 are both used after a single add, so the view must already have opened with
        // one row.
        rows.lnkProposalsProposalViewSelectProductsProductAddClick();
        for (int n = 0; n < 2; ++n) {
            TsComboBoxFiltered *product = rows.Row(n).cboProposalsProposalViewSelectProductsValue;
            product->setCurrentIndex(n);
            rows.Row(n).txtProposalsProposalViewSelectProductsQtdValue->setText(QString::number(n + 2));
        }
        // Selecting an entry by code works as the agent's choice would: entry 0 is the card
        // payment, and the card number field must appear because of it.
        p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(0);
        p.txtProposalsProposalViewSelectPaymentCardNameValue->setText(QStringLiteral("MARIANA DUARTE"));
        EXPECT_TRUE(p.txtProposalsProposalViewSelectPaymentCardNumberValue->isVisible());
        // The rows stay inside the products section.
        EXPECT_LE(rows.AddLink()->geometry().bottom(), p.products.panel->height());
        SaveShot(nLang, "proposal-new");
        // The view is taller than the window, so a second picture is taken scrolled to the bottom.
        p.pnlProposalsProposalViewMain->verticalScrollBar()->setValue(p.pnlProposalsProposalViewMain->verticalScrollBar()->maximum());
        SaveShot(nLang, "proposal-new-lower");
    }
}

// A stored proposal as its reads leave it, shown read-only but for its item
// states, with its card masked and its workflow pages, in each language.
TEST_F(ProposalsWindowTest, AStoredProposalShowsItsValuesAndWorkflowsInTheAgentsLanguage)
{
    const char *const workflowTitles[] = {"WORKFLOW DA PROPOSTA", "PROPOSAL WORKFLOW", "WORKFLOW DE LA PROPUESTA"};
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        ASSERT_TRUE(Login(nLang));
        UseProposalsSalesConf();
        // Its items only change state on update in this campaign.
        MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral[8][0] = QStringLiteral("BOTH");
        TProposalsViewValues &values = MyProposalViewValues;
        // The values live in a global, so they are reset in each round. The counts are stored
        // apart from the rows and must agree with them: two product rows go with a total of 2.
        values = TProposalsViewValues{};
        values.nTotalProposalViewMainValue = 1;
        auto &v = values.vProposalViewMainValue;
        // Values are addressed by column number, and those not set stay as in a new record. Some
        // come back in the checks: "1111" in column 37 is shown as twelve asterisks and 1111, and
        // "07/29" in column 39 gives the month 07.
        v[0] = QStringLiteral("600311");
        v[1] = QStringLiteral("1");
        v[2] = QStringLiteral("1");
        v[3] = QStringLiteral("2026-12-15 09:30:00");
        v[4] = QStringLiteral("2026-12-15");
        v[6] = QStringLiteral("295.2900");
        v[10] = QStringLiteral("2");
        v[11] = QStringLiteral("2027-01-14");
        v[12] = QStringLiteral("2027-01-14");
        v[13] = QStringLiteral("1");
        v[15] = QStringLiteral("1");
        v[22] = MyLoginConf.sAgenteCod;
        v[24] = QStringLiteral("Mariana");
        v[25] = QStringLiteral("Duarte");
        v[26] = QStringLiteral("12345678909");
        v[32] = QStringLiteral("Y");
        v[36] = QStringLiteral("MARIANA DUARTE");
        v[37] = QStringLiteral("1111");
        v[39] = QStringLiteral("07/29");
        v[40] = QStringLiteral("1");
        v[47] = QStringLiteral("PI-77");
        values.nTotalProposalViewProductsValue = 2;
        // Quantity, unit price and row total agree: 2 at 99.9000 is 199.8000, and 3 at 1.0150 is
        // 3.0450. The last text is the item's state, checked below as "Usado" for row 1.
        values.vProposalViewProductsValue = {{"1", "Y", "2", "99.9000", "199.8000", "600311", "1", "Plano 100 & mais", "1", "Novo"},
                                             {"2", "Y", "3", "1.0150", "3.0450", "600311", "4", "Chip pré-pago", "2", "Usado"}};
        values.nTotalProposalViewWorkflowMainValue = 1;
        values.vProposalViewWorkflowMainValue = {{"Fechamento", "1", "Em negociação", "2", "Ganha", "2027-02-01"}};
        // As the contact view's orders open it: the module shown, then its view.
        window->moduleButtons->MenuItem("mniProposals")->trigger();
        CurrentProposalsTab()->pgcProposalsProposals->setCurrentWidget(CurrentProposalsTab()->tabProposalsProposalView);
        TProposalViewOpening opening;
        opening.tType = CRM_PROPOSAL_VIEW_UPDATE_BY_LIST;
        // The id matches column 0 of the values above. It and the records must be in place before
        // the build call, which fills the page from them.
        MyProposalsViewDynamic.sProposalID = QStringLiteral("600311");
        ASSERT_TRUE(ProposalView::BuildTab_ProposalsViewDynamic(opening));
        ProposalViewPage &p = *CurrentProposalsTab()->viewPage;
        EXPECT_EQ(p.productRows->Count(), 2);
        EXPECT_EQ(p.txtProposalsProposalViewSelectPaymentCardNumberValue->text(), QStringLiteral("************1111"));
        EXPECT_TRUE(p.txtProposalsProposalViewSelectPaymentCardCVVValue->text().isEmpty());
        EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentCardDateMonthValue->currentText(), QStringLiteral("07"));
        EXPECT_EQ(p.productRows->Row(1).cboProposalsProposalViewSelectProductsStateValue->currentText(), QStringLiteral("Usado"));
        // The BOTH setting keeps the products section enabled so that item states can change,
        // while the payment section of the same stored proposal stays locked.
        EXPECT_TRUE(p.products.panel->isEnabled());
        EXPECT_FALSE(p.payment.panel->isEnabled());
        EXPECT_TRUE(p.vSideImages[1]->isEnabled());
        SaveShot(nLang, "proposal-stored");
        QTest::mouseClick(p.vSideImages[1], Qt::LeftButton);
        EXPECT_EQ(p.lblProposalsProposalViewTitle->text(), QString::fromUtf8(workflowTitles[nLang]));
        // Choosing the new status reveals its date field, already filled from the workflow row:
        // 2027-02-01 is shown as 01/02/2027, day first in all three languages.
        p.vWorkflows[0].cboNewStatus->setCurrentIndex(0);
        EXPECT_TRUE(p.vWorkflows[0].txtNewDate->isVisible());
        EXPECT_EQ(p.vWorkflows[0].txtNewDate->text(), QStringLiteral("01/02/2027"));
        SaveShot(nLang, "proposal-workflow");
        // Leaves the edit at the end of each round, so the next login does not start with this
        // proposal still open.
        ProposalView::ProposalViewCancelEdit();
    }
}

} // namespace
