#pragma once

#include <functional>
#include <vector>

// A scripted agent: steps taken one after the other on the program's event
// loop. Each step waits until its condition holds, prints "STEP <name>" and
// then acts, queued on its own so that a modal window the action opens does
// not stop the polling. A step not reached within the limit prints
// "STUCK <name>", then whatever the script's reporter adds, and ends the script.
struct Step {
    const char *sName;
    std::function<bool()> ready;
    std::function<void()> act;
    // How long the step may take to be reached, before the slow-run factor.
    int nLimitMs = 30000;
};

void RunSteps(std::vector<Step> vSteps, int nPollMs, std::function<void()> sayWhyStuck = {});
