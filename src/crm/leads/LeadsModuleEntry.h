#pragma once

class LeadsTab;
class TfrmPrincipal;

// The ways into the leads tab from the window: the CRM menu's item and the
// tab's layout.
namespace LeadsModuleEntry {

void mniLeadsClick(TfrmPrincipal &window);
void LayOutTab(LeadsTab &tab);

} // namespace LeadsModuleEntry
