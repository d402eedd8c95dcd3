#pragma once

#include <QString>

// A copy of the built program folder's Lib/ in sTo, with settings that point at
// the development platform's database (KYT_DB_PORT, default 53306) and log at
// level 3, as in the field.
void CopyProgramFolder(const QString &sFrom, const QString &sTo);

// The built program folder beside the benchmarks' own.
QString BuiltProgramFolder();
