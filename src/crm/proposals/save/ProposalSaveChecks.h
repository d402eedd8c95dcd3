#pragma once

#include "core/records/TextTriple.h"
#include "core/util/Currency.h"
#include "crm/proposals/save/ProposalCampaign.h"
#include "crm/proposals/save/ProposalSaveForm.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One product row of a new proposal as it is stored.
struct TProposalItem {
    int nQuantity = 0;
    Currency unitary;
    Currency total;
    QString sProductCod;
    QString sStateCod;
    bool operator==(const TProposalItem &other) const
    {
        return nQuantity == other.nQuantity && unitary.nUnits == other.unitary.nUnits &&
               total.nUnits == other.total.nUnits && sProductCod == other.sProductCod && sStateCod == other.sStateCod;
    }
};

// The rows that count, packed from the first, and their sum.
struct TProposalItems {
    QList<TProposalItem> vItems;
    Currency total;
};

// The checks of a new proposal's input, in the order the agent is told of
// them. Each answers the refusal to show, or nothing when the input passes.
namespace ProposalSaveChecks {

// The product rows: a row without a product is passed over, and so is one
// without a quantity above 0 when the campaign asks for values. Amounts are
// read with or without a currency sign; one that is no amount is refused.
const TTextTriple *CollectProducts(const QList<TProposalProductInput> &vRows, const TProposalCampaign &campaign,
                                   TProposalItems &items);

// Everything after the blacklist: products (collected into items), delivery,
// payment with its card or bank account, contact form.
const TTextTriple *FirstRefusal(const TProposalSaveForm &form, const TProposalCampaign &campaign,
                                const std::optional<TProposalPaymentForm> &payment, const QDate &dToday,
                                TProposalItems &items);

// A date typed "dd/mm/yyyy"; invalid when the text is no such date.
QDate TypedDate(const QString &sText);

} // namespace ProposalSaveChecks
