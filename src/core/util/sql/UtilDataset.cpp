/*
 * Walks a query's rows from the first, joins the value field of those whose match field contains
 * the search text, and counts them. Both sides are upper-cased, so case does not matter.
 */
#include "core/util/Util.h"

#include <QSqlQuery>
#include <QVariant>

bool TUtil::DatasetToList(QSqlQuery &query, const QString &sMatchField, const QString &sSearch, bool bSplit,
                          QChar cDelimiter, const QString &sValueField, int &nCount, QString &sResult)
{
    const QString sWanted = sSearch.toUpper();
    bool bFound = false;
    nCount = 0;
    sResult.clear();
    for (bool bRow = query.first(); bRow; bRow = query.next()) {
        const QString sMatch = query.value(sMatchField).toString().toUpper();
        bool bMatches = false;
        if (!bSplit) {
            bMatches = sMatch.contains(sWanted);
        } else {
            // Here the search text must lie within one item: with ',' as delimiter, "B,C" is found
            // in "AB,CD" only when bSplit is false.
            QStringList vItems;
            SplitDelimited(cDelimiter, sMatch, vItems, true);
            for (const QString &sItem : vItems)
                bMatches = bMatches || sItem.contains(sWanted);
        }
        if (!bMatches)
            continue;
        if (!sResult.isEmpty())
            sResult += QStringLiteral(", ");
        sResult += query.value(sValueField).toString();
        ++nCount;
        bFound = true;
    }
    return bFound;
}
