#pragma once

#include "core/records/ModuleRecords.h"

#include <QString>

class MessageViewTab;

// What the offline-message drivers share: the module's records, the view tab
// shown, their printed facts and their pictures of the main window.
namespace OfflineDriving {

const TOfflineMessageInfo &Info();
MessageViewTab *ShownViewTab();
// Prints "FACT <name> <value>".
void Fact(const char *sName, const QString &sValue);
// Saves the main window as <prefix><name><language>.png in the folder of KYT_DRIVER_SCREENSHOT.
void Shot(const char *sPrefix, const char *sName);

} // namespace OfflineDriving
