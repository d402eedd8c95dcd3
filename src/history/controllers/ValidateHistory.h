#pragma once

// The controller of the agent's histories.
class TValidateHistory
{
public:
    TValidateHistory();
};

extern TValidateHistory *ValidateHistory;
