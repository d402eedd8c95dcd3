#pragma once

#include <QSqlDatabase>

// The development database reached straight through QSqlDatabase, for the bare
// figures a benchmark sets beside the program's own path. The connection is
// removed when the object goes, so queries on it have to go first.
class BareConnection
{
public:
    BareConnection();
    ~BareConnection();

    BareConnection(const BareConnection &) = delete;
    BareConnection &operator=(const BareConnection &) = delete;

    // False, with "bare connection failed" printed, when the server refuses.
    bool Open();
    const QSqlDatabase &Database() const;

private:
    QSqlDatabase db;
};

// Runs a statement of a benchmark's setup; false, with "setup failed" and the
// server's reason printed, when it fails.
bool Exec(const QSqlDatabase &db, const QString &sSQL);

// A derived table of the whole numbers 0 to nCount - 1 (at most 100,000) as
// column n, for a benchmark's INSERT ... SELECT ... FROM.
QString NumberRows(int nCount);
