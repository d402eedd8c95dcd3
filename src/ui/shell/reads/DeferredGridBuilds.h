#pragma once

// The deferred grid builds of the one-second timer: while a grid that draws
// images into its cells is on screen and its view asked for it, the images
// are drawn again once a second. Each function is one part of the tick.
namespace DeferredGridBuilds {

void ContactViews();
void LeadView();
void ProposalForm();
void OfflineMessages();

} // namespace DeferredGridBuilds
