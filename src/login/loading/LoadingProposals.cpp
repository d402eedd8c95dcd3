/*
 * Loads the sales configuration as a chain of dependent reads: order statuses, then the sales of
 * the agent's team, then the lists filtered by the ids of one or both. The ids pass from read to
 * read as joined texts, kept in the same records as the rows they come from. Queries whose ids are
 * known after the first two reads are sent ahead as one batch, and the single reads then run in
 * turn, each with its own error and empty-list message.
 */
#include "config/sales/HelperSQLSales.h"
#include "config/statements/ReadAhead.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

constexpr int nIdColumn = 0;
// The category list has the id that the products read needs in its second column, not its first.
constexpr int nCategoryIdColumn = 1;
// Columns of a sales configuration.
constexpr int nProductStateColumn = 8;
constexpr int nContactFormColumn = 9;

// Every empty sales list is collected with its code.
int SalesRead(const char *sExecutor, const TTextTriple &error, const TTextTriple &noRows,
              const std::function<int()> &executor)
{
    return RunRead({QString::fromLatin1(sExecutor), &error, &noRows, NoRows::CollectWithCode}, executor);
}

// Stops at the first row that passes the test. Without rows the answer is false, and the optional
// list that depends on it is not read.
bool AnySalesRow(const std::function<bool(const QString &)> &test, int nColumn)
{
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    for (int nRow = 0; nRow < general.nTotalProposalsGeneral; ++nRow) {
        if (test(ListCell(general.vProposalsGeneral, nColumn, nRow)))
            return true;
    }
    return false;
}

} // namespace

namespace Loading {

void LoadProposals()
{
    TProposalsConf &sales = MyProposalsConf;
    const int nEmpresa = MyLoginConf.nEmpresaCod;
    TProposalsOrderStatusConf &statuses = sales.MyProposalsOrderStatusConf;
    // A nonzero result does not end the load: the status id text keeps what it held, and the sales
    // are still read.
    if (SalesRead("GetProposalsOrderStatusConf", MSG_2153, MSG_2154,
                  [=] { return THelperSQL::GetProposalsOrderStatusConf(nEmpresa); }) == 0)
        statuses.sInProposalsOrderStatusID =
            JoinColumn(statuses.vProposalsOrderStatus, nIdColumn, statuses.nTotalProposalsOrderStatus);

    TProposalsGeneralConf &general = sales.MyProposalsGeneralConf;
    // The lists further down are filtered by the sales ids or hang on a read that is, so a nonzero
    // result ends the load here.
    if (SalesRead("GetProposalsGeneralConf", MSG_2083, MSG_2084,
                  [] { return THelperSQL::GetProposalsGeneralConf(MyLoginConf.nEquipeCod); }) != 0)
        return;
    general.sInSalesID = JoinColumn(general.vProposalsGeneral, nIdColumn, general.nTotalProposalsGeneral);
    const QString sInSalesID = general.sInSalesID;
    const QString sInStatusID = statuses.sInProposalsOrderStatusID;
    // The comparison is exact and case-sensitive: a row with "UPDATE" turns the product states on,
    // one with "update" does not.
    const auto isProductStateMode = [](const QString &sMode) {
        return sMode == QLatin1StringView("INSERT") || sMode == QLatin1StringView("UPDATE") ||
            sMode == QLatin1StringView("BOTH");
    };
    // Both switches are decided once, so that the batch and the reads at the end agree on which
    // optional lists are wanted.
    const bool bProductStates = AnySalesRow(isProductStateMode, nProductStateColumn);
    const bool bContactForms = AnySalesRow(TUtil::StrToBoolEx, nContactFormColumn);

    // The lists that need only the two just read reach the database together.
    QStringList vAhead{THelperSQL::SetSQLGetProposalsDeliveryFormConf(sInSalesID),
                       THelperSQL::SetSQLGetProposalsPaymentFormConf(sInSalesID, nEmpresa),
                       THelperSQL::SetSQLGetProposalsStatusWorkflowConf(sInSalesID, sInStatusID),
                       THelperSQL::SetSQLGetProposalsStatusBlacklistConf(sInSalesID, sInStatusID),
                       THelperSQL::SetSQLGetProposalsProductsCategoriesConf(sInSalesID)};
    if (bProductStates)
        vAhead << THelperSQL::SetSQLGetProposalsProductsStateConf(sInSalesID);
    if (bContactForms)
        vAhead << THelperSQL::SetSQLGetProposalsContactFormConf(sInSalesID);
    // These texts are built from the same ids and company as the reads below. Change the arguments
    // of one and the other must follow, or the batch holds a query that no read asks for.
    ReadAhead::Send(vAhead);

    SalesRead("GetProposalsDeliveryFormConf", MSG_2085, MSG_2086,
              [&] { return THelperSQL::GetProposalsDeliveryFormConf(sInSalesID); });
    if (SalesRead("GetProposalsPaymentFormConf", MSG_2087, MSG_2088,
                  [&] { return THelperSQL::GetProposalsPaymentFormConf(sInSalesID, nEmpresa); }) == 0) {
        // Cards and banks depend on the company alone but are wanted only when the payment forms
        // were read, so they stay out of the batch.
        SalesRead("GetProposalsPaymentCardsConf", MSG_2122, MSG_2124,
                  [=] { return THelperSQL::GetProposalsPaymentCardsConf(nEmpresa); });
        SalesRead("GetProposalsPaymentBanksConf", MSG_2123, MSG_2125,
                  [=] { return THelperSQL::GetProposalsPaymentBanksConf(nEmpresa); });
    }
    SalesRead("GetProposalsStatusWorkflowConf", MSG_2089, MSG_2090,
              [&] { return THelperSQL::GetProposalsStatusWorkflowConf(sInSalesID, sInStatusID); });
    SalesRead("GetProposalsStatusBlacklistConf", MSG_2091, MSG_2092,
              [&] { return THelperSQL::GetProposalsStatusBlacklistConf(sInSalesID, sInStatusID); });

    TProposalsProductsCategoriesConf &categories = sales.MyProposalsProductsCategoriesConf;
    if (SalesRead("GetProposalsProductsCategoriesConf", MSG_2093, MSG_2094,
                  [&] { return THelperSQL::GetProposalsProductsCategoriesConf(sInSalesID); }) == 0) {
        // The category ids are known only now, which is why the products query cannot be sent
        // ahead with the others.
        categories.sInCategoriesID = JoinColumn(categories.vProposalsProductsCategories, nCategoryIdColumn,
                                                categories.nTotalProposalsProductsCategories);
        SalesRead("GetProposalsProductsConf", MSG_2095, MSG_2096,
                  [&] { return THelperSQL::GetProposalsProductsConf(categories.sInCategoriesID); });
    }

    if (bProductStates)
        SalesRead("GetProposalsProductsStateConf", MSG_2108, MSG_2109,
                  [&] { return THelperSQL::GetProposalsProductsStateConf(sInSalesID); });
    if (bContactForms)
        SalesRead("GetProposalsContactFormConf", MSG_2110, MSG_2111,
                  [&] { return THelperSQL::GetProposalsContactFormConf(sInSalesID); });
}

} // namespace Loading
