#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

class QSqlDriver;

// The rows of a select copied off its connection, so that they can be served
// later as the rows of a query, as the select itself would have given them.
class RowsCopy
{
public:
    // Copies the rows of the query's current result, from its first row on.
    static RowsCopy Of(QSqlQuery &query);

    // A query positioned before the first row of the copy.
    QSqlQuery Query(const QSqlDriver *driver) const;
    int Count() const;

private:
    QSqlRecord columns;
    QList<QVariantList> rows;
};
