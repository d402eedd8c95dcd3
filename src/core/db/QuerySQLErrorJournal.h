#pragma once

#include <QString>

// The journal of write statements that found no connection: callers put a
// statement into MyQuerySQLErrorFifo and return at once; one writer thread
// appends them to <program folder>/SQLError/QUERYSQLERROR.sql.

// Creates the folder, empties the ring and starts the writer; false on any failure.
bool StartQuerySQLErrorJournal();

// Writes what still waits and ends the writer. Statements saved afterwards are
// written straight to the file by their callers; what the file refuses then
// goes to the second journal in the user's own folder, so none is lost at close-down.
void StopQuerySQLErrorJournal();

// Queues one statement (reads are ignored); never fails its caller. A full
// ring drops the statement and shows "FIFO FULL (SaveSQLQuery) - " + position.
void SaveSQLQuery(const QString &sText);
