#pragma once

#include <QStringList>

// The rows of the call, chat and offline-message history reads, from the statement's column
// order to the layouts the 360 view reads: ids as ten digits, codes turned
// into the names of the configuration lists (" - " for a code not there).
namespace CustomerHistoryRows {

// 45 columns, 0 to 40 filled, from a row in CustomerHistoryRead::CallColumns() order.
QStringList CallRow(const QStringList &vRead);
// 36 columns from a row in CustomerHistoryRead::ChatColumns() order; the
// chat tables keep the customer's fields in Base64.
QStringList ChatRow(const QStringList &vRead);
// 40 columns from a row in CustomerHistoryRead::OfflineMessageColumns() order.
QStringList OfflineMessageRow(const QStringList &vRead);

} // namespace CustomerHistoryRows
