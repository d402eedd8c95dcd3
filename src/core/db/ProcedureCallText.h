#pragma once

#include <QString>

class StoredProcedure;

// The call of a stored procedure with its values written in, as one statement
// an administrator can run from the journal: "CALL name('text', 12, NULL);"
// (MySQL, an output parameter's session variable set first) or
// "EXEC name 'text', 12, NULL;" (nType 1, Microsoft SQL Server).
QString ProcedureCallText(const StoredProcedure &procedure, int nType);
