#pragma once

#include <QFunctionPointer>
#include <QString>

// Modules beside the program: libraries it loads when it first needs them,
// not at its start. A module stays loaded once loaded.
namespace ProgramModule {

// Where the module sFileName is: beside the program, or where this build made
// it (sBuiltPath), for the test programs, which run from another folder.
QString Path(const char *sFileName, const char *sBuiltPath);

// The entry sEntry of the module at sPath, which is loaded first; null, with
// the reason in sError, when the module or its entry cannot be loaded.
QFunctionPointer Entry(const QString &sPath, const char *sEntry, QString &sError);

} // namespace ProgramModule
