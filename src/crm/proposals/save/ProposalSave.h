#pragma once

#include "crm/proposals/save/ProposalInsertValues.h"
#include "crm/proposals/save/ProposalSaveForm.h"
#include "crm/proposals/view/ProposalViewValues.h"

#include <QList>

// A new status the agent chose for one workflow of a stored proposal: the
// list's selected text (empty while none is chosen) and the note.
struct TProposalStatusChoice {
    QString sSelected;
    QString sNotes;
};

// What a stored proposal's view lets the agent change: the state of each
// product row (in the order of the stored items) and the three statuses.
struct TProposalUpdateForm {
    QString sProposalID;
    QString sCampaignID;
    QList<TProposalProductInput> vProducts;
    TProposalStatusChoice proposal;
    TProposalStatusChoice delivery;
    TProposalStatusChoice payment;
};

// The save of a proposal (TValidateCRM.ProposalViewSaveEdit).
namespace ProposalSave {

enum class TOutcome {
    // The input was refused with a warning; nothing was written.
    Refused,
    // Nothing was stored (7047 shown, or an unexpected error logged); the input stays for another try.
    Failed,
    // The proposal, its items and its first history rows are stored.
    Saved,
};

struct TResult {
    TOutcome tOutcome = TOutcome::Failed;
    qint64 nNewID = 0;
};

// Checks the input in order (blacklist, products, delivery, payment, contact
// form), then stores everything in one transaction. A saved proposal reads
// the proposals list again.
TResult SaveNew(const TProposalSaveForm &form, const QList<TProposalContactAddress> &vAddresses);

// A stored proposal: the new product states and one history row per
// workflow with a new status chosen, in one transaction. The proposal itself
// is never rewritten.
TResult SaveStored(const TProposalUpdateForm &form, const TProposalsViewValues &values);

} // namespace ProposalSave

// The sender the save's log lines and notices name.
inline const QString sProposalSaveSender = QStringLiteral("TValidateCRM.ProposalViewSaveEdit");
