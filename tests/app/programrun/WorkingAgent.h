#pragma once

#include "DriverScript.h"
#include "DriverTools.h"

#include "core/records/Variables.h"

#include <functional>
#include <vector>

// The demo agent at the telephony tab of the main window, as the drivers of
// calls script it.
namespace WorkingAgent {

QWidget *MainWindow();
// The main window's control of that name; null while either is missing.
template <typename Widget = QWidget>
Widget *Control(const char *name)
{
    return DriverTools::Child<Widget>("frmPrincipal", name);
}
void Click(const char *name);
// Picks the item of the main window's list as the agent does, so that the
// list's handler runs; false, after printing "FACT missing", when it is not there.
bool Choose(const char *name, const QString &sItem);
// Keys typed where the agent types: the main window's focused control.
void Type(const QString &sKeys);
void Press(Qt::Key key);
TTelephonyInfo &Tel();
bool InState(TSIPState_OPT tState);
// The call is in its wrap-up, waiting for its classification.
bool Classifying();
// What the end of the call classification does, for scripts that leave the
// classification panel alone: the wrap-up ends and the call's values go.
void EndClassification();
// The call is in its wrap-up and the classification panel offers its queues.
bool ClassificationPanelReady();
// Fills the classification panel as the agent does: the queue, the
// classification and its sub-classification picked from their lists, the
// observation typed. The agent then clicks "cmdTelephonyCallClassSave".
// False, after printing "FACT missing", when a choice is not offered.
bool FillClassification(const QString &sQueue, const QString &sClassification, const QString &sSubClassification,
                        const QString &sObservation);
// Saves the main window's picture under the name in the folder the environment variable names.
void Shot(const char *sFolderVariable, const QString &sFile);
// Logs in (as the demo agent unless logIn says otherwise), waits until the agent is registered and
// may leave the login pause, leaves it, and once the agent is available runs whenAvailable: steps
// "login-window", "registered", "available".
std::vector<Step> StartTheDay(std::function<void()> whenAvailable,
                              std::function<void()> logIn = DriverTools::LogInAsTheDemoAgent);

}
