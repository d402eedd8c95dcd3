#pragma once

#include "config/statements/StatementTargets.h"

#include <QString>
#include <QStringList>

// What the sales list statements share: their targets inside MyProposalsConf,
// the in-lists of ids and the columns looked up in the order-status list.

// A [column, row] list of MyProposalsConf; a read without rows drops its columns.
ListTarget SalesTarget(const QString &sMember, const QString &sTable, std::vector<ListColumn> vColumns, int *pnCount,
                       TBidimensionalStringArray *pvTable);

// " and " + column + " in (" + the ids + ")", the ids checked (see UnquotedSql.h).
QString AndInList(const QString &sColumn, const QString &sIds);

// The rows of a table linked to the sales configurations of sInSalesID,
// link and row both switched on: has.tovi_vcrm_sales_conf_id, then the
// row's columns. sJoin is "join" or "left join".
QString SalesLinkStatement(const QString &sColumns, const QString &sHasTable, const QString &sJoin,
                           const QString &sTable, const QString &sAlias, const QString &sInSalesID);

// A column looked up in the order-status list by the status id of an earlier
// column of the row: selector 0 gives the description, 27 the expiry date.
ListColumn OrderStatusColumn(const QString &sDumpName, int nSelector, qsizetype nStatusIdColumn);

// Order-status selectors of the configuration-list look-up.
inline constexpr int ORDER_STATUS_DESCRIPTION = 0;
inline constexpr int ORDER_STATUS_EXPIRY_DATE = 27;

