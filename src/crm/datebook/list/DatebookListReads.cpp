/*
 * Fills the shared datebook list from two background queries. The list read's CopyRows turns
 * result rows into text rows, narrows them with Search and hands them to Place, which rebuilds the
 * list around the rows held by open views; ResetTarget goes through the same Place with no rows.
 * The month read leaves the existing rows alone and appends behind the current total. Both write
 * under the datebook lock after checking that their login is still current, and both set their
 * ready flag through LoginGeneration::Deliver.
 */
#include "crm/datebook/list/DatebookListReads.h"

#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/autoexec/DatebookClassificationControl.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTexts.h"
#include "platform/ui/notices/Notifier.h"

#include <QCoreApplication>
#include <QSet>

#include <mutex>

using namespace DatebookRows;

namespace {

// The mutex lives inside the CRM controller, so that object must outlive any guard taken here. It
// is a plain std::mutex: a caller that already holds it must not lock it again, which is why
// Place, taking the lock itself, has to be called without it.
std::mutex &DatebookLock()
{
    if (!ValidateCRM)
        throw std::runtime_error("the CRM controller does not exist");
    return ValidateCRM->crsDatebook;
}

// Writes one "name[row, column]" entry per column. A row shorter than nColumns gives empty values
// through value(), while ColumnNames() is read with at() and therefore must hold at least nColumns
// names.
QString RowDump(int nRow, const QStringList &vRow)
{
    QString sDump;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyDatebook.vDatebookList[") + QString::number(nRow) +
                 QStringLiteral(", ") + QString::number(nColumn) + QLatin1Char(']') + ColumnNames().at(nColumn) +
                 QStringLiteral("::") + vRow.value(nColumn) + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

// The dump is written only when the log keeps level-99 lines.
bool DumpWanted()
{
    return MyConfigInfo.nLogVerbose >= LOG_LEVEL_INTENSIVE;
}

// Only ever grows the two lists, so rows already present keep their content. New rows get nColumns
// empty strings, which lets later code read any column of an unfilled row with at(). The caller
// must hold the datebook lock.
void EnsureSized(TDatebook &datebook)
{
    if (datebook.vDatebookList.size() < DatebookRows::nRows)
        datebook.vDatebookList.resize(DatebookRows::nRows, QStringList(nColumns));
    if (datebook.MyDatebookDBInfo.size() < DatebookRows::nRows)
        datebook.MyDatebookDBInfo.resize(DatebookRows::nRows);
}

// Tests each comma-separated item by itself, so a match cannot run across two neighbours: "2,3" is
// not found in "12,34".
bool AnyItemContains(const QString &sJoined, const QString &sText)
{
    const QStringList vItems = sJoined.split(QLatin1Char(','));
    return std::any_of(vItems.cbegin(), vItems.cend(),
                       [&](const QString &sItem) { return sItem.contains(sText, Qt::CaseInsensitive); });
}

} // namespace

namespace DatebookListReads {

// The texts are alternatives, not joint conditions: with a subject and a name given, a row
// matching either one is kept. Phones are compared as written, without reducing them to digits.
// Every row must have the full column width, as CopyRow builds it, because the columns are read
// with at().
QList<QStringList> Search(const QList<QStringList> &vRows, const QString &sSubject, const QString &sPhone,
                          const QString &sNotes, const QString &sContactLeadName, const QString &sContactLeadMail)
{
    const QString subject = sSubject.trimmed(), phone = sPhone.trimmed(), notes = sNotes.trimmed(),
                  name = sContactLeadName.trimmed(), mail = sContactLeadMail.trimmed();
    if (subject.isEmpty() && phone.isEmpty() && notes.isEmpty() && name.isEmpty() && mail.isEmpty())
        return vRows;
    // contains() is true for an empty text, so without the isEmpty() test a search by subject
    // alone would match every row through its empty name.
    const auto has = [](const QString &sValue, const QString &sText) {
        return !sText.isEmpty() && sValue.contains(sText, Qt::CaseInsensitive);
    };
    QList<QStringList> vFound;
    for (const QStringList &vRow : vRows) {
        const bool bMatch =
            has(vRow.at(COL_ASSUNTO), subject) || has(vRow.at(COL_ANOTACAO), notes) ||
            (!phone.isEmpty() && (has(vRow.at(COL_DADO), phone) || AnyItemContains(vRow.at(COL_CONTACT_PHONES), phone) ||
                                  AnyItemContains(vRow.at(COL_LEAD_PHONES), phone))) ||
            has(vRow.at(COL_CONTACT_NAME), name) || has(vRow.at(COL_CONTACT_SECOND_NAME), name) ||
            has(vRow.at(COL_LEAD_NAME), name) ||
            (!mail.isEmpty() &&
             (AnyItemContains(vRow.at(COL_CONTACT_EMAILS), mail) || AnyItemContains(vRow.at(COL_LEAD_EMAILS), mail)));
        if (bMatch)
            vFound.append(vRow);
    }
    return vFound;
}

} // namespace DatebookListReads

TRunQuerySQL_GetDatebookList_Thread::TRunQuerySQL_GetDatebookList_Thread()
    : TDatebookLoginRead(QStringLiteral("TRunQuerySQL_GetDatebookList_Thread"))
{
}

void TRunQuerySQL_GetDatebookList_Thread::ResetTarget()
{
    Place({});
}

// Stops at the list's capacity, whatever number of rows the query returned. CopyRow has already
// blanked the private texts of other agents when Search runs, so a search cannot reveal an
// appointment through its hidden subject or notes.
void TRunQuerySQL_GetDatebookList_Thread::CopyRows(QSqlQuery &rows, int)
{
    QList<QStringList> vRead;
    while (rows.next() && vRead.size() < DatebookRows::nRows)
        vRead.append(CopyRow(rows, sReaderAgentCod));
    const QList<QStringList> vFound = DatebookListReads::Search(vRead, sThreadSearchSubject, sThreadSearchPhone,
                                                                sThreadSearchNotes, sThreadSearchContactLeadName,
                                                                sThreadSearchContactLeadMail);
    Place(vFound);
    // The search texts left nothing, and no open view holds a row.
    if (vFound.isEmpty() && nThreadCountTabOpen == 0)
        Log(LOG_LEVEL_NOTICE, QStringLiteral("Error, Zero Fields Found."));
}

// Rebuilds the list in two passes under one lock, so no reader that takes the lock sees it half
// filled. The first pass frees each row no open view holds; the second puts the new rows in the
// free places in reading order. Rows that find no free place are dropped.
void TRunQuerySQL_GetDatebookList_Thread::Place(const QList<QStringList> &vRead)
{
    const bool bDump = DumpWanted();
    const std::lock_guard lock(DatebookLock());
    if (!OfCurrentLogin())
        return;
    TDatebook &datebook = MyDatebook;
    EnsureSized(datebook);
    int nHighestHeld = -1;
    int nHeld = 0;
    for (int nRow = 0; nRow < DatebookRows::nRows; ++nRow) {
        TCRMGenericDBInfo &info = datebook.MyDatebookDBInfo[nRow];
        // A held row keeps both its content and its index, since the open view refers to it by
        // row; only its position is noted for the new total.
        if (info.bUsedByOpenedTab) {
            nHighestHeld = nRow;
            ++nHeld;
            continue;
        }
        info.bUsedByDB = false;
        // The total is still the one of the previous list here, so only rows that were in use are
        // blanked. It must not be updated before this loop ends.
        if (nRow < datebook.nTotalDatebookList)
            datebook.vDatebookList[nRow] = QStringList(nColumns);
    }
    // The held rows stay where they are; the rows read fill the places around them.
    int nRow = 0;
    // With rows 0 and 4 held and three rows read, the new ones go to 1, 2 and 3 and nRow ends at
    // 4.
    for (const QStringList &vRow : vRead) {
        while (nRow < DatebookRows::nRows && datebook.MyDatebookDBInfo.at(nRow).bUsedByOpenedTab)
            ++nRow;
        if (nRow >= DatebookRows::nRows)
            break;
        datebook.MyDatebookDBInfo[nRow].bUsedByDB = true;
        datebook.vDatebookList[nRow] = vRow;
        if (bDump)
            sDump += RowDump(nRow, vRow);
        ++nRow;
    }
    // The total must reach past the last held row even when fewer rows were read: with rows 0 and
    // 4 held and three read it is max(4, 5) = 5. With only row 5 held and two read it is 6, and
    // rows 2 to 4 stay as blank gaps with bUsedByDB false.
    datebook.nTotalDatebookList = nHeld > 0 ? std::max(nRow, nHighestHeld + 1) : nRow;
}

QString TRunQuerySQL_GetDatebookList_Thread::DumpTarget() const
{
    return QString::fromLatin1(sDumpLineBreak) + sDump;
}

// The classification control is set up before the ready flag, so whoever acts on the flag finds
// that step done.
void TRunQuerySQL_GetDatebookList_Thread::SetReady()
{
    LoginGeneration::Deliver(nLogin, [] {
        if (MyDatebook.bFirstTimeDatebookClassificationControl)
            DatebookClassificationControl::SetVarClassificationControl();
        MyAppControl.MyCRMInfo.MyDatebook.bReadyToGetList = true;
    });
}

TRunQuerySQL_GetDatebookMonthList_Thread::TRunQuerySQL_GetDatebookMonthList_Thread()
    : TDatebookLoginRead(QStringLiteral("TRunQuerySQL_GetDatebookMonthList_Thread"))
{
}

// The parameter nRows hides the capacity constant of the same name, hence the qualified
// DatebookRows::nRows further down. The rows are built before the lock is taken, which keeps it
// short.
void TRunQuerySQL_GetDatebookMonthList_Thread::CopyRows(QSqlQuery &rows, int nRows)
{
    QList<QStringList> vRead;
    while (rows.next() && vRead.size() <= nRows)
        vRead.append(CopyRow(rows, sReaderAgentCod));
    const bool bDump = DumpWanted();
    const std::lock_guard lock(DatebookLock());
    if (!OfCurrentLogin())
        return;
    TDatebook &datebook = MyDatebook;
    EnsureSized(datebook);
    // A month next to the list read's window may hold appointments already listed.
    QSet<QString> vListed;
    // Blank gaps left between held rows carry neither flag and are skipped, so their empty id does
    // not enter the set.
    for (int nRow = 0; nRow < datebook.nTotalDatebookList; ++nRow)
        if (datebook.MyDatebookDBInfo.at(nRow).bUsedByDB || datebook.MyDatebookDBInfo.at(nRow).bUsedByOpenedTab)
            vListed.insert(datebook.vDatebookList.at(nRow).at(COL_ID));
    vRead.removeIf([&](const QStringList &vRow) { return vListed.contains(vRow.at(COL_ID)); });
    const int nOld = datebook.nTotalDatebookList;
    // A month is taken whole or not at all: a partly added month would look complete to the agent.
    // Duplicates are removed first, so only rows that are really new count against the limit, and
    // after an append the total is at most the capacity minus 2.
    if (nOld + vRead.size() >= DatebookRows::nRows - 1) {
        bOverLimit = true;
        return;
    }
    for (const QStringList &vRow : vRead) {
        const int nRow = datebook.nTotalDatebookList++;
        datebook.MyDatebookDBInfo[nRow] = {false, true};
        datebook.vDatebookList[nRow] = vRow;
        if (bDump)
            sDump += RowDump(nRow, vRow);
    }
}

QString TRunQuerySQL_GetDatebookMonthList_Thread::DumpTarget() const
{
    return QString::fromLatin1(sDumpLineBreak) + sDump;
}

void TRunQuerySQL_GetDatebookMonthList_Thread::SetReady()
{
    // The delivered function captures a copy of the flag instead of the thread object, so it does
    // not depend on that object when it runs. The ready flag is set after a refusal too; otherwise
    // the second step would wait for ever.
    const bool bRefused = bOverLimit;
    LoginGeneration::Deliver(nLogin, [bRefused] {
        if (bRefused) {
            const QString sNotice = TextIn(untDatebookTexts::MSG_7021, nLanguage);
            WriteLog(QStringLiteral("TRunQuerySQL_GetDatebookMonthList_Thread.Execute"), LOG_TYPE_HELPERSQL,
                     LOG_LEVEL_NOTICE, sNotice);
            Notifier::Instance().ShowTrayMessage(Notifier::TrayKind::Information,
                                                 TextIn(untTranslate::PROGRAM_TITLE, nLanguage), sNotice, 5000);
        }
        MyAppControl.MyCRMInfo.MyDatebook.bReadyToGetMonth = true;
    });
}
