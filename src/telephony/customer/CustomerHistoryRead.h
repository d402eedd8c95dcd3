#pragma once

#include <QStringList>

// The columns of the call, chat and offline-message history lists, in the order of their rows.
namespace CustomerHistoryRead {

QStringList CallColumns();
QStringList ChatColumns();
QStringList OfflineMessageColumns();

} // namespace CustomerHistoryRead
