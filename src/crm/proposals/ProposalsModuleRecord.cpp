/*
 * Defines the one proposals list state shared across the module.
 */
#include "crm/proposals/ProposalsModuleRecord.h"

TProposalsModule MyProposalsModule;
