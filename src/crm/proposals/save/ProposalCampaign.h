#pragma once

#include <QString>

#include <optional>
#include <utility>

// The switches of a sales campaign (its row of the sales configurations) that
// decide what a new proposal must carry.
struct TProposalCampaign {
    QString sID;
    bool bValues = false;
    bool bDelivery = false;
    bool bDeliveryDate = false;
    bool bPayment = false;
    // "N", "INSERT", "UPDATE" or "BOTH": when each product row carries a state.
    QString sProductStateMode;
    bool bContactForm = false;
    bool bCryptoCard = false;

    bool StatesOnInsert() const { return sProductStateMode == u"INSERT" || sProductStateMode == u"BOTH"; }
    bool StatesOnUpdate() const { return sProductStateMode == u"UPDATE" || sProductStateMode == u"BOTH"; }
};

// Kinds of payment form that ask for more data.
inline constexpr int PAYMENT_KIND_CARD = 2;
inline constexpr int PAYMENT_KIND_BANK = 5;

// A payment form of the sales configuration.
struct TProposalPaymentForm {
    QString sID;
    QString sDescription;
    // "NENHUM", "CALENDARIO" or "COMBOBOX".
    QString sDueKind;
    QString sStatusCod;
    int nKind = 4;
    bool bCardName = false;
    bool bCardNumber = false;
    bool bCardCVV = false;
    bool bCardDate = false;
    bool bCardBrand = false;
};

namespace ProposalCampaigns {

// The campaign with the id among the agent's sales configurations.
std::optional<TProposalCampaign> ByID(const QString &sCampaignID);
// The campaign's first payment form with the description: another campaign may
// name a form of its own alike.
std::optional<TProposalPaymentForm> PaymentByDescription(const QString &sCampaignID, const QString &sDescription);

// The validity ("yyyy-mm-dd") of a proposal status; empty when it has none.
QString ValidityOfStatus(int nStatusCod);
// The campaign's delivery form with the description: its id and initial status, -1 each when none.
std::pair<int, int> DeliveryByDescription(const QString &sCampaignID, const QString &sDescription);
// The id of the card brand and of the bank with the description; empty when none.
QString CardBrandID(const QString &sDescription);
QString BankID(const QString &sDescription);
// The campaign's contact form, and the situation of that form, of the last rows
// with the descriptions; -1 when none.
int ContactFormCod(const QString &sCampaignID, const QString &sDescription);
int ContactSituationCod(const QString &sCampaignID, const QString &sForm, const QString &sDescription);
// The statuses that block a new proposal, comma-separated.
QString BlacklistStatusIDs();
// The name of an address kind; empty when the kind is unknown.
QString AddressKindName(const QString &sKindID);

} // namespace ProposalCampaigns
