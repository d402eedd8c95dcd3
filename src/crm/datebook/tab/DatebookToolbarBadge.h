#pragma once

// The count of the agent's appointments of the next two weeks on the
// toolbar's datebook button (lblCmdDatebookInfo), with the sentence as the
// button's hint; no badge and no hint for none.
namespace DatebookToolbarBadge {

void Show(int nUpcoming);

} // namespace DatebookToolbarBadge
