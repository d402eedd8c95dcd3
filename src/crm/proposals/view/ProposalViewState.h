#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/Enumerations.h"
#include "crm/proposals/view/ProposalViewValues.h"

#include <QString>

// The state of the single proposal view (its controls live on the page).
struct TProposalsViewDynamic {
    // "-1" while a new proposal is entered, "-99" while none is open.
    QString sProposalID = QStringLiteral("-99");
    QString sContactID = QStringLiteral("-99");
    QString sContactPhoneValue;
    QString sCampaignID = QStringLiteral("-99");
    int nProposalStatusCod = -1;
    int nCampaignPosArray = -1;
    bool bModified = false;
    bool bInserting = false;
    // The proposals list row the open proposal holds, -1 when none.
    int nListRow = -1;
};

// What an opener hands the view build.
struct TProposalViewOpening {
    TCRM_Proposal_View_OPT tType = CRM_PROPOSAL_VIEW_INSERT_BY_LIST;
    int nListRow = -1;
    bool bHasContact = false;
    QString sContactID = QStringLiteral("-99");
    QString sContactNameValue;
    QString sContactDocValue;
    QString sContactPhoneValue;
    QString sContactMailValue;
    bool bHasCampaign = false;
    QString sCampaignID = QStringLiteral("-99");
    int nCampaignPosArray = -1;
    int nProposalStatusCod = -1;
};

extern TProposalsViewDynamic MyProposalsViewDynamic;
// The values read for the stored proposal open in the view.
extern TProposalsViewValues MyProposalViewValues;
// The addresses of the contact of a new proposal, and of the stored proposal's contact.
extern TContactsViewValuesAddress MyProposalCreateContactsValuesAddress;
extern TContactsViewValuesAddress MyProposalViewContactsValuesAddress;
