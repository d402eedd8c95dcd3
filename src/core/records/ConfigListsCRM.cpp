/*
 * Defines the shared datebook, contacts and CRM parameter lists, which start empty.
 */
#include "core/records/ConfigListsCRM.h"

TDatebookConf MyDatebookConf;
TContactsConf MyContactsConf;
TCRMParamConf MyCRMParamConf;
