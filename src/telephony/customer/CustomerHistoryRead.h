#pragma once

#include "core/records/ModuleRecords.h"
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

// The call's customer left the page: what the three reads still running
// bring is dropped, and the lists stop waiting for them.
void Supersede(TGenericCustomerHistory &history);

} // namespace CustomerHistoryRead
