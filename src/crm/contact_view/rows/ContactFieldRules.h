#pragma once

#include "core/records/ConfigListsCRM.h"
#include "core/records/Enumerations.h"

#include <QString>

// Whether the company shows an optional contact field and whether the agent
// may change it, from the rows of tovi_vcrm_ctrl loaded at login. A field is
// found by its column name; the first row naming it decides.
namespace ContactFieldRules {

// The column name of the field, empty for a value outside the 26 fields.
QString Key(TCRM_Contacts_Fields_OPT tField);

bool IsVisible(const TContactsFieldsConf &conf, TCRM_Contacts_Fields_OPT tField);
bool IsReadOnly(const TContactsFieldsConf &conf, TCRM_Contacts_Fields_OPT tField);

} // namespace ContactFieldRules
