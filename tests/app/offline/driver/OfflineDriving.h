#pragma once

#include "DriverScript.h"

#include "core/records/ModuleRecords.h"

#include <QString>

class MessageEntry;
class MessageViewTab;

// What the offline-message drivers share: the module's records, the view tab
// shown, their printed facts and their pictures of the main window.
namespace OfflineDriving {

const TOfflineMessageInfo &Info();
// The driver's environment variable of that name.
QString Env(const char *sName);
// The In list's row of a message; -1 while it is not listed.
int InRowOf(const QString &sHistID);
MessageViewTab *ShownViewTab();
// Prints "FACT <name> <value>".
void Fact(const char *sName, const QString &sValue);
// Saves the main window as <prefix><name><language>.png in the folder of KYT_DRIVER_SCREENSHOT.
void Shot(const char *sPrefix, const char *sName);
// Opens a list's day group by its indicator, when it is folded.
void OpenGroup(const char *sList, const char *sGroup);
// The visible entry of a list's row in a group's list panel, or nullptr.
MessageEntry *ShownEntry(const char *sGroup, int nRow);
// The agent leaves the login pause ("registered", then "available"); then
// opens the offline-message module.
std::vector<Step> LeaveLoginPauseAndOpenTheModule();
// The visible windows, for a stuck script's story.
void SayShownWindows();

} // namespace OfflineDriving
