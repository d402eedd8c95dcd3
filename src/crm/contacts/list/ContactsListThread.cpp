/*
 * Reads the contacts result set on its own thread and hands it to the shared list table. Result
 * rows are first turned into texts in table order, then placed in one go under the contacts lock,
 * provided the login that started the read is still current. The indexes that come back from the
 * placing are used to write the log text. An empty result goes through the same placing with no
 * rows.
 */
#include "crm/contacts/list/ContactsListThread.h"

#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"

#include <mutex>

namespace {

// The order is that of the table's columns, and the names are the ones the list's statement gives
// its result; both RowCells and the log text index by it.
const char *const columnNames[] = {"cli_cod",        "active",         "descricao01",
                                   "descricao02",    "cadastrado",     "origem",
                                   "visualizado_act", "contatado_act", "tovi_vcrm_cliente_conf_id",
                                   "documento01",    "tipo"};

const QString sListThreadSender = QStringLiteral("TRunQuerySQL_GetContactList_Thread.Execute");

} // namespace

TRunQuerySQL_GetContactList_Thread::TRunQuerySQL_GetContactList_Thread(bool bHasTabOpen, int nCountTabOpen)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_GetContactList_Thread")), bThreadHasTabOpen(bHasTabOpen),
      nThreadCountTabOpen(nCountTabOpen)
{
}

// Cells are looked up by column name, so the order of the select list does not matter.
QStringList TRunQuerySQL_GetContactList_Thread::RowCells(const QSqlQuery &row)
{
    QStringList vCells;
    for (const char *sName : columnNames) {
        const QString sValue = DatabaseText(row.value(ResultColumn(row, QString::fromLatin1(sName))));
        // The count of cells so far is the index of the cell about to be added, which picks out
        // the two id columns.
        const bool bId = vCells.size() == CONTACTS_LIST_COD || vCells.size() == CONTACTS_LIST_INDICATED_BY;
        vCells.append(bId ? ContactsListTable::TenDigits(sValue) : sValue);
    }
    return vCells;
}

QList<int> TRunQuerySQL_GetContactList_Thread::PlaceUnderLock(const QList<QStringList> &vRows)
{
    // Without the controller (the program is ending) there is no lock and nobody to show the list.
    if (!ValidateCRM)
        return {};
    // The login is compared with the lock already held, immediately before writing. An empty
    // answer means either that nothing was placed or that the read was dropped.
    std::lock_guard lock(ValidateCRM->crsContacts);
    if (nLogin != LoginGeneration::Current())
        return {};
    return ContactsListTable::Place(MyContactsModule, vRows, bThreadHasTabOpen, nThreadCountTabOpen);
}

void TRunQuerySQL_GetContactList_Thread::ResetTarget()
{
    // An empty result leaves the held rows, if any.
    guarded(sListThreadSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [this] {
        PlaceUnderLock({});
        return true;
    });
}

void TRunQuerySQL_GetContactList_Thread::CopyRows(QSqlQuery &rows, int nRows)
{
    // A failure here is logged and the list still reaches its second step.
    guarded(sListThreadSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [&] {
        // All rows are fetched before the lock is taken, so the user-interface thread does not
        // wait for the database.
        QList<QStringList> vRows;
        vRows.reserve(nRows);
        while (rows.next())
            vRows.append(RowCells(rows));
        // Each row is logged under the list row it took, past the rows open views hold.
        const QList<int> vPlacedAt = PlaceUnderLock(vRows);
        sDump = QString::fromLatin1(sDumpLineBreak);
        // The loop runs over the placed rows, which may be fewer than those read. With vPlacedAt
        // {1, 3}, the second row read is logged as list row 3.
        for (qsizetype r = 0; r < vPlacedAt.size(); ++r)
            for (int c = 0; c < nContactsListColumns; ++c)
                sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyContacts.vContactsList[") + QString::number(vPlacedAt[r]) +
                         QStringLiteral(", ") + QString::number(c) + QLatin1Char(']') +
                         QString::fromLatin1(columnNames[c]) + QStringLiteral("::") + vRows[r][c] +
                         QString::fromLatin1(sDumpLineBreak);
        return true;
    });
}

QString TRunQuerySQL_GetContactList_Thread::DumpTarget() const
{
    return sDump;
}

// The flag goes through Deliver with the login of this read, so a read left over from an earlier
// login does not announce a list to the new one.
void TRunQuerySQL_GetContactList_Thread::SetReady()
{
    LoginGeneration::Deliver(nLogin, [] { MyAppControl.MyCRMInfo.MyContacts.bReadyToGetList = true; });
}
