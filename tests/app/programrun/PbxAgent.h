#pragma once

#include <QString>

class SippProcess;

// The working agent's line through a sipp PBX, and the self-management pages
// the agent opens from the toolbar's menu.
namespace PbxAgent {

// Starts the PBX with the scenario and points the agent's line at it.
void Register(SippProcess &pbx, const QString &sScenario);
// The line is free and the PBX saw the agent register.
bool Registered(const SippProcess &pbx);
// What the PBX was last asked to dial: the last INVITE's user part.
QString Invited(const SippProcess &pbx);

// Triggers the self-management menu's item (mniHistory, mniSystemInfo).
void OpenMenuItem(const char *sItem);
// The main window shows sTab with sPages on sPage.
bool PageShown(const char *sTab, const char *sPages, const char *sPage);
// Clicks the main window's image, or prints "FACT missing <name>".
void ClickImage(const char *sName);

} // namespace PbxAgent
