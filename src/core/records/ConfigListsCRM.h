#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The same type as ConfigLists.h declares: a table of texts indexed [column, row].
using TBidimensionalStringArray = QList<QStringList>;

// Configuration lists of the datebook, the contacts and the sales module,
// read at login. All are indexed [column, row]; an SQL NULL reads as the
// empty text.

// Agendas of other agents shared with the agent, ordered by the sharing
// agent's description. Column 9 (shown) changes during the day.
struct TDatebookShareConf {
    int nTotalShare = 0;
    TBidimensionalStringArray vShare;
};

struct TDatebookConf {
    TDatebookShareConf MyDatebookShareConf;
};

// The company's rules for the optional contact fields, found by column 2 (campo).
struct TContactsFieldsConf {
    int nTotalContactsFields = 0;
    TBidimensionalStringArray vContactsFields;
};

struct TContactsConf {
    TContactsFieldsConf MyContactsFieldsConf;
};

// One CRM parameter list: 0 id, 1 descricao, ordered by description.
struct TCRMParamGeneralConf {
    int nTotalCRMParamGeneral = 0;
    TBidimensionalStringArray vCRMParamGeneral;
};

struct TCRMParamConf {
    TCRMParamGeneralConf MyCRMParamEnderecoConf;
    TCRMParamGeneralConf MyCRMParamTelefoneConf;
    TCRMParamGeneralConf MyCRMParamEMailConf;
    TCRMParamGeneralConf MyCRMParamTratamentoConf;
    TCRMParamGeneralConf MyCRMParamProfissaoConf;
    TCRMParamGeneralConf MyCRMParamEmpresaConf;
    // The rows of the last ZIP code looked up, 14 columns from active to longitude.
    TCRMParamGeneralConf MyCRMZipCodeInfoConf;
};

// The sales lists below are members of TProposalsConf (ConfigLists.h). The
// sIn fields are comma-separated id lists the login builds after a list is
// loaded; the executors do not write them.

struct TProposalsGeneralConf {
    int nTotalProposalsGeneral = 0;
    TBidimensionalStringArray vProposalsGeneral;
    QString sInSalesID;
};

struct TProposalsDeliveryConf {
    int nTotalProposalsDelivery = 0;
    TBidimensionalStringArray vProposalsDelivery;
};

// Payment forms with the card brands and banks of the company that they accept.
struct TProposalsPaymentConf {
    int nTotalProposalsPayment = 0;
    TBidimensionalStringArray vProposalsPayment;
    int nTotalProposalsPaymentCards = 0;
    TBidimensionalStringArray vProposalsPaymentCards;
    int nTotalProposalsPaymentBanks = 0;
    TBidimensionalStringArray vProposalsPaymentBanks;
};

struct TProposalsStatusWorkflowConf {
    int nTotalProposalsStatusWorkflow = 0;
    TBidimensionalStringArray vProposalsStatusWorkflow;
};

struct TProposalsStatusBlacklistConf {
    int nTotalProposalsStatusBlacklist = 0;
    TBidimensionalStringArray vProposalsStatusBlacklist;
};

struct TProposalsProductsCategoriesConf {
    int nTotalProposalsProductsCategories = 0;
    TBidimensionalStringArray vProposalsProductsCategories;
    QString sInCategoriesID;
};

struct TProposalsProductsConf {
    int nTotalProposalsProducts = 0;
    TBidimensionalStringArray vProposalsProducts;
};

struct TProposalsProductsStateConf {
    int nTotalProposalsProductsStates = 0;
    TBidimensionalStringArray vProposalsProductsStates;
};

// One row per pair of contact form and contact situation.
struct TProposalsContactFormConf {
    int nTotalProposalsContactForm = 0;
    TBidimensionalStringArray vProposalsContactForm;
};

extern TDatebookConf MyDatebookConf;
extern TContactsConf MyContactsConf;
extern TCRMParamConf MyCRMParamConf;
