#pragma once

#include <QString>

struct TContactsViewDynamic;

// The check of the field a company treats as a contact's unique key
// (MyLoginConf.sAgendaContatoIndexar: "CPF", "COD", "NOME", "MAIL" or "FONE"):
// its value's form, then another contact of the company holding it. The
// field turns red and the agent is warned when it is refused or taken, the
// duplicate icon beside it shows the contact that holds it, and black with
// the icon hidden when it is free.
namespace ContactKeyCheck {

enum class TKey { None, Document, ExternalCode, Name, EMail, Phone };
enum class TResult { Passed, Refused, Duplicate, Failed };

TKey KeyOfCompany();

// One field of the slot's view: the key's field, or row nRow for e-mails and phones.
TResult Check(int nSlot, TKey tKey, int nRow);

// Document 1 holds all its digits: 11 for a person, 14 for a company.
bool DocumentComplete(int nSlot);
// Document 1 alone again: no duplicate icon beside it.
void ClearDocument(int nSlot);
// A phone or e-mail row that took another row's value shows no verdict of the
// value it held: black, its duplicate icon hidden.
void ClearRowVerdict(int nSlot, TKey tKey, int nRow);

// Every field of the company's key in the slot's view, rows in order, before
// a save; the first that does not pass takes the focus and decides.
TResult CheckForSave(int nSlot);

// The view's contact is a company (its type box on the second entry).
bool IsCompany(const TContactsViewDynamic &c);

// The slot's own contact id to leave out of the look-up ("-1" for a new contact).
QString OwnContactID(int nSlot);

} // namespace ContactKeyCheck
