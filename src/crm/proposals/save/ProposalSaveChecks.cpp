/*
 * Decides whether a new proposal's input may be stored and collects its product rows on the way.
 * FirstRefusal runs the groups in a fixed order and stops at the first refusal, so the agent is
 * told of one problem at a time. The campaign's flags switch groups on or off, and the payment's
 * kind leads to the card or the bank checks. A refusal is a pointer to a shared message, nullptr
 * meaning that the group passed. The collected items are the one other result, and the save builds
 * its values from them.
 */
#include "crm/proposals/save/ProposalSaveChecks.h"

#include "core/log/Logger.h"
#include "core/records/Enumerations.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/proposals/ProposalCells.h"
#include "crm/proposals/save/ProposalSave.h"
#include "crm/proposals/save/ProposalSaveTexts.h"

#include <QRegularExpression>

using namespace ProposalSaveTexts;

namespace {

// An amount as typed, with or without a currency sign in any letter case.
std::optional<Currency> TypedAmount(const QString &sText)
{
    QString sAmount = sText.trimmed();
    // "R$" has to go before the lone "$": the other way round, "R$ 10" would keep its R and no
    // longer read as an amount.
    sAmount.remove(QStringLiteral("R$"), Qt::CaseInsensitive).remove(u'$').remove(u'€');
    QString sFormatted;
    Currency value;
    if (!TUtil::NormalizeCurrencyText(sAmount, 0, sFormatted, value))
        return std::nullopt;
    return value;
}

// Empty text fails, as the pattern needs at least one digit.
bool AllDigits(const QString &sText)
{
    static const QRegularExpression DIGITS(QStringLiteral("^[0-9]+$"));
    return DIGITS.match(sText).hasMatch();
}

const TTextTriple *DeliveryRefusal(const TProposalSaveForm &form, const TProposalCampaign &campaign)
{
    if (!campaign.bDelivery)
        return nullptr;
    if (form.sDeliveryForm.isEmpty())
        return &MSG_7039;
    if (form.nDeliveryAddress < 0)
        return &MSG_7040;
    // An empty date is refused too, since it parses to an invalid QDate.
    if (campaign.bDeliveryDate && !ProposalSaveChecks::TypedDate(form.sDeliveryDate).isValid())
        return &MSG_7080;
    return nullptr;
}

// The card's expiry month and year, the clock's where a choice is no number.
const TTextTriple *CardDateRefusal(const TProposalSaveForm &form, const QDate &dToday)
{
    if (form.sCardMonth.isEmpty() || form.sCardYear.isEmpty())
        return &MSG_7091;
    bool bMonth = false;
    int nMonth = form.sCardMonth.toInt(&bMonth);
    if (!bMonth) {
        WriteLog(sProposalSaveSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 Tr(untTranslate::MSG_7100));
        nMonth = dToday.month();
    }
    bool bYear = false;
    int nYear = form.sCardYear.toInt(&bYear);
    if (bYear) {
        // The year is read in its two-digit form: "29" becomes 2029.
        nYear += 2000;
    } else {
        WriteLog(sProposalSaveSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 Tr(untTranslate::MSG_7099));
        nYear = dToday.year();
    }
    // A card is good through its expiry month: in July, 07 of the same year passes and 06 is
    // refused.
    if (nYear < dToday.year() || (nYear == dToday.year() && nMonth < dToday.month()))
        return &MSG_7101;
    return nullptr;
}

const TTextTriple *CardRefusal(const TProposalSaveForm &form, const TProposalPaymentForm &payment, const QDate &dToday)
{
    // Passed to ValidateField and not read afterwards; the brand text that is stored comes from
    // CardBrandText.
    int nBrand = 0;
    if (payment.bCardName && !TUtil::ValidateField(VALIDATE_FIELD_FULL_NAME, form.sCardName, nBrand))
        return &MSG_7088;
    if (payment.bCardNumber && !TUtil::ValidateField(VALIDATE_FIELD_CREDITCARD, form.sCardNumber, nBrand))
        return &MSG_7089;
    // Pasted text passes the edit's key filter: the code must be three or four digits.
    if (payment.bCardCVV && (form.sCardCVV.size() < 3 || form.sCardCVV.size() > 4 || !AllDigits(form.sCardCVV)))
        return &MSG_7090;
    if (payment.bCardDate)
        if (const TTextTriple *refusal = CardDateRefusal(form, dToday))
            return refusal;
    if (payment.bCardBrand && form.sCardBrand.isEmpty())
        return &MSG_7092;
    return nullptr;
}

const TTextTriple *BankRefusal(const TProposalSaveForm &form)
{
    if (form.sBank.isEmpty())
        return &MSG_7093;
    // The order of the pairs decides which message comes first when several edits are empty. Text
    // made only of spaces counts as empty.
    const std::pair<const QString *, const TTextTriple *> vEdits[] = {{&form.sAgency, &MSG_7094},
                                                                      {&form.sAgencyDigit, &MSG_7095},
                                                                      {&form.sAccount, &MSG_7096},
                                                                      {&form.sAccountDigit, &MSG_7097}};
    for (const auto &[psText, refusal] : vEdits)
        if (psText->trimmed().isEmpty())
            return refusal;
    // Position 0 is a real choice, so only a negative one means none.
    if (form.nAccountType < 0)
        return &MSG_7098;
    return nullptr;
}

const TTextTriple *PaymentRefusal(const TProposalSaveForm &form, const TProposalCampaign &campaign,
                                  const std::optional<TProposalPaymentForm> &payment, const QDate &dToday)
{
    if (!campaign.bPayment)
        return nullptr;
    if (form.sPaymentForm.isEmpty())
        return &MSG_7041;
    if (form.sInstallments.isEmpty())
        return &MSG_7042;
    // A payment form the campaign's lookup did not find has no due kind or card fields to check.
    // Gather then leaves its payment ids at -1.
    if (!payment)
        return nullptr;
    // The due date is checked before the card or bank account, and only for these two due kinds.
    if (payment->sDueKind == u"CALENDARIO" && !ProposalSaveChecks::TypedDate(form.sExpirationDate).isValid())
        return &MSG_7043;
    if (payment->sDueKind == u"COMBOBOX" && form.sExpirationChoice.isEmpty())
        return &MSG_7043;
    if (payment->nKind == PAYMENT_KIND_CARD)
        return CardRefusal(form, *payment, dToday);
    if (payment->nKind == PAYMENT_KIND_BANK)
        return BankRefusal(form);
    return nullptr;
}

} // namespace

namespace ProposalSaveChecks {

// Gather reads the dates through this same function, so a date that passes the checks is the one
// stored.
QDate TypedDate(const QString &sText)
{
    return QDate::fromString(sText.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

const TTextTriple *CollectProducts(const QList<TProposalProductInput> &vRows, const TProposalCampaign &campaign,
                                   TProposalItems &items)
{
    // Clears what an earlier call left. A refusal further down can leave some rows collected, so
    // items counts only when the answer is nullptr.
    items = {};
    if (vRows.isEmpty())
        return &MSG_7038;
    for (const TProposalProductInput &row : vRows) {
        if (row.sProduct.isEmpty())
            continue;
        if (campaign.StatesOnInsert() && row.sState.isEmpty())
            return &MSG_7076;
        // An empty or unreadable quantity becomes 0. With values asked for, the row is then passed
        // over; without them, it is kept with quantity 0.
        const int nQuantity = TrimmedIntegerOr(row.sQuantity, 0);
        if (campaign.bValues && nQuantity <= 0)
            continue;
        std::optional<Currency> unitary = TypedAmount(row.sUnitaryValue);
        std::optional<Currency> total = TypedAmount(row.sTotalValue);
        // Only a campaign with values insists on readable amounts; otherwise an unreadable one is
        // replaced by a default Currency below.
        if (campaign.bValues && (!unitary || !total))
            return &MSG_7044;
        TProposalItem item{nQuantity, unitary.value_or(Currency{}), total.value_or(Currency{}), row.sProductCod,
                           campaign.StatesOnInsert() ? row.sStateCod : QStringLiteral("0")};
        // The sum adds the rows' own totals, not quantity times unit price: 10.00 and 5.50 add up
        // as 100,000 and 55,000 units to 155,000.
        if (campaign.bValues)
            items.total.nUnits += item.total.nUnits;
        items.vItems.append(item);
    }
    // Rows that were all passed over get the same refusal as an empty list.
    return items.vItems.isEmpty() ? &MSG_7038 : nullptr;
}

const TTextTriple *FirstRefusal(const TProposalSaveForm &form, const TProposalCampaign &campaign,
                                const std::optional<TProposalPaymentForm> &payment, const QDate &dToday,
                                TProposalItems &items)
{
    // Comes first because it also fills items, which the caller needs once every check has passed.
    if (const TTextTriple *refusal = CollectProducts(form.vProducts, campaign, items))
        return refusal;
    if (const TTextTriple *refusal = DeliveryRefusal(form, campaign))
        return refusal;
    if (const TTextTriple *refusal = PaymentRefusal(form, campaign, payment, dToday))
        return refusal;
    if (campaign.bContactForm && form.sContactForm.isEmpty())
        return &MSG_7078;
    if (campaign.bContactForm && form.sContactFormStatus.isEmpty())
        return &MSG_7079;
    return nullptr;
}

} // namespace ProposalSaveChecks
