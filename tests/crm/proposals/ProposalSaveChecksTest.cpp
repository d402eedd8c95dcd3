/*
 * Checks the rules a new proposal must meet before it is stored, together with its money
 * arithmetic, card brand lookup and follow-up date, with no database involved. The save checks
 * share one valid form: a test breaks a copy of it, runs FirstRefusal through Refusal, and
 * compares the four-digit code of the message that comes back. A null refusal means the form
 * passed. The date is handed in as a constant, so the expiry cases give the same result on
 * whatever day they run. The other tests are tables of inputs and expected results for a single
 * function.
 */
#include "crm/proposals/save/ProposalFollowUp.h"
#include "crm/proposals/save/ProposalInsertValues.h"
#include "crm/proposals/save/ProposalMoney.h"
#include "crm/proposals/save/ProposalSaveChecks.h"
#include "crm/proposals/save/ProposalSaveTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace ProposalSaveTexts;

namespace {

// Stands in for the current date in the save checks. The card in Complete() expires in 12/26, the
// same month, so moving this date past December 2026 turns the valid form into a refused one.
const QDate dToday(2026, 12, 15);

// Switches each section on, so that a gap in the form reaches its own check. Tests that need a
// section left out switch it off on their own copy.
TProposalCampaign EverythingAsked()
{
    return {.sID = QStringLiteral("1"),
            .bValues = true,
            .bDelivery = true,
            .bDeliveryDate = true,
            .bPayment = true,
            .sProductStateMode = QStringLiteral("BOTH"),
            .bContactForm = true,
            .bCryptoCard = true};
}

// The description is the same text Complete() puts in sPaymentForm. With the CALENDARIO kind a
// blank due date is refused with 7043, and the five flags make the card fields mandatory.
TProposalPaymentForm Card()
{
    return {.sID = QStringLiteral("1"),
            .sDescription = QStringLiteral("Cartão de crédito"),
            .sDueKind = QStringLiteral("CALENDARIO"),
            .sStatusCod = QStringLiteral("1"),
            .nKind = PAYMENT_KIND_CARD,
            .bCardName = true,
            .bCardNumber = true,
            .bCardCVV = true,
            .bCardDate = true,
            .bCardBrand = true};
}

// Filled by position: product name, product code, quantity, unit value, total, state name, state
// code. The three amounts are all strings, so swapping two of them would still compile.
TProposalProductInput Row(const QString &sQuantity, const QString &sUnitary, const QString &sTotal)
{
    return {QStringLiteral("Plano"), QStringLiteral("1"), sQuantity, sUnitary, sTotal, QStringLiteral("Novo"),
            QStringLiteral("1")};
}

// A new proposal that passes every check of a campaign that asks for everything.
TProposalSaveForm Complete()
{
    TProposalSaveForm form;
    form.sCampaignID = QStringLiteral("1");
    form.sContactID = QStringLiteral("7");
    // 3 x 33.3333 = 99.9999, with four decimals and a currency sign, so the amounts agree with
    // each other as well as being readable.
    form.vProducts = {Row(QStringLiteral("3"), QStringLiteral("R$ 33,3333"), QStringLiteral("R$ 99,9999"))};
    form.sDeliveryForm = QStringLiteral("Transportadora");
    // A place in the address list, not an id: 0 is the first address and a valid choice, while -1
    // means none chosen and is refused with 7040.
    form.nDeliveryAddress = 0;
    form.sDeliveryDate = QStringLiteral("20/12/2026");
    form.sPaymentForm = QStringLiteral("Cartão de crédito");
    form.sInstallments = QStringLiteral("3");
    form.sExpirationDate = QStringLiteral("15/01/2027");
    form.sCardName = QStringLiteral("Ana Souza");
    // Passes the check digit with its spaces in place: the doubled digits give 8 + 7 x 2 = 22, the
    // others 8, and 30 divides by ten. Ending in 2 it would give 31.
    form.sCardNumber = QStringLiteral("4111 1111 1111 1111");
    form.sCardCVV = QStringLiteral("123");
    form.sCardMonth = QStringLiteral("12");
    form.sCardYear = QStringLiteral("26");
    form.sCardBrand = QStringLiteral("Visa");
    form.sContactForm = QStringLiteral("Telefone");
    form.sContactFormStatus = QStringLiteral("Atendeu");
    return form;
}

// Null means that nothing was refused. The defaults let a test name just the part it varies: the
// form, the campaign or the payment form.
const TTextTriple *Refusal(const TProposalSaveForm &form, const TProposalCampaign &campaign = EverythingAsked(),
                           const std::optional<TProposalPaymentForm> &payment = Card())
{
    // FirstRefusal needs somewhere to put the packed products. They are dropped here, because the
    // packing is checked through CollectProducts.
    TProposalItems items;
    return ProposalSaveChecks::FirstRefusal(form, campaign, payment, dToday, items);
}

// Turns a refusal into the first four characters of its text, so a failed comparison prints codes
// such as 7038 and 7044 instead of two pointers.
QString CodeOf(const TTextTriple *refusal)
{
    return refusal ? TextIn(*refusal, 0).left(4) : QStringLiteral("none");
}

class ProposalSaveChecksTest : public ::testing::Test
{
protected:
    // The default locale is process-wide. TearDown sets the C locale again so that tests running
    // later do not inherit Brazilian number formats.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// The cases follow the order of the checks: products, delivery, payment, card, contact. The case
// with two gaps pins that order, as it would give 7039 if delivery were looked at first.
TEST_F(ProposalSaveChecksTest, EachMissingInputIsRefusedInTheOrderTheAgentIsTold)
{
    struct Case {
        const char *sWhat;
        std::function<void(TProposalSaveForm &)> change;
        // Null for the untouched form, which must pass. Without that case, a form broken from the
        // start could make other cases succeed for the wrong reason.
        const TTextTriple *expected;
    };
    // A row with quantity 0 or "x" is no usable row, so it ends in the same 7038 as an empty list.
    // A date of blanks between slashes counts as missing, and 31/02 is refused because no such day
    // exists.
    const Case cases[] = {
        {"complete", [](TProposalSaveForm &) {}, nullptr},
        {"no product rows", [](TProposalSaveForm &f) { f.vProducts.clear(); }, &MSG_7038},
        {"no product chosen", [](TProposalSaveForm &f) { f.vProducts[0].sProduct.clear(); }, &MSG_7038},
        {"quantity 0", [](TProposalSaveForm &f) { f.vProducts[0].sQuantity = QStringLiteral("0"); }, &MSG_7038},
        {"quantity no number", [](TProposalSaveForm &f) { f.vProducts[0].sQuantity = QStringLiteral("x"); }, &MSG_7038},
        {"no product state", [](TProposalSaveForm &f) { f.vProducts[0].sState.clear(); }, &MSG_7076},
        {"total no amount", [](TProposalSaveForm &f) { f.vProducts[0].sTotalValue = QStringLiteral("1,2,3"); }, &MSG_7044},
        {"unit no amount", [](TProposalSaveForm &f) { f.vProducts[0].sUnitaryValue = QStringLiteral("abc"); }, &MSG_7044},
        // The first refusal wins: products come before delivery.
        {"products and delivery", [](TProposalSaveForm &f) { f.vProducts.clear(); f.sDeliveryForm.clear(); }, &MSG_7038},
        {"delivery form", [](TProposalSaveForm &f) { f.sDeliveryForm.clear(); }, &MSG_7039},
        {"delivery place", [](TProposalSaveForm &f) { f.nDeliveryAddress = -1; }, &MSG_7040},
        {"delivery date", [](TProposalSaveForm &f) { f.sDeliveryDate = QStringLiteral("  /  /    "); }, &MSG_7080},
        {"delivery date 31/02", [](TProposalSaveForm &f) { f.sDeliveryDate = QStringLiteral("31/02/2027"); }, &MSG_7080},
        {"payment form", [](TProposalSaveForm &f) { f.sPaymentForm.clear(); }, &MSG_7041},
        {"instalments", [](TProposalSaveForm &f) { f.sInstallments.clear(); }, &MSG_7042},
        {"due date", [](TProposalSaveForm &f) { f.sExpirationDate = QStringLiteral("  /  /    "); }, &MSG_7043},
        {"card holder", [](TProposalSaveForm &f) { f.sCardName = QStringLiteral("Ana"); }, &MSG_7088},
        {"card number", [](TProposalSaveForm &f) { f.sCardNumber = QStringLiteral("4111 1111 1111 1112"); }, &MSG_7089},
        {"security code", [](TProposalSaveForm &f) { f.sCardCVV.clear(); }, &MSG_7090},
        {"card month", [](TProposalSaveForm &f) { f.sCardMonth.clear(); }, &MSG_7091},
        {"card brand", [](TProposalSaveForm &f) { f.sCardBrand.clear(); }, &MSG_7092},
        {"contact form", [](TProposalSaveForm &f) { f.sContactForm.clear(); }, &MSG_7078},
        {"contact situation", [](TProposalSaveForm &f) { f.sContactFormStatus.clear(); }, &MSG_7079},
    };
    for (const Case &c : cases) {
        // Built anew for each case, since a gap left over from the case before would be refused
        // first and hide the one under test.
        TProposalSaveForm form = Complete();
        c.change(form);
        EXPECT_EQ(CodeOf(Refusal(form)), CodeOf(c.expected)) << c.sWhat;
    }
}

TEST_F(ProposalSaveChecksTest, SectionsTheCampaignDoesNotAskForAreNotChecked)
{
    // Four answers are removed at once. The form passes only if none of the sections they belong
    // to is looked at.
    TProposalSaveForm form = Complete();
    form.sDeliveryForm.clear();
    form.sPaymentForm.clear();
    form.sContactForm.clear();
    form.vProducts[0].sState.clear();
    TProposalCampaign campaign = EverythingAsked();
    campaign.bDelivery = campaign.bPayment = campaign.bContactForm = false;
    // In this mode a new proposal is not asked for the product state, whereas BOTH refuses the
    // same empty state with 7076.
    campaign.sProductStateMode = QStringLiteral("UPDATE");
    EXPECT_EQ(Refusal(form, campaign), nullptr);

    // A due list asks for a choice; "NENHUM" asks nothing.
    TProposalPaymentForm listed = Card();
    listed.sDueKind = QStringLiteral("COMBOBOX");
    // The form still holds the date 15/01/2027, yet the result is 7043: a typed date does not
    // count as a choice from the list.
    EXPECT_EQ(CodeOf(Refusal(Complete(), EverythingAsked(), listed)), QStringLiteral("7043"));
    listed.sDueKind = QStringLiteral("NENHUM");
    EXPECT_EQ(Refusal(Complete(), EverythingAsked(), listed), nullptr);
}

TEST_F(ProposalSaveChecksTest, CardRules)
{
    struct Case {
        QString sName, sNumber, sCVV, sMonth, sYear;
        QString sExpected;
    };
    // Expiry is compared by month with 15/12/2026, so 12/26 passes and 11/26 does not. With "yy"
    // the year becomes 26, which makes 11/yy the refused 11/26. For the check digit,
    // 5555555555554444 sums to 60 and passes, while ending in 5 it sums to 61. Three blanks are
    // refused as a code although their length would fit.
    const Case cases[] = {
        // The expiry: this month passes, last month and last year are refused.
        {"Ana Souza", "4111111111111111", "123", "12", "26", "none"},
        {"Ana Souza", "4111111111111111", "123", "11", "26", "7101"},
        {"Ana Souza", "4111111111111111", "123", "12", "25", "7101"},
        {"Ana Souza", "4111111111111111", "123", "01", "27", "none"},
        // A month that is no number counts as this month; a year that is no number as this year.
        {"Ana Souza", "4111111111111111", "123", "xx", "26", "none"},
        {"Ana Souza", "4111111111111111", "123", "11", "yy", "7101"},
        // Security code: three or four digits only (a paste passes the key filter).
        {"Ana Souza", "4111111111111111", "12", "12", "26", "7090"},
        {"Ana Souza", "4111111111111111", "12345", "12", "26", "7090"},
        {"Ana Souza", "4111111111111111", "1234", "12", "26", "none"},
        {"Ana Souza", "4111111111111111", "   ", "12", "26", "7090"},
        {"Ana Souza", "4111111111111111", "12a", "12", "26", "7090"},
        {"Ana Souza", "4111111111111111", "1' OR", "12", "26", "7090"},
        // Holder: two words at least.
        {"Ana", "4111111111111111", "123", "12", "26", "7088"},
        {"  Ana   ", "4111111111111111", "123", "12", "26", "7088"},
        {"O'Brien Ana", "4111111111111111", "123", "12", "26", "none"},
        // Number: the check digit.
        {"Ana Souza", "5555555555554444", "123", "12", "26", "none"},
        {"Ana Souza", "5555555555554445", "123", "12", "26", "7089"},
    };
    for (const Case &c : cases) {
        TProposalSaveForm form = Complete();
        form.sCardName = c.sName;
        // These numbers have no spaces, while the one in Complete() has them; both ways of typing
        // must be accepted.
        form.sCardNumber = c.sNumber;
        form.sCardCVV = c.sCVV;
        form.sCardMonth = c.sMonth;
        form.sCardYear = c.sYear;
        EXPECT_EQ(CodeOf(Refusal(form)), c.sExpected)
            << c.sName.toStdString() << " " << c.sCVV.toStdString() << " " << c.sMonth.toStdString() << "/"
            << c.sYear.toStdString();
    }
}

TEST_F(ProposalSaveChecksTest, ProductRowsArePackedAndSummedExactly)
{
    TProposalCampaign campaign = EverythingAsked();
    // Has valid amounts but no product, so it must be dropped for the missing product alone,
    // whether or not the campaign asks for values.
    TProposalProductInput skipped = Row(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"));
    skipped.sProduct.clear();
    // Three of the five rows are kept while values are asked: the one without a product and the
    // one with quantity 0 fall out. The kept rows also cover blanks around a quantity, a
    // lower-case r$, the euro sign and a thousands point.
    const QList<TProposalProductInput> vRows{
        Row(QStringLiteral("3"), QStringLiteral("R$ 33,3333"), QStringLiteral("R$ 99,9999")), skipped,
        Row(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0")),
        Row(QStringLiteral(" 1 "), QStringLiteral("r$1.000,0150"), QStringLiteral("r$1.000,0150")),
        Row(QStringLiteral("2"), QStringLiteral("€ 0,0001"), QStringLiteral("$0,0002"))};
    TProposalItems items;
    ASSERT_EQ(ProposalSaveChecks::CollectProducts(vRows, campaign, items), nullptr);
    ASSERT_EQ(items.vItems.size(), 3);
    // Amounts are whole numbers of ten-thousandths, so 33.3333 is held as 333333 and sums are
    // exact.
    EXPECT_EQ(items.vItems[0], (TProposalItem{3, {333333}, {999999}, QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(ProposalMoney::DecimalText(items.vItems[1].total), QStringLiteral("1000.0150"));
    EXPECT_EQ(ProposalMoney::DecimalText(items.vItems[2].unitary), QStringLiteral("0.0001"));
    // 99.9999 + 1000.0150 + 0.0002 = 1100.0151. The text has a decimal point and no thousands
    // separator even under the Brazilian locale.
    EXPECT_EQ(ProposalMoney::DecimalText(items.total), QStringLiteral("1100.0151"));

    // Values not asked: every chosen row counts, the total stays 0, states are "0" unless asked on insert.
    campaign.bValues = false;
    campaign.sProductStateMode = QStringLiteral("N");
    // The same items object goes in again. Four items and a total of 0.0000 show that the call
    // starts afresh instead of adding to the three items and the sum already there.
    ASSERT_EQ(ProposalSaveChecks::CollectProducts(vRows, campaign, items), nullptr);
    EXPECT_EQ(items.vItems.size(), 4);
    EXPECT_EQ(ProposalMoney::DecimalText(items.total), QStringLiteral("0.0000"));
    // The row itself carries state code "1"; in this mode it is replaced by "0". Item 1 is now the
    // row with quantity 0, which counts when values are not asked.
    EXPECT_EQ(items.vItems[1].sStateCod, QStringLiteral("0"));
}

TEST(ProposalMoney, InstalmentsRoundToFourDecimalsHalfToEven)
{
    struct Case {
        // In ten-thousandths, so 1000000 is 100.0000 and 10 is 0.0010.
        qint64 nTotal;
        qint64 nParts;
        const char *sExpected;
    };
    // A tie is half a ten-thousandth: 10 / 4 = 2.5 goes down to 2, 30 / 4 = 7.5 goes up to 8, and
    // 11001510 / 12 = 916792.5 stays at 916792. The negative case mirrors the first one: -2.5
    // becomes -2.
    const Case cases[] = {
        {1000000, 3, "33.3333"},   // 100 / 3
        {2000000, 3, "66.6667"},   // 200 / 3
        {10, 4, "0.0002"},         // 0.00025: a tie goes to the even 2
        {30, 4, "0.0008"},         // 0.00075: a tie goes to the even 8
        {50, 4, "0.0012"},         // 0.00125: to 2
        {11001510, 12, "91.6792"}, // 91.67925: to the even 2
        {11001631, 12, "91.6803"}, // 91.680258: up
        {-10, 4, "-0.0002"},
        {123450000, 1, "12345.0000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProposalMoney::DecimalText(ProposalMoney::DividedBy(Currency{c.nTotal}, c.nParts)), QString::fromLatin1(c.sExpected))
            << c.nTotal << " / " << c.nParts;
}

TEST(ProposalCardBrand, TheBrandComesFromTheFirstDigits)
{
    // One digit is not enough to decide: 37 differs from 30, 36 and 38, and 60 differs from 65. An
    // empty number must give UNDEFINED like an unknown first digit.
    const std::pair<const char *, const char *> cases[] = {
        {"36000000000008", "DINERSCLUB"}, {"38520000023237", "DINERSCLUB"}, {"30569309025904", "DINERSCLUB"},
        {"378282246310005", "AMERICANEXPRESS"}, {"4111 1111 1111 1111", "VISA"}, {"5555555555554444", "MASTERCARD"},
        {"6062825624254001", "HIPERCARD"}, {"6011111111111117", "HIPERCARD"}, {"6500000000000000", "DINERSCLUB"}, {"7000000000000000", "HIPERCARD"},
        {"9000000000000000", "UNDEFINED"}, {"", "UNDEFINED"},
    };
    for (const auto &[sNumber, sBrand] : cases)
        EXPECT_EQ(ProposalInsertValues::CardBrandText(QString::fromLatin1(sNumber)), QString::fromLatin1(sBrand)) << sNumber;
}

} // namespace

namespace {

TEST(ProposalFollowUpTest, TheAppointmentFallsOnTheDayTheCampaignsRuleNames)
{
    // The clock is an argument, so fallbacks that count days from now have fixed answers: one day
    // later is 16/12/2026.
    const QDateTime tClock(QDate(2026, 12, 15), QTime(10, 0));
    const QDate dValidity(2027, 1, 14);
    const QDate dDue(2027, 1, 20);
    const struct {
        const char *sName;
        const char *sRule;
        QDate dValidity;
        const char *sDueKind;
        QDate dDue;
        // The first due day offered by the list, as a number of days from the clock: "5" gives
        // 20/12/2026. Text that is no number, such as "x", falls back to one day.
        const char *sFirst;
        QDate dExpected;
    } vCases[] = {
        {"validity", "VALIDADE", dValidity, "CALENDARIO", dDue, "", dValidity},
        {"no validity: the next day", "VALIDADE", QDate(), "NENHUM", QDate(), "", QDate(2026, 12, 16)},
        {"a calendar due date", "CALL", dValidity, "CALENDARIO", dDue, "", dDue},
        {"a chosen due day", "CALL", dValidity, "COMBOBOX", QDate(2026, 12, 25), "5", QDate(2026, 12, 25)},
        {"none chosen: the first listed", "CALL", dValidity, "COMBOBOX", QDate(), "5", QDate(2026, 12, 20)},
        {"nothing listed: one day", "CALL", dValidity, "COMBOBOX", QDate(), "x", QDate(2026, 12, 16)},
        {"no due dates: no appointment", "CALL", dValidity, "NENHUM", dDue, "5", QDate()},
    };
    // A null expected date means no appointment. NENHUM gives it even though that case also passes
    // a due date and a first listed day.
    for (const auto &c : vCases)
        EXPECT_EQ(ProposalFollowUp::Day(QString::fromLatin1(c.sRule), c.dValidity, QString::fromLatin1(c.sDueKind), c.dDue,
                                        QString::fromLatin1(c.sFirst), tClock),
                  c.dExpected)
            << c.sName;
}

} // namespace
