/*
 * Defines the single leads module object that the whole program shares.
 */
#include "crm/sales/leads/LeadsModuleRecord.h"

TLeadsModule MyLeadsModule;
