#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The statements of one contact save as one transaction on a connection of
// its own: all of them are stored or none is. Nothing is journaled when the
// database cannot be reached: replayed later, the save could overwrite what
// others changed since.
namespace ContactSaveTransaction {

enum class TOutcome { Committed, NoConnection, Failed };

// Runs on the calling thread; sError holds the database's words on a failure.
TOutcome Run(const QStringList &vStatements, QString &sError);

// Runs on a thread of its own, then calls done on the user-interface thread.
void Start(const QStringList &vStatements, std::function<void(TOutcome, const QString &)> done);

} // namespace ContactSaveTransaction
