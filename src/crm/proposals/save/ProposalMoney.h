#pragma once

#include "core/util/Currency.h"

#include <QString>

// A proposal's amounts in whole ten-thousandths, never through a binary fraction.
namespace ProposalMoney {

// The amount split in n equal parts, each rounded to the nearest unit, halves to the even one (n > 0).
inline Currency DividedBy(Currency amount, qint64 n)
{
    qint64 q = amount.nUnits / n;
    const qint64 r = amount.nUnits % n;
    const qint64 nTwice = (r < 0 ? -r : r) * 2;
    if (nTwice > n || (nTwice == n && q % 2 != 0))
        q += amount.nUnits < 0 ? -1 : 1;
    return {q};
}

// The amount as the database takes it whatever the locale: "-1234.5000".
inline QString DecimalText(Currency amount)
{
    const qint64 nAbsolute = amount.nUnits < 0 ? -amount.nUnits : amount.nUnits;
    return (amount.nUnits < 0 ? QStringLiteral("-") : QString()) + QString::number(nAbsolute / Currency::UNITS_PER_WHOLE) +
           QLatin1Char('.') + QStringLiteral("%1").arg(nAbsolute % Currency::UNITS_PER_WHOLE, 4, 10, QLatin1Char('0'));
}

} // namespace ProposalMoney
