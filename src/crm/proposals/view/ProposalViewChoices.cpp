/*
 * Turns the rows of the global MyProposalsConf tables into small structs and lists, and adds
 * helpers that format amounts, mask card numbers and filter typed keys. A campaign is reached by
 * its position in the general table; its id then selects the products, states, delivery forms,
 * payment forms and contact forms whose owner column holds that id. Card brands and banks hang one
 * level lower and are selected by a payment form's id. The lookups keep no state of their own:
 * each call scans the tables again, so a result reflects the configuration at the moment of the
 * call.
 */
#include "crm/proposals/view/ProposalViewChoices.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsCRM.h"
#include "core/util/Util.h"
#include "crm/proposals/ProposalCells.h"
#include "crm/proposals/save/ProposalMoney.h"

#include <QLocale>

namespace {

// Keeps the order of first appearance, which a set would lose. The search is linear.
void AddOnce(QStringList &vList, const QString &sText)
{
    if (!vList.contains(sText))
        vList.append(sText);
}

// Rows (id, description) whose owner column holds the owner's id.
QList<TProposalChoice> OwnedRows(const TBidimensionalStringArray &v, int nTotal, qsizetype nOwner, const QString &sOwnerID,
                                 qsizetype nID, qsizetype nDescription)
{
    // Cell takes the column before the row. The column numbers are parameters because the tables
    // differ: states, deliveries and payments have the owner in column 0, cards and banks in
    // column 2.
    QList<TProposalChoice> vRows;
    for (qsizetype r = 0; r < nTotal; ++r)
        if (Cell(v, nOwner, r) == sOwnerID)
            vRows.append({Cell(v, nID, r), Cell(v, nDescription, r)});
    return vRows;
}

// The caller must pass a row below nTotalProposalsPayment, as no range check is made here.
TProposalPaymentChoice PaymentRow(qsizetype r)
{
    const TBidimensionalStringArray &v = MyProposalsConf.MyProposalsPaymentConf.vProposalsPayment;
    // The values fill TProposalPaymentChoice by position, so their order must follow its fields.
    // Two swapped switches would still compile and turn on the wrong card field. Column 7 falls
    // back to 4, the same default as nKind.
    return {Cell(v, 1, r),    Cell(v, 3, r),    Cell(v, 4, r),     Cell(v, 5, r),     TrimmedIntegerOr(Cell(v, 7, r), 4),
            Switch(v, 8, r),  Switch(v, 9, r),  Switch(v, 10, r),  Switch(v, 11, r),  Switch(v, 12, r)};
}

} // namespace

namespace ProposalViewChoices {

std::optional<TProposalViewCampaign> CampaignAt(int nPos)
{
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    // This also covers the -1 that CampaignPosByID returns for an unknown id, so its result can be
    // passed straight in.
    if (nPos < 0 || nPos >= general.nTotalProposalsGeneral)
        return std::nullopt;
    const TBidimensionalStringArray &v = general.vProposalsGeneral;
    TProposalViewCampaign c;
    c.nPos = nPos;
    c.sID = Cell(v, 0, nPos);
    c.sDescription = Cell(v, 1, nPos);
    c.bValues = Switch(v, 2, nPos);
    c.bCustomFields = Switch(v, 3, nPos);
    c.bDelivery = Switch(v, 4, nPos);
    c.bPayment = Switch(v, 5, nPos);
    c.nInitialStatus = TrimmedIntegerOr(Cell(v, 6, nPos), -1);
    c.sStateMode = Cell(v, 8, nPos);
    c.bContactForm = Switch(v, 9, nPos);
    c.bDeliveryDate = Switch(v, 10, nPos);
    // The twenty captions sit in columns 11 to 30, so k = 19 reads column 30. The loop bound must
    // match the size of vCustomCaptions. Trimming makes a caption of only spaces count as blank.
    for (int k = 0; k < 20; ++k)
        c.vCustomCaptions[static_cast<std::size_t>(k)] = Cell(v, 11 + k, nPos).trimmed();
    c.bQuantity = Switch(v, 33, nPos);
    return c;
}

// Returns the first row with the id, or -1.
int CampaignPosByID(const QString &sCampaignID)
{
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    for (int r = 0; r < general.nTotalProposalsGeneral; ++r)
        if (Cell(general.vProposalsGeneral, 0, r) == sCampaignID)
            return r;
    return -1;
}

// Entries stay in table order with none skipped, so an index in this list is also a valid position
// for CampaignAt.
QStringList CampaignDescriptions()
{
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    QStringList v;
    for (int r = 0; r < general.nTotalProposalsGeneral; ++r)
        v.append(Cell(general.vProposalsGeneral, 1, r));
    return v;
}

QList<TProposalProductChoice> Products(const QString &sCampaignID)
{
    const TProposalsProductsCategoriesConf &categories = MyProposalsConf.MyProposalsProductsCategoriesConf;
    const TProposalsProductsConf &products = MyProposalsConf.MyProposalsProductsConf;
    QList<TProposalProductChoice> vProducts;
    // Joins two tables: a category row links a campaign (column 0) to a category (column 1), and a
    // product names its category in column 0. Products form the outer loop, which keeps their
    // order; swapping the loops would group the result by category.
    for (qsizetype p = 0; p < products.nTotalProposalsProducts; ++p)
        for (qsizetype c = 0; c < categories.nTotalProposalsProductsCategories; ++c)
            if (Cell(categories.vProposalsProductsCategories, 0, c) == sCampaignID &&
                Cell(categories.vProposalsProductsCategories, 1, c) == Cell(products.vProposalsProducts, 0, p))
                vProducts.append({Cell(products.vProposalsProducts, 1, p), Cell(products.vProposalsProducts, 3, p),
                                  Cell(products.vProposalsProducts, 4, p)});
    return vProducts;
}

std::optional<TProposalProductChoice> ProductByDescription(const QString &sCampaignID, const QString &sDescription)
{
    std::optional<TProposalProductChoice> found;
    // An empty description means no product, even if a configured product has an empty description
    // too.
    if (sDescription.isEmpty())
        return found;
    for (const TProposalProductChoice &product : Products(sCampaignID))
        if (product.sDescription == sDescription)
            found = product;
    // The loop has no early exit, so with duplicate descriptions a later product replaces an
    // earlier one, and its id and price are the ones returned.
    return found;
}

QList<TProposalChoice> ProductStates(const QString &sCampaignID)
{
    const TProposalsProductsStateConf &states = MyProposalsConf.MyProposalsProductsStateConf;
    return OwnedRows(states.vProposalsProductsStates, states.nTotalProposalsProductsStates, 0, sCampaignID, 1, 2);
}

QList<TProposalChoice> DeliveryForms(const QString &sCampaignID)
{
    const TProposalsDeliveryConf &delivery = MyProposalsConf.MyProposalsDeliveryConf;
    return OwnedRows(delivery.vProposalsDelivery, delivery.nTotalProposalsDelivery, 0, sCampaignID, 1, 2);
}

QList<TProposalChoice> PaymentForms(const QString &sCampaignID)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    return OwnedRows(payment.vProposalsPayment, payment.nTotalProposalsPayment, 0, sCampaignID, 1, 2);
}

// Several rows may share one description and differ in installments or due days, so all matches
// are returned, not just the first.
QList<TProposalPaymentChoice> PaymentRows(const QString &sCampaignID, const QString &sDescription)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    QList<TProposalPaymentChoice> vRows;
    for (qsizetype r = 0; r < payment.nTotalProposalsPayment; ++r)
        if (Cell(payment.vProposalsPayment, 0, r) == sCampaignID && Cell(payment.vProposalsPayment, 2, r) == sDescription)
            vRows.append(PaymentRow(r));
    return vRows;
}

// Stops at the first match, without looking at the campaign column.
std::optional<TProposalPaymentChoice> PaymentByID(const QString &sPaymentID)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    for (qsizetype r = 0; r < payment.nTotalProposalsPayment; ++r)
        if (Cell(payment.vProposalsPayment, 1, r) == sPaymentID)
            return PaymentRow(r);
    return std::nullopt;
}

QList<TProposalChoice> CardBrands(const QString &sPaymentID)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    // Here the owner is the payment form, held in column 2, with id and description in columns 0
    // and 1.
    return OwnedRows(payment.vProposalsPaymentCards, payment.nTotalProposalsPaymentCards, 2, sPaymentID, 0, 1);
}

QList<TProposalChoice> Banks(const QString &sPaymentID)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    return OwnedRows(payment.vProposalsPaymentBanks, payment.nTotalProposalsPaymentBanks, 2, sPaymentID, 0, 1);
}

// Each inner list has four entries in a fixed order; ContactForms and ContactSituations rely on
// index 1 being the form's description and index 3 the situation's.
QList<QStringList> ContactFormRows(const QString &sCampaignID)
{
    const TProposalsContactFormConf &forms = MyProposalsConf.MyProposalsContactFormConf;
    QList<QStringList> vRows;
    for (qsizetype r = 0; r < forms.nTotalProposalsContactForm; ++r)
        if (Cell(forms.vProposalsContactForm, 0, r) == sCampaignID)
            vRows.append({Cell(forms.vProposalsContactForm, 1, r), Cell(forms.vProposalsContactForm, 2, r),
                          Cell(forms.vProposalsContactForm, 3, r), Cell(forms.vProposalsContactForm, 4, r)});
    return vRows;
}

// A form has one row for each of its situations, hence the removal of repeats.
QStringList ContactForms(const QString &sCampaignID)
{
    QStringList v;
    for (const QStringList &row : ContactFormRows(sCampaignID))
        AddOnce(v, row.value(1));
    return v;
}

QStringList ContactSituations(const QString &sCampaignID, const QString &sForm)
{
    QStringList v;
    for (const QStringList &row : ContactFormRows(sCampaignID))
        if (row.value(1) == sForm)
            AddOnce(v, row.value(3));
    return v;
}

// The result has at least one entry. "1,2;3" gives 1, 2 and 3; ";;" has no non-empty piece and
// comes back whole. Pieces are not trimmed, so "1, 2" gives "1" and " 2".
QStringList SplitChoices(const QString &sConfigured)
{
    QString sText = sConfigured;
    sText.replace(u',', u';');
    QStringList vPieces = sText.split(u';', Qt::SkipEmptyParts);
    if (vPieces.isEmpty())
        vPieces.append(sConfigured);
    return vPieces;
}

std::optional<Currency> RowTotal(int nQuantity, const QString &sPrice)
{
    if (sPrice.trimmed().isEmpty())
        return std::nullopt;
    QString sFormatted;
    Currency price;
    if (!TUtil::NormalizeCurrencyText(sPrice.trimmed(), 0, sFormatted, price))
        return std::nullopt;
    // Multiplying the units directly keeps the price's scale and avoids floating-point rounding.
    return Currency{price.nUnits * nQuantity};
}

QString MoneyShown(Currency amount)
{
    QString sFormatted;
    Currency value;
    TUtil::NormalizeCurrencyText(ProposalMoney::DecimalText(amount), 0, sFormatted, value);
    return sFormatted;
}

QString MaskedCardNumber(const QString &sStored)
{
    const QString sTrimmed = sStored.trimmed();
    // The twelve asterisks are fixed, whatever the stored length: "5555444433331111" shows as
    // "************1111". Trimming first keeps trailing spaces from taking up the four visible
    // places.
    return sTrimmed.isEmpty() ? QString() : QStringLiteral("************") + sTrimmed.right(4);
}

bool SecurityCodeKeyAccepted(const QString &sCurrent, int nKey)
{
    // Tested before the length, so a full code can still be shortened.
    if (nKey == Qt::Key_Backspace)
        return true;
    // Qt's digit key codes are consecutive, so a range test is enough. With three characters a
    // digit is accepted; with four it is refused.
    return nKey >= Qt::Key_0 && nKey <= Qt::Key_9 && sCurrent.size() < 4;
}

} // namespace ProposalViewChoices
