/*
 * Drives the reading of the shared datebook list and offers work on its contents. A read has two
 * halves: Refresh or ReadMonth sets the updating flag and starts it, and ListSecondStep or
 * MonthSecondStep clears the flag and records which months are now covered. While the flag is set
 * no further read starts. Functions that scan the list take a copy under the datebook lock and
 * work on that, while single marks are written straight into the shared rows under the same lock.
 */
#include "crm/datebook/list/DatebookList.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/autoexec/DatebookClassificationControl.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookListReads.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTexts.h"
#include "crm/datebook/views/DatebookViewTexts.h"
#include "crm/datebook/views/DatebookViews.h"
#include "crm/datebook/ValidateDatebook.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <functional>
#include <mutex>

using namespace DatebookRows;

namespace {

// These years bound the table of months already read, whose first index is the year minus 2010.
// Changing them means changing the table's size too.
constexpr int nFirstYear = 2010;
constexpr int nLastYear = 2050;

// The month the running month read appends.
QDate pendingMonth;

// An appointment was stored since the last list read started.
bool bOutOfDate = false;

void MarkRead(const QDate &tMonth)
{
    // March 2012 is stored at [2][2]. A month outside the table, or a null date, is ignored
    // instead of writing past its ends.
    if (tMonth.year() >= nFirstYear && tMonth.year() <= nLastYear)
        MyDatebook.vDatesReadList[static_cast<std::size_t>(tMonth.year() - nFirstYear)]
                                 [static_cast<std::size_t>(tMonth.month() - 1)] = true;
}

// The appointments open in views, however each view was opened (the list, a
// contact, a lead, the automatic execution); a new one being typed has no id yet.
QString OpenViewIds(int *pnOpen)
{
    QStringList vIds;
    for (int nSlot = 0; nSlot < nDatebookViewSlots; ++nSlot) {
        const TDatebookViewSched &s = DatebookViewSlot(nSlot);
        // A slot's appointment counts only while the slot is in use, because an unused slot may
        // still carry old values.
        if (MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)].bUsed && !s.bInserting)
            vIds.append(s.sSchedID);
    }
    *pnOpen = static_cast<int>(vIds.size());
    return vIds.join(QStringLiteral(", "));
}

QString DigitsOf(const QString &sText)
{
    QString sDigits;
    for (const QChar ch : sText)
        if (ch.isDigit())
            sDigits += ch;
    return sDigits;
}

} // namespace

namespace DatebookList {

// Brings the list back to an empty state for the new session and starts its first read. The flags
// must be reset before that, as Refresh and ReadMonth refuse to start while the updating flag is
// set, and one left over from the last session would block them.
bool StartAtLogin()
{
    if (!ValidateCRM)
        return false;
    {
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        // The login's generation has begun: a read the last session left
        // under way ends without effect, and the new session reads its own.
        TDatebook &datebook = MyDatebook;
        // The list is given its full number of blank rows at once, so its size says nothing about
        // its contents. The total below tells how many rows are filled, which is why loops over
        // the list test both.
        datebook.vDatebookList = QList<QStringList>(DatebookRows::nRows, QStringList(nColumns));
        datebook.MyDatebookDBInfo = QList<TCRMGenericDBInfo>(DatebookRows::nRows);
        datebook.nTotalDatebookList = 0;
    }
    TCRMDatebookInfo &flags = MyAppControl.MyCRMInfo.MyDatebook;
    flags.bUpdatingList = false;
    flags.bReadyToGetList = false;
    flags.bReadyToGetMonth = false;
    MyDatebook.vDatesReadList = {};
    if (DatebookTab *tab = CurrentDatebookTab())
        tab->ResetForLogin();
    DatebookClassificationControl::SetUpAtLogin();
    // As the agent's own refresh on today: the tab waits, its busy bar runs.
    return DatebookViews::RefreshAtDate(WorkingDayClock::ServerNow().date());
}

QString ShownAgendas()
{
    // The agent's own code comes first and is present even without any shares.
    QStringList vAgents{MyLoginConf.sAgenteCod};
    const TDatebookShareConf &shares = MyDatebookConf.MyDatebookShareConf;
    // The share table is stored by column: the outer index picks the field, the inner one the row.
    // Column 9 is the highest one read, hence the size test. A share is added only when columns 9
    // and 3 are both true, and column 0 supplies the code, for example "7, 12" for own code 7 and
    // one share 12.
    for (int nRow = 0; nRow < shares.nTotalShare && shares.vShare.size() > 9; ++nRow)
        if (TUtil::StrToBoolEx(shares.vShare.at(9).value(nRow)) && TUtil::StrToBoolEx(shares.vShare.at(3).value(nRow)))
            vAgents.append(shares.vShare.at(0).value(nRow));
    return vAgents.join(QStringLiteral(", "));
}

bool Refresh(const TSearch &search)
{
    // False here means that no read was started, which also covers the case of one already
    // running.
    if (!MyLoginConf.bDatebookAct || MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList || !ValidateCRM)
        return false;
    MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList = true;
    // Cleared before the read starts, not after it ends: an appointment stored meanwhile sets the
    // mark again, and it survives until the next refresh.
    bOutOfDate = false;
    TValidateDatebook::TListRead read;
    // The open appointments are named in the request together with their number, taken at this
    // moment.
    read.sNotInSchedID = OpenViewIds(&read.nCountTabOpen);
    read.bHasTabOpen = read.nCountTabOpen > 0;
    read.sAgenteCod = ShownAgendas();
    read.sSubject = search.sSubject;
    read.sPhone = search.sPhone;
    read.sNotes = search.sNotes;
    read.sContactLeadName = search.sContactLeadName;
    read.sContactLeadMail = search.sContactLeadMail;
    read.sDateFrom = search.sDateFrom;
    read.sDateTo = search.sDateTo;
    return TValidateDatebook::GetDatebookList(read);
}

void MarkOutOfDate()
{
    bOutOfDate = true;
}

bool OutOfDate()
{
    return bOutOfDate;
}

bool MonthRead(int nYear, int nMonth)
{
    // A month that the table cannot hold is reported as read, so ReadMonth never asks for it and
    // the index below stays in range.
    if (nYear < nFirstYear || nYear > nLastYear || nMonth < 1 || nMonth > 12)
        return true;
    return MyDatebook.vDatesReadList[static_cast<std::size_t>(nYear - nFirstYear)][static_cast<std::size_t>(nMonth - 1)];
}

QString OpenViewSchedIds()
{
    int nOpen = 0;
    return OpenViewIds(&nOpen);
}

bool ReadMonth(int nYear, int nMonth)
{
    // The result tells whether a read began, so a month already present gives false as well.
    if (MonthRead(nYear, nMonth) || MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList)
        return false;
    MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList = true;
    // Remembered for MonthSecondStep, which has no parameter to learn the month from. One variable
    // is enough because the updating flag admits a single read at a time.
    pendingMonth = QDate(nYear, nMonth, 1);
    return TValidateDatebook::GetDatebookMonthList(ShownAgendas(), nYear, nMonth);
}

bool ListSecondStep()
{
    MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList = false;
    // A full read starts the marks afresh, so months appended earlier can be asked for again.
    MyDatebook.vDatesReadList = {};
    // The window a read without dates covers; after a search the same marks keep a
    // calendar click from reading a whole month over the search's rows.
    const QDate tToday = WorkingDayClock::ServerNow().date();
    const QDate tMonth(tToday.year(), tToday.month(), 1);
    // addMonths crosses the year by itself: in January the marks go to December of the year
    // before, January and February.
    for (const int nOffset : {-1, 0, 1})
        MarkRead(tMonth.addMonths(nOffset));
    return true;
}

bool MonthSecondStep()
{
    MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList = false;
    MarkRead(pendingMonth);
    return true;
}

// Gives the caller its own snapshot, so that it can loop, log and call the database without
// holding the lock. Row numbers found in it may be outdated by the time they are used on the
// shared list.
bool SetLocalDatebookVariables(TLocalCopy &copy)
{
    const bool bCopied = guarded<bool>(QStringLiteral("TValidateCRM.SetLocalDatebookVariables"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("SetLocalDatebookVariables")), false, [&] {
        if (!ValidateCRM)
            return false;
        // Total, rows and row information are taken under one lock so that they belong together.
        // The Qt lists share their data until one side changes, which keeps the lock short.
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        const TDatebook &datebook = MyDatebook;
        copy.nTotal = datebook.nTotalDatebookList;
        copy.vList = datebook.vDatebookList;
        copy.vInfo = datebook.MyDatebookDBInfo;
        return true;
    });
    // The agent is told here, after the lock is released, so callers need not report a failed copy
    // again.
    if (!bCopied)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untDatebookViewTexts::MSG_0023), 10);
    return bCopied;
}

namespace {

// Writes the mark of an appointment held by an open tab. The row is supplied as a function,
// because it has to be worked out under the same lock as the write; found earlier, it could point
// to another appointment.
bool SetHeldMark(const char *sName, const std::function<int(const TDatebook &)> &row, bool bValue)
{
    const QString sMethod = QString::fromLatin1(sName);
    const bool bDone = guarded<bool>(QStringLiteral("TValidateCRM.") + sMethod, LOG_TYPE_VALIDATE,
                                     duringProcess(sMethod), false, [&] {
        if (!ValidateCRM)
            return false;
        const std::lock_guard lock(ValidateCRM->crsDatebook);
        TDatebook &datebook = MyDatebook;
        const int nRow = row(datebook);
        // A row out of range, such as the -1 for an unknown id, changes nothing and still counts
        // as done.
        if (nRow >= 0 && nRow < datebook.MyDatebookDBInfo.size())
            datebook.MyDatebookDBInfo[nRow].bUsedByOpenedTab = bValue;
        return true;
    });
    if (!bDone)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untAppointmentViewTexts::MSG_0024), 10);
    return bDone;
}

} // namespace

bool SetUsedByOpenedTab(int nRow, bool bValue)
{
    return SetHeldMark("SetUsedByOpenedTabDatebookVariable", [nRow](const TDatebook &) { return nRow; }, bValue);
}

bool ReleaseHeldRow(const QString &sSchedID)
{
    // Searches by id because the row number may have changed since the appointment was opened. It
    // runs with the lock already held, so it must not take the lock itself.
    return SetHeldMark("SetUsedByOpenedTabDatebookVariable", [&](const TDatebook &datebook) {
        for (int nRow = 0; nRow < datebook.nTotalDatebookList && nRow < datebook.vDatebookList.size(); ++nRow)
            if (datebook.vDatebookList.at(nRow).value(COL_ID) == sSchedID)
                return nRow;
        return -1;
    }, false);
}

bool SamePhoneNumber(const QString &sDialled, const QString &sStored)
{
    const QString sA = DigitsOf(sDialled);
    const QString sB = DigitsOf(sStored);
    const QString &sShort = sA.size() <= sB.size() ? sA : sB;
    const QString &sLong = sA.size() <= sB.size() ? sB : sA;
    // The shorter number must be the tail of the longer one, so a missing area or country code
    // does not matter: "2345-6789" matches "011 2345-6789". With fewer than eight digits nothing
    // matches, which keeps extensions and empty texts from hitting.
    return sShort.size() >= 8 && sLong.endsWith(sShort);
}

bool DatebookCancelAllTodaySchedsByPhoneNumber(const QString &sPhoneNumber)
{
    const QString sSender = QStringLiteral("TValidateCRM.DatebookCancelAllTodaySchedsByPhoneNumber");
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookCancelAllTodaySchedsByPhoneNumber")), false, [&] {
        TLocalCopy copy;
        if (!SetLocalDatebookVariables(copy))
            return false;
        // The list keeps its days as text, so today is put into the same form once and compared as
        // text.
        const QString sToday = DayText(WorkingDayClock::ServerNow().date());
        for (int nRow = 0; nRow < copy.nTotal && nRow < copy.vList.size(); ++nRow) {
            const QStringList &vRow = copy.vList.at(nRow);
            // Limits the cancelling to the agent's own active appointments of today that exist in
            // the database. The columns are read with at(), so the row must have all of them.
            if (!copy.vInfo.value(nRow).bUsedByDB || !TUtil::StrToBoolEx(vRow.at(COL_ACTIVE)) ||
                vRow.at(COL_DATA) != sToday || vRow.at(COL_AGENT) != MyLoginConf.sAgenteCod)
                continue;
            // The appointment's own number is tried along with those of its contact and lead.
            // Empty pieces from the split have no digits and cannot match.
            QStringList vNumbers{vRow.at(COL_DADO)};
            vNumbers += vRow.at(COL_CONTACT_PHONES).split(QLatin1Char(','));
            vNumbers += vRow.at(COL_LEAD_PHONES).split(QLatin1Char(','));
            const bool bSame = std::any_of(vNumbers.cbegin(), vNumbers.cend(), [&](const QString &sNumber) {
                return SamePhoneNumber(sPhoneNumber, sNumber);
            });
            // A cancellation that fails is logged and the loop goes on, so one failure does not
            // leave the remaining appointments untouched.
            if (bSame && !TValidateDatebook::CancelDatebookSched(vRow.at(COL_ID), 3, true))
                WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                         TextIn(untDatebookTexts::MSG_3199, nLanguage));
        }
        // The refresh follows even if nothing was cancelled, and its outcome is the result of the
        // whole call.
        return DatebookViews::RefreshAtDate(WorkingDayClock::ServerNow().date());
    });
}

bool DatebookGetFutureEventsByLead(const QString &sLeadID)
{
    const QString sSender = QStringLiteral("TValidateCRM.DatebookGetFutureEventsByLead");
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("DatebookGetFutureEventsByLead")),
                         false, [&] {
        TLocalCopy copy;
        if (!SetLocalDatebookVariables(copy))
            return false;
        const QDateTime tNow = WorkingDayClock::ServerNow();
        for (int nRow = 0; nRow < copy.nTotal && nRow < copy.vList.size(); ++nRow) {
            const QStringList &vRow = copy.vList.at(nRow);
            const QDate tDay = ReadDay(vRow.at(COL_DATA));
            const QTime tStart = QTime::fromString(vRow.at(COL_HORAINICIO).trimmed().left(8), QStringLiteral("HH:mm:ss"));
            // A later day is ahead whatever its start time says. Today's appointment needs a
            // readable start that is not before the present time; with 10:00 now, 10:30 counts and
            // 09:30 does not.
            const bool bAhead = tDay > tNow.date() || (tDay == tNow.date() && tStart.isValid() && tStart >= tNow.time());
            if (copy.vInfo.value(nRow).bUsedByDB && TUtil::StrToBoolEx(vRow.at(COL_ACTIVE)) && bAhead &&
                vRow.at(COL_TIPO).trimmed() == QStringLiteral("1") && vRow.at(COL_AGENT).trimmed() == MyLoginConf.sAgenteCod &&
                vRow.at(COL_LEAD_ID).trimmed() == sLeadID.trimmed()) {
                WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                         QStringLiteral("Found Lead: ") + sLeadID + QStringLiteral(", go to the next one..."));
                // One match is enough, so the scan stops here. False can mean that no such
                // appointment exists or that the list could not be copied.
                return true;
            }
        }
        return false;
    });
}

} // namespace DatebookList
