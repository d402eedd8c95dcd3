#pragma once

#include "core/records/TextTriple.h"
#include "crm/contacts/edit/ContactEditValues.h"

#include <QList>
#include <QString>

// One statement of a contact save and the message that reports its failure.
// An answering statement is a select whose first value the save hands back.
struct TContactWrite {
    QString sSQL;
    const TTextTriple *pFailure = nullptr;
    bool bAnswers = false;
    bool operator==(const TContactWrite &) const = default;
};

// The statements that store an edited contact. Only what changed since the
// view was built is written: the main row's changed columns, and phone,
// internet and address rows by their own id, so another agent's changes to
// other fields and rows of the same contact stay. Rows are never deleted: a
// removed row is set inactive. A contact or agent id that is not a decimal
// number throws std::invalid_argument.
namespace ContactEditStatements {

QList<TContactWrite> Changes(const QString &sContactID, const TContactEditValues &opened, const TContactEditValues &now);

// A new contact: its main row with the agent's organisation (and the contact
// who indicated it, when one did), then its rows and its "addData" event on
// the id that insert gave, read on the same connection; the last statement
// answers that id. A note the agent wrote is stored on that id too.
QList<TContactWrite> NewContact(const TContactEditValues &now, const QString &sIndicationContactID,
                                const QString &sNote = QString());

// The agent's note on the contact, with the agent's organisation from the login.
TContactWrite HistoryNote(const QString &sContactID, const QString &sNote);

// Hands the contact to another agent: active again, the forward's time and
// the forwarding agent recorded on the row.
TContactWrite Forward(const QString &sContactID, const QString &sDestAgentCod);

} // namespace ContactEditStatements
