#include "core/util/Util.h"

#include "core/util/SiteCurrency.h"

#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace {

// The typed amount as ten-thousandths when the text is a plain number whose
// decimal separator is the given one (blanks around it allowed).
std::optional<qint64> readAmount(const QString &sText, QChar cDecimal)
{
    static const QRegularExpression NUMBER(QStringLiteral(R"(^([+-]?)(\d*)(?:\.(\d*))?$)"));
    QString sPlain = sText.trimmed();
    if (cDecimal != u'.') {
        if (sPlain.contains(u'.'))
            return std::nullopt;
        sPlain.replace(cDecimal, u'.');
    }
    const QRegularExpressionMatch match = NUMBER.match(sPlain);
    if (!match.hasMatch())
        return std::nullopt;
    const QString sWhole = match.captured(2);
    QString sFraction = match.captured(3);
    if (sWhole.isEmpty() && sFraction.isEmpty())
        return std::nullopt;
    if (sWhole.size() > 14)
        return std::nullopt;
    // Four decimal places kept; the fifth decides the rounding, halves to even.
    const bool bHalfOrMore = sFraction.size() > 4 && sFraction.at(4) >= u'5';
    bool bAboveHalf = bHalfOrMore && sFraction.at(4) > u'5';
    for (qsizetype n = 5; bHalfOrMore && n < sFraction.size(); ++n)
        bAboveHalf = bAboveHalf || sFraction.at(n) != u'0';
    sFraction = sFraction.left(4).leftJustified(4, u'0');
    qint64 nUnits = sWhole.toLongLong() * Currency::UNITS_PER_WHOLE + sFraction.toLongLong();
    if (bAboveHalf || (bHalfOrMore && nUnits % 2 != 0))
        ++nUnits;
    return match.captured(1) == u"-" ? -nUnits : nUnits;
}

// nBase + n / d rounded to the nearest whole number, halves to the even one
// (d > 0; n small enough that n * 2 does not overflow).
qint64 DivideHalfToEven(qint64 n, qint64 d, qint64 nBase = 0)
{
    qint64 q = nBase + n / d;
    const qint64 r = n % d;
    const qint64 nTwice = (r < 0 ? -r : r) * 2;
    if (nTwice > d || (nTwice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

// The amount in the locale's money format with two decimals and the given
// currency sign (the locale's own when empty), made from the whole number of
// cents, so that no binary fraction decides a digit. A site whose country's
// sign is not known gets none: the locale's would name another country's money.
QString MoneyText(const QLocale &locale, const QString &sSymbol, qint64 nUnits)
{
    const qint64 nCents = DivideHalfToEven(nUnits, Currency::UNITS_PER_WHOLE / 100);
    const qint64 nAbsolute = nCents < 0 ? -nCents : nCents;
    const QString sNumber = locale.toString(nAbsolute / 100) + locale.decimalPoint() +
                            QStringLiteral("%1").arg(nAbsolute % 100, 2, 10, QLatin1Char('0'));
    if (sSymbol.isEmpty() && SiteCurrency::SignUnknown())
        return (nCents < 0 ? locale.negativeSign() : QString()) + sNumber;
    // The locale's pattern (symbol, sign, spacing) around a one, the one then replaced by the amount.
    QString sPattern = locale.toCurrencyString(qlonglong(nCents < 0 ? -1 : 1), sSymbol);
    const QString sOne = locale.toString(1);
    const qsizetype nAt = sPattern.lastIndexOf(sOne);
    return nAt < 0 ? sNumber : sPattern.replace(nAt, sOne.size(), sNumber);
}

} // namespace

bool TUtil::NormalizeCurrencyText(const QString &sText, int nPercentage, QString &sFormatted, Currency &value)
{
    QString sAmount = sText.trimmed().isEmpty() ? QStringLiteral("0") : sText;
    // The site's sign goes too, so that an amount this function wrote reads back.
    const QString sSymbol = SiteCurrency::Symbol();
    if (!sSymbol.isEmpty())
        sAmount.remove(sSymbol);
    sAmount.remove(QStringLiteral("R$")).remove(u'$').remove(u'€');

    const qsizetype nDot = sAmount.indexOf(u'.');
    const qsizetype nComma = sAmount.indexOf(u',');
    if (nDot >= 0 && nComma >= 0)
        sAmount.remove(nDot < nComma ? u'.' : u',');

    // The separators are those of the agent's language; the currency is the site's.
    const QLocale locale;
    const QChar cDecimal = locale.decimalPoint().size() == 1 ? locale.decimalPoint().at(0) : QChar(u'.');
    if (cDecimal == u',')
        sAmount.replace(u'.', u',');
    else
        sAmount.replace(u',', u'.');

    std::optional<qint64> nUnits = readAmount(sAmount, cDecimal);
    if (!nUnits) {
        sAmount.replace(u'.', u',');
        nUnits = readAmount(sAmount, cDecimal);
    }
    if (!nUnits)
        return false;

    qint64 nValue = *nUnits;
    if (nPercentage > 0)
        // In hundreds and the rest, so that no product of a large amount overflows.
        nValue -= DivideHalfToEven(nValue % 100 * nPercentage, 100, nValue / 100 * nPercentage);

    value.nUnits = nValue;
    sFormatted = MoneyText(locale, sSymbol, nValue);
    return true;
}
