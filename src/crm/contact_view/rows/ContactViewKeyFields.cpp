/*
 * Attaches the duplicate-key check to the fields that can serve as a contact's key: document 1,
 * the external code, two name fields, phones and e-mails. They are all bound in advance, and each
 * handler asks for the company's key when it runs, so only fields of that kind go on to the check.
 * Document 1 is also examined while it is being typed.
 */
#include "crm/contact_view/rows/ContactViewKeyFields.h"

#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/edit/ContactKeyCheck.h"

#include <QLineEdit>

namespace {

using ContactKeyCheck::TKey;

const QString sExit = QStringLiteral("txtContactsContactsViewMainPersonalValidateValueExit");

void OnExit(QLineEdit *edit, int nSlot, TKey tKey, int nRow)
{
    ContactViewPointer::OnExit(edit, sExit, [nSlot, tKey, nRow] {
        // If the company's key is the phone, leaving an e-mail or name field ends here.
        if (!ContactViewHandlers::SlotInUse(nSlot) || ContactKeyCheck::KeyOfCompany() != tKey)
            return;
        // A document is examined only once it holds all its digits.
        if (tKey == TKey::Document && !ContactKeyCheck::DocumentComplete(nSlot))
            return;
        ContactKeyCheck::Check(nSlot, tKey, nRow);
    });
}

} // namespace

namespace ContactViewKeyFields {

void BindRow(int nSlot, TContactsViewDynamic &c, bool bPhone, int nRow)
{
    // nRow must be an existing row, since at() throws otherwise.
    const auto &rows = bPhone ? c.vPhones : c.vEMails;
    OnExit(rows.at(static_cast<std::size_t>(nRow)).txtValue, nSlot, bPhone ? TKey::Phone : TKey::EMail, nRow);
}

void Bind(int nSlot, TContactsViewDynamic &c)
{
    OnExit(c.txtContactsContactsViewMainPersonalDoc1Value, nSlot, TKey::Document, 0);
    OnExit(c.txtContactsContactsViewMainPersonalExtCodValue, nSlot, TKey::ExternalCode, 0);
    // Both name fields report the same key, so leaving either one checks the name.
    OnExit(c.txtContactsContactsViewMainPersonalDesc1Value, nSlot, TKey::Name, 0);
    OnExit(c.txtContactsContactsViewMainPersonalDesc2Value, nSlot, TKey::Name, 0);
    // One index serves both lists, which relies on there being at least as many e-mail rows as
    // phone rows.
    for (int r = 0; r < static_cast<int>(c.vPhones.size()); ++r) {
        BindRow(nSlot, c, true, r);
        BindRow(nSlot, c, false, r);
    }
    // textEdited is not emitted for text set from code, so loading a contact does not start this
    // check.
    if (QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value)
        QObject::connect(doc1, &QLineEdit::textEdited, doc1, [nSlot] {
            ContactViewPointer::Handler(QStringLiteral("txtContactsContactsViewMainPersonalValidateValueKeyUp"), [&] {
                if (!ContactViewHandlers::SlotInUse(nSlot) || ContactKeyCheck::KeyOfCompany() != TKey::Document)
                    return;
                // Deleting a digit from a complete document leads to the else branch.
                if (ContactKeyCheck::DocumentComplete(nSlot))
                    ContactKeyCheck::Check(nSlot, TKey::Document, 0);
                else
                    ContactKeyCheck::ClearDocument(nSlot);
            });
        });
}

} // namespace ContactViewKeyFields
