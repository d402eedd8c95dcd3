#pragma once

class DatabaseConnection;

// The connection one statement runs on. On the user-interface thread it is
// the kept connection, left open between statements so that each costs one
// round trip instead of a new connection; the data module reopens it when it
// was lost or the database settings changed. Elsewhere, and for a statement
// run while an outer one holds the kept connection, it is a connection of the
// statement's own.
class StatementConnection
{
public:
    StatementConnection();
    ~StatementConnection();
    StatementConnection(const StatementConnection &) = delete;
    StatementConnection &operator=(const StatementConnection &) = delete;

    DatabaseConnection &Get();
    // Where a statement is done with its connection: one of its own is
    // closed, the kept one stays open.
    void Done();

    // The kept connection, when open, must answer within its connect time-out;
    // one that does not is closed, to be
    // opened again by the check that follows. Before a statement that proves
    // the database is there, as the login's connection check.
    void ProveAnswering();

    // Closes the kept connection (the program's end does it by itself).
    static void CloseKept();

private:
    DatabaseConnection *connection;
    bool bKept;
};
