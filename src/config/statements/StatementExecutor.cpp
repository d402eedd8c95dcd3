/*
 * Runs SQL statements from building the text to copying the rows or reporting a write, and answers
 * with a code. ReadList and ReadRecord differ in the copy step they hand to Read, while both write
 * functions go through WriteCountingRows. Reads and writes share BuildAndRun, and each runs inside
 * a guard that turns an exception into -99, so the helpers simply throw when a column or row is
 * missing. Done is called on the connection only at the end of a run, never on an early return.
 */
#include "config/statements/StatementExecutor.h"

#include "config/statements/ReadAhead.h"
#include "config/statements/RowCountWrite.h"
#include "config/statements/StatementLog.h"
#include "config/statements/ValueDump.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/db/StatementConnection.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QSqlRecord>

#include <stdexcept>

namespace {

const QString sReadDuring = QStringLiteral("Get Values and Set to the Containers.");

// Runs the text on the connection; with secrets in the text the data module
// keeps it out of its lines and the protected form is logged here instead.
bool Run(const StatementRun &run, DatabaseConnection &conDB, DatabaseQuery &qryDB, const QString &sSQL, int nType,
         bool bThreaded, TTargetDatabase tTarget)
{
    // A write that wants the new id comes here twice with the same query object, so the previous
    // statement is closed before the next text is set.
    qryDB.Close();
    qryDB.SetSQL(sSQL);
    const bool bHideText = !run.vSecrets.isEmpty();
    if (bHideText)
        HelperSQLLog(run.sRoutine, LOG_LEVEL_VERBOSE,
                     QStringLiteral("SQL Text (protected values): \"") + WithoutSecrets(sSQL, run.vSecrets) +
                         QLatin1Char('"'));
    return dtmDataTalk->Execute(conDB, qryDB, nType, bThreaded, tTarget, bHideText);
}

// A line of how the read ended: the executor's at warning level, a query
// thread's under its own sender at the level the thread gives it.
void ReadOutcomeLog(const StatementRun &run, int nThreadLevel, const QString &sText)
{
    // nThreadLevel counts only for a query thread: a failed statement passes warning and an empty
    // result passes notice, but the executor's own line is a warning in both cases.
    if (run.sThreadSender.isEmpty())
        HelperSQLLog(run.sRoutine, LOG_LEVEL_WARNING, sText);
    else
        WriteLog(run.sThreadSender, LOG_TYPE_HELPERSQL, nThreadLevel, sText);
}

// Builds the statement and runs it: 0 when it ran, -1 for an empty text, -2
// when it failed, each logged as the executors always have.
int BuildAndRun(const StatementRun &run, DatabaseConnection &conDB, DatabaseQuery &qryDB, int nType, bool bThreaded,
                TTargetDatabase tTarget)
{
    const QString sSQL = run.build();
    // A builder made with BuildStatement returns the empty text when composing threw, so that
    // failure also ends here as -1. A text of blanks alone counts as empty.
    if (sSQL.trimmed().isEmpty()) {
        HelperSQLLog(run.sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, Empty SQL Text Received."));
        return -1;
    }
    // A select sent ahead with others has its rows here already.
    if (nType == SQL_TYPE_SELECT && run.vSecrets.isEmpty()) {
        // Serve receives just the text and the query, so the query is tied to its connection
        // beforehand.
        qryDB.Attach(conDB);
        if (ReadAhead::Serve(sSQL, qryDB)) {
            // Statements with secrets never reach this branch, which is why the SQL can be logged
            // here without masking.
            HelperSQLLog(run.sRoutine, LOG_LEVEL_VERBOSE,
                         QStringLiteral("Rows read ahead. SQL: \"") + sSQL + QLatin1Char('"'));
            return 0;
        }
    }
    if (!Run(run, conDB, qryDB, sSQL, nType, bThreaded, tTarget)) {
        ReadOutcomeLog(run, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
        return -2;
    }
    return 0;
}

// The common steps of a read: build, run, count; the copy, and the dump of
// what it copied, are the caller's.
int Read(const StatementRun &run, const std::function<void()> &onNoRows,
         const std::function<void(QSqlQuery &rows, int nRows, ValueDump &dump)> &copy)
{
    return guarded<int>(QStringLiteral("THelperSQL.") + run.sRoutine, LOG_TYPE_HELPERSQL, sReadDuring, -99, [&] {
        HelperSQLLog(run.sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Get Values and Set Containers."));
        // Declared before the query: C++ destroys locals in reverse order, so the query goes first
        // and never outlives its connection.
        StatementConnection connection;
        DatabaseConnection &conDB = connection.Get();
        DatabaseQuery qryDB;
        // On -1 or -2 the read stops before onNoRows and copy, so the target keeps what it held
        // before the call.
        if (const int nCode = BuildAndRun(run, conDB, qryDB, SQL_TYPE_SELECT, false, run.tTarget); nCode != 0)
            return nCode;
        const int nRows = qryDB.RecordCount();
        // A negative count is handled like zero. The target's own empty handling runs before the
        // outcome is logged.
        if (nRows <= 0) {
            onNoRows();
            ReadOutcomeLog(run, LOG_LEVEL_NOTICE, QStringLiteral("Error, Zero Fields Found."));
            return -3;
        }
        ValueDump dump;
        // If copy throws, the dump is not logged and the guard returns -99, with whatever was
        // already copied left in the target.
        copy(qryDB.Rows(), nRows, dump);
        dump.Log(run.sRoutine);
        qryDB.Close();
        connection.Done();
        HelperSQLLog(run.sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("After Get all Values and Set to the Containers."));
        return 0;
    });
}

// Lets the copy loop work in columns and rows whatever the layout: column 2 of row 5 is
// vTable[2][5] in ColumnRow and vTable[5][2] in RowColumn. The table must already have its full
// size, because indexing does not grow it.
QString &Cell(TBidimensionalStringArray &vTable, ListLayout tLayout, qsizetype nColumn, qsizetype nRow)
{
    return tLayout == ListLayout::ColumnRow ? vTable[nColumn][nRow] : vTable[nRow][nColumn];
}

// The dump entries of one copied row, one per cell.
QString ListRowDump(const ListTarget &target, qsizetype nRow, const QStringList &vRowCells)
{
    const bool bColumnFirst = target.tLayout == ListLayout::ColumnRow;
    QString sEntries;
    for (qsizetype nColumn = 0; nColumn < vRowCells.size(); ++nColumn) {
        const ListColumn &column = target.vColumns[static_cast<std::size_t>(nColumn)];
        // Pads with zeros up to the asked width: column 7 with two digits prints "07", and column
        // 12 with one digit still prints "12".
        const QString sColumnIndex = QStringLiteral("%1").arg(nColumn, target.nColumnDigits, 10, QLatin1Char('0'));
        // The indexes follow the layout of the table. Column 1 of row 0 in a ColumnRow list prints
        // as "MyUsersConf.vUsers[1, 0]", then the column's name, "::" and the value.
        sEntries += target.sGlobalName + QLatin1Char('.') + target.sTableName + QLatin1Char('[') +
                    (bColumnFirst ? sColumnIndex : QString::number(nRow)) + QStringLiteral(", ") +
                    (bColumnFirst ? QString::number(nRow) : sColumnIndex) + QLatin1Char(']') +
                    (column.sDumpName.isEmpty() ? column.sAlias : column.sDumpName) + QStringLiteral("::") +
                    (column.bSecret ? ProtectedText() : vRowCells[nColumn]) + QString::fromLatin1(sDumpLineBreak);
    }
    return sEntries;
}

} // namespace

std::vector<ListColumn> ListColumns(const QStringList &vAliases)
{
    std::vector<ListColumn> vColumns;
    for (const QString &sAlias : vAliases)
        vColumns.push_back({sAlias});
    return vColumns;
}

ListColumn UnescapedColumn(const QString &sAlias)
{
    // The conversion runs while the cell is copied, so the table, the dump and later columns
    // derived from the row's cells all get the unescaped text.
    return {.sAlias = sAlias, .convert = [](const QString &sValue) { return TUtil::UnescapeSQLText(sValue); }};
}

std::vector<ListColumn> ListColumns(const QStringList &vAliases, const QStringList &vUnescaped)
{
    std::vector<ListColumn> vColumns;
    for (const QString &sAlias : vAliases)
        vColumns.push_back(vUnescaped.contains(sAlias) ? UnescapedColumn(sAlias) : ListColumn{sAlias});
    // The match is exact, including case; a name in vUnescaped that is not among the aliases has
    // no effect.
    return vColumns;
}

int ResultColumn(const QSqlRecord &columns, const QString &sName)
{
    // indexOf gives -1 for an unknown name. Throwing here ends the surrounding read or write with
    // -99 instead of filling cells with empty texts.
    const int nIndex = columns.indexOf(sName);
    if (nIndex < 0)
        throw std::runtime_error("result column " + sName.toStdString() + " not found");
    return nIndex;
}

int ResultColumn(const QSqlQuery &row, const QString &sName)
{
    // Fetches the record on each call; ReadList avoids this for its rows by resolving the indexes
    // once.
    return ResultColumn(row.record(), sName);
}

QString ResultText(const QSqlQuery &row, const char *sName)
{
    return DatabaseText(row.value(ResultColumn(row, QString::fromLatin1(sName))));
}

int ReadList(const StatementRun &run, const ListTarget &target)
{
    const auto nColumns = static_cast<qsizetype>(target.vColumns.size());
    const auto onNoRows = [&] {
        *target.pnCount = 0;
        // In a ColumnRow list the outer level is the columns, so three kept columns become three
        // empty lists and vTable[2] can still be indexed. In a RowColumn list the outer level is
        // the rows, so nothing remains to keep.
        target.pvTable->clear();
        if (target.bKeepColumnsWhenEmpty && target.tLayout == ListLayout::ColumnRow)
            target.pvTable->resize(nColumns);
    };
    const auto copy = [&](QSqlQuery &rows, int nRows, ValueDump &dump) {
        const QSqlRecord columns = rows.record();
        // Position of each column in the result, or -1 when there is no name to read, as for a
        // column derived from its row's earlier cells. This is resolved before the target is
        // touched, so a missing column throws while the old count and table are still intact.
        std::vector<int> vIndexes;
        for (const ListColumn &column : target.vColumns) {
            const QString &sRead = column.derive ? column.sSourceAlias : column.sAlias;
            vIndexes.push_back(sRead.isEmpty() ? -1 : ResultColumn(columns, sRead));
        }

        // Sized first: an exception part-way leaves the rows not yet copied empty.
        *target.pnCount = nRows;
        // Three columns and ten rows give three lists of ten in ColumnRow, and ten lists of three
        // in RowColumn.
        const qsizetype nOuter = target.tLayout == ListLayout::ColumnRow ? nColumns : nRows;
        const qsizetype nInner = target.tLayout == ListLayout::ColumnRow ? nRows : nColumns;
        *target.pvTable = TBidimensionalStringArray(nOuter, QStringList(nInner));

        // The opening line break; each cell's entry then ends with its own. The pieces are passed
        // as functions because dumps are built only when the log level wants them.
        if (!target.dumps)
            dump.Append([] { return QString::fromLatin1(sDumpLineBreak); });
        QStringList vRowCells;
        // Puts the cursor before the first row, so that the first next() lands on row 0.
        rows.seek(QSql::BeforeFirstRow);
        // Both limits matter: nRows keeps the writes inside the table sized above, and next()
        // stops when the result ends sooner, which leaves the remaining cells empty.
        for (qsizetype nRow = 0; nRow < nRows && rows.next(); ++nRow) {
            vRowCells.clear();
            for (qsizetype nColumn = 0; nColumn < nColumns; ++nColumn) {
                const ListColumn &column = target.vColumns[static_cast<std::size_t>(nColumn)];
                const int nIndex = vIndexes[static_cast<std::size_t>(nColumn)];
                const QString sRead = nIndex < 0 ? QString() : DatabaseText(rows.value(nIndex));
                // A derived column sees only the cells to its left: third in order, it gets the
                // first two. With a source alias it gets a list holding that one value instead.
                QString sValue =
                    column.derive ? column.derive(column.sSourceAlias.isEmpty() ? vRowCells : QStringList{sRead}) : sRead;
                // Applied after derive, so a column may have both, and convert then receives the
                // derived text.
                if (column.convert)
                    sValue = column.convert(sValue);
                vRowCells.append(sValue);
                Cell(*target.pvTable, target.tLayout, nColumn, nRow) = sValue;
            }
            if (!target.dumps)
                dump.Append([&] { return ListRowDump(target, nRow, vRowCells); });
        }
        // A custom dump reads the finished table, so it must wait until the loop has filled it.
        if (target.dumps)
            dump.AddLines(target.dumps);
    };
    return Read(run, onNoRows, copy);
}

int ReadRecord(const StatementRun &run, const RecordTarget &target)
{
    // The no-rows step is empty: a read that ends with -3 leaves the record as it was, unlike
    // ReadList, which clears its table.
    return Read(run, [] {}, [&](QSqlQuery &rows, int, ValueDump &dump) {
        rows.seek(QSql::BeforeFirstRow);
        // The count was positive, so a first row that cannot be reached is an exception and gives
        // -99, not -3.
        if (!rows.next())
            throw std::runtime_error("the first row cannot be read");
        target.copy(rows);
        // Added after the copy because the dump function reads the record just filled.
        dump.Append(target.dump);
    });
}

namespace {

int WriteCountingRows(const StatementRun &run, int nSQLType, bool bThreaded, WriteWording tWording,
                      bool bGetLastInsertID, QString *psResultLastInsertID, int *pnRowsAffected)
{
    // The wording affects only the log lines; nSQLType decides how the statement is run.
    const bool bInsert = tWording == WriteWording::Insert;
    const QString sDuring = bInsert ? QStringLiteral("Insert Values.") : QStringLiteral("Update Values.");
    return guarded<int>(QStringLiteral("THelperSQL.") + run.sRoutine, LOG_TYPE_HELPERSQL, sDuring, -99, [&] {
        HelperSQLLog(run.sRoutine, LOG_LEVEL_VERBOSE,
                     bInsert ? QStringLiteral("Trying to Insert.") : QStringLiteral("Trying to Update."));
        StatementConnection connection;
        DatabaseConnection &conDB = connection.Get();
        DatabaseQuery qryDB;
        // Writes go to the master whatever run.tTarget says.
        if (const int nCode = BuildAndRun(run, conDB, qryDB, nSQLType, bThreaded, TARGET_DATABASE_MASTER); nCode != 0)
            return nCode;
        // Taken before the id read below, which reuses this query object. A threaded write gives
        // -1 because its count is not available here, and numRowsAffected also gives -1 when it
        // cannot determine the number.
        if (pnRowsAffected)
            *pnRowsAffected = bThreaded ? -1 : qryDB.Rows().numRowsAffected();
        // From here on the write has already been run, so an error code from this block concerns
        // the id and does not mean that the row was not inserted.
        if (bGetLastInsertID && psResultLastInsertID) {
            const QString sIdSQL = THelperSQL::SetSQLGetLastInsertID();
            if (sIdSQL.trimmed().isEmpty()) {
                HelperSQLLog(run.sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, Empty SQL Text Received."));
                return -1;
            }
            // The database answers the last id of the connection that inserted.
            if (!Run(run, conDB, qryDB, sIdSQL, SQL_TYPE_SELECT, false, TARGET_DATABASE_MASTER)) {
                HelperSQLLog(run.sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
                return -2;
            }
            // The result starts before its first row, so next() is needed to step onto the id.
            if (qryDB.RecordCount() <= 0 || !qryDB.Rows().next()) {
                HelperSQLLog(run.sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, Zero Fields Found."));
                return -3;
            }
            *psResultLastInsertID =
                DatabaseText(qryDB.Rows().value(ResultColumn(qryDB.Rows(), QStringLiteral("LAST_INSERT_ID()"))));
            HelperSQLLog(run.sRoutine, LOG_LEVEL_INTENSIVE,
                         ContainersDump(QString::fromLatin1(sDumpLineBreak) + QStringLiteral("sResultLastInsertID::") +
                                        *psResultLastInsertID + QString::fromLatin1(sDumpLineBreak)));
        }
        qryDB.Close();
        connection.Done();
        HelperSQLLog(run.sRoutine, LOG_LEVEL_VERBOSE,
                     bInsert ? QStringLiteral("After Insert Values.") : QStringLiteral("After Update Values."));
        return 0;
    });
}

} // namespace

int WriteStatement(const StatementRun &run, int nSQLType, bool bThreaded, WriteWording tWording,
                   bool bGetLastInsertID, QString *psResultLastInsertID)
{
    return WriteCountingRows(run, nSQLType, bThreaded, tWording, bGetLastInsertID, psResultLastInsertID, nullptr);
}

int WriteStatementCountingRows(const StatementRun &run, WriteWording tWording, int &nRowsAffected)
{
    // Never threaded, so the count comes from the finished statement. On -1 or -2 nRowsAffected
    // keeps the caller's value, so the code must be checked first.
    return WriteCountingRows(run, SQL_TYPE_UPDATE, false, tWording, false, nullptr, &nRowsAffected);
}


namespace THelperSQL {

QString SetSQLGetLastInsertID()
{
    // The column has no alias, so the result names it after the expression. WriteCountingRows
    // looks it up as "LAST_INSERT_ID()", and the two must change together.
    return QStringLiteral("SELECT") + QString(14, QLatin1Char(' ')) + QStringLiteral("\t LAST_INSERT_ID() ") +
           QLatin1Char(';') + QString(19, QLatin1Char(' '));
}

bool DatabaseCheckConnection(int nNumberOfAttempts)
{
    const QString sRoutine = QStringLiteral("DatabaseCheckConnection");
    // An exception during the check counts as not connected.
    return guarded<bool>(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL,
                         QStringLiteral("Check Database Connection."), false, [&] {
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Check Database Connection."));
        // On the user-interface thread the check opens the kept connection (or
        // takes the one opened ahead), which the statements that follow use;
        // one already open must show that the server still answers.
        StatementConnection connection;
        connection.ProveAnswering();
        const bool bConnected = dtmDataTalk->CheckConnection(connection.Get(), nNumberOfAttempts, TARGET_DATABASE_MASTER);
        // Done is called even when the answer is negative, because the check itself ran to its
        // end.
        connection.Done();
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("After Check Database Connection."));
        return bConnected;
    });
}

} // namespace THelperSQL
