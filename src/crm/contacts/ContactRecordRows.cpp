/*
 * Turns the raw text columns of a contact's records into what the contact's grids show and into
 * what opening a record needs. The functions keep no state: each takes stored text, trims and
 * parses it, and falls back to a default, the stored text or an empty result when it cannot be
 * read. For an appointment, the state is worked out from the active and reason columns first, then
 * named for the grid or put into the values that open it. Ticket addresses are stricter than the
 * display texts, since an id that is not plain digits gives no address at all.
 */
#include "crm/contacts/ContactRecordRows.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/datebook/AppointmentViewTexts.h"
#include "platform/ui/BrowserAddress.h"

#include <QUrl>

namespace ContactRecordRows {

namespace {

// The datebook keeps the English names empty; the contact's grid shows them.
inline constexpr TTextTriple STATE_NAMES[4] = {{{u"Ativo", u"Active", u"Activo"}},
                                              {{u"Concluído", u"Completed", u"Concluido"}},
                                              {{u"Cancelado", u"Cancelled", u"Cancelado"}},
                                              {{u"Antecipado", u"Anticipated", u"Anticipado"}}};

// Spaces around the number are accepted, but empty text, trailing letters or a value too large for
// an int give the fallback: " 12 " is 12, "12a" is nFallback.
int Integer(const QString &sText, int nFallback)
{
    bool bNumber = false;
    const int n = sText.trimmed().toInt(&bNumber);
    return bNumber ? n : nFallback;
}

// Accepts only the characters 0 to 9, so signs, inner spaces and digits of other scripts are
// refused. Empty text needs its own test because all_of is true for an empty range.
bool Digits(const QString &sText)
{
    if (sText.isEmpty())
        return false;
    return std::all_of(sText.begin(), sText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// An empty active column counts as active. Otherwise the reason decides: 1 or an unreadable reason
// is inactive, 3 is anticipated, and the rest, such as 2 or 0, is cancelled.
TCRM_Datebook_SchedState_OPT AppointmentState(const std::array<QString, 30> &vRow)
{
    const QString sActive = vRow[CONTACT_DATEBOOK_ACTIVE].trimmed();
    if (sActive.isEmpty() || TUtil::StrToBoolEx(sActive))
        return CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    bool bNumber = false;
    const int nReason = vRow[CONTACT_DATEBOOK_REASON].trimmed().toInt(&bNumber);
    if (!bNumber || nReason == 1)
        return CRM_DATEBOOK_SCHED_STATE_INACTIVE;
    return nReason == 3 ? CRM_DATEBOOK_SCHED_STATE_ANTICIPATED : CRM_DATEBOOK_SCHED_STATE_CANCELED;
}

QString AppointmentStateName(TCRM_Datebook_SchedState_OPT tState)
{
    // The state's number is the index, so STATE_NAMES must keep the order of the enum. A number
    // above 3 is held at the last name instead of reading past the table.
    return Tr(STATE_NAMES[std::min<std::size_t>(tState, 3)]);
}

// Empty or non-numeric text becomes 0 and so shows the first type. A number outside 0 to 4 has no
// name and is shown as stored: "7" stays "7".
QString AppointmentTypeName(const QString &sType)
{
    const int nType = Integer(sType, 0);
    if (nType < 0 || nType > 4)
        return sType.trimmed();
    return Tr(untAppointmentViewTexts::TYPES[nType]);
}

namespace {

// The first ten characters are the day, so a stored time after them is ignored. Text in another
// form gives an invalid date, which the caller must test.
QDate StoredDay(const QString &sData)
{
    return QDate::fromString(sData.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString AppointmentDay(const QString &sData)
{
    const QDate tDay = StoredDay(sData);
    return tDay.isValid() ? tDay.toString(QStringLiteral("dd/MM/yyyy")) : sData;
}

// Joins the contact id and five codes derived from the row's images with '#'. Images 1 to 7 become
// ages 0 to 6, a negative one also gives "0", and 0 or above 7 leaves the age empty. Origin is 1
// unless the image is 8, 10 or 11. For id 55 and images 3, 8, 14, 0, 19 the result is
// "55#2#2#Y#N#Y".
QString IndicatedBy(const QString &sContactID, const TStateImages &vImages)
{
    const int nAge = vImages[0];
    const QString sAge = nAge < 0 ? QStringLiteral("0") : nAge >= 1 && nAge <= 7 ? QString::number(nAge - 1) : QString();
    const int nOriginImage = vImages[1];
    const int nOrigin = nOriginImage == 8 ? 2 : nOriginImage == 10 ? 3 : nOriginImage == 11 ? 4 : 1;
    const auto flag = [](int nIndex, int nOn) { return nIndex == nOn ? QStringLiteral("Y") : QStringLiteral("N"); };
    return sContactID + QLatin1Char('#') + sAge + QLatin1Char('#') + QString::number(nOrigin) + QLatin1Char('#') +
           flag(vImages[2], 14) + QLatin1Char('#') + flag(vImages[3], 16) + QLatin1Char('#') + flag(vImages[4], 19);
}

TAppointmentValues AppointmentToOpen(const std::array<QString, 30> &vRow, const QString &sContactID,
                                     const QString &sContactName, const QString &sIndicatedBy, const QDate &tToday)
{
    // The braces fill the stored record by position, so this order must match its fields. The
    // contact is set afterwards, because the row's columns passed here do not carry it.
    TAppointmentValues v = AppointmentValues::FromStored(
        {AppointmentState(vRow), vRow[CONTACT_DATEBOOK_ORIGIN], vRow[CONTACT_DATEBOOK_SUBJECT],
         vRow[CONTACT_DATEBOOK_PLACE], vRow[CONTACT_DATEBOOK_TYPE], vRow[CONTACT_DATEBOOK_DADO],
         vRow[CONTACT_DATEBOOK_DATA], vRow[CONTACT_DATEBOOK_START], vRow[CONTACT_DATEBOOK_END],
         vRow[CONTACT_DATEBOOK_NOTIFY], vRow[CONTACT_DATEBOOK_NOTES], vRow[CONTACT_DATEBOOK_AGENT],
         vRow[CONTACT_DATEBOOK_CREATED_BY], vRow[CONTACT_DATEBOOK_CREATED_BY_NAME], vRow[CONTACT_DATEBOOK_PUBLIC_PRIVATE],
         vRow[CONTACT_DATEBOOK_AUTO_EXEC], vRow[CONTACT_DATEBOOK_QUEUE]},
        tToday);
    v.bHasContact = true;
    v.sContactID = sContactID;
    v.sContactShown = sContactName;
    v.sContactInfo = sIndicatedBy;
    return v;
}

// Text that does not parse as an amount is shown exactly as stored, with its spaces, so that no
// value disappears from the grid.
QString ProposalValue(const QString &sValue)
{
    QString sFormatted;
    Currency value{};
    return TUtil::NormalizeCurrencyText(sValue.trimmed(), 0, sFormatted, value) ? sFormatted : sValue;
}

// A null ticket id means the address needs no ticket, while an empty one that is not null fails
// the digit test and gives no address. With page "P?c=", contact " 12 " and ticket "7" the result
// is "P?c=12&id=7".
QString TicketAddress(const QString &sPage, const QString &sContactID, const QString &sTicketID)
{
    const QString sContact = sContactID.trimmed();
    if (!Digits(sContact))
        return {};
    QString sAddress = sPage + QString::fromLatin1(QUrl::toPercentEncoding(sContact));
    if (!sTicketID.isNull()) {
        const QString sTicket = sTicketID.trimmed();
        if (!Digits(sTicket))
            return {};
        sAddress += QStringLiteral("&id=") + QString::fromLatin1(QUrl::toPercentEncoding(sTicket));
    }
    // The loader's check is used only as a yes or no; the address returned is the one built here.
    return BrowserAddress::Loadable(sAddress).isEmpty() ? QString() : sAddress;
}

} // namespace ContactRecordRows
