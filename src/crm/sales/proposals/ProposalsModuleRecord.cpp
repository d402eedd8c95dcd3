/*
 * Defines the single proposals module object that the whole program shares.
 */
#include "crm/sales/proposals/ProposalsModuleRecord.h"

TProposalsModule MyProposalsModule;
