#pragma once

class QSqlDatabase;

// The socket under an open MySQL session, looked at without touching the
// session: true when the server has closed it or sent something nobody asked
// for (a session at rest has nothing to read). False when the socket cannot
// be reached (another driver, another platform).
bool SessionSocketHungUp(const QSqlDatabase &db);
