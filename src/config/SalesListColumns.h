#pragma once

#include "config/StatementTargets.h"

#include <QString>
#include <QStringList>

// What the sales list statements share: their targets inside MyProposalsConf,
// the in-lists of ids and the columns looked up in the order-status list.

// A [column, row] list of MyProposalsConf; a read without rows drops its columns.
ListTarget SalesTarget(const QString &sMember, const QString &sTable, std::vector<ListColumn> vColumns, int *pnCount,
                       TBidimensionalStringArray *pvTable);

// " and " + column + " in (" + the ids + ")", the ids checked (see UnquotedSql.h).
QString AndInList(const QString &sColumn, const QString &sIds);

// A column looked up in the order-status list by the status id of an earlier
// column of the row: selector 0 gives the description, 27 the expiry date.
ListColumn OrderStatusColumn(const QString &sDumpName, int nSelector, qsizetype nStatusIdColumn);

// Order-status selectors of the configuration-list look-up.
inline constexpr int ORDER_STATUS_DESCRIPTION = 0;
inline constexpr int ORDER_STATUS_EXPIRY_DATE = 27;

// A column stored unescaped.
ListColumn UnescapedColumn(const QString &sAlias);
