/*
 * Converts a raw text row of the datebook list into a TSchedEntry ready for display. Read parses
 * times, type and state, decides whether the appointment is hidden from this agent, and only then
 * builds the texts, since each of them depends on that decision. Columns are fetched with value(),
 * so a short row yields empty texts and zeros instead of failing. The remaining functions work on
 * finished entries or states, for filtering and captions.
 */
#include "crm/datebook/list/DatebookEntries.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/views/DatebookViewTexts.h"

namespace DatebookEntries {

namespace {

using namespace DatebookRows;
using namespace untDatebookViewTexts;

const QString sCrLf = QStringLiteral("\r\n");

void ReadTime(const QString &sTime, int &nHour, int &nMinute)
{
    // "09:30:00" gives 9 and 30, and the seconds are dropped. An empty text gives 0 and 0, the
    // same as midnight.
    const QStringList vParts = sTime.split(QLatin1Char(':'));
    nHour = vParts.value(0).trimmed().toInt();
    nMinute = vParts.value(1).trimmed().toInt();
}

TCRM_Datebook_SchedState_OPT ReadState(const QStringList &vRow)
{
    const QString sActive = vRow.value(COL_ACTIVE).trimmed();
    // A blank mark counts as active; the reason column matters only for a row that is expressly
    // not active.
    if (sActive.isEmpty() || TUtil::StrToBoolEx(sActive))
        return CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    bool bNumber = false;
    const int nMotivo = vRow.value(COL_MOTIVO).trimmed().toInt(&bNumber);
    // A missing or non-numeric reason is treated like reason 1. Of the other numbers, 3 means
    // anticipated and the rest count as canceled.
    if (!bNumber || nMotivo == 1)
        return CRM_DATEBOOK_SCHED_STATE_INACTIVE;
    return nMotivo == 3 ? CRM_DATEBOOK_SCHED_STATE_ANTICIPATED : CRM_DATEBOOK_SCHED_STATE_CANCELED;
}

// "  [ first ]", or "  [ first + ]" when further items (that pass) follow.
QString Bracket(const QString &sList, bool bMailOnly)
{
    QStringList vItems = sList.split(QLatin1Char(','));
    // Filtering comes before the count, so dropped pieces neither come first nor cause the plus
    // sign: "a,,b" gives "[ a + ]" and "a," gives "[ a ]".
    if (bMailOnly)
        vItems.removeIf([](const QString &sItem) { return !sItem.contains(QLatin1Char('@')); });
    else
        vItems.removeIf([](const QString &sItem) { return sItem.isEmpty(); });
    if (vItems.isEmpty())
        return {};
    return QStringLiteral("  [ ") + vItems.first() + (vItems.size() > 1 ? QStringLiteral(" + ]") : QStringLiteral(" ]"));
}

QString SecondLine(const QStringList &vRow)
{
    // A lead takes precedence: when the row names one, the contact is not looked at.
    const QString sLead = vRow.value(COL_LEAD_NAME);
    if (!sLead.trimmed().isEmpty()) {
        QString sLine = sLead;
        // The lead's e-mail column is shown whole, whereas phones and the contact's e-mails are
        // cut to their first item.
        if (!vRow.value(COL_LEAD_EMAILS).trimmed().isEmpty())
            sLine += QStringLiteral("  [ ") + vRow.value(COL_LEAD_EMAILS) + QStringLiteral(" ]");
        if (!vRow.value(COL_LEAD_PHONES).trimmed().isEmpty())
            sLine += Bracket(vRow.value(COL_LEAD_PHONES), false);
        return sLine;
    }
    const QString sContact = vRow.value(COL_CONTACT_NAME);
    if (sContact.trimmed().isEmpty())
        return {};
    QString sLine = sContact;
    if (!vRow.value(COL_CONTACT_SECOND_NAME).isEmpty())
        sLine += QLatin1Char(' ') + vRow.value(COL_CONTACT_SECOND_NAME);
    // Bracket returns an empty text for an empty list, so no test is needed here.
    return sLine + Bracket(vRow.value(COL_CONTACT_EMAILS), true) + Bracket(vRow.value(COL_CONTACT_PHONES), false);
}

QString Hint(const TSchedEntry &entry, const QStringList &vRow)
{
    const QString sWhen = vRow.value(COL_DATA) + QStringLiteral(" (") + vRow.value(COL_HORAINICIO) + QStringLiteral(" - ") +
                          vRow.value(COL_HORATERMINO) + QLatin1Char(')');
    const QString sStatus = TextIn(CAP_STATUS, nLanguage) + QStringLiteral(": ") + DatebookEntries::StateCaption(entry.tState);
    // Leaving at this point keeps subject, place and notes out of a hidden appointment's tip; day,
    // times and status are still shown.
    if (entry.bHidden)
        return TextIn(CAP_PRIVATE, nLanguage) + sCrLf + sCrLf + sWhen + sCrLf + sCrLf + sStatus;
    const QString sSubject = vRow.value(COL_ASSUNTO);
    QString sHint = (sSubject.trimmed().isEmpty() ? TextIn(CAP_NO_SUBJECT, nLanguage) : sSubject) + sCrLf + sCrLf + sWhen;
    if (!vRow.value(COL_LOCAL).trimmed().isEmpty())
        sHint += sCrLf + sCrLf + TextIn(CAP_PLACE, nLanguage) + QStringLiteral(": ") + vRow.value(COL_LOCAL);
    if (!vRow.value(COL_ANOTACAO).trimmed().isEmpty())
        sHint += sCrLf + sCrLf + TextIn(CAP_NOTES, nLanguage) + QStringLiteral(": ") + sCrLf +
                 TUtil::FitTextToWidth(vRow.value(COL_ANOTACAO), 1000);
    return sHint + sCrLf + sCrLf + sStatus;
}

} // namespace

TSchedEntry Read(const QStringList &vRow, int nRow)
{
    TSchedEntry entry;
    entry.nRow = nRow;
    entry.sId = vRow.value(COL_ID);
    entry.tDay = ReadDay(vRow.value(COL_DATA));
    ReadTime(vRow.value(COL_HORAINICIO), entry.nStartHour, entry.nStartMinute);
    ReadTime(vRow.value(COL_HORATERMINO), entry.nEndHour, entry.nEndMinute);
    entry.nType = vRow.value(COL_TIPO).trimmed().toInt();
    // State and hidden flag must be set before the call to Hint, which reads both from the entry.
    entry.tState = ReadState(vRow);
    entry.sAgent = vRow.value(COL_AGENT).trimmed();
    const QString sOwn = MyLoginConf.sAgenteCod;
    const bool bPrivate = vRow.value(COL_PUBLICO_PRIVADO).trimmed().toInt() == 1;
    // A private appointment stays readable for its owner and its creator. For anyone else, every
    // text taken from the row must go through this flag.
    entry.bHidden = bPrivate && entry.sAgent != sOwn && vRow.value(COL_CRIADO_POR).trimmed() != sOwn;
    const QString sPrivate = TextIn(CAP_PRIVATE, nLanguage);
    entry.sSubject = entry.bHidden ? sPrivate : vRow.value(COL_ASSUNTO);
    entry.sHint = Hint(entry, vRow);
    entry.sFirstLine = entry.sSubject;
    // A hidden entry gets a second line only if the row names a lead or contact, and then just the
    // word for private.
    if (!entry.bHidden)
        entry.sSecondLine = SecondLine(vRow);
    else if (!vRow.value(COL_LEAD_NAME).trimmed().isEmpty() || !vRow.value(COL_CONTACT_NAME).trimmed().isEmpty())
        entry.sSecondLine = sPrivate;
    return entry;
}

bool IsSchedStateShown(TCRM_Datebook_SchedState_OPT tState, bool bShowActive, bool bShowInactive, bool bShowCanceled)
{
    // No flag set means no filter, not an empty view.
    if (!bShowActive && !bShowInactive && !bShowCanceled)
        return true;
    switch (tState) {
    case CRM_DATEBOOK_SCHED_STATE_ACTIVE: return bShowActive;
    case CRM_DATEBOOK_SCHED_STATE_INACTIVE: return bShowInactive;
    case CRM_DATEBOOK_SCHED_STATE_CANCELED:
    // Anticipated appointments have no flag of their own and follow the one for canceled.
    case CRM_DATEBOOK_SCHED_STATE_ANTICIPATED: return bShowCanceled;
    }
    return false;
}

QString StateCaption(TCRM_Datebook_SchedState_OPT tState)
{
    switch (tState) {
    case CRM_DATEBOOK_SCHED_STATE_ACTIVE: return TextIn(CAP_ACTIVE, nLanguage);
    case CRM_DATEBOOK_SCHED_STATE_INACTIVE: return TextIn(CAP_INACTIVE, nLanguage);
    case CRM_DATEBOOK_SCHED_STATE_ANTICIPATED: return TextIn(CAP_ANTICIPATED, nLanguage);
    case CRM_DATEBOOK_SCHED_STATE_CANCELED: break;
    }
    // Canceled leaves the switch by break, so it shares this caption with a value that is none of
    // the listed states.
    return TextIn(CAP_CANCELED, nLanguage);
}

QString TimeSpan(const TSchedEntry &entry)
{
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(entry.nStartHour) + QLatin1Char('h') + two(entry.nStartMinute) + QStringLiteral(" - ") +
           two(entry.nEndHour) + QLatin1Char('h') + two(entry.nEndMinute);
}

} // namespace DatebookEntries
