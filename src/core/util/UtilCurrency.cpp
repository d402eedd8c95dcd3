#include "core/util/Util.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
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

} // namespace

bool TUtil::NormalizeCurrencyText(const QString &sText, int nPercentage, QString &sFormatted, Currency &value)
{
    QString sAmount = sText.trimmed().isEmpty() ? QStringLiteral("0") : sText;
    sAmount.remove(QStringLiteral("R$")).remove(u'$').remove(u'€');

    const qsizetype nDot = sAmount.indexOf(u'.');
    const qsizetype nComma = sAmount.indexOf(u',');
    if (nDot >= 0 && nComma >= 0)
        sAmount.remove(nDot < nComma ? u'.' : u',');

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
        nValue -= static_cast<qint64>(std::nearbyint(static_cast<double>(nValue) * nPercentage / 100.0));

    value.nUnits = nValue;
    sFormatted = locale.toCurrencyString(value.toDouble(), QString(), 2);
    return true;
}
