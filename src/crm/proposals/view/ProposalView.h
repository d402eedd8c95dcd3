#pragma once

#include "crm/proposals/view/ProposalViewState.h"

#include <QString>

class ProposalViewPage;
class ProposalsTab;

// The proposal view's controller: its openers, the build of both modes, the
// handlers of its lists, the save and the cancel.
namespace ProposalView {

// Builds the view for a new proposal or a stored one (the stored one's values read first).
bool BuildTab_ProposalsViewDynamic(const TProposalViewOpening &opening);

// A new proposal (by list or by contact), or the stored proposal of a list row.
bool ProposalsViewAtProposalsList(const TProposalViewOpening &opening);
// A stored proposal by id (the contact view's orders).
bool ProposalsViewAtContactsList(const QString &sProposalID);
// The list's add image (nRow -1) or one of its entries.
void ProposalEditAtProposalsList(int nRow);

// The contact's addresses into the record; an empty read empties it, a read
// that fails (logged with 3120 and the code) leaves it as it was.
void ProposalsGetContactAddressesValues(const QString &sContactID, TContactsViewValuesAddress &addresses);

// Checks and stores a new proposal, or a stored one's new states; back to the list when stored.
bool ProposalViewSaveEdit();
// The list row released and the view emptied.
bool ProposalViewCancelEdit();
// Every title, value, list and custom field of the view emptied, its product rows freed.
void EmptyView();
// Asks 7037 when something changed, then cancels and shows the list.
void imgProposalsProposalViewCancelClick();

// Choices made in the view's lists.
void cboProposalsProposalViewSelectCampaignValueChange();
void cboProposalsProposalViewSelectContactFormValueChange();
void cboProposalsProposalViewSelectDeliveryAddressValueChange();
void cboProposalsProposalViewSelectMainWorkflowNewStatusValueChange();
void cboProposalsProposalViewSelectPaymentFormValueChange();
// Leaving the card number: a number that is not a card's shows in red.
void txtProposalsProposalViewSelectPaymentCardNumberValueExit();
// A workflow page opened: its history read and shown (0 proposal, 1 delivery, 2 payment).
void ShowWorkflowHistory(int nWorkflow);

// Makes the view on the tab's page and connects its images and lists.
ProposalViewPage *InstallProposalView(ProposalsTab &tab);
// The other CRM pages' openers of a stored or a new proposal; each shows the
// module (which builds the tab) before it opens the view.
void InstallOpeners();

} // namespace ProposalView
