#pragma once

#include "crm/proposals/save/ProposalWriteStatements.h"

#include <QString>

#include <functional>

// A proposal's writes as one transaction on one connection of the master:
// all of them are stored or none is. Nothing is journaled when the database
// cannot be reached, so a save that failed is never replayed in pieces. The
// log names each statement's text, never its values.
namespace ProposalSaveTransaction {

enum class TOutcome { Committed, NoConnection, Failed };

struct TResult {
    TOutcome tOutcome = TOutcome::Committed;
    // The id the first statement's insert gave (0 when it gave none).
    qint64 nNewID = 0;
    // The database's words on a failure, and the statement that failed (-1 for none).
    QString sError;
    qsizetype nFailed = -1;
};

// The first statement, then those made with the id it gave (read on the same connection).
TResult Run(const TBoundStatement &first, const std::function<QList<TBoundStatement>(qint64 nNewID)> &rest);

// The statements in order; nFailed counts from the first of them.
TResult RunAll(const QList<TBoundStatement> &vStatements);

} // namespace ProposalSaveTransaction
