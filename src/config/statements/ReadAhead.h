#pragma once

#include <QString>
#include <QStringList>

class DatabaseQuery;

// Reads whose texts are known before their turn, sent to the database in one
// batch on the user-interface thread's connection, so that they cost one
// round trip together instead of one each. The reads then run in their own
// order as before and take their rows from here until the batch is dropped
// (a read of the same text twice gets the same rows); a text not in the batch,
// or after a failure in it, is read from the database as always. The batch is
// dropped before anything it read can have been written.
namespace ReadAhead {

// Sends the selects together and keeps the rows of each beside those of an
// earlier batch; what the batch could not read is left to the reads themselves.
void Send(const QStringList &vSelects);

// Serves the query the rows read ahead for the text; false when there are none.
bool Serve(const QString &sSelect, DatabaseQuery &qryDB);

// Drops every row not served.
void Drop();

} // namespace ReadAhead
