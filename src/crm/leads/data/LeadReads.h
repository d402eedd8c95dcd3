#pragma once

#include "crm/leads/list/LeadsListStatement.h"

// The main controller's reads of the leads module.
namespace LeadReads {

// The scope of a list read from the agent's configuration lists: active
// mailings and their expiry, active preview campaigns and those on the
// agent's active queues, the agent and the origins.
TLeadsListScope ScopeFromConfiguration(bool bPesquisarInativos);

// Starts the list read and then the goal read. The held slots are counted
// from the table itself, so a lead open without a slot holds none. False
// when the list read could not start: nothing will end its updating state.
bool GetLeadsList(bool bPesquisarInativos, const TLeadsListSearch &search);

} // namespace LeadReads
