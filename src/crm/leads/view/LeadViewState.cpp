/*
 * Turns the text values of a lead into what the lead view shows. Read is the entry point: it
 * compares the dial count with the mailing's limit, copies the mailing, queue and linked contact,
 * works out potential, origin and order state, then passes the phones and custom fields to their
 * own readers. Slot contents go into the caller's TLeadsViewDynamic, while flags and picture
 * numbers come back in TLeadViewReading. The retry check must run before the phones are read,
 * because its result blocks them.
 */
#include "crm/leads/view/LeadViewState.h"

#include "core/util/Util.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/data/LeadMainInfoRead.h"

#include <QStringList>

namespace {

// ReadPhones indexes fields 0 to 6, so an item with fewer must be skipped before any is touched.
constexpr int nPhoneFields = 7;

// A whole number, or nFallback.
int NumberOr(const QString &sText, int nFallback = 0)
{
    bool bOk = false;
    // toInt also fails on trailing letters and on values outside the int range, so "12a" and
    // "3000000000" both give nFallback.
    const int nValue = sText.trimmed().toInt(&bOk);
    return bOk ? nValue : nFallback;
}

const QString &ValueSlot(const TLeadsViewValues &values, int nSlot)
{
    return values.vLeadPersonalValue[static_cast<std::size_t>(nSlot)];
}

// A classification's description in the history list; empty when it is not there.
QString Description(quint8 nKind, const QString &sId)
{
    QString sDesc;
    // The text is used only when the lookup reports success; whatever a failed one left in sDesc
    // is dropped.
    return TUtil::GetGenericInfoAboutAContainer(nKind, 0, sId, QString(), sDesc) ? sDesc : QString();
}

// The linked contact's id: a positive number, otherwise none.
QString LeadContactId(const QString &sId)
{
    const QString sTrimmed = sId.trimmed();
    // Returns the trimmed text and not the parsed number, so "007" keeps its zeros.
    return NumberOr(sTrimmed) > 0 ? sTrimmed : QString();
}

} // namespace

namespace LeadViewState {

QString PaddedPhone(const QString &sNumber)
{
    switch (sNumber.size()) {
    case 8: return QStringLiteral("   ") + sNumber;
    case 9: return QStringLiteral("  ") + sNumber;
    // "1133334444" becomes "11 33334444".
    case 10: return sNumber.left(2) + QLatin1Char(' ') + sNumber.mid(2);
    default: return sNumber;
    }
}

int Potential(const QString &sAge, const std::array<QString, 5> &vThresholds)
{
    bool bOk = false;
    const qlonglong nAge = sAge.trimmed().toLongLong(&bOk);
    if (sAge.trimmed().isEmpty() || !bOk)
        return 0;
    qlonglong nLower = 0;
    for (int nBand = 0; nBand < 5; ++nBand) {
        const qlonglong nUpper = vThresholds[static_cast<std::size_t>(nBand)].trimmed().toLongLong();
        // The first band has no lower bound, so age 0 still lands in it. With thresholds 60, 120,
        // 300, 600 and 900, age 120 fails the first test, then passes 120 > 60 and 120 <= 120 and
        // gives 2; age 901 passes none and gives 6.
        if ((nBand == 0 || nAge > nLower) && nAge <= nUpper)
            return nBand + 1;
        nLower = nUpper;
    }
    return nAge >= nLower ? 6 : 0;
}

int Origin(const QString &sOrigin)
{
    // The mask comes before the range check: 259 becomes 3, while 256 becomes 0 and so ends as 8.
    const int nOrigin = NumberOr(sOrigin) & 0xFF;
    return nOrigin == 0 || nOrigin > 8 ? 8 : nOrigin;
}

int RetryLimit(const QString &sMailingLimit)
{
    return NumberOr(sMailingLimit);
}

bool ReadPhones(const QString &sPacked, bool bBlockAll, TLeadsViewDynamic &view)
{
    // Every slot is reset first, so a view used for an earlier lead keeps none of its phones.
    view.bPhoneInUse.fill(false);
    view.bPhoneActive.fill(true);
    view.nPhoneRetry.fill(0);
    for (auto *texts : {&view.sPhoneDesc, &view.sPhoneValue, &view.sPhoneLastDialDate, &view.sClassID,
                        &view.sClassDesc, &view.sSubClassID, &view.sSubClassDesc})
        texts->fill(QString());
    const QString sTrimmed = sPacked.trimmed();
    const bool bHasPhone = !sTrimmed.isEmpty();
    QStringList vItems;
    TUtil::SplitDelimited(LeadMainInfo::cPhoneSeparator, bHasPhone ? sTrimmed : QStringLiteral("Y######"), vItems, true);
    for (int k = 0; k < vItems.size() && k < nLeadViewPhones; ++k) {
        QStringList vFields;
        TUtil::SplitDelimited(LeadMainInfo::cPhoneFieldSeparator, vItems[k], vFields, true);
        // A short item leaves its slot in the reset state and later items do not move up: slot k
        // belongs to item k.
        if (vFields.size() < nPhoneFields)
            continue;
        const auto n = static_cast<std::size_t>(k);
        view.bPhoneInUse[n] = true;
        view.bPhoneActive[n] = !bBlockAll && TUtil::StrToBoolEx(vFields[0]);
        view.sPhoneDesc[n] = vFields[1];
        view.sPhoneValue[n] = PaddedPhone(vFields[2]);
        view.sPhoneLastDialDate[n] = vFields[3];
        view.nPhoneRetry[n] = NumberOr(vFields[4]);
        view.sClassID[n] = vFields[5];
        view.sClassDesc[n] = Description(2, vFields[5]);
        view.sSubClassID[n] = vFields[6];
        view.sSubClassDesc[n] = Description(3, vFields[6]);
    }
    return bHasPhone;
}

void ReadCustomFields(const TLeadsViewValues &values, TLeadsViewDynamic &view)
{
    // A value holding "#" is shown whole, as on the call's customer page.
    for (int k = 0; k < nLeadViewCustomFields; ++k) {
        const auto n = static_cast<std::size_t>(k);
        LeadGenericLookup::PresentField(ValueSlot(values, LEAD_VIEW_FIRST_CUSTOM + k), view.bCustomFieldInUse[n],
                                        view.sCustomFieldDesc[n], view.sCustomFieldValue[n]);
    }
}

TLeadViewReading Read(const TLeadsViewValues &values, TLeadsViewDynamic &view)
{
    TLeadViewReading reading;
    // The comparison is strict: with a limit of 3, the third dial is still allowed and the fourth
    // exceeds it. A limit of 0 is exceeded by a single dial.
    reading.bRetriesExceeded =
        NumberOr(ValueSlot(values, LEAD_VIEW_PERSISTENCIA)) > RetryLimit(ValueSlot(values, LEAD_VIEW_MAILING_PERSISTENCIA));
    view.sMailingID = ValueSlot(values, LEAD_VIEW_MAILING_COD).trimmed();
    view.nQueueID = NumberOr(ValueSlot(values, LEAD_VIEW_FILA));
    view.sLinkedContactID = LeadContactId(ValueSlot(values, LEAD_VIEW_CONTACT_ID));
    view.sLinkedContactName = ValueSlot(values, LEAD_VIEW_CONTACT_NAME).trimmed();
    view.sLinkedContactSecName = ValueSlot(values, LEAD_VIEW_CONTACT_SEC_NAME).trimmed();
    view.sLinkedContactDoc01 = ValueSlot(values, LEAD_VIEW_CONTACT_DOC01).trimmed();
    view.sLinkedContactPhone = ValueSlot(values, LEAD_VIEW_CONTACT_PHONE).trimmed();
    view.sLinkedContactEMail = ValueSlot(values, LEAD_VIEW_CONTACT_EMAIL).trimmed();

    std::array<QString, 5> vThresholds;
    // Relies on the five threshold slots being consecutive from LEAD_VIEW_STATUS_1.
    for (int n = 0; n < 5; ++n)
        vThresholds[static_cast<std::size_t>(n)] = ValueSlot(values, LEAD_VIEW_STATUS_1 + n);
    reading.nPotential = Potential(ValueSlot(values, LEAD_VIEW_CADASTRADO), vThresholds);
    reading.nOrigin = Origin(ValueSlot(values, LEAD_VIEW_ORIGEM));
    // The view is the lead being viewed: its "viewData" is written after this read.
    reading.bViewed = true;
    reading.bContacted = TUtil::StrToBoolEx(ValueSlot(values, LEAD_VIEW_CONTATADO));
    const QString sOrderState = ValueSlot(values, LEAD_VIEW_PEDIDO_STATUS).trimmed();
    reading.nOrderState = sOrderState.isEmpty() || sOrderState == QStringLiteral("-") ? 0 : NumberOr(sOrderState);
    reading.bPinned = TUtil::StrToBoolEx(ValueSlot(values, LEAD_VIEW_PINNED));

    reading.bNoPhone = !ReadPhones(ValueSlot(values, LEAD_VIEW_TELEFONES), reading.bRetriesExceeded, view);
    ReadCustomFields(values, view);
    return reading;
}

} // namespace LeadViewState
