#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// One product row of the proposal view as the save reads it. A list's
// selected text is empty while nothing is chosen.
struct TProposalProductInput {
    QString sProduct;
    QString sProductCod;
    QString sQuantity;
    QString sUnitaryValue;
    QString sTotalValue;
    QString sState;
    QString sStateCod;
};

// What the agent entered in the proposal view for a new proposal, as the
// save reads it: edits' texts and lists' selected texts (empty while nothing
// is chosen). Dates are typed "dd/mm/yyyy".
struct TProposalSaveForm {
    QString sCampaignID;
    int nProposalStatusCod = -1;
    QString sContactID;
    QString sContactPhoneValue;
    QString sContactDoc;

    QList<TProposalProductInput> vProducts;

    QString sDeliveryForm;
    // The chosen delivery place: its position among the contact's addresses, -1 for none.
    int nDeliveryAddress = -1;
    QString sDeliveryDate;

    QString sPaymentForm;
    QString sInstallments;
    QString sExpirationDate;
    QString sExpirationChoice;
    QString sCardName;
    QString sCardNumber;
    QString sCardCVV;
    QString sCardMonth;
    QString sCardYear;
    QString sCardBrand;
    QString sBank;
    QString sAgency;
    QString sAgencyDigit;
    QString sAccount;
    QString sAccountDigit;
    // The position of the chosen account type, -1 while none is chosen.
    int nAccountType = -1;

    QString sContactForm;
    QString sContactFormStatus;
    QString sExternalCod;
    QString sObservation;
    // Custom fields 01 to 20: the text of each edit the campaign shows.
    std::array<std::optional<QString>, 20> vAdditionalFields;
};
