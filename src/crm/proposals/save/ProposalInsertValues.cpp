/*
 * Turns a form that has passed its checks into the flat record from which the insert statements
 * are built. Gather copies the items, derives the dates and the instalment, looks up ids through
 * ProposalCampaigns and lets the payment's kind choose between the card and the bank fields.
 * ProposalSaveChecks::FirstRefusal has to run first: it fills the items, and a missing or
 * unreadable value here mostly becomes -1, an empty text or a null date instead of a message. The
 * campaign and contact ids are the exception, as they throw.
 */
#include "crm/proposals/save/ProposalInsertValues.h"

#include "crm/proposals/save/ProposalMoney.h"

#include <stdexcept>
#include <string>
#include <tuple>

namespace {

// Throws instead of falling back to -1, so a bad id ends the save before a statement is built.
qint64 RequiredInteger(const QString &sText, const char *sWhat)
{
    bool bOk = false;
    const qint64 n = sText.trimmed().toLongLong(&bOk);
    if (!bOk)
        throw std::invalid_argument(std::string(sWhat) + " is not an integer");
    return n;
}

// Empty text, text that is no number and a number too large for int all give nullopt, which leaves
// the fallback to the caller.
std::optional<int> IntegerOf(const QString &sText)
{
    bool bOk = false;
    const int n = sText.trimmed().toInt(&bOk);
    return bOk ? std::optional<int>(n) : std::nullopt;
}

// With a due list, the choice "10" on 25 January gives 4 February. No payment, another due kind or
// a choice that is no integer gives a null date, which is stored as NULL.
QDate DueDate(const TProposalSaveForm &form, const std::optional<TProposalPaymentForm> &payment, const QDate &dToday)
{
    if (!payment)
        return {};
    if (payment->sDueKind == u"CALENDARIO")
        return ProposalSaveChecks::TypedDate(form.sExpirationDate);
    // A due list offers days from today.
    if (payment->sDueKind == u"COMBOBOX")
        if (const std::optional<int> nDays = IntegerOf(form.sExpirationChoice))
            return dToday.addDays(*nDays);
    return {};
}

// Copies just the fields the payment form asks for; the others keep their empty defaults even if
// the form holds text for them.
void GatherCard(const TProposalSaveForm &form, const TProposalCampaign &campaign, const TProposalPaymentForm &payment,
                TProposalInsert &v)
{
    v.bCryptoCard = campaign.bCryptoCard;
    if (payment.bCardName)
        v.sCardName = form.sCardName;
    if (payment.bCardNumber)
        v.sCardNumber = form.sCardNumber;
    if (payment.bCardCVV)
        v.sCardCVV = form.sCardCVV;
    if (payment.bCardDate)
        v.sCardDate = form.sCardMonth + u'/' + form.sCardYear;
    if (payment.bCardBrand) {
        // The flag's id comes from the brand chosen in the list, its text from the card number. A
        // brand without an id leaves both empty.
        v.sCardFlag = ProposalCampaigns::CardBrandID(form.sCardBrand);
        if (!v.sCardFlag.isEmpty())
            v.sCardFlagText = ProposalInsertValues::CardBrandText(form.sCardNumber);
    }
}

void GatherBank(const TProposalSaveForm &form, TProposalInsert &v)
{
    v.sBankFlag = ProposalCampaigns::BankID(form.sBank);
    v.sBankAgency = form.sAgency;
    v.sBankAgencyDigit = form.sAgencyDigit;
    v.sBankAccount = form.sAccount;
    v.sBankAccountDigit = form.sAccountDigit;
    // BankRefusal has already turned away -1, so this is a list position counted from 0, kept as
    // text.
    v.sBankAccountType = QString::number(form.nAccountType);
}

// The place chosen by its position in the list, which offers the contact's
// addresses in order: two places of one kind (or of an unknown kind, named
// as the one before) stay apart.
qint64 DeliveryAddress(int nChosen, const QList<TProposalContactAddress> &vAddresses)
{
    // The position comes from the view and the addresses from the caller, so it is bounded here
    // before it indexes the list.
    if (nChosen < 0 || nChosen >= vAddresses.size())
        return -1;
    bool bOk = false;
    const qint64 nID = vAddresses[nChosen].sID.toLongLong(&bOk);
    return bOk ? nID : -1;
}

} // namespace

namespace ProposalInsertValues {

QString CardBrandText(const QString &sCardNumber)
{
    QString sDigits;
    // The limit of 20 counts characters, separators included: a 16-digit number in four groups
    // with spaces takes 19 and is read whole.
    for (const QChar ch : QStringView(sCardNumber).left(20))
        if (ch.isDigit())
            sDigits += ch;
    if (sDigits.isEmpty())
        return QStringLiteral("UNDEFINED");
    int nBrand = 0;
    const int nFirstThree = sDigits.left(3).toInt();
    // This test must precede the one for a leading 3, which would otherwise claim these numbers:
    // 14 digits from "36" give 4, DINERSCLUB, while 15 digits from "37" fall through to 1,
    // AMERICANEXPRESS.
    if (sDigits.size() == 14 && (sDigits.startsWith(u"36") || sDigits.startsWith(u"38") ||
                                 (sDigits.size() >= 3 && nFirstThree >= 300 && nFirstThree <= 305)))
        nBrand = 4;
    else if (sDigits.at(0) == u'3')
        nBrand = 1;
    else if (sDigits.at(0) == u'4')
        nBrand = 2;
    else if (sDigits.at(0) == u'5')
        nBrand = 3;
    else if (sDigits.startsWith(u"60"))
        nBrand = 5;
    else
        nBrand = sDigits.at(0).digitValue() - 2;
    static const char *const vNames[] = {"AMERICANEXPRESS", "VISA", "MASTERCARD", "DINERSCLUB", "HIPERCARD"};
    // The numbers above are positions in vNames counted from 1, so both must change together. The
    // range test keeps the index inside the table: a first digit of 1 gives -1 and 9 gives 7, both
    // UNDEFINED.
    return nBrand >= 1 && nBrand <= 5 ? QString::fromLatin1(vNames[nBrand - 1]) : QStringLiteral("UNDEFINED");
}

TProposalInsert Gather(const TProposalSaveForm &form, const TProposalCampaign &campaign,
                       const std::optional<TProposalPaymentForm> &payment, const TProposalItems &items,
                       const QList<TProposalContactAddress> &vAddresses, const QDate &dToday)
{
    TProposalInsert v;
    v.items = items;
    v.sPaymentInstallment = form.sInstallments;
    v.dValidity = QDate::fromString(ProposalCampaigns::ValidityOfStatus(form.nProposalStatusCod), Qt::ISODate);
    v.dExpiration = DueDate(form, payment, dToday);
    // The count is raised to at least 1 because DividedBy needs a positive divisor. A total of
    // 100.00 is 1,000,000 units; in 3 instalments each is 333,333 units, or 33.3333. Without
    // values, or with a count that is no integer, the instalment stays empty.
    if (campaign.bValues)
        if (const std::optional<int> nInstallments = IntegerOf(form.sInstallments))
            v.instalment = ProposalMoney::DividedBy(items.total, qMax(1, *nInstallments));
    if (campaign.bDeliveryDate)
        v.dDeliveryDate = ProposalSaveChecks::TypedDate(form.sDeliveryDate);
    v.nSalesCod = RequiredInteger(form.sCampaignID, "the campaign id");
    v.nProposalStatusCod = form.nProposalStatusCod;
    std::tie(v.nDeliveryCod, v.nDeliveryStatusCod) = ProposalCampaigns::DeliveryByDescription(form.sCampaignID, form.sDeliveryForm);
    if (payment) {
        v.nPaymentCod = IntegerOf(payment->sID).value_or(-1);
        v.nPaymentStatusCod = IntegerOf(payment->sStatusCod).value_or(-1);
        if (payment->nKind == PAYMENT_KIND_CARD)
            GatherCard(form, campaign, *payment, v);
        else if (payment->nKind == PAYMENT_KIND_BANK)
            GatherBank(form, v);
    }
    v.nContactCod = RequiredInteger(form.sContactID, "the contact id");
    v.nContactAddressCod = DeliveryAddress(form.nDeliveryAddress, vAddresses);
    if (campaign.bContactForm) {
        v.nContactFormCod = ProposalCampaigns::ContactFormCod(form.sCampaignID, form.sContactForm);
        v.nContactFormStatusCod =
            ProposalCampaigns::ContactSituationCod(form.sCampaignID, form.sContactForm, form.sContactFormStatus);
    }
    v.sExternalCod = form.sExternalCod;
    v.sObservation = form.sObservation;
    // A custom field the campaign does not show has no value in the form and becomes an empty
    // text.
    for (std::size_t n = 0; n < v.vAdditionalFields.size(); ++n)
        v.vAdditionalFields[n] = form.vAdditionalFields[n].value_or(QString());
    return v;
}

} // namespace ProposalInsertValues
