#pragma once

#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QStringList>

// The columns of the call, chat and offline-message history lists, in the order of their rows.
namespace CustomerHistoryRead {

QStringList CallColumns();
QStringList ChatColumns();
QStringList OfflineMessageColumns();

// The three customer-history statements with their columns and row layouts,
// as the other modules' reads take them.
TServiceListStatementHooks ServiceListStatements();

} // namespace CustomerHistoryRead
