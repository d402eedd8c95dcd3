#pragma once

#include <QString>

#include <vector>

class TfrmPrincipal;

// One of the hooks through which the shell and the login reach the modules
// above them, and the module that fills it.
struct THook {
    QString sKind;
    QString sName;
    QString sOwner;
    bool bFilled = false;
};

// Every hook of the program, as the start-up left them on this window.
std::vector<THook> ProgramHooks(const TfrmPrincipal &window);

// Logs at level 1 each hook still empty, with the module that is to fill it;
// run once the working day has started every module.
void LogEmptyHooks(const TfrmPrincipal &window);
