#pragma once

#include <QStringList>

// The columns of the call and chat history lists, in the order of their rows.
namespace CustomerHistoryRead {

QStringList CallColumns();
QStringList ChatColumns();

// The offline-message history has no reader in this build: its list is not
// read and the page says so instead of showing an empty list as if read.
inline constexpr bool bOfflineMessageReaderBuilt = false;

} // namespace CustomerHistoryRead
