/*
 * Finds in the loaded configuration lists the ids and switches that saving a proposal needs,
 * mostly from the descriptions the form holds. The lists are addressed by column first and row
 * second, and each search walks the rows in order comparing whole texts, so case and blanks count.
 * Nothing here changes a list. A search without a match answers with an empty optional, an empty
 * text or -1, and the caller has to test for it before using the result.
 */
#include "crm/proposals/save/ProposalCampaign.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsCRM.h"
#include "core/util/Util.h"
#include "crm/proposals/ProposalCells.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Columns of the sales configurations' list.
enum : qsizetype {
    GENERAL_ID = 0,
    GENERAL_VALUES = 2,
    GENERAL_DELIVERY = 4,
    GENERAL_PAYMENT = 5,
    GENERAL_PRODUCT_STATE = 8,
    GENERAL_CONTACT_FORM = 9,
    GENERAL_DELIVERY_DATE = 10,
    GENERAL_CRYPT_CARD = 31,
};

// Columns of the payment forms' list.
enum : qsizetype {
    PAYMENT_CAMPAIGN = 0,
    PAYMENT_ID = 1,
    PAYMENT_DESCRIPTION = 2,
    PAYMENT_DUE_KIND = 5,
    PAYMENT_STATUS = 6,
    PAYMENT_KIND = 7,
    // First of five adjacent columns, 8 to 12: card name, number, CVV, date and brand.
    // PaymentByDescription reaches the other four by adding 1 to 4, so they have to stay together
    // and in this order.
    PAYMENT_CARD_NAME = 8,
};

} // namespace

namespace ProposalCampaigns {

// Returns a copy of the first row with the id, so the result does not follow later changes of the
// list. Only the switches named here are copied; ProposalFollowUp reads further columns of the
// same list by row position.
std::optional<TProposalCampaign> ByID(const QString &sCampaignID)
{
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    for (qsizetype r = 0; r < general.nTotalProposalsGeneral; ++r) {
        const TBidimensionalStringArray &v = general.vProposalsGeneral;
        if (Cell(v, GENERAL_ID, r) != sCampaignID)
            continue;
        return TProposalCampaign{.sID = sCampaignID,
                                 .bValues = Switch(v, GENERAL_VALUES, r),
                                 .bDelivery = Switch(v, GENERAL_DELIVERY, r),
                                 .bDeliveryDate = Switch(v, GENERAL_DELIVERY_DATE, r),
                                 .bPayment = Switch(v, GENERAL_PAYMENT, r),
                                 .sProductStateMode = Cell(v, GENERAL_PRODUCT_STATE, r),
                                 .bContactForm = Switch(v, GENERAL_CONTACT_FORM, r),
                                 .bCryptoCard = Switch(v, GENERAL_CRYPT_CARD, r)};
    }
    return std::nullopt;
}

std::optional<TProposalPaymentForm> PaymentByDescription(const QString &sCampaignID, const QString &sDescription)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    const TBidimensionalStringArray &v = payment.vProposalsPayment;
    for (qsizetype r = 0; r < payment.nTotalProposalsPayment; ++r) {
        // Both columns have to match, since the description alone may belong to another campaign's
        // form.
        if (Cell(v, PAYMENT_CAMPAIGN, r) != sCampaignID || Cell(v, PAYMENT_DESCRIPTION, r) != sDescription)
            continue;
        bool bKind = false;
        // A kind that is not a number becomes 4, the default of the struct, which is neither the
        // card kind (2) nor the bank kind (5): "2" gives 2, while an empty cell gives 4 and asks
        // for no card or bank data on account of its kind.
        const int nKind = Cell(v, PAYMENT_KIND, r).toInt(&bKind);
        return TProposalPaymentForm{.sID = Cell(v, PAYMENT_ID, r),
                                    .sDescription = sDescription,
                                    .sDueKind = Cell(v, PAYMENT_DUE_KIND, r),
                                    .sStatusCod = Cell(v, PAYMENT_STATUS, r),
                                    .nKind = bKind ? nKind : 4,
                                    .bCardName = Switch(v, PAYMENT_CARD_NAME, r),
                                    .bCardNumber = Switch(v, PAYMENT_CARD_NAME + 1, r),
                                    .bCardCVV = Switch(v, PAYMENT_CARD_NAME + 2, r),
                                    .bCardDate = Switch(v, PAYMENT_CARD_NAME + 3, r),
                                    .bCardBrand = Switch(v, PAYMENT_CARD_NAME + 4, r)};
    }
    return std::nullopt;
}

} // namespace ProposalCampaigns

namespace {

// A column that must hold a text.
struct TCellIs {
    qsizetype nColumn;
    QString sText;
};

// The first (or last) row whose columns hold their texts; -1 when none.
qsizetype RowWhere(const TBidimensionalStringArray &vTable, int nTotal, std::initializer_list<TCellIs> vCells,
                   bool bLast = false)
{
    // Stays -1 for a list without rows. An empty vCells would match each row, because all_of holds
    // for an empty range.
    qsizetype nFound = -1;
    for (qsizetype r = 0; r < nTotal; ++r) {
        if (!std::all_of(vCells.begin(), vCells.end(), [&](const TCellIs &cell) { return Cell(vTable, cell.nColumn, r) == cell.sText; }))
            continue;
        // With bLast the scan goes on and a later match replaces the earlier one: if rows 1 and 4
        // match, the result is 1 without bLast and 4 with it.
        nFound = r;
        if (!bLast)
            break;
    }
    return nFound;
}

} // namespace

namespace ProposalCampaigns {

// The status is compared as text: 7 looks for "7" in column 1, and a cell holding "07" would not
// match. Column 8 is returned as stored, without checking that it is a date.
QString ValidityOfStatus(int nStatusCod)
{
    const TProposalsStatusWorkflowConf &workflow = MyProposalsConf.MyProposalsStatusWorkflowConf;
    const qsizetype r = RowWhere(workflow.vProposalsStatusWorkflow, workflow.nTotalProposalsStatusWorkflow,
                                 {{1, QString::number(nStatusCod)}});
    return r < 0 ? QString() : Cell(workflow.vProposalsStatusWorkflow, 8, r);
}

std::pair<int, int> DeliveryByDescription(const QString &sCampaignID, const QString &sDescription)
{
    const TProposalsDeliveryConf &delivery = MyProposalsConf.MyProposalsDeliveryConf;
    const qsizetype r =
        RowWhere(delivery.vProposalsDelivery, delivery.nTotalProposalsDelivery, {{0, sCampaignID}, {2, sDescription}});
    // Has to come before the cells are read, because RowWhere's -1 is not a row.
    if (r < 0)
        return {-1, -1};
    // Each half falls back to -1 on its own, so a row that was found can still yield one usable
    // code and one -1. Callers should test the half they use.
    return {IntegerOr(Cell(delivery.vProposalsDelivery, 1, r), -1), IntegerOr(Cell(delivery.vProposalsDelivery, 3, r), -1)};
}

// Brands are not tied to a campaign: the description in column 1 is the whole key, and the first
// match gives the id in column 0. BankID works the same way on the banks' list.
QString CardBrandID(const QString &sDescription)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    const qsizetype r = RowWhere(payment.vProposalsPaymentCards, payment.nTotalProposalsPaymentCards, {{1, sDescription}});
    return r < 0 ? QString() : Cell(payment.vProposalsPaymentCards, 0, r);
}

QString BankID(const QString &sDescription)
{
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    const qsizetype r = RowWhere(payment.vProposalsPaymentBanks, payment.nTotalProposalsPaymentBanks, {{1, sDescription}});
    return r < 0 ? QString() : Cell(payment.vProposalsPaymentBanks, 0, r);
}

// Forms and their situations share one list: columns 1 and 2 hold the form, 3 and 4 the situation.
// A form with three situations therefore matches three rows, and the last one supplies the id.
int ContactFormCod(const QString &sCampaignID, const QString &sDescription)
{
    const TProposalsContactFormConf &forms = MyProposalsConf.MyProposalsContactFormConf;
    const qsizetype r = RowWhere(forms.vProposalsContactForm, forms.nTotalProposalsContactForm,
                                 {{0, sCampaignID}, {2, sDescription}}, true);
    return r < 0 ? -1 : IntegerOr(Cell(forms.vProposalsContactForm, 1, r), -1);
}

// The form is part of the key because two forms of a campaign may name a situation alike.
int ContactSituationCod(const QString &sCampaignID, const QString &sForm, const QString &sDescription)
{
    const TProposalsContactFormConf &forms = MyProposalsConf.MyProposalsContactFormConf;
    const qsizetype r = RowWhere(forms.vProposalsContactForm, forms.nTotalProposalsContactForm,
                                 {{0, sCampaignID}, {2, sForm}, {4, sDescription}}, true);
    return r < 0 ? -1 : IntegerOr(Cell(forms.vProposalsContactForm, 3, r), -1);
}

// Rows holding 3 and 8 give "3,8", and a list without rows gives an empty text. The cells are not
// checked here; ProposalBlacklist::Statement accepts integers only.
QString BlacklistStatusIDs()
{
    const TProposalsStatusBlacklistConf &blacklist = MyProposalsConf.MyProposalsStatusBlacklistConf;
    QStringList vIDs;
    for (qsizetype r = 0; r < blacklist.nTotalProposalsStatusBlacklist; ++r)
        vIDs.append(Cell(blacklist.vProposalsStatusBlacklist, 1, r));
    return vIDs.join(u',');
}

// Reads the CRM parameters and not the proposals' configuration: the id in column 0 leads to the
// name in column 1.
QString AddressKindName(const QString &sKindID)
{
    const TCRMParamGeneralConf &kinds = MyCRMParamConf.MyCRMParamEnderecoConf;
    const qsizetype r = RowWhere(kinds.vCRMParamGeneral, kinds.nTotalCRMParamGeneral, {{0, sKindID}});
    return r < 0 ? QString() : Cell(kinds.vCRMParamGeneral, 1, r);
}

} // namespace ProposalCampaigns
