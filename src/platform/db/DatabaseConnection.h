#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseSettings.h"

#include <QSqlDatabase>
#include <QString>

class QThread;

// One database connection, usable only on the thread that opens it. Queries
// and procedures attached to it must be freed before it.
class DatabaseConnection
{
public:
    DatabaseConnection();
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    // Closes any open session and opens a new one; false with LastError set.
    bool Open(const DatabaseSettings &settings);
    void Close();
    bool IsOpen() const;
    // Asks the server: a session the server has closed (killed, timed out,
    // restarted) still looks open on this side until it is used.
    bool IsAlive() const;
    // Without a round trip: whether the server has already hung up an open
    // session (its socket is closed or holds an unasked-for message). False
    // when that cannot be seen from here, as through ODBC.
    bool PeerHungUp() const;
    // The socket under an open MySQL session; -1 otherwise.
    int Socket() const;

    // Where the open session went (empty and 0 when closed).
    QString HostName() const;
    int Port() const;
    DatabaseDriver Driver() const;
    // What the last Open was given.
    const DatabaseSettings &Settings() const;

    const DatabaseError &LastError() const;
    QSqlDatabase Handle() const;
    // Hands the connection to another thread, which alone may use it from
    // here until it hands it on. Nothing when there is no connection.
    void MoveToThread(QThread *thread) const;
    // Changes at every successful open, so prepared calls know to prepare again.
    quint64 SessionId() const;

private:
    QString sConnectionName;
    DatabaseSettings current;
    DatabaseError lastError;
    quint64 nSessionId = 0;
};
