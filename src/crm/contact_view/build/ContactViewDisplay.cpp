/*
 * Turns a slot's stored texts, or the defaults and lead data of a new contact, into the values a
 * contact view shows. PrepareNew and PrepareExisting each fill a TContactViewDisplay and also
 * write back to the slot's values, so that the row counts there agree with the rows shown. For a
 * stored contact, empty groups are first given one blank row, and only then are the rows copied,
 * with their descriptions looked up in the configured lists. The small parsers return a default
 * instead of failing, so an unreadable number or date does not stop a view from opening.
 */
#include "crm/contact_view/build/ContactViewDisplay.h"

#include "core/records/ConfigListsCRM.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/contact_view/rows/ContactParamLists.h"
#include "crm/contact_view/build/ContactViewTexts.h"

#include <QDateTime>

namespace {

// Shared by the blank rows, the phones taken from a lead and OneRowAtLeast, so a row not stored
// yet has the same id wherever it came from.
const QString sNewRowID = QStringLiteral("-1");

// Blanks around the number are ignored: " 12 " gives 12, while an empty text or "x" gives
// nDefault.
int IntOr(const QString &sText, int nDefault)
{
    bool bNumber = false;
    const int n = sText.trimmed().toInt(&bNumber);
    return bNumber ? n : nDefault;
}

// A stored date; an empty or unreadable text gives a null date, shown empty.
QDate StoredDate(const QString &sText)
{
    const QString s = sText.trimmed();
    if (s.isEmpty())
        return {};
    // Both formats are ten characters long, so the cut drops a time that follows: "2024-03-05
    // 10:20:00" is read as 5 March 2024. A text that fits neither goes to the ISO parser below.
    for (const QString &sFormat : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy")}) {
        const QDate date = QDate::fromString(s.left(10), sFormat);
        if (date.isValid())
            return date;
    }
    return QDateTime::fromString(s, Qt::ISODate).date();
}

// The row holds nValues empty texts rather than an empty list, so callers can write to
// vValues.first() at once.
TContactRowDisplay EmptyRow(const TTextTriple &desc, int nValues)
{
    return {sNewRowID, Tr(desc), QStringList(nValues, QString())};
}

// The notes of a contact made from a lead: a first line, a rule and six
// labelled lines.
QString LeadNotes(const TContactLeadData &lead)
{
    using namespace ContactViewTexts;
    const std::pair<const TTextTriple *, QString> lines[] = {
        {&LEAD_CODE, lead.sLeadCod},       {&LEAD_CAMPAIGN, lead.sLeadCampaign}, {&LEAD_MAILING, lead.sLeadMailing},
        {&LEAD_ORDER, lead.sLeadOrder}, {&LEAD_EXTERNAL_CODE, lead.sLeadExternalCod},
        {&LEAD_HISTORY, lead.sLeadHistory}};
    const QString sBreak = QStringLiteral("\r\n");
    QString s = Tr(LEAD_FIRST_LINE) + sBreak + QStringLiteral("---") + sBreak;
    for (std::size_t n = 0; n < std::size(lines); ++n) {
        // The break goes before each line but the first, so the notes do not end in an empty line.
        if (n > 0)
            s += sBreak;
        s += Tr(*lines[n].first) + QStringLiteral(": ") + lines[n].second;
    }
    return s;
}

// A stored row holds its id in column 0, the key of its description in column 1 and its values
// from column 2 on, so an address with 8 values uses columns 2 to 9. nCount is not checked here:
// callers clamp it to the rows the array can hold.
void FillRows(QList<TContactRowDisplay> &vRows, int nCount, const auto &vStored, const TCRMParamGeneralConf &list,
              const TTextTriple &defaultDesc, int nValues)
{
    for (int r = 0; r < nCount; ++r) {
        const auto &row = vStored[static_cast<std::size_t>(r)];
        TContactRowDisplay display{row[0], ContactParamLists::Description(list, row[1], Tr(defaultDesc)), {}};
        for (int c = 0; c < nValues; ++c)
            display.vValues << row[static_cast<std::size_t>(2 + c)];
        vRows << display;
    }
}

// A group of an existing contact with no stored row counts, and shows, one
// empty row not stored yet.
void OneRowAtLeast(int &nCount, auto &vStored)
{
    // Count and stored row change together. The row is cleared first so that no old text shows in
    // it, then marked as new.
    if (nCount > 0)
        return;
    nCount = 1;
    vStored[0] = {};
    vStored[0][0] = sNewRowID;
}

} // namespace

namespace ContactViewDisplay {

QString PadPhone(const QString &sNumber)
{
    // Each padded result is 11 characters long: "33334444" gets three blanks in front and
    // "1133334444" becomes "11 33334444".
    switch (sNumber.size()) {
    case 8:
        return QStringLiteral("   ") + sNumber;
    case 9:
        return QStringLiteral("  ") + sNumber;
    case 10:
        return sNumber.left(2) + QLatin1Char(' ') + sNumber.mid(2);
    default:
        return sNumber;
    }
}

TNameParts SplitLeadName(const QString &sName)
{
    // Repeated blanks vanish in the split: "Ana  Maria Souza" gives "Ana" and "Maria Souza". A
    // name without any word is returned unchanged as the first part.
    const QStringList vWords = sName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (vWords.isEmpty())
        return {sName, QString()};
    return {vWords.first(), vWords.mid(1).join(QLatin1Char(' ')).trimmed()};
}

// Only the length decides; the characters themselves are not checked.
TLeadDocument LeadDocument(const QString &sDocument)
{
    if (sDocument.size() == 11)
        return {0, true};
    if (sDocument.size() == 14)
        return {1, true};
    return {0, false};
}

QString IndicatorAgeLevel(const QString &sAgeSeconds, const std::array<int, 5> &vThresholds)
{
    bool bNumber = false;
    const qint64 nAge = sAgeSeconds.trimmed().toLongLong(&bNumber);
    if (!bNumber)
        return QStringLiteral("0");
    // Thresholds are inclusive and must rise for the first match to be the right one. With 60,
    // 120, 300, 600 and 900, an age of 120 gives "2" and 901 gives "6".
    for (std::size_t k = 0; k < vThresholds.size(); ++k)
        if (nAge <= vThresholds[k])
            return QString::number(k + 1);
    return QStringLiteral("6");
}

std::array<int, 5> IndicationStatusImages(int nHotLead, int tOrigin, bool bVisualized, bool bContacted,
                                          bool bIndication)
{
    // Indexed by origin minus 1, so origin 1 shows picture 9 and origin 2 picture 8. Hot lead 3,
    // origin 2, viewed, not contacted and indicated give 4, 8, 14, 17, 19. Only the first two can
    // be -1; the flags have a picture for either state.
    static constexpr int vOrigins[] = {9, 8, 10, 11};
    return {nHotLead >= 0 && nHotLead <= 6 ? nHotLead + 1 : -1,
            tOrigin >= 1 && tOrigin <= 4 ? vOrigins[tOrigin - 1] : -1, bVisualized ? 14 : 15, bContacted ? 16 : 17,
            bIndication ? 19 : 18};
}

TContactViewDisplay PrepareNew(const TContactViewOpening &opening, TContactsViewValues &values,
                               QString &sIndicatedByLeadInfo)
{
    using namespace ContactViewTexts;
    TContactViewDisplay d;
    d.sID = QStringLiteral("...");
    // The birth and issue dates start empty: a date the agent did not type is
    // stored as none, never as the day the contact was made.
    if (opening.bIndication)
        d.indicatedBy.sName = opening.sIndicationContactID;
    d.bIndicatedByShown = opening.bIndication;
    d.vPhones << EmptyRow(ROW_PHONE, 1);
    d.vEMails << EmptyRow(ROW_EMAIL, 1);
    d.vAddresses << EmptyRow(ROW_ADDRESS, 8);
    // These counts must match the rows added above; a lead with several phones corrects the phone
    // count further down.
    values.nTotalContactPhoneValue = 1;
    values.nTotalContactInternetGeneralValue = 3;
    values.nTotalContactInternetEMailValue = 1;
    values.MyContactsViewValuesAddress.nTotalContactAddressValue = 1;
    // Without a lead, sIndicatedByLeadInfo keeps what the caller passed in.
    if (!opening.bFromLead)
        return d;

    const TContactLeadData &lead = opening.lead;
    sIndicatedByLeadInfo = QStringList{lead.sLeadCod, lead.sLeadCampaign, lead.sLeadMailing, lead.sLeadOrder,
                                       lead.sLeadExternalCod, lead.sLeadHistory}
                               .join(QLatin1Char('#'));
    const TLeadDocument document = LeadDocument(lead.sLeadDoc01);
    // The document's length sets the contact type and the field it goes into: 14 characters make a
    // company with sDoc1 filled, 9 characters a person with sDoc2 filled.
    d.nContactType = document.nContactType;
    (document.bFirstDocument ? d.sDoc1 : d.sDoc2) = lead.sLeadDoc01;
    const TNameParts name = SplitLeadName(lead.sLeadName);
    d.sDesc1 = name.sFirst;
    d.sDesc2 = name.sSecond;
    d.sExtCod = lead.sLeadExternalCod;
    d.sNotes = LeadNotes(lead);
    // A lead without phones still gets the one empty row every view starts with.
    if (!lead.tLeadPhonesArray.isEmpty()) {
        d.vPhones.clear();
        // Phones beyond nMaxPhones are dropped, so a lead with 12 shows the first 10.
        for (const QString &sPhone : lead.tLeadPhonesArray.mid(0, nMaxPhones))
            d.vPhones << TContactRowDisplay{sNewRowID, Tr(ROW_PHONE), {sPhone}};
    }
    // Taken from the finished list, so it is right both for the lead's phones and for the one
    // blank row.
    values.nTotalContactPhoneValue = static_cast<int>(d.vPhones.size());
    d.vEMails.first().vValues.first() = lead.sLeadMail;
    return d;
}

// Reads the personal values by fixed position, so the indexes must stay in step with the code that
// fills vContactPersonalValue.
TContactViewDisplay PrepareExisting(TContactsViewValues &values, const std::array<int, 5> &vThresholds,
                                    QString &sIndicatedByContactInfo)
{
    using namespace ContactViewTexts;
    const auto &v = values.vContactPersonalValue;
    TContactViewDisplay d;
    d.sID = v[0];
    d.nUsageID = IntOr(v[1], -1);
    d.sDesc1 = v[2];
    d.sDesc2 = v[3];
    d.sNotes = v[4];
    // Only a stored 1 makes a company; an empty, unreadable or different value counts as a person.
    d.nContactType = IntOr(v[5], 0) == 1 ? 1 : 0;
    d.sDoc1 = v[6];
    d.sDoc2 = v[7];
    d.sDoc3 = v[8];
    d.sExtCod = v[9];
    d.sNickname = v[10];
    d.nMaritalStatus = IntOr(v[11], -1);
    d.tBirthDate = StoredDate(v[12]);
    d.sNationality = v[13];
    d.sRegistryEntity = v[14];
    d.sMotherName = v[15];
    d.sFatherName = v[16];
    d.sDependents = v[17];
    d.nOccupationID = IntOr(v[18], -1);
    d.sIncome = v[19];
    d.nCompanySize = IntOr(v[20], -1);
    d.sEmployees = v[21];
    d.sBusinessSegment = v[22];
    // The custom fields lie together at positions 23 to 42.
    for (std::size_t p = 0; p < d.vCustom.size(); ++p)
        d.vCustom[p] = v[23 + p];
    d.bReceiveEMail = TUtil::StrToBoolEx(v[58]);
    d.bReceiveCorrespondence = TUtil::StrToBoolEx(v[59]);
    d.sBirthPlace = v[60];
    d.tDoc2DateOfIssue = StoredDate(v[61]);
    d.sMonthlyRevenue = v[62];
    d.sFinalBeneficiary = v[63];
    d.nCompanyTypeID = IntOr(v[64], -1);
    d.sValueOfPatrimony = v[65];

    TContactsIndicatedBy &by = d.indicatedBy;
    // The indicator's name is data: escaped inside an anchor of our own.
    by.sName = QStringLiteral("<a href=\"#indicatedBy\">") + (v[50] + QLatin1Char(' ') + v[51]).toHtmlEscaped() +
               QStringLiteral("</a>");
    by.sID = v[52];
    by.sHotLead = IndicatorAgeLevel(v[53], vThresholds);
    // An origin that is missing or outside 1 to 4 falls back to 1.
    const int nOrigin = IntOr(v[54], 1);
    by.tOrigin = nOrigin >= 1 && nOrigin <= 4 ? nOrigin : 1;
    by.sVisualized = v[55].trimmed().isEmpty() ? QStringLiteral("N") : v[55];
    by.sContacted = v[56].trimmed().isEmpty() ? QStringLiteral("N") : v[56];
    by.sIndication = v[57].trimmed().toLongLong() > 0 ? QStringLiteral("Y") : QStringLiteral("N");
    sIndicatedByContactInfo = QStringList{by.sID, by.sHotLead, QString::number(by.tOrigin), by.sVisualized,
                                          by.sContacted, by.sIndication}
                                  .join(QLatin1Char('#'));

    // The blank rows must be in place before FillRows runs, as it reads both the counts and the
    // stored rows.
    OneRowAtLeast(values.nTotalContactPhoneValue, values.vContactPhoneValue);
    OneRowAtLeast(values.nTotalContactInternetEMailValue, values.vContactInternetEMailValue);
    OneRowAtLeast(values.MyContactsViewValuesAddress.nTotalContactAddressValue,
                  values.MyContactsViewValuesAddress.vContactAddressValue);
    FillRows(d.vPhones, std::clamp(values.nTotalContactPhoneValue, 0, nMaxPhones), values.vContactPhoneValue,
             MyCRMParamConf.MyCRMParamTelefoneConf, ROW_PHONE, 1);
    // Only the copies to be shown are padded; the numbers in the slot's values stay as stored.
    for (TContactRowDisplay &row : d.vPhones)
        row.vValues.first() = PadPhone(row.vValues.first());
    FillRows(d.vEMails, std::clamp(values.nTotalContactInternetEMailValue, 0, nMaxEMails),
             values.vContactInternetEMailValue, MyCRMParamConf.MyCRMParamEMailConf, ROW_EMAIL, 1);
    const TContactsViewValuesAddress &address = values.MyContactsViewValuesAddress;
    FillRows(d.vAddresses, std::clamp(address.nTotalContactAddressValue, 0, nMaxAddresses),
             address.vContactAddressValue, MyCRMParamConf.MyCRMParamEnderecoConf, ROW_ADDRESS, 8);
    // Website, Facebook and LinkedIn are read whether or not the contact has e-mail rows.
    for (int r = 0; r < std::clamp(values.nTotalContactInternetGeneralValue, 0, 3); ++r) {
        const auto &row = values.vContactInternetGeneralValue[static_cast<std::size_t>(r)];
        // The kind in column 1 picks the place, so the order of the stored rows does not matter.
        // Other kinds are skipped, a second row of one kind replaces the first, and a kind without
        // a row keeps the id "-1".
        const int nKind = IntOr(row[1], -1);
        if (nKind >= 0 && nKind <= 2) {
            d.vWebIDs[static_cast<std::size_t>(nKind)] = row[0];
            d.vWebValues[static_cast<std::size_t>(nKind)] = row[2];
        }
    }
    return d;
}

} // namespace ContactViewDisplay
