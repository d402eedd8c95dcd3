/*
 * Works out what an appointment view shows, without touching a widget. FromListRow translates one
 * row of texts into typed values, using the small readers above it for times, ids and state, and
 * compares the row's codes with the agent's own to settle the assigned and created flags.
 * SetInsertTimes gives a new appointment its start and end instead. Text that does not read as a
 * number counts as 0 and then falls under each field's own rule.
 */
#include "crm/datebook/views/AppointmentValues.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/datebook/list/DatebookRows.h"

#include <algorithm>

namespace AppointmentValues {

using namespace DatebookRows;

namespace {

// Accepts a time with or without seconds; any other text gives an invalid QTime, which the caller
// gets as it is.
QTime ReadTime(const QString &sText)
{
    const QString sTime = sText.trimmed();
    const QTime tTime = QTime::fromString(sTime, QStringLiteral("HH:mm:ss"));
    return tTime.isValid() ? tTime : QTime::fromString(sTime, QStringLiteral("HH:mm"));
}

// An id column: empty when it is not a number of at least 1.
QString PositiveId(const QString &sText)
{
    return sText.trimmed().toLongLong() >= 1 ? sText.trimmed() : QString();
}

// The active flag wins over the reason column. For an inactive row, reason 1 is inactive, 3 is
// anticipated, and the rest, an empty reason included, is cancelled.
TCRM_Datebook_SchedState_OPT State(const QStringList &vRow)
{
    if (TUtil::StrToBoolEx(vRow.value(COL_ACTIVE)))
        return CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    const int nMotivo = vRow.value(COL_MOTIVO).trimmed().toInt();
    if (nMotivo == 1)
        return CRM_DATEBOOK_SCHED_STATE_INACTIVE;
    return nMotivo == 3 ? CRM_DATEBOOK_SCHED_STATE_ANTICIPATED : CRM_DATEBOOK_SCHED_STATE_CANCELED;
}

} // namespace

// The order matters: HotLevel stops at the first limit that fits, so the five values have to
// ascend for every level to be reachable.
TAgeLimits LoginAgeLimits()
{
    return {MyLoginConf.nAgendaContatoStatus1, MyLoginConf.nAgendaContatoStatus2, MyLoginConf.nAgendaContatoStatus3,
            MyLoginConf.nAgendaContatoStatus4, MyLoginConf.nAgendaContatoStatus5};
}

// A limit belongs to its own level. With limits 10, 20, 30, 40 and 50, 20 seconds give "2", 21
// give "3" and 51 give "6".
QString HotLevel(const QString &sSeconds, const TAgeLimits &limits)
{
    if (sSeconds.trimmed().isEmpty())
        return QStringLiteral("0");
    const long long nSeconds = sSeconds.trimmed().toLongLong();
    for (std::size_t n = 0; n < limits.size(); ++n)
        if (nSeconds <= limits[n])
            return QString::number(n + 1);
    return QStringLiteral("6");
}

QString Origin(const QString &sOrigin)
{
    const int nOrigin = sOrigin.trimmed().toInt();
    return nOrigin < 1 || nOrigin > 4 ? QStringLiteral("1") : QString::number(nOrigin);
}

// "9" gives 09:00 to 10:00 and "23" gives 23:00 to 23:59. "24" or an empty text falls back to tNow
// with its seconds dropped: 14:37:25 gives 14:37 to 15:37, and 23:59 gives 23:58 to 23:59.
void SetInsertTimes(TAppointmentValues &values, const QString &sInsertHourStart, const QTime &tNow)
{
    values.bAllDay = sInsertHourStart == QLatin1String("FULLDAY");
    if (values.bAllDay) {
        values.tStart = QTime(0, 0);
        values.tEnd = QTime(23, 59);
        return;
    }
    bool bHour = false;
    const int nHour = sInsertHourStart.toInt(&bHour);
    values.tStart = bHour && nHour >= 0 && nHour <= 23 ? QTime(nHour, 0) : QTime(tNow.hour(), tNow.minute());
    // An appointment has one date: the hour after a late start ends with the
    // day, and a start in the day's last minute moves one minute back, so the
    // new appointment keeps at least a minute and can be saved.
    const QTime tLastMinute(23, 59);
    // The test comes before the addition because addSecs wraps at midnight: 23:00 plus an hour
    // would be 00:00, before the start.
    values.tEnd = values.tStart < QTime(23, 0) ? values.tStart.addSecs(3600) : tLastMinute;
    values.tStart = std::min(values.tStart, tLastMinute.addSecs(-60));
}

bool IsAllDay(const QString &sStart, const QString &sEnd)
{
    const QString sFrom = sStart.trimmed();
    const QString sTo = sEnd.trimmed();
    return (sFrom == QLatin1String("00:00") || sFrom == QLatin1String("00:00:00")) &&
           (sTo == QLatin1String("23:59") || sTo == QLatin1String("23:59:00"));
}

// Keeps the length of the text and hides its characters.
QString Stars(const QString &sText)
{
    return QString(sText.size(), QLatin1Char('*'));
}

// A row shorter than expected does no harm to the reading, as value() answers an empty text for an
// absent column. bEditRight keeps its default, since the row says nothing about the share.
TAppointmentValues FromListRow(const QStringList &vRow, const QString &sOwnCod, const TAgeLimits &limits)
{
    TAppointmentValues v;
    v.tState = State(vRow);
    v.nOrigin = vRow.value(COL_ORIGEM).trimmed().toInt();
    v.nQueue = vRow.value(COL_QUEUE).trimmed().toInt();
    v.sAgentID = vRow.value(COL_AGENT).trimmed();
    v.bAssigned = v.sAgentID == sOwnCod;
    v.sCreatedByID = vRow.value(COL_CRIADO_POR).trimmed();
    v.sCreatedByDesc = vRow.value(COL_CRIADO_POR_DESC);
    v.bCreated = v.sCreatedByID == sOwnCod;
    v.sSubject = vRow.value(COL_ASSUNTO);
    v.sPlace = vRow.value(COL_LOCAL);
    v.nType = vRow.value(COL_TIPO).trimmed().toInt();
    v.sData = vRow.value(COL_DADO);
    v.tPublicPrivate = vRow.value(COL_PUBLICO_PRIVADO).trimmed().toInt() == 1 ? CRM_DATEBOOK_PRIVATE : CRM_DATEBOOK_PUBLIC;

    // The shown text is built even when the id is empty and then ends in "()", so it is to be used
    // only together with bHasContact.
    v.sContactID = PositiveId(vRow.value(COL_CONTACT_ID));
    v.sContactShown = vRow.value(COL_CONTACT_NAME) + QLatin1Char(' ') + vRow.value(COL_CONTACT_SECOND_NAME) +
                      QStringLiteral(" (") + v.sContactID + QLatin1Char(')');
    // Six fields joined by "#": id, hot level, origin, visualized, contacted, and Y or N for an
    // indication. Contact 57 at level 2 with origin 1 starts "57#2#1#". Readers depend on this
    // order.
    v.sContactInfo = v.sContactID + QLatin1Char('#') + HotLevel(vRow.value(COL_CONTACT_REGISTERED), limits) +
                     QLatin1Char('#') + Origin(vRow.value(COL_CONTACT_ORIGIN)) + QLatin1Char('#') +
                     vRow.value(COL_CONTACT_VISUALIZED) + QLatin1Char('#') + vRow.value(COL_CONTACT_CONTACTED) +
                     QLatin1Char('#') +
                     (vRow.value(COL_CONTACT_INDICATION).trimmed().toLongLong() > 0 ? QStringLiteral("Y")
                                                                                     : QStringLiteral("N"));
    v.sLeadID = PositiveId(vRow.value(COL_LEAD_ID));
    v.sLeadTelID = PositiveId(vRow.value(COL_LEAD_TEL_ID));
    v.sLeadShown = vRow.value(COL_LEAD_NAME) + QStringLiteral(" (") + v.sLeadID + QLatin1Char(')');
    // A link counts when its id and its name are there.
    v.bHasContact = !v.sContactID.isEmpty() && !vRow.value(COL_CONTACT_NAME).trimmed().isEmpty();
    // A row that carries both links counts as a contact's, so the two flags are not true together.
    v.bHasLead = !v.bHasContact && !v.sLeadID.isEmpty() && !vRow.value(COL_LEAD_NAME).trimmed().isEmpty();

    v.tDate = ReadDay(vRow.value(COL_DATA));
    v.tStart = ReadTime(vRow.value(COL_HORAINICIO));
    v.tEnd = ReadTime(vRow.value(COL_HORATERMINO));
    v.bAllDay = IsAllDay(vRow.value(COL_HORAINICIO), vRow.value(COL_HORATERMINO));
    // An empty column means 3, the same as the struct's default, while a stored 0 stays 0 and
    // means no notice.
    v.nNotify = vRow.value(COL_AVISAR).trimmed().isEmpty() ? 3 : vRow.value(COL_AVISAR).trimmed().toInt();
    v.bAutoExec = TUtil::StrToBoolEx(vRow.value(COL_AUTO_EXEC));
    v.sNotes = vRow.value(COL_ANOTACAO);
    return v;
}

} // namespace AppointmentValues
