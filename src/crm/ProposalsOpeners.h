#pragma once

#include <QString>

#include <functional>

// A new proposal started from a contact's view.
struct TProposalForContact {
    QString sContactID;
    QString sContactNameValue;
    QString sContactDocValue;
    QString sContactPhoneValue;
    QString sContactMailValue;
};

// How other CRM pages open the proposals module. The proposals module
// installs them when it starts; one not installed tells the agent and the
// log that the proposals module is not part of this build, and answers false.
struct TProposalsOpeners {
    // Shows the proposals module (the menu's Proposals item).
    std::function<void()> mniProposalsClick;
    // Shows a stored proposal in the proposals module's view.
    std::function<bool(const QString &sProposalID)> ProposalsViewAtContactsList;
    // A new proposal for the contact (CRM_PROPOSAL_VIEW_INSERT_BY_CONTACTS).
    std::function<bool(const TProposalForContact &contact)> ProposalsViewAtProposalsList;
};

void SetProposalsOpeners(TProposalsOpeners openers);
const TProposalsOpeners &CurrentProposalsOpeners();

namespace ProposalsOpen {

// The module shown, then the proposal; false when it could not be opened.
bool Stored(const QString &sProposalID);
bool New(const TProposalForContact &contact);

} // namespace ProposalsOpen
