// The controller's answers on the optional contact fields, over the rules
// the login loaded for the agent's company.

#include "crm/ValidateCRM.h"

#include "core/records/ConfigListsCRM.h"
#include "core/util/Guard.h"
#include "crm/contact_view/rows/ContactFieldRules.h"

// The true passed to guarded is the answer when the lookup fails, so a field stays on the sheet.
// FlagRow hides both label and check box on false.
bool TValidateCRM::GetContactsFieldIsVisible(TCRM_Contacts_Fields_OPT tContactField)
{
    return guarded(QStringLiteral("TValidateCRM.GetContactsFieldIsVisible"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("GetContactsFieldIsVisible")), true,
                   [&] { return ContactFieldRules::IsVisible(MyContactsConf.MyContactsFieldsConf, tContactField); });
}

// Here the fallback is false: a failed lookup leaves the field editable. FlagRow disables the
// check box on true but keeps it in view.
bool TValidateCRM::GetContactsFieldIsReadOnly(TCRM_Contacts_Fields_OPT tContactField)
{
    return guarded(QStringLiteral("TValidateCRM.GetContactsFieldIsReadOnly"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("GetContactsFieldIsReadOnly")), false,
                   [&] { return ContactFieldRules::IsReadOnly(MyContactsConf.MyContactsFieldsConf, tContactField); });
}
