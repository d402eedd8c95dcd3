#pragma once

#include "crm/contacts/edit/ContactEditStatements.h"

#include <QList>
#include <QString>

#include <functional>

// The statements of one contact save as one transaction on a connection of
// its own: all of them are stored or none is. While the program runs nothing
// is journaled when the database cannot be reached (replayed later, the save
// could overwrite what others changed since): the agent is told and saves
// again. At the close-down nobody can: a save the database did not take, or
// one still running when the close-down's time runs out, goes to the journal
// as one transaction, and is then never committed by its own thread.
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
// The same, committing only when mayCommit, asked once all statements have run, agrees.
TResult Run(const QList<TContactWrite> &vWrites, const std::function<bool()> &mayCommit);

// The journal's line for the save.
QString JournalLine(const QList<TContactWrite> &vWrites);

// Runs on a background thread of its own, which the close-down waits for,
// then on the user-interface thread calls ended, whatever login is on by
// then (what the save's start set aside is given back), and done, only while
// the login that started the save lasts.
void Start(const QList<TContactWrite> &vWrites, std::function<void()> ended,
           std::function<void(const TResult &)> done);

} // namespace ContactSaveTransaction
