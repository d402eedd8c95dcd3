#pragma once

#include "login/workingday/WorkingDayParts.h"

#include <QString>
#include <QStringList>

struct TLoginConf;

// The decisions of the start of the working day that depend only on the
// agent's configuration.
namespace WorkingDayPlan {

// The agent's code as the name of the agent's own folder: digits only, so it
// can never leave the per-user folder nor name a hidden or special entry.
bool IsAgentFolderName(const QString &sAgenteCod);

// The modules the agent has, as the agent state record carries them: "1,2,..."
// in module order, the first number without a comma and every later one after
// one, so that without telephony the list begins with a comma.
QString ModuleList(const TLoginConf &conf);

TModuleControls ModuleControlsOf(const TLoginConf &conf);

TFirstModule FirstModuleOf(const TLoginConf &conf);

// The four panels of the status bar in the current language.
QStringList StatusBarPanels(const TLoginConf &conf, const QString &sProductVersion);

// Clears the main timer's record and sets the sub-periods for the agent's
// modules; raises the settings and configuration values the way the timer
// expects them.
void SetMainTimerPeriods(TLoginConf &conf);

} // namespace WorkingDayPlan
