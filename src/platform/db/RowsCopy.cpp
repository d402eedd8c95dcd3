/*
 * Copies a select's rows into memory and replays them through Qt's query interface. Of walks the
 * source query and keeps its columns and values; Query wraps them in a CopiedResult with a
 * position of its own, so one copy can be served repeatedly.
 */
#include "platform/db/RowsCopy.h"

#include <QSqlResult>

namespace {

// The result a query reads the copied rows through.
class CopiedResult : public QSqlResult
{
public:
    CopiedResult(const QSqlDriver *driver, const QSqlRecord &vColumns, const QList<QVariantList> &vRows)
        : QSqlResult(driver), columns(vColumns), rows(vRows)
    {
        // A query moves through rows only when its result is an active select.
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int nColumn) override { return rows.at(at()).value(nColumn); }
    bool isNull(int nColumn) override { return rows.at(at()).value(nColumn).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int nRow) override
    {
        // A refused move leaves the position as it was. On an empty copy fetchLast asks for row -1
        // and is refused here.
        if (nRow < 0 || nRow >= rows.size())
            return false;
        setAt(nRow);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(static_cast<int>(rows.size()) - 1); }
    int size() override { return static_cast<int>(rows.size()); }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return columns; }

private:
    const QSqlRecord columns;
    const QList<QVariantList> rows;
};

} // namespace

RowsCopy RowsCopy::Of(QSqlQuery &query)
{
    RowsCopy copy;
    copy.columns = query.record();
    const int nColumns = copy.columns.count();
    // Goes back so that rows already read are copied too; the source query ends up past its last
    // row.
    query.seek(QSql::BeforeFirstRow);
    while (query.next()) {
        QVariantList vRow;
        vRow.reserve(nColumns);
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            vRow.append(query.value(nColumn));
        copy.rows.append(vRow);
    }
    return copy;
}

QSqlQuery RowsCopy::Query(const QSqlDriver *driver) const
{
    return QSqlQuery(new CopiedResult(driver, columns, rows));
}

int RowsCopy::Count() const
{
    return static_cast<int>(rows.size());
}
