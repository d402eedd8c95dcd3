#pragma once

#include "core/records/TextTriple.h"

#include <QString>

#include <functional>
#include <vector>

class TfrmPrincipal;

// The program's entry sequence, from the single-instance test to the end.
namespace Startup {

// One module controller to create at start-up, with what a failure logs and shows.
struct TControllerStep {
    QString sSender;
    const TTextTriple *failureMessage = nullptr;
    std::function<void()> create;
};

// The module controllers in their order: telephony, history, system
// information, chat, CRM, offline messages.
std::vector<TControllerStep> ModuleControllerSteps();

// Creates each controller on its own guard: a failure is logged and shown and
// asks the program to end, and the next ones are still created. False when
// any failed.
bool CreateModuleControllers(const std::vector<TControllerStep> &steps);

// The program folder: KYTAGENT_HOME when set, else the executable's folder;
// always with a closing separator.
QString ProgramFolder();

// Defaults of the process-wide records that differ from zero.
void SetProcessDefaults();

// Connects the module controllers to the main window: every hook of the
// program's list (app/HookList.h) that this build can fill.
void WireMainWindow(TfrmPrincipal &window);

int Run(int argc, char **argv);

} // namespace Startup
