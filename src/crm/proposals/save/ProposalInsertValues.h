#pragma once

#include "crm/proposals/save/ProposalCampaign.h"
#include "crm/proposals/save/ProposalSaveChecks.h"
#include "crm/proposals/save/ProposalSaveForm.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// One address of the contact: its id and the id of its kind.
struct TProposalContactAddress {
    QString sID;
    QString sKindID;
};

// A new proposal as it is stored. Dates and amounts left empty are stored as NULL.
struct TProposalInsert {
    TProposalItems items;
    QString sPaymentInstallment;
    QDate dValidity;
    QDate dExpiration;
    std::optional<Currency> instalment;
    QDate dDeliveryDate;
    qint64 nSalesCod = -1;
    int nProposalStatusCod = -1;
    int nDeliveryCod = -1;
    int nDeliveryStatusCod = -1;
    int nPaymentCod = -1;
    int nPaymentStatusCod = -1;
    bool bCryptoCard = false;
    QString sCardName;
    QString sCardNumber;
    QString sCardCVV;
    QString sCardDate;
    QString sCardFlag;
    QString sCardFlagText;
    QString sBankFlag;
    QString sBankAgency;
    QString sBankAgencyDigit;
    QString sBankAccount;
    QString sBankAccountDigit;
    QString sBankAccountType;
    qint64 nContactCod = -1;
    qint64 nContactAddressCod = -1;
    int nContactFormCod = -1;
    int nContactFormStatusCod = -1;
    QString sExternalCod;
    QString sObservation;
    std::array<QString, 20> vAdditionalFields;
};

namespace ProposalInsertValues {

// The values of a new proposal whose input passed the checks. The campaign
// or contact id that is no integer throws std::invalid_argument.
TProposalInsert Gather(const TProposalSaveForm &form, const TProposalCampaign &campaign,
                       const std::optional<TProposalPaymentForm> &payment, const TProposalItems &items,
                       const QList<TProposalContactAddress> &vAddresses, const QDate &dToday);

// The brand a card number belongs to, by its first digits ("UNDEFINED" when none).
QString CardBrandText(const QString &sCardNumber);

} // namespace ProposalInsertValues
