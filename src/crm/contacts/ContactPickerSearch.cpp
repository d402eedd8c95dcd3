/*
 * Turns the picker's fields into search criteria and runs the contact search under a wait cursor,
 * or warns the agent when there is nothing to search for.
 */
#include "crm/contacts/ContactPickerSearch.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "crm/contacts/records/ContactLinkTexts.h"
#include "crm/contacts/records/ContactLinks.h"

#include <QApplication>

namespace ContactPickerSearch {

bool Run(const QString &sName, const QString &sDoc, const QString &sPhone, const QString &sMail, const QString &sType,
         TContactsViewContactsSearch &found)
{
    TContactsSearchCriteria criteria;
    // The one name typed is passed as both description criteria.
    criteria.sDescricao01 = criteria.sDescricao02 = sName.trimmed();
    criteria.sDocumento01 = sDoc.trimmed();
    criteria.sTelefone = sPhone.trimmed();
    criteria.sEMail = sMail.trimmed();
    criteria.sType = sType;
    if (criteria.Empty()) {
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(ContactLinkTexts::MSG_7034), 2);
        return false;
    }
    // Override cursors stack, so this call needs exactly one restore after the search.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ContactLinks::SearchContactsList(criteria, found);
    QApplication::restoreOverrideCursor();
    return true;
}

} // namespace ContactPickerSearch
