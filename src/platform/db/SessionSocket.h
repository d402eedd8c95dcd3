#pragma once

class QSqlDatabase;

// The socket under an open MySQL session, looked at without touching the
// session: true when the server has closed it or sent something nobody asked
// for (a session at rest has nothing to read). False when the socket cannot
// be reached (another driver, another platform).
bool SessionSocketHungUp(const QSqlDatabase &db);

// The socket under an open MySQL session; -1 when it cannot be reached.
int SessionSocket(const QSqlDatabase &db);

// Ends both directions of the socket: a statement waiting on it, on whatever
// thread, fails at once instead of at its time-out. The socket stays the
// session's, closed with it.
void SessionSocketShutDown(int nSocket);
