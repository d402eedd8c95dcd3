#pragma once

#include <QString>

// Test processes run side by side, so each works on a database of its own: a
// copy of the platform's template database (loaded from devdb/ by
// tools/dev-platform). Copies are kept between runs and leased with a server
// lock held for the life of the process; a leased copy is brought back to the
// template's rows (and rebuilt when the template's tables, procedures or
// triggers changed) before the process gets it, its demo history dated as if
// the platform had loaded it today.
namespace DatabaseCopy {

// The name of this process's copy on the server at 127.0.0.1:nPort, leased and
// brought up to date at the first call; KYT_DB_NAME, when set, names the
// database to use instead. Child processes inherit the name in KYT_DB_NAME.
// Empty, with the reason in sError, when no copy could be had.
QString Leased(quint16 nPort, QString &sError);

// Brings the leased copy back to the template's tables, procedures and rows
// now (its demo history dated as if brought back nDaysAhead days from today);
// false, with the reason in sError, when no copy is leased or it failed.
bool BringBack(QString &sError, int nDaysAhead = 0);

} // namespace DatabaseCopy
