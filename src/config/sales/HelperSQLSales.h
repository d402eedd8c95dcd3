#pragma once

#include <QString>

// The sales configuration lists of MyProposalsConf: order statuses of the
// company, the sales configurations of the team and, for those, delivery
// forms, payment forms with the company's card brands and banks, the status
// workflow and blacklist, product categories, products, product states and
// contact forms.
//
// The id lists (sInSalesID, sInOrderStatusID, sInCategoriesID) are the ids the
// login joined by ","; an item that is not an id is refused (empty text, -1),
// and an empty list reads nothing (-3, the list emptied).
namespace THelperSQL {

QString SetSQLGetProposalsOrderStatusConf(int nEmpresaCod);
int GetProposalsOrderStatusConf(int nEmpresaCod);

// Column 7 of each configuration is the expiry date of its new-proposal
// status, looked up in the order-status list, which is loaded first.
QString SetSQLGetProposalsGeneralConf(int nEquipeCod);
int GetProposalsGeneralConf(int nEquipeCod);

QString SetSQLGetProposalsDeliveryFormConf(const QString &sInSalesID);
int GetProposalsDeliveryFormConf(const QString &sInSalesID);

QString SetSQLGetProposalsPaymentFormConf(const QString &sInSalesID, int nEmpresaCod);
int GetProposalsPaymentFormConf(const QString &sInSalesID, int nEmpresaCod);

QString SetSQLGetProposalsPaymentCardsConf(int nEmpresaCod);
int GetProposalsPaymentCardsConf(int nEmpresaCod);

QString SetSQLGetProposalsPaymentBanksConf(int nEmpresaCod);
int GetProposalsPaymentBanksConf(int nEmpresaCod);

// Description and expiry date of each status come from the order-status list.
QString SetSQLGetProposalsStatusWorkflowConf(const QString &sInSalesID, const QString &sInOrderStatusID);
int GetProposalsStatusWorkflowConf(const QString &sInSalesID, const QString &sInOrderStatusID);

QString SetSQLGetProposalsStatusBlacklistConf(const QString &sInSalesID, const QString &sInOrderStatusID);
int GetProposalsStatusBlacklistConf(const QString &sInSalesID, const QString &sInOrderStatusID);

QString SetSQLGetProposalsProductsCategoriesConf(const QString &sInSalesID);
int GetProposalsProductsCategoriesConf(const QString &sInSalesID);

QString SetSQLGetProposalsProductsConf(const QString &sInCategoriesID);
int GetProposalsProductsConf(const QString &sInCategoriesID);

QString SetSQLGetProposalsProductsStateConf(const QString &sInSalesID);
int GetProposalsProductsStateConf(const QString &sInSalesID);

QString SetSQLGetProposalsContactFormConf(const QString &sInSalesID);
int GetProposalsContactFormConf(const QString &sInSalesID);

} // namespace THelperSQL
