/*
 * Decides whether a form field's text is acceptable for its kind. ValidateField trims the text,
 * refuses an empty one and hands the rest to the check for that kind. Tax numbers must first match
 * one of two written forms and then agree with their check digits; a card number must pass its own
 * check digit and also yields a brand code through nBrand.
 */
#include "core/util/Util.h"

#include <QRegularExpression>

#include <array>

namespace {

// Remainders 0 and 1 give 0 because 11 minus them would not fit in one digit; a sum of 295 leaves
// 9 and gives 2.
int checkDigit(int nSum)
{
    return nSum % 11 < 2 ? 0 : 11 - nSum % 11;
}

// Commas and semicolons both separate addresses, and each address must pass: one "@", something
// before it, and a domain of two to five non-empty parts. A trailing separator leaves an empty
// item, which fails the whole list.
bool isEmailList(const QString &sText)
{
    QString sList = sText;
    sList.replace(u',', u';');
    for (const QString &sItem : sList.split(u';')) {
        const QStringList vParts = sItem.trimmed().split(u'@');
        if (vParts.size() != 2 || vParts.at(0).isEmpty())
            return false;
        const QStringList vDomain = vParts.at(1).split(u'.');
        if (vDomain.size() < 2 || vDomain.size() > 5 || vDomain.contains(QString()))
            return false;
    }
    return true;
}

// The 11 digits of a personal tax number written plain or as
// "529.982.247-25"; empty for any other form.
QString personalTaxDigits(const QString &sText)
{
    static const QRegularExpression FORMS(QStringLiteral(R"(^(?:[0-9]{11}|[0-9]{3}\.[0-9]{3}\.[0-9]{3}-[0-9]{2})$)"));
    if (!FORMS.match(sText).hasMatch())
        return {};
    QString sDigits = sText;
    sDigits.remove(u'.').remove(u'-');
    return sDigits;
}

// Eleven equal digits pass the check-digit rule but are no one's number.
bool isPersonalTaxNumber(const QString &sText)
{
    const QString sDigits = personalTaxDigits(sText);
    if (sDigits.isEmpty() || sDigits.count(sDigits.at(0)) == sDigits.size())
        return false;
    int nSum1 = 0;
    int nSum2 = 0;
    for (int k = 1; k <= 9; ++k) {
        const int nDigit = sDigits.at(k - 1).digitValue();
        // The weights run from 10 down to 2 for the first sum and from 11 down to 3 for the
        // second, which then adds the first check digit twice. For 529.982.247-25 the sums are 295
        // and 343 + 4 = 347, giving 2 and 5.
        nSum1 += nDigit * (11 - k);
        nSum2 += nDigit * (12 - k);
    }
    const int nD1 = checkDigit(nSum1);
    const int nD2 = checkDigit(nSum2 + 2 * nD1);
    return sDigits.at(9).digitValue() == nD1 && sDigits.at(10).digitValue() == nD2;
}

// The 14 digits of a company tax number written plain or as
// "11.222.333/0001-81"; empty for a separator anywhere else.
QString companyTaxDigits(const QString &sText)
{
    static const QRegularExpression FORMS(
        QStringLiteral(R"(^(?:[0-9]{14}|[0-9]{2}\.[0-9]{3}\.[0-9]{3}/[0-9]{4}-[0-9]{2})$)"));
    if (!FORMS.match(sText).hasMatch())
        return {};
    QString sDigits = sText;
    sDigits.remove(u'.').remove(u'/').remove(u'-');
    return sDigits;
}

bool isCompanyTaxNumber(const QString &sText)
{
    const QString sDigits = companyTaxDigits(sText);
    if (sDigits.isEmpty() || sDigits == QLatin1String("00000000000000"))
        return false;
    // One table serves both sums: the first skips the leading 6 and covers 12 digits, the second
    // uses all 13 weights and so includes the first check digit. For 11.222.333/0001-81 the sums
    // are 102 and 120, giving 8 and 1.
    constexpr std::array<int, 13> WEIGHTS{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int nSum1 = 0;
    int nSum2 = 0;
    for (int n = 0; n < 13; ++n) {
        const int nDigit = sDigits.at(n).digitValue();
        if (n < 12)
            nSum1 += nDigit * WEIGHTS[static_cast<std::size_t>(n + 1)];
        nSum2 += nDigit * WEIGHTS[static_cast<std::size_t>(n)];
    }
    return sDigits.at(12).digitValue() == checkDigit(nSum1) && sDigits.at(13).digitValue() == checkDigit(nSum2);
}

bool isCardNumber(const QString &sText, int &nBrand)
{
    nBrand = 0;
    QString sDigits;
    for (const QChar ch : QStringView(sText).left(20))
        if (ch >= u'0' && ch <= u'9')
            sDigits += ch;
    if (sDigits.size() < 2)
        return false;
    int nSum = 0;
    bool bDouble = true;
    for (qsizetype n = sDigits.size() - 2; n >= 0; --n, bDouble = !bDouble) {
        int nDigit = sDigits.at(n).digitValue();
        if (bDouble) {
            nDigit *= 2;
            if (nDigit > 9)
                nDigit -= 9;
        }
        nSum += nDigit;
    }
    // The outer remainder turns 10 into 0 when the sum ends in 0. For the digits 18, the 1 doubles
    // to 2 and 10 - 2 matches the 8.
    if (sDigits.back().digitValue() != (10 - nSum % 10) % 10)
        return false;
    switch (sDigits.at(0).unicode()) {
    case u'3': nBrand = 1; break;
    case u'4': nBrand = 2; break;
    case u'5': nBrand = 3; break;
    default: nBrand = sText.startsWith(QLatin1String("60")) ? 5 : 0; break;
    }
    return true;
}

} // namespace

bool TUtil::ValidateField(TValidateField_OPT tKind, const QString &sText, int &nBrand)
{
    // nBrand is written only for the card kind; for the others the caller's value stays as it was.
    const QString sValue = sText.trimmed();
    if (tKind == VALIDATE_FIELD_CREDITCARD)
        nBrand = 0;
    if (sValue.isEmpty())
        return false;
    switch (tKind) {
    case VALIDATE_FIELD_EMAIL: return isEmailList(sValue);
    case VALIDATE_FIELD_CPF: return isPersonalTaxNumber(sValue);
    case VALIDATE_FIELD_CNPJ: return isCompanyTaxNumber(sValue);
    case VALIDATE_FIELD_COD:
    case VALIDATE_FIELD_NAME:
    case VALIDATE_FIELD_PHONE: return true;
    case VALIDATE_FIELD_FULL_NAME: return sValue.split(u' ', Qt::SkipEmptyParts).size() >= 2;
    case VALIDATE_FIELD_CREDITCARD: return isCardNumber(sValue, nBrand);
    }
    return false;
}
