#pragma once

#include "platform/db/DatabaseSettings.h"

#include <memory>

class DatabaseConnection;

// A database connection opened on a thread of its own, so that the
// user-interface thread neither waits for the server's greeting and sign-in
// before its first statement nor freezes on a server that does not answer:
// the login window starts one while the agent types. Once open it belongs to
// the user-interface thread, which takes it as its kept connection.
// Everything here runs on the user-interface thread.
namespace ConnectionAhead {

// Starts opening a connection with the settings, unless one with them is
// already being opened or waits to be taken; one with other settings is
// given up.
void Start(const DatabaseSettings &settings);

// The connection opened ahead with these settings, once open: one still being
// opened is waited for, up to its connect time-out, as a connection opened
// here would be. Null when none was started with them, it did not open or it is
// still opening; anything opened ahead with other settings is given up.
std::unique_ptr<DatabaseConnection> Take(const DatabaseSettings &settings);

} // namespace ConnectionAhead
