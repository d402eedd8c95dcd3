/*
 * Turns the text columns of a contact's appointments, proposals and tickets into what the grids
 * show and what a click opens. Rows arrive as 30-column arrays indexed by the CONTACT_DATEBOOK_
 * constants. AppointmentToOpen takes its state from AppointmentState and its contact info from the
 * string that IndicatedBy builds out of state images. Nothing here keeps state or runs a query,
 * and a text that does not convert gets a fallback instead of an error.
 */
#include "crm/contacts/records/ContactRecordRows.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "platform/ui/browser/BrowserAddress.h"

#include <QUrl>

namespace ContactRecordRows {

namespace {

// The datebook keeps the English names empty; the contact's grid shows them.
inline constexpr TTextTriple STATE_NAMES[4] = {{{u"Ativo", u"Active", u"Activo"}},
                                              {{u"Concluído", u"Completed", u"Concluido"}},
                                              {{u"Cancelado", u"Cancelled", u"Cancelado"}},
                                              {{u"Antecipado", u"Anticipated", u"Anticipado"}}};

// The order here is the order of the captions, as AppointmentGridTitles copies the entries one
// after another.
inline constexpr TTextList<6> GRID_TITLES{{{{u"Data", u"Date", u"Fecha"}},
                                           {{u"Hora", u"Time", u"Hora"}},
                                           {{u"Assunto", u"Subject", u"Asunto"}},
                                           {{u"Tipo", u"Type", u"Tipo"}},
                                           {{u"Status do Compromisso", u"Appointment Status", u"Status del Compromiso"}},
                                           {{u"Abrir Compromisso", u"Open Schedule", u"Abrir Compromiso"}}}};

// The fallback covers blank, non-numeric and out-of-range text, since toInt refuses all three: "
// 12 " gives 12, "12a" gives nFallback.
int Integer(const QString &sText, int nFallback)
{
    bool bNumber = false;
    const int n = sText.trimmed().toInt(&bNumber);
    return bNumber ? n : nFallback;
}

// Accepts ASCII digits only, where QChar::isDigit would also take digits of other scripts. The
// empty check is needed because all_of is true for an empty range.
bool Digits(const QString &sText)
{
    if (sText.isEmpty())
        return false;
    return std::all_of(sText.begin(), sText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QStringList AppointmentGridTitles()
{
    QStringList vTitles;
    for (const TTextTriple &title : GRID_TITLES)
        vTitles.append(Tr(title));
    return vTitles;
}

TCRM_Datebook_SchedState_OPT AppointmentState(const std::array<QString, 30> &vRow)
{
    const QString sActive = vRow[CONTACT_DATEBOOK_ACTIVE].trimmed();
    // A blank flag ends here as active, whatever the reason column holds.
    if (sActive.isEmpty() || TUtil::StrToBoolEx(sActive))
        return CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    bool bNumber = false;
    const int nReason = vRow[CONTACT_DATEBOOK_REASON].trimmed().toInt(&bNumber);
    // A reason that does not convert is treated like 1. Reason 0 does convert, so it passes this
    // test and ends as cancelled.
    if (!bNumber || nReason == 1)
        return CRM_DATEBOOK_SCHED_STATE_INACTIVE;
    return nReason == 3 ? CRM_DATEBOOK_SCHED_STATE_ANTICIPATED : CRM_DATEBOOK_SCHED_STATE_CANCELED;
}

QString AppointmentStateName(TCRM_Datebook_SchedState_OPT tState)
{
    // STATE_NAMES is indexed by the enum's value, so both orders have to agree. The cap sends any
    // value above 3 to the last name instead of past the array.
    return Tr(STATE_NAMES[std::min<std::size_t>(tState, 3)]);
}

QString AppointmentTypeName(const QString &sType)
{
    const int nType = Integer(sType, 0);
    // These bounds guard the index into TYPES: "2" gives TYPES[2], "" gives TYPES[0] through the
    // fallback, and "7" comes back as "7".
    if (nType < 0 || nType > 4)
        return sType.trimmed();
    return Tr(untAppointmentViewTexts::TYPES[nType]);
}

namespace {

QDate StoredDay(const QString &sData)
{
    // Ten characters drop a time after the day, so "2024-03-05 00:00:00" gives 5 March 2024. Other
    // text gives an invalid date, which both callers test for.
    return QDate::fromString(sData.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString AppointmentDay(const QString &sData)
{
    const QDate tDay = StoredDay(sData);
    return tDay.isValid() ? tDay.toString(QStringLiteral("dd/MM/yyyy")) : sData;
}

QString IndicatedBy(const QString &sContactID, const TStateImages &vImages)
{
    const int nAge = vImages[0];
    // Images 1 to 7 become ages 0 to 6 and a missing image counts as 0, while image 0 or one above
    // 7 leaves the field empty.
    const QString sAge = nAge < 0 ? QStringLiteral("0") : nAge >= 1 && nAge <= 7 ? QString::number(nAge - 1) : QString();
    const int nOriginImage = vImages[1];
    // Images 8, 10 and 11 stand for origins 2, 3 and 4; any other image, or none, gives 1.
    const int nOrigin = nOriginImage == 8 ? 2 : nOriginImage == 10 ? 3 : nOriginImage == 11 ? 4 : 1;
    const auto flag = [](int nIndex, int nOn) { return nIndex == nOn ? QStringLiteral("Y") : QStringLiteral("N"); };
    // Each flag is Y for one image number only. Contact 42 with images 3, 8, 14, 0 and 19 gives
    // "42#2#2#Y#N#Y".
    return sContactID + QLatin1Char('#') + sAge + QLatin1Char('#') + QString::number(nOrigin) + QLatin1Char('#') +
           flag(vImages[2], 14) + QLatin1Char('#') + flag(vImages[3], 16) + QLatin1Char('#') + flag(vImages[4], 19);
}

TAppointmentValues AppointmentToOpen(const std::array<QString, 30> &vRow, const QString &sContactID,
                                     const QString &sContactName, const QString &sIndicatedBy, const QDate &tToday)
{
    TAppointmentValues v;
    v.tState = AppointmentState(vRow);
    v.nOrigin = Integer(vRow[CONTACT_DATEBOOK_ORIGIN], 0);
    v.sSubject = vRow[CONTACT_DATEBOOK_SUBJECT];
    v.sPlace = vRow[CONTACT_DATEBOOK_PLACE];
    // The -1 keeps an unreadable type apart from type 0, whereas AppointmentTypeName shows such a
    // type as 0.
    v.nType = Integer(vRow[CONTACT_DATEBOOK_TYPE], -1);
    v.sData = vRow[CONTACT_DATEBOOK_DADO];
    const QDate tDate = StoredDay(vRow[CONTACT_DATEBOOK_DATA]);
    v.tDate = tDate.isValid() ? tDate : tToday;
    // Unlike the date, the times have no substitute: a text that is not HH:mm:ss leaves an invalid
    // QTime.
    v.tStart = QTime::fromString(vRow[CONTACT_DATEBOOK_START], QStringLiteral("HH:mm:ss"));
    v.tEnd = QTime::fromString(vRow[CONTACT_DATEBOOK_END], QStringLiteral("HH:mm:ss"));
    const QString sNotify = vRow[CONTACT_DATEBOOK_NOTIFY].trimmed();
    // A blank column means notify, and so does any nonzero number such as 2.
    v.nNotify = sNotify.isEmpty() || TUtil::StrToBoolEx(sNotify) || Integer(sNotify, 0) != 0 ? 1 : 0;
    v.sNotes = vRow[CONTACT_DATEBOOK_NOTES];
    v.sAgentID = vRow[CONTACT_DATEBOOK_AGENT].trimmed();
    v.sCreatedByID = vRow[CONTACT_DATEBOOK_CREATED_BY].trimmed();
    v.sCreatedByDesc = vRow[CONTACT_DATEBOOK_CREATED_BY_NAME];
    v.tPublicPrivate = Integer(vRow[CONTACT_DATEBOOK_PUBLIC_PRIVATE], 0) == 1 ? CRM_DATEBOOK_PRIVATE : CRM_DATEBOOK_PUBLIC;
    v.bAutoExec = TUtil::StrToBoolEx(vRow[CONTACT_DATEBOOK_AUTO_EXEC]);
    v.nQueue = Integer(vRow[CONTACT_DATEBOOK_QUEUE], 0);
    v.bHasContact = true;
    // The contact is the caller's, not the one in the row's own columns, so the row must come from
    // that contact's list.
    v.sContactID = sContactID;
    v.sContactShown = sContactName;
    v.sContactInfo = sIndicatedBy;
    return v;
}

QString ProposalValue(const QString &sValue)
{
    QString sFormatted;
    Currency value{};
    return TUtil::NormalizeCurrencyText(sValue.trimmed(), 0, sFormatted, value) ? sFormatted : sValue;
}

QString TicketAddress(const QString &sPage, const QString &sContactID, const QString &sTicketID)
{
    const QString sContact = sContactID.trimmed();
    if (!Digits(sContact))
        return {};
    QString sAddress = sPage + QString::fromLatin1(QUrl::toPercentEncoding(sContact));
    // Null and empty differ here. The default argument is null and asks for the page without a
    // ticket, while an empty but non-null id fails Digits and gives no address.
    if (!sTicketID.isNull()) {
        const QString sTicket = sTicketID.trimmed();
        if (!Digits(sTicket))
            return {};
        sAddress += QStringLiteral("&id=") + QString::fromLatin1(QUrl::toPercentEncoding(sTicket));
    }
    // Loadable only decides whether the address is accepted; what is returned is the text built
    // above.
    return BrowserAddress::Loadable(sAddress).isEmpty() ? QString() : sAddress;
}

} // namespace ContactRecordRows
