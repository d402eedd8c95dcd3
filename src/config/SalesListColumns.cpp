/*
 * Builds the shared pieces of the sales list statements: targets named under MyProposalsConf, id
 * filters, and columns whose cells come from a look-up or a conversion.
 */
#include "config/SalesListColumns.h"

#include "config/UnquotedSql.h"
#include "core/util/Util.h"

ListTarget SalesTarget(const QString &sMember, const QString &sTable, std::vector<ListColumn> vColumns, int *pnCount,
                       TBidimensionalStringArray *pvTable)
{
    return {QStringLiteral("MyProposalsConf.") + sMember, sTable, std::move(vColumns), ListLayout::ColumnRow, pnCount,
            pvTable};
}

QString AndInList(const QString &sColumn, const QString &sIds)
{
    // The text opens with " and ", so it can only follow a condition that already stands in the
    // where clause.
    return QStringLiteral(" and ") + sColumn + QStringLiteral(" in (") + SqlIdList(sIds) + QLatin1Char(')');
}

ListColumn OrderStatusColumn(const QString &sDumpName, int nSelector, qsizetype nStatusIdColumn)
{
    return {sDumpName, [nSelector, nStatusIdColumn](const QStringList &vRowCells) {
                QString sValue;
                // value() gives an empty id when the row has no such column.
                TUtil::GetGenericInfoAboutAContainer(8, static_cast<quint8>(nSelector), vRowCells.value(nStatusIdColumn),
                                                     QString(), sValue);
                return sValue;
            }};
}

ListColumn UnescapedColumn(const QString &sAlias)
{
    return {.sAlias = sAlias, .convert = [](const QString &sValue) { return TUtil::UnescapeSQLText(sValue); }};
}
