#pragma once

#include <functional>

class DatabaseConnection;
class DatabaseQuery;

// One round trip to the database on a connection. On the user-interface
// thread with the kept connection it runs on a short-lived thread of its own,
// to which the connection is lent for that time: a statement that ends within
// a moment is waited for as before, one the database holds longer keeps the
// windows painting and their timers running, the user's input refused and
// the wait cursor shown, until it ends. Elsewhere it runs here and now.
namespace StatementRoundTrip {

void Run(DatabaseConnection &connection, const std::function<void()> &roundTrip);

// Runs the query's select and keeps its rows, as DatabaseQuery::Open does; a
// lent connection's rows are fetched on its thread and served from a copy.
bool Select(DatabaseConnection &connection, DatabaseQuery &query);

} // namespace StatementRoundTrip
