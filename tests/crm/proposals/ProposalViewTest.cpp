#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/ProposalsOpeners.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/view/ProposalViewChoices.h"
#include "crm/proposals/view/ProposalViewGeometry.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/TsComboBoxFiltered.h"
#include "support/ProposalsSalesConf.h"
#include "support/RecordingNotifier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace C = ProposalViewChoices;
namespace G = ProposalViewGeometry;

TEST(ProposalViewChoicesTest, ConfiguredChoicesSplitOnEitherSeparator)
{
    const struct {
        const char *sConfigured;
        QStringList vExpected;
    } vCases[] = {
        {"1,2,3", {"1", "2", "3"}}, {"1;2;3", {"1", "2", "3"}}, {"6", {"6"}},
        {"", {""}},                 {"1,,3;", {"1", "3"}},      {";", {";"}},
    };
    for (const auto &c : vCases)
        EXPECT_EQ(C::SplitChoices(QString::fromLatin1(c.sConfigured)), c.vExpected) << c.sConfigured;
}

TEST(ProposalViewChoicesTest, AStoredCardShowsOnlyItsLastFourDigitsAndTheCodeTakesFourDigits)
{
    EXPECT_EQ(C::MaskedCardNumber(QStringLiteral("4111111111111111")), QStringLiteral("************1111"));
    EXPECT_EQ(C::MaskedCardNumber(QStringLiteral("1234")), QStringLiteral("************1234"));
    // A short or odd length never shows more than four characters.
    EXPECT_EQ(C::MaskedCardNumber(QStringLiteral("123456789012")), QStringLiteral("************9012"));
    EXPECT_EQ(C::MaskedCardNumber(QString()), QString());

    EXPECT_TRUE(C::SecurityCodeKeyAccepted(QStringLiteral("123"), Qt::Key_4));
    EXPECT_FALSE(C::SecurityCodeKeyAccepted(QStringLiteral("1234"), Qt::Key_5));
    EXPECT_TRUE(C::SecurityCodeKeyAccepted(QStringLiteral("1234"), Qt::Key_Backspace));
    EXPECT_FALSE(C::SecurityCodeKeyAccepted(QString(), Qt::Key_A));
}

TEST(ProposalViewChoicesTest, RowTotalsAreExactToTheTenThousandth)
{
    const struct {
        int nQuantity;
        const char *sPrice;
        qint64 nExpected;
    } vCases[] = {{3, "1.0150", 30450}, {7, "99.90", 6993000}, {1, "0.0001", 1}, {100000, "15.33", 15330000000}};
    for (const auto &c : vCases) {
        const std::optional<Currency> total = C::RowTotal(c.nQuantity, QString::fromLatin1(c.sPrice));
        ASSERT_TRUE(total.has_value()) << c.sPrice;
        EXPECT_EQ(total->nUnits, c.nExpected) << c.sPrice;
    }
    EXPECT_FALSE(C::RowTotal(2, QStringLiteral("abc")).has_value());
    EXPECT_FALSE(C::RowTotal(2, QStringLiteral("  ")).has_value());
}

TEST(ProposalViewGeometryTest, ColumnsFollowTheSectionWidth)
{
    const G::TProductColumns all = G::ProductColumns(780, true, true);
    EXPECT_EQ(std::tuple(all.nState, all.nTotal, all.nUnitary, all.nQuantity), std::tuple(643, 506, 369, 232));
    const G::TProductColumns noValues = G::ProductColumns(780, true, false);
    EXPECT_EQ(std::tuple(noValues.nState, noValues.nTotal, noValues.nQuantity), std::tuple(643, -1, 506));
    const G::TProductColumns noStates = G::ProductColumns(780, false, true);
    EXPECT_EQ(std::tuple(noStates.nState, noStates.nTotal), std::tuple(-1, 643));
    // A delivery panel 783 wide: thirds of 261, the street 385 wide, a third-column value 124 wide.
    EXPECT_EQ(G::Third(783), 261);
    EXPECT_EQ(G::TwoThirdsValueWidth(783), 385);
    EXPECT_EQ(G::ThreeColumnValueWidth(783), 124);
    // Halves go to the even neighbour.
    EXPECT_EQ(G::Divided(701, 2), 350);
    EXPECT_EQ(G::Divided(703, 2), 352);
}

// The proposals tab on a window of its own with the view installed, a new
// proposal for a contact opened on the first campaign.
class ProposalViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        UseProposalsSalesConf();
        host = std::make_unique<QWidget>();
        host->resize(1024, 660);
        tab = new ProposalsTab(*host);
        SetCurrentProposalsTab(tab);
        ProposalView::InstallProposalView(*tab);
        tab->SetWindowLanguage();
        host->show();
        TProposalViewOpening opening;
        opening.tType = CRM_PROPOSAL_VIEW_INSERT_BY_CONTACTS;
        opening.bHasContact = true;
        opening.sContactID = QStringLiteral("7");
        opening.sContactNameValue = QStringLiteral("Mariana Duarte");
        ASSERT_TRUE(ProposalView::ProposalsViewAtProposalsList(opening));
    }

    void TearDown() override
    {
        ProposalView::ProposalViewCancelEdit();
        SetCurrentProposalsTab(nullptr);
        host.reset();
    }

    ProposalProductRows &Rows() const { return *tab->viewPage->productRows; }

    void Choose(int nRow, const QString &sProduct, const QString &sQuantity) const
    {
        const TProposalProductRow &row = Rows().Row(nRow);
        row.cboProposalsProposalViewSelectProductsValue->setCurrentIndex(
            row.cboProposalsProposalViewSelectProductsValue->findText(sProduct));
        QLineEdit *quantity = row.txtProposalsProposalViewSelectProductsQtdValue;
        quantity->selectAll();
        QTest::keyClicks(quantity, sQuantity);
    }

    std::unique_ptr<QWidget> host;
    ProposalsTab *tab = nullptr;
};

TEST_F(ProposalViewTest, AContactsNewProposalTakesTheFirstCampaignWithItsSections)
{
    ProposalViewPage &p = *tab->viewPage;
    EXPECT_EQ(MyProposalsViewDynamic.sProposalID, QStringLiteral("-1"));
    EXPECT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("1"));
    EXPECT_EQ(MyProposalsViewDynamic.sContactID, QStringLiteral("7"));
    EXPECT_EQ(p.txtProposalsProposalViewSelectContactNameValue->text(), QStringLiteral("Mariana Duarte"));
    EXPECT_TRUE(p.products.panel->isVisible());
    EXPECT_TRUE(p.payment.panel->isVisible());
    EXPECT_EQ(Rows().Count(), 1);
    // One delivery form and one contact form are chosen at once, with the form's situations.
    EXPECT_EQ(p.cboProposalsProposalViewSelectDeliveryFormValue->currentText(), QStringLiteral("Transportadora"));
    EXPECT_EQ(p.cboProposalsProposalViewSelectContactFormValue->currentText(), QStringLiteral("Telefone"));
    EXPECT_EQ(p.cboProposalsProposalViewSelectContactFormStatusValue->count(), 2);
    // The card form lists its instalments and brands and shows the card fields; the bank form the bank fields.
    p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(0);
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentInstallmentsValue->count(), 3);
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentCardFlagValue->count(), 2);
    EXPECT_TRUE(p.txtProposalsProposalViewSelectPaymentCardNumberValue->isVisible());
    EXPECT_FALSE(p.cboProposalsProposalViewSelectPaymentBankValue->isVisible());
    // Leaving the card number marks one that is not a card's.
    for (const auto &[sNumber, bRed] : {std::pair{"4111111111111112", true}, std::pair{"4111111111111111", false}}) {
        p.txtProposalsProposalViewSelectPaymentCardNumberValue->setText(QString::fromLatin1(sNumber));
        emit p.txtProposalsProposalViewSelectPaymentCardNumberValue->editingFinished();
        EXPECT_EQ(p.txtProposalsProposalViewSelectPaymentCardNumberValue->styleSheet().contains(u"FF0000"), bRed) << sNumber;
    }
    p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(1);
    EXPECT_FALSE(p.txtProposalsProposalViewSelectPaymentCardNumberValue->isVisible());
    EXPECT_TRUE(p.cboProposalsProposalViewSelectPaymentBankValue->isVisible());
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentExpirationsValue->count(), 3);
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentInstallmentsValue->currentText(), QStringLiteral("1"));
    // The custom field the campaign names, and only it.
    EXPECT_FALSE(p.lblProposalsProposalViewAdditionalFieldDesc[0]->isHidden());
    EXPECT_TRUE(p.lblProposalsProposalViewAdditionalFieldDesc[1]->isHidden());
    EXPECT_FALSE(p.lblProposalsProposalViewAdditionalFieldDesc[2]->isHidden());
    EXPECT_EQ(p.lblProposalsProposalViewAdditionalFieldDesc[2]->y(), 64);
}

// Leaving the card number shows its brand inside the box's right end; a
// number of no known brand, one that is not a card's, and a payment form
// chosen again hide it and clear its picture.
TEST_F(ProposalViewTest, TheCardNumberShowsItsBrand)
{
    ProposalViewPage &p = *tab->viewPage;
    p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(0);
    QLineEdit *number = p.txtProposalsProposalViewSelectPaymentCardNumberValue;
    QWidget *brand = p.pnlProposalsProposalViewSelectPaymentCardNumberValue;
    IndexedImage *picture = p.imgProposalsProposalViewSelectPaymentCardNumberValue;
    EXPECT_TRUE(brand->isHidden());
    const struct {
        const char *sNumber;
        int nImage;
    } vCases[] = {
        {"378282246310005", 4},  {"4111111111111111", 5}, {"5555555555554444", 6}, {"6011111111111117", 8},
        {"6200000000000005", -1}, // a card's number of no brand the program knows
        {"4111111111111112", -1}, // not a card's number
        {"4111111111111111", 5},
    };
    for (const auto &c : vCases) {
        number->setText(QString::fromLatin1(c.sNumber));
        emit number->editingFinished();
        EXPECT_EQ(picture->ImageIndex(), c.nImage) << c.sNumber;
        EXPECT_EQ(brand->isVisible(), c.nImage >= 0) << c.sNumber;
    }
    const QRect box = number->geometry();
    EXPECT_EQ(brand->geometry().right(), box.right() - 3);
    EXPECT_EQ(brand->y(), box.y() + (box.height() - brand->height()) / 2 + 1);
    p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(1);
    p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(0);
    EXPECT_TRUE(brand->isHidden());
    EXPECT_EQ(picture->ImageIndex(), -1);
}

// A form caption longer than the room left of its box stops short of the box and
// reads whole in its hint; one that fits stays whole.
TEST_F(ProposalViewTest, AFormCaptionStopsShortOfItsBoxAndReadsWholeInItsHint)
{
    const auto caption = [this](const char *sName) { return tab->viewPage->findChild<QLabel *>(QString::fromLatin1(sName)); };
    QLabel *number = caption("lblProposalsProposalViewSelectPaymentCardNumberDesc");
    EXPECT_EQ(number->toolTip(), QStringLiteral("Número do Cartão"));
    EXPECT_NE(number->text(), number->toolTip());
    for (const char *sName : {"lblProposalsProposalViewSelectPaymentCardNumberDesc", "lblProposalsProposalViewSelectDeliveryFormDesc",
                              "lblProposalsProposalViewSelectContactFormDesc"}) {
        QLabel *label = caption(sName);
        EXPECT_LE(17 + label->fontMetrics().horizontalAdvance(label->text()), 120) << sName;
    }
    QLabel *delivery = caption("lblProposalsProposalViewSelectDeliveryFormDesc");
    EXPECT_EQ(delivery->text(), delivery->toolTip());
}

// A campaign deselected by the program disables the sections that need one,
// as the agent's deselection does, and reopens nothing.
TEST_F(ProposalViewTest, ACampaignDeselectedByTheProgramDisablesItsSections)
{
    ProposalViewPage &p = *tab->viewPage;
    ASSERT_TRUE(p.products.panel->isEnabled());
    p.cboProposalsProposalViewSelectCampaignValue->setCurrentIndex(-1);
    for (QWidget *section : {p.products.panel, p.delivery.panel, p.payment.panel, p.contactForm.panel})
        EXPECT_FALSE(section->isEnabled()) << section->objectName().toStdString();
    EXPECT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("1"));
    // The links of the disabled products section add nothing.
    ASSERT_TRUE(Rows().AddLink()->isVisible());
    QTest::mouseClick(Rows().AddLink(), Qt::LeftButton, {}, QPoint(4, Rows().AddLink()->height() / 2));
    EXPECT_EQ(Rows().Count(), 1);
}

// A row's remove link, clicked, takes its own row away; the link goes once its click is over.
TEST_F(ProposalViewTest, ARowRemovedByItsOwnLinkGoesAndTheRowsBelowMoveUp)
{
    QLabel *add = Rows().AddLink();
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
    ASSERT_EQ(Rows().Count(), 3);
    Choose(2, QStringLiteral("Fone de ouvido"), QStringLiteral("1"));
    const QPointer<QLabel> link = Rows().Row(1).lnkProposalsProposalViewSelectProductsProductDel.data();
    ASSERT_TRUE(link && link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
    ASSERT_EQ(Rows().Count(), 2);
    EXPECT_EQ(Rows().Row(1).cboProposalsProposalViewSelectProductsValue->currentText(), QStringLiteral("Fone de ouvido"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(link.isNull());
}

// Keys go where the window system sends them: to the dropped list while it is open.
void TypeAsTheAgent(QWidget *edit, const QString &sText)
{
    for (const QChar c : sText) {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup && popup->focusWidget() ? popup->focusWidget() : edit, c.toLatin1());
    }
}

TEST_F(ProposalViewTest, ProductListDropsAtTheFirstKeyFiltersAsTheAgentTypesAndClosesEmptyWithNothingChosen)
{
    TsComboBoxFiltered *product = Rows().Row(0).cboProposalsProposalViewSelectProductsValue;
    product->lineEdit()->setFocus();
    TypeAsTheAgent(product->lineEdit(), QStringLiteral("fone"));
    EXPECT_TRUE(product->view()->isVisible());
    EXPECT_EQ(product->currentText(), QStringLiteral("fone"));
    ASSERT_EQ(product->count(), 1);
    EXPECT_EQ(product->itemText(0), QStringLiteral("Fone de ouvido"));
    product->hidePopup();
    EXPECT_EQ(product->currentIndex(), -1);
    EXPECT_TRUE(product->currentText().isEmpty());
    EXPECT_TRUE(Rows().Row(0).sProductCod.isEmpty());

    // The down key on a closed list drops it and chooses nothing.
    QTest::keyClick(product->lineEdit(), Qt::Key_Down);
    EXPECT_TRUE(product->view()->isVisible());
    EXPECT_EQ(product->currentIndex(), -1);
    product->hidePopup();

    // A product typed in full is the one chosen when Tab closes its list.
    TypeAsTheAgent(product->lineEdit(), QStringLiteral("plano 100 & mais"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(product->view()->isVisible());
    EXPECT_EQ(product->currentText(), QStringLiteral("Plano 100 & mais"));
    EXPECT_EQ(Rows().Row(0).sProductCod, QStringLiteral("1"));

    // A product chosen stays chosen when its list closes.
    product->showPopup();
    product->setCurrentIndex(0);
    product->hidePopup();
    EXPECT_EQ(product->currentIndex(), 0);
    EXPECT_FALSE(product->currentText().isEmpty());
}

TEST_F(ProposalViewTest, ProductRowsComputeExactTotalsAndTheTitleFollowsAddsAndRemovals)
{
    Choose(0, QStringLiteral("Chip pré-pago"), QStringLiteral("3"));
    Rows().lnkProposalsProposalViewSelectProductsProductAddClick();
    Choose(1, QStringLiteral("Plano 100 & mais"), QStringLiteral("2"));
    Rows().lnkProposalsProposalViewSelectProductsProductAddClick();
    Choose(2, QStringLiteral("Fone de ouvido"), QStringLiteral("1"));
    ASSERT_EQ(Rows().Count(), 3);
    const QList<TProposalProductInput> vInputs = Rows().Inputs();
    EXPECT_EQ(vInputs[0].sTotalValue, QStringLiteral("3.0450"));
    EXPECT_EQ(vInputs[0].sUnitaryValue, QStringLiteral("1.0150"));
    EXPECT_EQ(vInputs[0].sProductCod, QStringLiteral("4"));
    EXPECT_EQ(vInputs[1].sTotalValue, QStringLiteral("199.8000"));
    EXPECT_EQ(vInputs[2].sQuantity, QStringLiteral("1"));
    QLabel *title = tab->viewPage->products.title;
    // 3.0450 + 199.80 + 49.50 = 252.3450, shown to the cent, half to even.
    EXPECT_TRUE(title->text().endsWith(C::MoneyShown({2523400}))) << title->text().toStdString();

    // Removing the middle row takes its amount out of the title, and the rows below move up.
    Rows().lnkProposalsProposalViewSelectProductsProductDelClick(1);
    ASSERT_EQ(Rows().Count(), 2);
    EXPECT_EQ(Rows().Row(1).cboProposalsProposalViewSelectProductsValue->currentText(), QStringLiteral("Fone de ouvido"));
    EXPECT_TRUE(title->text().endsWith(C::MoneyShown({525400}))) << title->text().toStdString();

    // A text that names no product leaves the row as it was; quantities take digits only.
    TsComboBoxFiltered *product = Rows().Row(0).cboProposalsProposalViewSelectProductsValue;
    product->setEditText(QStringLiteral("Chip"));
    EXPECT_EQ(Rows().Inputs()[0].sTotalValue, QStringLiteral("3.0450"));
    QLineEdit *quantity = Rows().Row(0).txtProposalsProposalViewSelectProductsQtdValue;
    QTest::keyClicks(quantity, QStringLiteral("x-1"));
    EXPECT_EQ(quantity->text(), QStringLiteral("31"));

    // The last row stays.
    Rows().lnkProposalsProposalViewSelectProductsProductDelClick(0);
    Rows().lnkProposalsProposalViewSelectProductsProductDelClick(0);
    EXPECT_EQ(Rows().Count(), 1);
}

// A campaign that hides the prices still totals the products in their title.
TEST_F(ProposalViewTest, ACampaignWithoutPricesShowsTheTotalInTheProductsTitle)
{
    QComboBox *campaign = tab->viewPage->cboProposalsProposalViewSelectCampaignValue;
    campaign->setCurrentIndex(1);
    ProposalView::cboProposalsProposalViewSelectCampaignValueChange();
    ASSERT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("2"));
    Choose(0, QStringLiteral("Capa"), QStringLiteral("3"));
    EXPECT_TRUE(Rows().Row(0).txtProposalsProposalViewSelectProductsValueTotalValue->isHidden());
    const QString sTitle = tab->viewPage->products.title->text();
    EXPECT_TRUE(sTitle.endsWith(C::MoneyShown({300000}))) << sTitle.toStdString();
}

// The lines under the chosen sub-tab take the button colour of the agent's theme.
TEST_F(ProposalViewTest, TheSubTabLinesTakeTheThemesButtonColour)
{
    const TThemeColors shipped = MyThemeColors;
    MyThemeColors.nButtonNormal = 0x00A05020;
    QWidget themedHost;
    auto *themedTab = new ProposalsTab(themedHost);
    SetCurrentProposalsTab(themedTab);
    ProposalView::InstallProposalView(*themedTab);
    SetCurrentProposalsTab(tab);
    const QColor themed = ThemeColour(MyThemeColors.nButtonNormal);
    MyThemeColors = shipped;
    for (const char *sName : {"pnlProposalsProposalViewMainLineMain", "pnlProposalsProposalViewMainLineAdditional"}) {
        auto *line = themedTab->findChild<QWidget *>(QString::fromLatin1(sName));
        ASSERT_NE(line, nullptr) << sName;
        EXPECT_EQ(line->palette().color(line->backgroundRole()), themed) << sName;
    }
}

TEST_F(ProposalViewTest, ThereAreAtMostAHundredRows)
{
    for (int n = 0; n < 120; ++n)
        Rows().lnkProposalsProposalViewSelectProductsProductAddClick();
    EXPECT_EQ(Rows().Count(), nProposalProductRowsMax);
    // The link stays, and a real click on it adds nothing.
    ASSERT_TRUE(Rows().AddLink()->isVisible());
    QTest::mouseClick(Rows().AddLink(), Qt::LeftButton, {}, QPoint(4, Rows().AddLink()->height() / 2));
    EXPECT_EQ(Rows().Count(), nProposalProductRowsMax);
}

TEST_F(ProposalViewTest, ChangingTheCampaignKeepsTheRowsEmptiedAndCancelFreesThem)
{
    Choose(0, QStringLiteral("Fone de ouvido"), QStringLiteral("4"));
    Rows().lnkProposalsProposalViewSelectProductsProductAddClick();
    QComboBox *campaign = tab->viewPage->cboProposalsProposalViewSelectCampaignValue;
    campaign->setCurrentIndex(1);
    ProposalView::cboProposalsProposalViewSelectCampaignValueChange();
    EXPECT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("2"));
    ASSERT_EQ(Rows().Count(), 2);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Rows().Row(n).txtProposalsProposalViewSelectProductsQtdValue->text(), QStringLiteral("1"));
        EXPECT_EQ(Rows().Row(n).cboProposalsProposalViewSelectProductsValue->currentIndex(), -1);
        // The other campaign offers its own product and no state lists.
        EXPECT_EQ(Rows().Row(n).cboProposalsProposalViewSelectProductsValue->count(), 1);
        EXPECT_EQ(Rows().Row(n).cboProposalsProposalViewSelectProductsStateValue, nullptr);
    }
    EXPECT_FALSE(tab->viewPage->payment.panel->isVisible());
    QPointer<QLineEdit> quantity = Rows().Row(0).txtProposalsProposalViewSelectProductsQtdValue.data();
    ASSERT_TRUE(ProposalView::ProposalViewCancelEdit());
    EXPECT_EQ(Rows().Count(), 0);
    EXPECT_TRUE(quantity.isNull());
    EXPECT_EQ(MyProposalsViewDynamic.sProposalID, QStringLiteral("-99"));
}

// States taken only when a proposal is updated: each new row shows its state list, empty.
TEST_F(ProposalViewTest, ACampaignThatTakesStatesOnlyOnUpdateGivesNewRowsAnEmptyStateList)
{
    MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral[8][1] = QStringLiteral("UPDATE");
    QComboBox *campaign = tab->viewPage->cboProposalsProposalViewSelectCampaignValue;
    campaign->setFocus();
    QTest::keyClick(campaign, Qt::Key_Down);
    ASSERT_EQ(MyProposalsViewDynamic.sCampaignID, QStringLiteral("2"));
    QTest::mouseClick(Rows().AddLink(), Qt::LeftButton, {}, QPoint(4, Rows().AddLink()->height() / 2));
    ASSERT_EQ(Rows().Count(), 2);
    for (int n = 0; n < 2; ++n) {
        QComboBox *state = Rows().Row(n).cboProposalsProposalViewSelectProductsStateValue;
        ASSERT_NE(state, nullptr) << n;
        EXPECT_TRUE(state->isVisible()) << n;
        EXPECT_EQ(state->count(), 0) << n;
    }
    EXPECT_TRUE(tab->viewPage->findChild<QLabel *>(QStringLiteral("lblProposalsProposalViewSelectProductsStateDesc"))->isVisible());
}

TEST_F(ProposalViewTest, AProposalStartedFromTheListOffersTheContactAndTheCampaignFirst)
{
    ProposalView::ProposalViewCancelEdit();
    ProposalView::ProposalEditAtProposalsList(-1);
    ProposalViewPage &p = *tab->viewPage;
    EXPECT_EQ(MyProposalsViewDynamic.sProposalID, QStringLiteral("-1"));
    // Nothing of the contact before stays; the contact and the campaign may be chosen, nothing else yet.
    EXPECT_TRUE(p.txtProposalsProposalViewSelectContactNameValue->text().isEmpty());
    EXPECT_TRUE(p.contact.panel->isEnabled());
    EXPECT_TRUE(p.campaign.panel->isEnabled());
    EXPECT_FALSE(p.products.panel->isVisible());
    EXPECT_EQ(Rows().Count(), 0);
    // The name's caption is shortened to fit left of its box, whole in its hint.
    const auto *name = p.findChild<QLabel *>(QStringLiteral("lblProposalsProposalViewSelectContactNameDesc"));
    EXPECT_EQ(name->text(), QStringLiteral("Nome / Razão S..."));
    EXPECT_EQ(name->toolTip(), QStringLiteral("Nome / Razão Social"));
}

// A stored proposal paid by the bank form, whose due day comes from a list of
// days, with a custom field.
void StoreProposal(const char *sDue)
{
    TProposalsViewValues &values = MyProposalViewValues;
    values = TProposalsViewValues{};
    values.nTotalProposalViewMainValue = 1;
    auto &v = values.vProposalViewMainValue;
    v[0] = QStringLiteral("600311");
    v[1] = QStringLiteral("1");
    v[2] = QStringLiteral("1");
    v[3] = QStringLiteral("2026-12-15 09:30:00");
    v[4] = QStringLiteral("2026-12-15");
    v[6] = QStringLiteral("99.9000");
    v[10] = QStringLiteral("1");
    v[11] = QString::fromLatin1(sDue);
    v[12] = QStringLiteral("2027-01-14");
    v[13] = QStringLiteral("1");
    v[15] = QStringLiteral("2");
    v[24] = QStringLiteral("Mariana");
    v[47] = QStringLiteral("PI-77");
    values.nTotalProposalViewProductsValue = 1;
    values.vProposalViewProductsValue = {{"1", "Y", "1", "99.9000", "99.9000", "600311", "1", "Plano 100 & mais", "1", "Novo"}};
    MyProposalsViewDynamic.sProposalID = QStringLiteral("600311");
    TProposalViewOpening opening;
    opening.tType = CRM_PROPOSAL_VIEW_UPDATE_BY_LIST;
    ASSERT_TRUE(ProposalView::BuildTab_ProposalsViewDynamic(opening));
}

// The header's four counters: an 8-point grey caption over a 16-point value whose
// bottom stands 3 below the counter's picture place, side by side from the right;
// the inner tab bar's labels and lines; the side bar's images 50 apart.
TEST_F(ProposalViewTest, TheHeaderCountersTabBarAndSideBarStandInTheirPlaces)
{
    ProposalViewPage &p = *tab->viewPage;
    ProposalView::ProposalViewCancelEdit();
    StoreProposal("2026-12-25");
    p.ResizeProposalsProposalViewCustomInfo();
    const char *const names[] = {"ProposalCod", "DateIssue", "DateExpiration", "TotalValue"};
    for (std::size_t n = 0; n < 4; ++n) {
        const QString sStem = QStringLiteral("lblProposalsProposalViewMainInfo") + QLatin1String(names[n]);
        const auto *desc = p.findChild<QLabel *>(sStem + QStringLiteral("Desc"));
        const auto *value = p.findChild<QLabel *>(sStem + QStringLiteral("Value"));
        ASSERT_TRUE(desc && value) << names[n];
        EXPECT_EQ(desc->font().pointSize(), 8) << names[n];
        EXPECT_EQ(desc->pos(), QPoint(20, 12)) << names[n];
        EXPECT_EQ(value->font().pointSize(), 16) << names[n];
        EXPECT_EQ(value->x(), 20) << names[n];
        EXPECT_EQ(value->y() + value->height(), 71 - 15 + 3) << names[n];
        const QWidget *block = desc->parentWidget();
        EXPECT_GE(block->width(), value->x() + value->width() + 10) << names[n];
        if (n < 3)
            EXPECT_EQ(block->x() + block->width(), p.vHeaderPanels[n + 1]->x()) << names[n];
    }
    EXPECT_EQ(p.vHeaderPanels[3]->x() + p.vHeaderPanels[3]->width(), p.pnlProposalsProposalViewMainInfo->width() - 17);
    // The inner tab bar: 40 high, its labels from 34, 34 apart, its base line from 17.
    const QWidget *strip = p.lblProposalsProposalViewMainMain->parentWidget();
    EXPECT_EQ(strip->height(), 40);
    EXPECT_EQ(p.lblProposalsProposalViewMainMain->pos(), QPoint(34, 10));
    EXPECT_EQ(p.lblProposalsProposalViewMainAdditional->pos(), QPoint(34 + p.lblProposalsProposalViewMainMain->width() + 34, 10));
    EXPECT_EQ(strip->findChild<QWidget *>(QStringLiteral("pnlProposalsProposalViewMainLineMain"))->geometry(),
              QRect(17, 37, p.lblProposalsProposalViewMainMain->width() + 34, 3));
    EXPECT_EQ(strip->findChild<QWidget *>(QStringLiteral("pnlProposalsProposalViewMainBaseLine"))->geometry(),
              QRect(17, 39, strip->width() - 51, 1));
    // The sections' title lines 1 under their titles, as wide as the base line, a workflow's as its scroll box.
    const auto titleLine = [&p](const char *sPanel) {
        return p.findChild<QWidget *>(QString::fromLatin1(sPanel) + QStringLiteral("Title"));
    };
    const auto underTitle = [](const TProposalViewSection &section) {
        return section.title->y() + section.title->height() + 1;
    };
    EXPECT_EQ(titleLine("pnlProposalsProposalViewSelectCampaign")->geometry(),
              QRect(17, underTitle(p.campaign), strip->width() - 51, 2));
    // Measured before the workflow page was ever shown: as wide as the main page's scroll box.
    EXPECT_EQ(titleLine("pnlProposalsProposalViewSelectDlvWorkflow")->geometry(),
              QRect(0, underTitle(p.vWorkflows[1].section), p.pnlProposalsProposalViewMain->width(), 2));
    // The save and cancel images side by side from the left (no go-back panel here), at top -1.
    EXPECT_EQ(p.findChild<QWidget *>(QStringLiteral("imgProposalsProposalViewSave"))->pos(), QPoint(0, -1));
    EXPECT_EQ(p.findChild<QWidget *>(QStringLiteral("imgProposalsProposalViewCancel"))->pos(), QPoint(44, -1));
    // The side bar's four images stand from 5, 50 apart.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(p.vSideImages[static_cast<std::size_t>(n)]->geometry(), QRect(0, 5 + 50 * n, 50, 50)) << n;
}

// The due day is stored as a date; opened again, the list shows the days it
// was chosen as, and a day the list no longer offers shows as its date.
TEST_F(ProposalViewTest, AStoredDueDayFromAListIsShown)
{
    ProposalViewPage &p = *tab->viewPage;
    ProposalView::ProposalViewCancelEdit();
    StoreProposal("2026-12-25");
    EXPECT_TRUE(p.cboProposalsProposalViewSelectPaymentExpirationsValue->isVisible());
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentExpirationsValue->currentText(), QStringLiteral("10"));

    ProposalView::ProposalViewCancelEdit();
    StoreProposal("2026-12-28");
    EXPECT_FALSE(p.cboProposalsProposalViewSelectPaymentExpirationsValue->isVisible());
    EXPECT_TRUE(p.txtProposalsProposalViewSelectPaymentExpirationsValue->isVisible());
    EXPECT_EQ(p.txtProposalsProposalViewSelectPaymentExpirationsValue->text(), QStringLiteral("28/12/2026"));
}

// Opening a stored proposal whose campaign asks for product states shows each
// item's stored state without counting as a change; the agent's own choice does.
TEST_F(ProposalViewTest, AStoredItemsStateIsShownWithoutMarkingTheProposalChanged)
{
    ProposalView::ProposalViewCancelEdit();
    MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral[8][0] = QStringLiteral("BOTH");
    StoreProposal("2026-12-25");
    ASSERT_EQ(Rows().Count(), 1);
    QComboBox *state = Rows().Row(0).cboProposalsProposalViewSelectProductsStateValue;
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->currentText(), QStringLiteral("Novo"));
    EXPECT_FALSE(MyProposalsViewDynamic.bModified);

    state->setFocus();
    QTest::keyClick(state, Qt::Key_Down);
    EXPECT_EQ(state->currentText(), QStringLiteral("Usado"));
    EXPECT_TRUE(MyProposalsViewDynamic.bModified);
}

// A stored proposal's products section keeps its plain title, its total standing in
// the header. One that cannot be read brings the module back with its list in
// front, leaving the view's pages as they were.
TEST_F(ProposalViewTest, AStoredProposalShowsThePlainProductsTitleAndAnUnreadableOneBringsTheListBack)
{
    ProposalViewPage &p = *tab->viewPage;
    ProposalView::ProposalViewCancelEdit();
    StoreProposal("2026-12-25");
    EXPECT_EQ(p.products.title->text(), QStringLiteral("PRODUTOS E SERVIÇOS"));

    const TProposalsOpeners saved = CurrentProposalsOpeners();
    TProposalsOpeners openers = saved;
    int nModuleOpened = 0;
    openers.mniProposalsClick = [&] {
        ++nModuleOpened;
        EXPECT_EQ(tab->pgcProposalsProposals->property("Tag").toInt(), 0);
        tab->pgcProposalsProposals->setCurrentWidget(tab->tabProposalsProposalsList);
    };
    SetProposalsOpeners(openers);
    p.ShowSidePage(2);
    tab->pgcProposalsProposals->setProperty("Tag", 1);
    MyProposalViewValues.nTotalProposalViewProductsValue = 0;
    MyProposalsModule.sProposalID = MyProposalsViewDynamic.sProposalID;
    TProposalViewOpening opening;
    opening.tType = CRM_PROPOSAL_VIEW_UPDATE_BY_LIST;
    EXPECT_TRUE(ProposalView::BuildTab_ProposalsViewDynamic(opening));
    SetProposalsOpeners(saved);
    EXPECT_EQ(nModuleOpened, 1);
    // The refused proposal is not held open: the next list read lists it again.
    EXPECT_EQ(MyProposalsModule.sProposalID, sNoOpenProposalID);
    EXPECT_EQ(MyProposalsViewDynamic.sProposalID, sNoOpenProposalID);
    EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalsList);
    EXPECT_EQ(p.pgcProposalsProposalView->currentIndex(), 2);
}

// Under the mouse a sub-tab's label turns black with its line; when the mouse
// leaves, the one behind turns grey again.
TEST_F(ProposalViewTest, TheSubTabLabelsLightUnderTheMouse)
{
    ProposalViewPage &p = *tab->viewPage;
    ProposalView::ProposalViewCancelEdit();
    StoreProposal("2026-12-25");
    ASSERT_TRUE(p.lblProposalsProposalViewMainAdditional->isEnabled());
    ASSERT_TRUE(p.findChild<QWidget *>(QStringLiteral("pnlProposalsProposalViewMainLineMain"))->isVisible());
    QWidget *line = p.findChild<QWidget *>(QStringLiteral("pnlProposalsProposalViewMainLineAdditional"));
    const auto hover = [](QWidget *widget, QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(widget, &event);
    };
    hover(p.lblProposalsProposalViewMainAdditional, QEvent::Enter);
    EXPECT_TRUE(p.lblProposalsProposalViewMainAdditional->styleSheet().contains(u"#000000"));
    EXPECT_TRUE(line->isVisible());
    hover(p.lblProposalsProposalViewMainAdditional, QEvent::Leave);
    EXPECT_TRUE(p.lblProposalsProposalViewMainAdditional->styleSheet().contains(u"#CCCCCC"));
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(p.lblProposalsProposalViewMainMain->styleSheet().contains(u"#000000"));
}

// Cancelling a stored proposal leaves nothing of it for the next new one:
// no custom fields, header, payment fields or titles.
TEST_F(ProposalViewTest, ANewProposalAfterACancelledStoredOneKeepsNothingOfIt)
{
    ProposalViewPage &p = *tab->viewPage;
    ProposalView::ProposalViewCancelEdit();
    StoreProposal("2026-12-25");
    ASSERT_TRUE(p.lblProposalsProposalViewMainAdditional->isEnabled());
    ASSERT_EQ(p.txtProposalsProposalViewAdditionalFieldValue[0]->text(), QStringLiteral("PI-77"));
    QTest::mouseClick(p.imgProposalsProposalViewCancel, Qt::LeftButton);
    EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalsList);

    ProposalView::ProposalEditAtProposalsList(-1);
    EXPECT_FALSE(p.lblProposalsProposalViewMainAdditional->isEnabled());
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_TRUE(p.lblProposalsProposalViewAdditionalFieldDesc[k]->text().isEmpty()) << k;
        EXPECT_TRUE(p.txtProposalsProposalViewAdditionalFieldValue[k]->text().isEmpty()) << k;
    }
    EXPECT_EQ(p.vHeaderValues[0]->text(), QStringLiteral("0000000000"));
    EXPECT_TRUE(p.vHeaderValues[1]->text().isEmpty());
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentFormValue->count(), 0);
    EXPECT_TRUE(p.txtProposalsProposalViewSelectPaymentAgencyValue->text().isEmpty());
    for (QWidget *w : p.CardControls() + p.BankControls())
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(p.vWorkflows[0].txtCurrentStatus->text().isEmpty());

    // A campaign chosen without a payment form yet shows no card fields either.
    p.cboProposalsProposalViewSelectCampaignValue->setCurrentIndex(0);
    ProposalView::cboProposalsProposalViewSelectCampaignValueChange();
    EXPECT_EQ(p.cboProposalsProposalViewSelectPaymentFormValue->currentIndex(), -1);
    for (QWidget *w : p.CardControls())
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

// The question before an unsaved proposal is thrown away: put away with no
// button (the session's end) it keeps the proposal, as No does; Yes alone
// throws it away.
TEST_F(ProposalViewTest, TheDiscardQuestionPutAwayUnansweredKeepsTheProposal)
{
    RecordingNotifier notifier;
    ProposalViewPage &p = *tab->viewPage;
    Choose(0, QStringLiteral("Capa"), QStringLiteral("3"));
    ASSERT_TRUE(MyProposalsViewDynamic.bModified);
    for (const int nButton : {int(Notifier::ButtonNone), int(Notifier::ButtonNo)}) {
        notifier.scriptedButtons = {nButton};
        QTest::mouseClick(p.imgProposalsProposalViewCancel, Qt::LeftButton);
        EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalView) << nButton;
        EXPECT_TRUE(MyProposalsViewDynamic.bModified) << nButton;
        EXPECT_EQ(Rows().Row(0).txtProposalsProposalViewSelectProductsQtdValue->text(), QStringLiteral("3")) << nButton;
    }
    notifier.scriptedButtons = {Notifier::ButtonYes};
    QTest::mouseClick(p.imgProposalsProposalViewCancel, Qt::LeftButton);
    EXPECT_EQ(tab->pgcProposalsProposals->currentWidget(), tab->tabProposalsProposalsList);
    EXPECT_EQ(notifier.messages.size(), 3);
}

// Not a check: the payment section with a card number and its brand, in the three languages, for a look.
TEST_F(ProposalViewTest, ScreenshotsInEveryLanguage)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        ProposalViewPage &p = *tab->viewPage;
        p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(1);
        p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(0);
        p.txtProposalsProposalViewSelectPaymentCardNumberValue->setText(QStringLiteral("5555555555554444"));
        emit p.txtProposalsProposalViewSelectPaymentCardNumberValue->editingFinished();
        p.pnlProposalsProposalViewMain->ensureWidgetVisible(p.cboProposalsProposalViewSelectPaymentCardFlagValue);
        QTest::qWait(50);
        host->grab().save(QDir(sFolder).filePath(QStringLiteral("proposal-payment-%1.png").arg(QLatin1String(languages[nLang]))));
    }
}

} // namespace
