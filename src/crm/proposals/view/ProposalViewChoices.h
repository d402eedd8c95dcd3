#pragma once

#include "core/util/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a campaign (a row of the sales configurations) switches on in the proposal view.
struct TProposalViewCampaign {
    int nPos = -1;
    QString sID;
    QString sDescription;
    bool bValues = false;
    bool bCustomFields = false;
    bool bDelivery = false;
    bool bPayment = false;
    bool bContactForm = false;
    bool bDeliveryDate = false;
    bool bQuantity = false;
    // "N", "INSERT", "UPDATE" or "BOTH".
    QString sStateMode;
    int nInitialStatus = -1;
    // Captions of the twenty custom fields; blank when a field is not used.
    std::array<QString, 20> vCustomCaptions;

    bool StatesOnInsert() const { return sStateMode == u"INSERT" || sStateMode == u"BOTH"; }
    bool StatesOnUpdate() const { return sStateMode == u"UPDATE" || sStateMode == u"BOTH"; }
    // A new proposal's rows carry a state list in every mode but "N"; it lists the states only on insert.
    bool StatesUsed() const { return StatesOnInsert() || StatesOnUpdate(); }
};

// One entry of a list of choices: its id and the text the list shows.
struct TProposalChoice {
    QString sID;
    QString sDescription;
};

struct TProposalProductChoice {
    QString sID;
    QString sDescription;
    QString sPrice;
};

// A payment form of a campaign as its section shows it.
struct TProposalPaymentChoice {
    QString sID;
    QString sInstallments;
    QString sDueDays;
    QString sDueKind;
    int nKind = 4;
    bool bCardName = false;
    bool bCardNumber = false;
    bool bCardCVV = false;
    bool bCardDate = false;
    bool bCardBrand = false;
};

// The choices the proposal view offers, read from the sales configurations of the agent.
namespace ProposalViewChoices {

std::optional<TProposalViewCampaign> CampaignAt(int nPos);
int CampaignPosByID(const QString &sCampaignID);
QStringList CampaignDescriptions();

// Each product whose category belongs to the campaign, once per such category, in product-list order.
QList<TProposalProductChoice> Products(const QString &sCampaignID);
// The last product of the campaign with the description.
std::optional<TProposalProductChoice> ProductByDescription(const QString &sCampaignID, const QString &sDescription);
QList<TProposalChoice> ProductStates(const QString &sCampaignID);
QList<TProposalChoice> DeliveryForms(const QString &sCampaignID);
QList<TProposalChoice> PaymentForms(const QString &sCampaignID);
// The payment form's rows of the campaign with the description, in list order.
QList<TProposalPaymentChoice> PaymentRows(const QString &sCampaignID, const QString &sDescription);
// The payment form with the id, among all the campaigns' rows.
std::optional<TProposalPaymentChoice> PaymentByID(const QString &sPaymentID);
QList<TProposalChoice> CardBrands(const QString &sPaymentID);
QList<TProposalChoice> Banks(const QString &sPaymentID);
// The campaign's contact forms, each once; the situations of one form, each once.
QStringList ContactForms(const QString &sCampaignID);
QStringList ContactSituations(const QString &sCampaignID, const QString &sForm);
// Contact form and situation rows of the campaign: contato_cod, contato_desc, situacao_cod, situacao_desc.
QList<QStringList> ContactFormRows(const QString &sCampaignID);

// A configured list of choices ("1,2,3" or "1;2;3"): its non-empty pieces; the whole text when there are none.
QStringList SplitChoices(const QString &sConfigured);
// The amount of a row: quantity times unit price, exact; none when the price is not an amount.
std::optional<Currency> RowTotal(int nQuantity, const QString &sPrice);
// An amount in the money format of the system's locale with two decimals.
QString MoneyShown(Currency amount);
// A stored card number shows only its last four digits; nothing when none is stored.
QString MaskedCardNumber(const QString &sStored);
// Whether a key typed into the security code goes in: digits while it holds fewer
// than four characters, backspace always.
bool SecurityCodeKeyAccepted(const QString &sCurrent, int nKey);

} // namespace ProposalViewChoices
