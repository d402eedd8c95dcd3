/*
 * Defines the one contacts module state the header declares extern.
 */
#include "crm/contacts/ContactsModuleRecord.h"

TContactsModule MyContactsModule;
