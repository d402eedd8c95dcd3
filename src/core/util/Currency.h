#pragma once

#include <QtGlobal>

// Money as a whole number of ten-thousandths, so that sums and discounts of
// typed amounts stay exact (four decimal places, as the database keeps them).
struct Currency {
    static constexpr qint64 UNITS_PER_WHOLE = 10000;

    qint64 nUnits = 0;

    double toDouble() const { return static_cast<double>(nUnits) / UNITS_PER_WHOLE; }
};
