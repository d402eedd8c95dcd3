/*
 * Builds the pieces the sales lists share: SalesTarget says where rows go, AndInList and
 * SalesLinkStatement compose the SQL, and OrderStatusColumn fills a column by look-up.
 */
#include "config/sales/SalesListColumns.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/UnquotedSql.h"
#include "core/util/Util.h"

ListTarget SalesTarget(const QString &sMember, const QString &sTable, std::vector<ListColumn> vColumns, int *pnCount,
                       TBidimensionalStringArray *pvTable)
{
    return {QStringLiteral("MyProposalsConf.") + sMember, sTable, std::move(vColumns), ListLayout::ColumnRow, pnCount,
            pvTable};
}

QString AndInList(const QString &sColumn, const QString &sIds)
{
    // Starts with "and", so it must follow an existing where condition.
    return QStringLiteral(" and ") + sColumn + QStringLiteral(" in (") + SqlIdList(sIds) + QLatin1Char(')');
}

QString SalesLinkStatement(const QString &sColumns, const QString &sHasTable, const QString &sJoin,
                           const QString &sTable, const QString &sAlias, const QString &sInSalesID)
{
    // The link column is derived from the table name: table tovi_vcrm_sales_produto_situacao_conf
    // with alias sit joins on has.tovi_vcrm_sales_produto_situacao_conf_id = sit.id. A link table
    // named otherwise cannot use this.
    return QStringLiteral("select has.tovi_vcrm_sales_conf_id, ") + sColumns + QStringLiteral(" from ") + sHasTable +
           QStringLiteral(" as has ") + sJoin + QLatin1Char(' ') + sTable + QStringLiteral(" as ") + sAlias +
           QStringLiteral(" on has.") + sTable + QStringLiteral("_id = ") + sAlias + QStringLiteral(".id where has.active = ") +
           QuotedYes() + AndInList(QStringLiteral("has.tovi_vcrm_sales_conf_id"), sInSalesID) + QStringLiteral(" and ") +
           sAlias + QStringLiteral(".active = ") + QuotedYes() + QLatin1Char(';');
}

ListColumn OrderStatusColumn(const QString &sDumpName, int nSelector, qsizetype nStatusIdColumn)
{
    return {sDumpName, [nSelector, nStatusIdColumn](const QStringList &vRowCells) {
                QString sValue;
                // A row too short for nStatusIdColumn gives an empty id instead of an out-of-range
                // access.
                TUtil::GetGenericInfoAboutAContainer(8, static_cast<quint8>(nSelector), vRowCells.value(nStatusIdColumn),
                                                     QString(), sValue);
                return sValue;
            }};
}
