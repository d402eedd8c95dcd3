#pragma once

#include <memory>

class DatabaseConnection;

// Whether the server still answers on an open connection, asked on a thread of
// its own so that the wait has a bound of its own: a server that hangs
// (stopped, or the way to it cut without a word) would otherwise hold the
// user-interface thread for the whole read time-out of the first statement
// sent on it. The caller waits blocked, as for any statement.
// User-interface thread only.
namespace ConnectionProbe {

// The connection back when the server answered a round trip within the time;
// null when it did not (the connection is then closed and freed). A connection
// whose socket cannot be reached (ODBC) comes back unasked.
std::unique_ptr<DatabaseConnection> Answered(std::unique_ptr<DatabaseConnection> connection, int nSeconds);

} // namespace ConnectionProbe
