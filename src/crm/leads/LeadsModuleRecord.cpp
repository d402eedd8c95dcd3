/*
 * Defines the one MyLeadsModule object that the leads code shares.
 */
#include "crm/leads/LeadsModuleRecord.h"

TLeadsModule MyLeadsModule;
