/*
 * Drives the proposal view through its own widgets, with mouse and keys, over the development
 * database. The fixture opens a new proposal that waits for its contact; Search fills the contact
 * fields and presses the button, and PressCell on column 3 of a result row chooses that contact,
 * which opens the campaign and product sections. The outcome is read from the widgets, from
 * globals such as MyProposalsViewDynamic and from the stored rows. Tests that change stored data
 * register statements that undo it, and those that open a stored proposal first cancel the new one
 * begun in SetUp.
 */
#include "support/DevDatabaseFixture.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/view/ProposalViewState.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/TsComboBoxFiltered.h"
#include "support/HostileSearchTexts.h"
#include "support/ProposalsSalesConf.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// A new proposal from the proposals list, waiting for its contact, on a
// window of its own over the development database (demo contact 7, Mariana
// Duarte, document 12345678909).
class ProposalContactSearchTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // Set for each test because the tests at the end of the file leave another language in
        // this global.
        nLanguage = LANGUAGE_BR;
        MyLoginConf.nEmpresaCod = 1;
        UseProposalsSalesConf();
        MyProposalsModule = TProposalsModule{};
        host = std::make_unique<QWidget>();
        host->resize(1024, 708);
        tab = new ProposalsTab(*host);
        // The tab is made the current one before the view is installed and a proposal is opened,
        // and -1 opens a new proposal instead of a stored one.
        SetCurrentProposalsTab(tab);
        ProposalView::InstallProposalView(*tab);
        tab->SetWindowLanguage();
        host->show();
        ProposalView::ProposalEditAtProposalsList(-1);
    }

    void TearDown() override
    {
        // The edit is cancelled while the tab and its page still exist, and the global pointer to
        // the tab is cleared before the window is destroyed, so it is not left pointing at a tab
        // being taken down.
        ProposalView::ProposalViewCancelEdit();
        SetCurrentProposalsTab(nullptr);
        host.reset();
        MyProposalsModule = TProposalsModule{};
        DevDatabaseFixture::TearDown();
    }

    ProposalViewPage &Page() const { return *tab->viewPage; }
    QTableWidget *Grid() const { return Page().grdProposalsProposalViewSelectContactList; }

    // Types the four fields as the agent does and presses search.
    void Search(const QString &sName, const QString &sDoc = {}, const QString &sPhone = {}, const QString &sMail = {})
    {
        // All four fields are written on each call, so an argument left out clears what an earlier
        // search typed there.
        ProposalViewPage &p = Page();
        p.txtProposalsProposalViewSelectContactNameValue->setText(sName);
        p.txtProposalsProposalViewSelectContactDocValue->setText(sDoc);
        p.txtProposalsProposalViewSelectContactPhoneValue->setText(sPhone);
        p.txtProposalsProposalViewSelectContactMailValue->setText(sMail);
        QTest::mouseClick(p.cmdProposalsProposalViewSelectContactFind, Qt::LeftButton);
    }
    QStringList GridNames() const
    {
        QStringList vNames;
        // Row 0 holds the column titles as ordinary cells, so results start at row 1. A search
        // without results leaves one blank row, which is skipped here and gives an empty list.
        for (int r = 1; r < Grid()->rowCount(); ++r)
            if (!Cell(r, 1).isEmpty())
                vNames << Cell(r, 1);
        return vNames;
    }
    QString Cell(int nRow, int nColumn) const
    {
        const QTableWidgetItem *item = Grid()->item(nRow, nColumn);
        // A cell without an item and a cell with empty text both read as an empty string, so a
        // check for blank covers the two.
        return item ? item->text() : QString();
    }
    void PressCell(int nRow, int nColumn) const
    {
        // visualRect answers in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the grid itself.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(nRow, nColumn));
        QTest::mousePress(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<QWidget> host;
    ProposalsTab *tab = nullptr;
};

TEST_F(ProposalContactSearchTest, AContactFoundByDocumentOpensTheNewProposalForIt)
{
    ProposalViewPage &p = Page();
    EXPECT_TRUE(Grid()->isVisible());
    // The picker's grid stands 42 under the search button, 154 high on any window.
    for (const QSize size : {QSize(1024, 708), QSize(1400, 1000)}) {
        host->resize(size);
        // Lets the events of the resize run, so that the geometry read next belongs to the new
        // window size.
        QCoreApplication::processEvents();
        EXPECT_EQ(Grid()->geometry().top(), p.cmdProposalsProposalViewSelectContactFind->y() + 42) << size.height();
        EXPECT_EQ(Grid()->height(), 154) << size.height();
    }
    EXPECT_TRUE(p.cmdProposalsProposalViewSelectContactFind->isEnabled());
    EXPECT_FALSE(p.cmdProposalsProposalViewSelectContactClear->isEnabled());
    EXPECT_FALSE(p.campaign.panel->isVisible());

    // The spaces around the document must not keep the contact from being found. The two rows
    // expected next are the titles and the single match.
    Search({}, QStringLiteral(" 12345678909 "));
    ASSERT_EQ(Grid()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("CPF / CNPJ"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("12345678909"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("Mariana"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("Duarte"));
    // Column 2 takes the width the rest leaves: in a grid 900 wide with a last column of 70 it
    // would be 900 - 130 - 250 - 70 - 25 = 425.
    EXPECT_EQ(Grid()->columnWidth(2), Grid()->width() - 130 - 250 - Grid()->columnWidth(3) - 25);
    EXPECT_TRUE(MyOneSecTimer.MyControlOneSecTimer.bBuildgrdProposalsProposalCreateSelectContactSearch);

    // The header and the text cells of the row choose nothing.
    for (const auto &[nRow, nColumn] : {std::pair{0, 3}, {1, 0}, {1, 1}, {1, 2}}) {
        // Every press must leave the contact at -99, the value that stands for none chosen.
        // Pressing column 3 is not enough by itself: on row 0 it is only a title.
        PressCell(nRow, nColumn);
        EXPECT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("-99")) << nRow << "," << nColumn;
    }
    // Choosing the contact fills the fields with its stored data, then locks them and the search
    // button until the choice is cleared.
    PressCell(1, 3);
    EXPECT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("7"));
    EXPECT_EQ(MyProposalsViewDynamic.sContactPhoneValue, QStringLiteral("11987654321"));
    EXPECT_EQ(p.txtProposalsProposalViewSelectContactNameValue->text(), QStringLiteral("Mariana Duarte"));
    EXPECT_EQ(p.txtProposalsProposalViewSelectContactMailValue->text(), QStringLiteral("mariana.duarte@example.com"));
    EXPECT_FALSE(p.txtProposalsProposalViewSelectContactDocValue->isEnabled());
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_FALSE(p.cmdProposalsProposalViewSelectContactFind->isEnabled());
    EXPECT_TRUE(p.cmdProposalsProposalViewSelectContactClear->isEnabled());
    // Without a campaign held the first one is taken, and its sections open.
    EXPECT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("1"));
    EXPECT_TRUE(p.campaign.panel->isVisible());
    EXPECT_TRUE(p.products.panel->isVisible());
    EXPECT_EQ(p.productRows->Count(), 1);

    // Clear gives up the contact with the rows chosen for it.
    QTest::mouseClick(p.cmdProposalsProposalViewSelectContactClear, Qt::LeftButton);
    // Back at -99, the view is as it was before the choice: the product rows are gone and the name
    // field is empty and open for typing.
    EXPECT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("-99"));
    EXPECT_EQ(p.productRows->Count(), 0);
    EXPECT_TRUE(Grid()->isVisible());
    EXPECT_TRUE(p.txtProposalsProposalViewSelectContactNameValue->isEnabled());
    EXPECT_TRUE(p.txtProposalsProposalViewSelectContactNameValue->text().isEmpty());
    EXPECT_FALSE(p.products.panel->isVisible());
    // An emptied grid keeps two rows, the titles and one blank row, so the row count alone does
    // not tell whether there are results.
    EXPECT_EQ(Grid()->rowCount(), 2);
    EXPECT_EQ(Cell(1, 1), QString());

    // A campaign the open view already has goes with the chosen contact.
    Search(QStringLiteral("Mariana"), QStringLiteral("12345678909"));
    // The id and the position are set together because they name the same campaign: position 1,
    // counted from zero, is the second entry of the campaign list. With a campaign already held,
    // the choice must not fall back to the first one as it did above.
    MyProposalsViewDynamic.sCampaignID = QStringLiteral("2");
    MyProposalsViewDynamic.nCampaignPosArray = 1;
    PressCell(1, 3);
    EXPECT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("7"));
    EXPECT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("2"));
    EXPECT_EQ(p.cboProposalsProposalViewSelectCampaignValue->currentIndex(), 1);
}

TEST_F(ProposalContactSearchTest, SearchTextsAreTakenLiterallyAndBlankFieldsOnlyWarn)
{
    Search(QStringLiteral("Mariana"));
    // The list must not be empty, or the later comparison could not tell results that were kept
    // from results that were never there.
    const QStringList vBefore = GridNames();
    ASSERT_FALSE(vBefore.isEmpty());
    // Spaces, a tab and an empty text all count as blank. The search stops at one warning and
    // leaves the former results in the grid.
    Search(QStringLiteral("  "), QStringLiteral(" "), {}, QStringLiteral("\t"));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(QStringLiteral("7034 - ")));
    EXPECT_EQ(GridNames(), vBefore);

    // The number of contacts is compared before and after, so a search text that ran as part of a
    // statement and added or removed contacts would show.
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_conf");
    const QString sBefore = QueryValue(sCount);
    // In an SQL LIKE pattern an underscore stands for any one character, so Mar_ana taken as a
    // pattern would match the demo contact's first name. Taken literally it must not.
    for (const QString &sText : HostileSearchTexts(QStringLiteral("Mariana"), QStringLiteral("Mar_ana"))) {
        SCOPED_TRACE(sText.left(40).toStdString());
        // Each text is tried alone in each field: k is 0 for the name, 1 for the document, 2 for
        // the phone and 3 for the mail.
        for (int k = 0; k < 4; ++k) {
            Search(k == 0 ? sText : QString(), k == 1 ? sText : QString(), k == 2 ? sText : QString(),
                   k == 3 ? sText : QString());
            // Only a name holding the very text is found (the demo has "Paula 100%").
            for (int r = 1; r < Grid()->rowCount(); ++r) {
                const QString sShown = Cell(r, 0) + Cell(r, 1) + Cell(r, 2);
                // First and last name are joined with a space so that a text running across both
                // still counts as held. For the other three fields a row with any content is a
                // failure.
                EXPECT_TRUE(sShown.isEmpty() || (k == 0 && (Cell(r, 1) + u' ' + Cell(r, 2)).contains(sText)))
                    << k << ": " << sShown.toStdString();
            }
        }
    }
    EXPECT_EQ(QueryValue(sCount), sBefore);
    // As a pattern a lone percent sign would match every name; as plain text it fits only the one
    // name that contains it.
    Search(QStringLiteral("%"));
    EXPECT_EQ(GridNames(), QStringList{QStringLiteral("Paula 100%")});
    // As a pattern this would match any mail of at least one character, so an empty result shows
    // that the mail field is taken literally too.
    Search({}, {}, {}, QStringLiteral("_"));
    // The one empty row under the header of a search that found nothing chooses nothing.
    EXPECT_EQ(Grid()->rowCount(), 2);
    PressCell(1, 3);
    EXPECT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("-99"));
    EXPECT_TRUE(Grid()->isVisible());
}

// A new proposal saved before its contact is chosen is refused: the agent is
// told to choose the contact, the view stays and nothing is stored.
TEST_F(ProposalContactSearchTest, ANewProposalWithoutAContactIsRefusedAndNothingIsStored)
{
    ProposalViewPage &p = Page();
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_sales_pedido_ctrl");
    const QString sBefore = QueryValue(sCount);
    // Makes sure the refusal checked below comes from the missing contact and not from some other
    // state of the view.
    ASSERT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("-99"));
    QTest::mouseClick(p.imgProposalsProposalViewSave, Qt::LeftButton);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_EQ(notifier->trayMessages[0].sText.trimmed(), QStringLiteral("Selecione o contato e tente novamente."));
    EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalView);
    // The id still has the value of a proposal that was not stored, so the view goes on treating
    // it as a new one.
    EXPECT_EQ(MyProposalsViewDynamic.sProposalID, QStringLiteral("-1"));
    EXPECT_EQ(QueryValue(sCount), sBefore);
}

// Another campaign names its delivery, payment and contact forms as campaign 1
// does, with ids of its own. A proposal of campaign 1 entered through the view
// stores campaign 1's forms, the ones its lists offered, and asks what they ask.
TEST_F(ProposalContactSearchTest, TheFormsStoredAreTheCampaignsOwnWhenAnotherCampaignNamesItsFormsAlike)
{
    // The tables are kept by column, vTable[c] being column c, so a row is added by putting one
    // value into every column. QStringList::value gives an empty string past the end of a short
    // row, which keeps all columns the same length, and the total has to grow with them. With
    // bFirst the row lands ahead of campaign 1's rows.
    const auto addRow = [](TBidimensionalStringArray &vTable, int &nTotal, const QStringList &vRow, bool bFirst) {
        for (qsizetype c = 0; c < vTable.size(); ++c)
            bFirst ? vTable[c].prepend(vRow.value(c)) : vTable[c].append(vRow.value(c));
        ++nTotal;
    };
    TProposalsConf &conf = MyProposalsConf;
    // Placed first, this row is the one a lookup by name alone would meet before campaign 1's form
    // of the same name.
    addRow(conf.MyProposalsDeliveryConf.vProposalsDelivery, conf.MyProposalsDeliveryConf.nTotalProposalsDelivery,
           {"2", "2", "Transportadora", "2"}, true);
    // Campaign 2's "Débito em conta" asks for no bank account.
    addRow(conf.MyProposalsPaymentConf.vProposalsPayment, conf.MyProposalsPaymentConf.nTotalProposalsPayment,
           {"2", "1", "Débito em conta", "1", "", "NENHUM", "2", "4", "N", "N", "N", "N", "N"}, true);
    addRow(conf.MyProposalsContactFormConf.vProposalsContactForm, conf.MyProposalsContactFormConf.nTotalProposalsContactForm,
           {"2", "2", "Telefone", "2", "Atendeu"}, false);

    // What the save stores goes after the test: items and histories before their proposal.
    const QString sLast = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_vcrm_sales_pedido_ctrl"));
    // Only the second statement matters here; SELECT 1 merely fills the place of the first. Rows
    // are picked by an id above the highest one from before the test, so earlier proposals stay.
    // The proposal's own removal is registered before those of its items and histories, which
    // relies on cleanups running in reverse order.
    ExecWithCleanup(QStringLiteral("SELECT 1"), QStringLiteral("DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE id > ") + sLast);
    for (const char *sTable : {"pedido_itens", "pedido_status_hist", "entrega_status_hist", "financeiro_status_hist"})
        ExecWithCleanup(QStringLiteral("SELECT 1"), QStringLiteral("DELETE FROM tovi_vcrm_sales_%1 WHERE tovi_vcrm_sales_pedido_ctrl_id > %2")
                                                        .arg(QLatin1String(sTable), sLast));

    ProposalViewPage &p = Page();
    Search({}, QStringLiteral("12345678909"));
    PressCell(1, 3);
    ASSERT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("1"));
    // Each list is worked with its keys, as the agent does.
    const auto choose = [](QComboBox *list, const QString &sItem) {
        list->setFocus();
        // Presses Down until the wanted item is current, at most once for each entry, so a missing
        // item cannot keep the loop running. It moves only downwards: an item above the current
        // one is not reached.
        for (int n = 0; n < list->count() && list->currentText() != sItem; ++n)
            QTest::keyClick(list, Qt::Key_Down);
        // A fatal assertion inside a lambda returns from the lambda only, so the test goes on
        // after a failed choice.
        ASSERT_EQ(list->currentText(), sItem) << list->objectName().toStdString();
    };
    const TProposalProductRow &row = p.productRows->Row(0);
    row.cboProposalsProposalViewSelectProductsValue->lineEdit()->setFocus();
    QTest::keyClicks(row.cboProposalsProposalViewSelectProductsValue->lineEdit(), QStringLiteral("Fone de ouvido"));
    choose(row.cboProposalsProposalViewSelectProductsStateValue, QStringLiteral("Novo"));
    choose(p.cboProposalsProposalViewSelectDeliveryFormValue, QStringLiteral("Transportadora"));
    // The first address is asked for by index right after this, so the list must have at least
    // one.
    ASSERT_GT(p.cboProposalsProposalViewSelectDeliveryAddressValue->count(), 0);
    choose(p.cboProposalsProposalViewSelectDeliveryAddressValue, p.cboProposalsProposalViewSelectDeliveryAddressValue->itemText(0));
    choose(p.cboProposalsProposalViewSelectPaymentFormValue, QStringLiteral("Débito em conta"));
    choose(p.cboProposalsProposalViewSelectPaymentExpirationsValue, QStringLiteral("5"));
    // This one is not chosen by the test: the view must already offer it when the contact is
    // taken.
    ASSERT_EQ(p.cboProposalsProposalViewSelectContactFormStatusValue->currentText(), QStringLiteral("Atendeu"));

    // Campaign 1's form asks for the bank account: without it the save is refused.
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_sales_pedido_ctrl");
    const QString sBefore = QueryValue(sCount);
    QTest::mouseClick(p.imgProposalsProposalViewSave, Qt::LeftButton);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    // The refusal is itself the proof that campaign 1's form is used, since the form added for
    // campaign 2 under the same name would have let this save through.
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(QStringLiteral("7093 - "))) << notifier->trayMessages[0].sText.toStdString();
    EXPECT_EQ(QueryValue(sCount), sBefore);

    // With bank, agency, account and account type filled in, the same save must now succeed and
    // return to the proposals list.
    choose(p.cboProposalsProposalViewSelectPaymentBankValue, QStringLiteral("Banco Demo"));
    for (QLineEdit *edit : {p.txtProposalsProposalViewSelectPaymentAgencyValue, p.txtProposalsProposalViewSelectPaymentAgencyDigitValue,
                            p.txtProposalsProposalViewSelectPaymentAccountValue, p.txtProposalsProposalViewSelectPaymentAccountDigitValue}) {
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12"));
    }
    choose(p.cboProposalsProposalViewSelectPaymentAccountTypeValue, p.cboProposalsProposalViewSelectPaymentAccountTypeValue->itemText(0));
    QTest::mouseClick(p.imgProposalsProposalViewSave, Qt::LeftButton);
    ASSERT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalsList);
    // The expected ids are delivery form 1 and payment form 2, where the rows added for campaign 2
    // carry 2 and 1 under the same names. CONCAT_WS leaves out NULL values, so a form or status
    // that was not stored would shorten the text and fail the comparison.
    EXPECT_EQ(QueryValue(QStringLiteral(
                  "SELECT CONCAT_WS('|', tovi_vcrm_sales_entrega_conf_id, tovi_vcrm_sales_entrega_status_conf_id, "
                  "tovi_vcrm_sales_financeiro_conf_id, tovi_vcrm_sales_financeiro_status_conf_id, tovi_vcrm_sales_contato_conf_id, "
                  "tovi_vcrm_sales_contato_situacao_conf_id) FROM tovi_vcrm_sales_pedido_ctrl "
                  "WHERE tovi_vcrm_cliente_conf_id = 7 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("1|1|2|1|1|1"));
}

// Two agents work one stored proposal: the save writes the product states the
// agent changed in the view, and leaves the others as whoever stored them last.
TEST_F(ProposalContactSearchTest, AStoredProposalsSaveWritesOnlyTheStatesChangedInTheView)
{
    MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral[8][0] = QStringLiteral("BOTH");
    const QString sStates = QStringLiteral("SELECT GROUP_CONCAT(tovi_vcrm_sales_produto_situacao_conf_id ORDER BY id)"
                                           " FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id = 600101");
    // The starting states are checked first because the undo statement below can only bring back
    // this very pair.
    ASSERT_EQ(QueryValue(sStates), QStringLiteral("1,2"));
    // The state is set back to the product's id, which restores 1,2 because in this proposal the
    // two numbers are the same for each item.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_vcrm_sales_pedido_itens SET tovi_vcrm_sales_produto_situacao_conf_id ="
                                   " tovi_vcrm_sales_produto_conf_id WHERE tovi_vcrm_sales_pedido_ctrl_id = 600101"));
    ProposalView::ProposalViewCancelEdit();
    ASSERT_TRUE(ProposalView::ProposalsViewAtContactsList(QStringLiteral("600101")));
    ProposalViewPage &p = Page();
    ASSERT_EQ(p.productRows->Count(), 2);
    QComboBox *second = p.productRows->Row(1).cboProposalsProposalViewSelectProductsStateValue;
    ASSERT_EQ(second->currentText(), QStringLiteral("Usado"));
    // One key press up moves the second item from state 2 to state 1; the first item is not
    // touched in this view.
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Up);
    ASSERT_EQ(second->currentText(), QStringLiteral("Novo"));

    // Meanwhile another agent marks the first item used.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_sales_pedido_itens SET tovi_vcrm_sales_produto_situacao_conf_id = 2"
                                    " WHERE tovi_vcrm_sales_pedido_ctrl_id = 600101 AND tovi_vcrm_sales_produto_conf_id = 1")));
    QTest::mouseClick(p.imgProposalsProposalViewSave, Qt::LeftButton);
    ASSERT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalsList);
    // The 2 comes from the other agent and the 1 from this view. A save that wrote every row as
    // loaded would have given 1,1 and lost the other agent's change.
    EXPECT_EQ(QueryValue(sStates), QStringLiteral("2,1"));
}

// A stored proposal's delivery workflow history reads its dates as the
// program's other dates do.
TEST_F(ProposalContactSearchTest, TheWorkflowHistoryShowsItsDatesAsTheRestOfTheProgram)
{
    const QString sRemove = QStringLiteral("DELETE FROM tovi_vcrm_sales_entrega_status_hist WHERE tovi_vcrm_sales_pedido_ctrl_id = 600101");
    // The same statement runs now and at the end, so rows left in this history earlier cannot take
    // the first line of the grid, and the row added here does not stay.
    ExecWithCleanup(sRemove, sRemove);
    // The step keeps the delivery's status as it is.
    const QString sStatus = QueryValue(QStringLiteral(
        "SELECT COALESCE(tovi_vcrm_sales_entrega_status_conf_id, 'NULL') FROM tovi_vcrm_sales_pedido_ctrl WHERE id = 600101"));
    // The status is put into the statement without quotes, so a missing one, read above as the
    // text NULL, becomes the SQL keyword. QString::arg replaces both places marked %1, which makes
    // the old and the new status equal.
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_vcrm_sales_entrega_status_hist (datahora, "
                                    "a_tovi_vcrm_sales_entrega_status_conf_id, n_tovi_vcrm_sales_entrega_status_conf_id, "
                                    "tovi_vcrm_sales_pedido_ctrl_id, tovi_work_colaborador_conf_id) "
                                    "VALUES ('2026-11-20 14:05:00', %1, %1, 600101, '2')")
                         .arg(sStatus)));
    ProposalView::ProposalViewCancelEdit();
    ASSERT_TRUE(ProposalView::ProposalsViewAtContactsList(QStringLiteral("600101")));
    IndexedImage *delivery = Page().vSideImages[2];
    // The click goes to the window at the image's position, so Qt finds the widget under the mouse
    // as it would for a user. The window handle is there because SetUp has shown the window.
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, delivery->mapTo(host.get(), delivery->rect().center()));
    const QTableWidget *grid = Page().vWorkflows[1].grdHistory;
    // The item is checked before its text is read. In this grid row 0 is already an entry, unlike
    // in the contact grid, where it holds the titles.
    ASSERT_NE(grid->item(0, 0), nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("20/11/2026 14:05:00"));
}

// The contact view opens a new proposal for another customer while one for
// Mariana is being entered, and the addresses cannot be read: the delivery
// list offers none rather than Mariana's.
TEST_F(ProposalContactSearchTest, ANewProposalForAnotherContactNeverOffersTheFormerContactsAddresses)
{
    ProposalViewPage &p = Page();
    Search({}, QStringLiteral("12345678909"));
    PressCell(1, 3);
    // The former contact must have addresses on offer, or an empty list at the end would prove
    // nothing.
    ASSERT_GT(p.cboProposalsProposalViewSelectDeliveryAddressValue->count(), 0);

    // With the table renamed, reading the addresses fails instead of finding none, which is the
    // case where old entries could stay. The cleanup gives the table its name back for the tests
    // that follow.
    ExecWithCleanup(QStringLiteral("RENAME TABLE tovi_vcrm_cliente_endereco_conf TO tovi_vcrm_cliente_endereco_conf_away"),
                    QStringLiteral("RENAME TABLE tovi_vcrm_cliente_endereco_conf_away TO tovi_vcrm_cliente_endereco_conf"));
    TProposalViewOpening opening;
    opening.tType = CRM_PROPOSAL_VIEW_INSERT_BY_CONTACTS;
    opening.bHasContact = true;
    opening.sContactID = QStringLiteral("80102");
    opening.sContactNameValue = QStringLiteral("Paula 100% Ramos");
    // The opening has to succeed although the addresses cannot be read; only the address list is
    // left empty.
    ASSERT_TRUE(ProposalView::ProposalsViewAtProposalsList(opening));
    ASSERT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("80102"));
    ASSERT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("1"));
    EXPECT_EQ(p.cboProposalsProposalViewSelectDeliveryAddressValue->count(), 0);
    // The stored values behind the list are checked as well, because a stale count there would
    // still refer to the former contact.
    EXPECT_EQ(MyProposalCreateContactsValuesAddress.nTotalContactAddressValue, 0);
}

// The select column's title reads whole in every language, and its picture
// keeps its own shape in the cell whenever the grid paints it.
TEST_F(ProposalContactSearchTest, TheSelectColumnShowsItsTitleWholeAndItsPictureAtItsSize)
{
    // The picture's visible part: the box of its pixels that are not blank.
    const auto drawn = [](const QImage &image, const QColor &blank) {
        // Starts as a null rectangle and grows to take in each pixel that counts, so an image with
        // nothing drawn gives a size of 0 by 0. Fully transparent pixels are left out whatever
        // their colour.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != blank && image.pixelColor(x, y).alpha() > 0)
                    box |= QRect(x, y, 1, 1);
        return box.size();
    };
    const QSize picture = drawn(ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN).toImage(), Qt::transparent);
    // The style keeps a margin on both sides of a header's text, so the title needs its own width
    // plus twice that margin.
    const int nMargins = 2 * Grid()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Grid()->horizontalHeader());
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        const auto titleWhole = [&](const char *sWhen) {
            const QTableWidgetItem *title = Grid()->horizontalHeaderItem(3);
            ASSERT_NE(title, nullptr);
            EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()) + nMargins, Grid()->columnWidth(3))
                << nLang << ' ' << sWhen << ' ' << title->text().toStdString();
            // The free column still takes what the others leave: nothing runs past the grid's edge.
            EXPECT_EQ(Grid()->columnWidth(2), Grid()->width() - 130 - 250 - Grid()->columnWidth(3) - 25) << nLang << sWhen;
        };
        // The view is opened anew after each change of language, so the widths are checked for a
        // fresh grid and then again after a search has refilled it.
        ProposalView::ProposalEditAtProposalsList(-1);
        // Gives the event loop a turn, so that pending layout work is done before the widths are
        // read.
        QTest::qWait(1);
        titleWhole("before any search");
        Search({}, QStringLiteral("12345678909"));
        ASSERT_EQ(Grid()->rowCount(), 2) << nLang;
        titleWhole("after a search");

        // One pixel is cut from each side so that the lines between cells are not taken for part
        // of the picture.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(1, 3)).adjusted(1, 1, -1, -1);
        const QImage shown = Grid()->viewport()->grab(cell).toImage();
        // The corner pixel gives the cell's background colour. What differs from it must span
        // exactly the size of the source picture, so one stretched or shrunk to fit the cell would
        // fail.
        EXPECT_EQ(drawn(shown, shown.pixelColor(0, 0)), picture) << nLang;
    }
}

TEST_F(ProposalContactSearchTest, ScreenshotsInEveryLanguage)
{
    // The pictures are for people to look at and nothing is compared, so the test is skipped
    // unless the variable names a folder.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    // The loop number serves both as the language and as the index of its name, so these names
    // must stay in the order of the language values.
    const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        ProposalView::ProposalEditAtProposalsList(-1);
        // A single common letter is searched so that the grid has rows to show in the picture.
        Search(QStringLiteral("a"));
        // Leaves time for the refilled grid to be laid out and painted before the window is
        // grabbed.
        QTest::qWait(50);
        host->grab().save(QDir(sFolder).filePath(QStringLiteral("proposal-contact-picker-%1.png").arg(QLatin1String(languages[nLang]))));
    }
}

} // namespace
