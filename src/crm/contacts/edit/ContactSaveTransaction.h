#pragma once

#include "crm/contacts/edit/ContactEditStatements.h"

#include <QList>
#include <QString>

#include <functional>

// The statements of one contact save as one transaction on a connection of
// its own: all of them are stored or none is. Nothing is journaled when the
// database cannot be reached: replayed later, the save could overwrite what
// others changed since.
namespace ContactSaveTransaction {

enum class TOutcome { Committed, NoConnection, Failed };

struct TResult {
    TOutcome tOutcome = TOutcome::Committed;
    // The database's words on a failure, and the statement that failed (-1 for none).
    QString sError;
    qsizetype nFailed = -1;
    // The first value of the answering statement.
    QString sAnswer;
};

// Runs on the calling thread.
TResult Run(const QList<TContactWrite> &vWrites);

// Runs on a thread of its own, then calls done on the user-interface thread.
void Start(const QList<TContactWrite> &vWrites, std::function<void(const TResult &)> done);

} // namespace ContactSaveTransaction
