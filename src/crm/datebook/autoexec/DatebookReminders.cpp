/*
 * Finds the appointments whose reminder is due, counts overdue and upcoming ones, and announces
 * the result by balloon, sound and toolbar badge. Check is the pure part: it works on a private
 * copy of the list and a given moment, and returns row numbers into that copy.
 * DatebookNotifyInfoScheds takes the copy, runs Check, then claims each due row in the database
 * before it marks the shared list and speaks up. The shared list is touched only under the
 * datebook lock and may have changed since the copy was taken, so a row number alone does not
 * identify an appointment there.
 */
#include "crm/datebook/autoexec/DatebookReminders.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookToolbarBadge.h"
#include "crm/datebook/ValidateDatebook.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QDir>
#include <QTimeZone>

#include <mutex>

namespace DatebookReminders {

namespace {

using namespace DatebookRows;

// List column that tells whether a reminder was already announced. Check reads it, and
// DatebookNotifyInfoScheds sets it in the shared list so that the next check passes over the row.
constexpr int nCOL_NOTIFICADO = 23;

// Index 1 to 23 of the lead-time list.
constexpr qint64 vLeadSeconds[] = {0,         300,       600,       900,       1800,      3600,
                                   2 * 3600,  3 * 3600,  4 * 3600,  5 * 3600,  6 * 3600,  7 * 3600,
                                   8 * 3600,  9 * 3600,  10 * 3600, 11 * 3600, 12 * 3600, 18 * 3600,
                                   24 * 3600, 48 * 3600, 72 * 3600, 96 * 3600, 7 * 86400, 14 * 86400};

// The English texts are written out: the agent reads them in the balloons.
constexpr TTextTriple TXT_REMINDER_HEAD{{u"Compromisso em ", u"Appointment in ", u"Compromiso en ."}};
constexpr TTextTriple TXT_SUBJECT{{u"Assunto", u"Subject", u"Asunto"}};
constexpr TTextTriple TXT_OVERDUE_BEFORE{{u"Você possui ", u"You have ", u"Usted tiene "}};
constexpr TTextTriple TXT_OVERDUE_AFTER{{u" Compromisso(s) em Atraso.", u" overdue Appointment(s).", u" Compromiso(s) en Retardo."}};

// The start moment of a row: its day and start time as wall-clock time. A
// time the clocks skipped on a change day moves forward by the skipped
// stretch, so its reminder still comes.
QDateTime Start(const QStringList &vRow)
{
    const QDate tDay = ReadDay(vRow.value(COL_DATA));
    // Only the first eight characters are parsed, so "09:15:00.000" is read as 09:15:00.
    QTime tTime = QTime::fromString(vRow.value(COL_HORAINICIO).trimmed().left(8), QStringLiteral("HH:mm:ss"));
    // A missing or unreadable time counts as midnight, so the appointment keeps its place on its
    // day.
    if (!tTime.isValid())
        tTime = QTime(0, 0);
    const QDateTime tStart(tDay, tTime);
    // An unreadable day goes back as an invalid moment, which Check skips. Only a real day with a
    // wall-clock time that does not exist goes on to the correction below.
    if (tStart.isValid() || !tDay.isValid())
        return tStart;
    // The wall-clock time read with the offset in force before the change.
    const int nOffsetBefore = QDateTime(tDay.addDays(-1), tTime).offsetFromUtc();
    // With clocks going from UTC+1 to UTC+2 at 02:00, a start of 02:30 is read as 02:30 at +1,
    // which is 01:30 UTC and comes out as 03:30 local time.
    return QDateTime(tDay, tTime, QTimeZone(nOffsetBefore)).toLocalTime();
}

void PlayBeep()
{
    if (!Validate)
        return;
    Validate->PlayAudioGeneric(MyAppControl.MyTelephonyInfo.nAudioDeviceOut,
                               QDir(MyAppInfo.sAppFilePath).filePath(QStringLiteral("Lib/") + MyConfigInfo.sBeepDatebookFileName));
}

} // namespace

qint64 LeadSeconds(int nIndex)
{
    // The table has 24 entries and entry 0 is a filler, so the index needs no shift: 1 gives 300
    // seconds and 23 gives 14 days. The range test must follow the table's size.
    return nIndex >= 1 && nIndex <= 23 ? vLeadSeconds[nIndex] : 0;
}

QString LeadText(int nIndex)
{
    // Unlike LeadSeconds, this accepts index 0, which has a text of its own in the list; outside 0
    // to 23 the result is a null string.
    return nIndex >= 0 && nIndex <= 23 ? TextIn(untAppointmentViewTexts::NOTIFY_TIMES[nIndex], nLanguage) : QString();
}

QString ReminderText(int nLeadIndex, const QString &sSubject)
{
    return TextIn(TXT_REMINDER_HEAD, nLanguage) + LeadText(nLeadIndex) + QStringLiteral(":\r\n") +
           TextIn(TXT_SUBJECT, nLanguage) + QStringLiteral(": ") + sSubject;
}

QString OverdueText(int nOverdue)
{
    return TextIn(TXT_OVERDUE_BEFORE, nLanguage) + QString::number(nOverdue) + TextIn(TXT_OVERDUE_AFTER, nLanguage);
}

TCheck Check(const DatebookList::TLocalCopy &copy, const QDateTime &tNow)
{
    TCheck check;
    // The horizon is the end of the fourteenth day ahead, not 336 hours from now: at 10:00 on the
    // 1st it is the 15th at 23:59:59.
    const QDateTime tHorizon(tNow.date().addDays(14), QTime(23, 59, 59));
    for (int nRow = 0; nRow < copy.nTotal && nRow < copy.vList.size(); ++nRow) {
        const QStringList &vRow = copy.vList.at(nRow);
        const int nIndex = vRow.value(COL_AVISAR).trimmed().toInt();
        // Only the agent's own active rows that came from the database and carry a lead time take
        // part. An appointment without a lead time is therefore missing from the overdue and
        // upcoming counts as well. An index that is not a number reads as 0 and drops out here
        // too.
        if (!copy.vInfo.value(nRow).bUsedByDB || vRow.value(COL_AGENT).trimmed() != MyLoginConf.sAgenteCod ||
            nIndex < 1 || !TUtil::StrToBoolEx(vRow.value(COL_ACTIVE)))
            continue;
        const QDateTime tStart = Start(vRow);
        if (!tStart.isValid())
            continue;
        // A start exactly at the present moment is still upcoming. The counting comes before the
        // test of the announced mark, so rows already announced stay in both counts.
        if (tStart < tNow)
            ++check.nOverdue;
        else if (tStart <= tHorizon)
            ++check.nUpcoming;
        if (TUtil::StrToBoolEx(vRow.value(nCOL_NOTIFICADO)) || LeadSeconds(nIndex) == 0)
            continue;
        // Both ends are included. With a start at 10:00 and index 3, which is 900 seconds, the row
        // is due from 09:45 to 10:00.
        if (tNow >= tStart.addSecs(-LeadSeconds(nIndex)) && tNow <= tStart)
            check.vDueRows.append(nRow);
    }
    return check;
}

bool DatebookNotifyInfoScheds()
{
    const QString sSender = QStringLiteral("TValidateCRM.DatebookNotifyInfoScheds");
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("DatebookNotifyInfoScheds")), false, [&] {
        DatebookList::TLocalCopy copy;
        // The flag is tested first, so that no copy is taken while a list read is under way.
        if (MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList || !DatebookList::SetLocalDatebookVariables(copy) ||
            copy.nTotal <= 0)
            return true;
        const TCheck check = Check(copy, WorkingDayClock::ServerNow());
        const TNotificationsInfo &switches = MyAppControl.MyNotifications;
        for (const int nRow : check.vDueRows) {
            const QStringList &vRow = copy.vList.at(nRow);
            // The database's mark goes from 'N' to 'Y' once: another instance, or a check
            // before a restart, that claimed it first keeps this one silent. A failed
            // statement does not stop the reminder.
            if (TValidateDatebook::ClaimDatebookAsNotified(vRow.value(COL_ID)) == -3)
                continue;
            if (ValidateCRM) {
                // The lock is held just for this small write and is released before the balloon
                // and the sound.
                const std::lock_guard lock(ValidateCRM->crsDatebook);
                QList<QStringList> &vList = MyDatebook.vDatebookList;
                // The list may have been replaced or reordered since the copy was taken. Comparing
                // the id keeps the mark from landing on another appointment that now has this row
                // number.
                if (nRow < vList.size() && vList.at(nRow).value(COL_ID) == vRow.value(COL_ID))
                    vList[nRow][nCOL_NOTIFICADO] = QStringLiteral("True");
            }
            const QString sMessage = ReminderText(vRow.value(COL_AVISAR).trimmed().toInt(), vRow.value(COL_ASSUNTO));
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, sMessage);
            // Balloon and sound have separate switches. With both off the row is still claimed and
            // marked, so turning them on later does not bring this reminder back.
            if (switches.bDatebookPopupFuturosInfoAct)
                TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sMessage, 10);
            if (switches.bDatebookPopupFuturosAudioAct)
                PlayBeep();
        }
        // Nothing records that this warning was given, so it comes again at each check for as long
        // as an overdue row remains.
        if (check.nOverdue > 0) {
            const QString sMessage = OverdueText(check.nOverdue);
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, sMessage);
            if (switches.bDatebookPopupVencidosInfoAct)
                TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 10);
            if (switches.bDatebookPopupVencidosAudioAct)
                PlayBeep();
        }
        DatebookToolbarBadge::Show(check.nUpcoming);
        return true;
    });
}

} // namespace DatebookReminders
