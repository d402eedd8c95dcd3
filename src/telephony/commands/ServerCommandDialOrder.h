#pragma once

#include "core/records/CallSeams.h"

#include <QStringList>

// What a server's dial order says: its limits, the prefix, the customer's
// code and, while the customer information is shown, the customer's values.
struct TDialOrder {
    QString sPrefix;
    int nMaxDialTime = 0;
    int nMaxCallTime = 0;
    // At least ten digits; empty when the order's code is not an integer.
    QString sCod;
    TCustomerInfoParams customer;
};

namespace ServerCommandDialOrder {

// From the variable pieces, by exact name; a name the order does not know
// becomes an extra field of the customer while there is room.
TDialOrder Read(const QStringList &vPieces);

}
