#pragma once

#include <mutex>

// The CRM controller: contacts, leads, proposals, tickets and the datebook.
class TValidateCRM
{
public:
    TValidateCRM();

    // Cancels a pending request for more leads from the pool; false when none
    // could be cancelled.
    bool CancelRequestMoreLeads(int nMotivo);

    // Guard the contacts, leads, proposals and datebook lists.
    std::mutex crsContacts;
    std::mutex crsLeads;
    std::mutex crsProposals;
    std::mutex crsDatebook;
};

extern TValidateCRM *ValidateCRM;
