/*
 * Finds the leads whose phone cell holds a given number, working on a copy of the leads list so
 * that the search itself needs no lock. Numbers are reduced to digits and compared from the end,
 * which lets a missing country or area code pass.
 */
#include "crm/leads/list/LeadPhoneLookup.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/LeadsModuleRecord.h"

namespace {

// Shorter numbers match only when all digits are equal, since a short ending would fit too many
// phones.
constexpr int nShortestLine = 8;

QString PhoneDigits(const QString &sNumber)
{
    QString sDigits;
    for (const QChar ch : sNumber)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            sDigits += ch;
    return sDigits;
}

} // namespace

namespace LeadPhoneLookup {

bool SameNumber(const QString &sFirst, const QString &sSecond)
{
    const QString a = PhoneDigits(sFirst);
    const QString b = PhoneDigits(sSecond);
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    // "+1 555-010-0199" and "555 010 0199" become 15550100199 and 5550100199 and match by their
    // ending; "010-0199" has 7 digits and does not. Different numbers of equal length fail at
    // endsWith.
    const QString &sLong = a.size() > b.size() ? a : b;
    const QString &sShort = a.size() > b.size() ? b : a;
    return sShort.size() >= nShortestLine && sLong.endsWith(sShort);
}

QList<QStringList> LeadsWithNumber(int nTotal, const QList<QStringList> &vTable,
                                   const std::vector<TCRMGenericDBInfo> &vFlags, const QString &sPhoneNumber)
{
    QList<QStringList> vFound;
    // Bounded by the smaller of the stated total and the real row count; an empty list starts at
    // -1 and is skipped.
    for (int r = std::min<int>(nTotal, static_cast<int>(vTable.size())) - 1; r >= 0; --r) {
        if (static_cast<std::size_t>(r) >= vFlags.size() || !vFlags[static_cast<std::size_t>(r)].bUsedByDB)
            continue;
        const QStringList &v = vTable[r];
        if (v.size() < nLeadsListColumns)
            continue;
        // The cell holds "id#number" items parted by "|", as in "7#5550100199|9#5550100123". An
        // item without exactly one "#" is passed over.
        for (const QString &sItem : v[LEADS_LIST_TELEFONES].split(QLatin1Char('|'))) {
            const QStringList vPhone = sItem.split(QLatin1Char('#'));
            if (vPhone.size() != 2 || !SameNumber(vPhone[1].trimmed(), sPhoneNumber))
                continue;
            vFound.append({v[LEADS_LIST_COD].trimmed(), v[LEADS_LIST_NOME].trimmed(), vPhone[0].trimmed(),
                           v[LEADS_LIST_FILA].trimmed()});
            break;
        }
    }
    return vFound;
}

int GetLeadsByPhoneNumber(const QString &sPhoneNumber, QList<QStringList> &tResultArray)
{
    // Cleared first, so a failed copy leaves no rows of an earlier search.
    tResultArray.clear();
    int nFound = 0;
    guarded(QStringLiteral("TValidateCRM.GetLeadsByPhoneNumber"), LOG_TYPE_VALIDATE,
            duringProcess(QStringLiteral("GetLeadsByPhoneNumber")), false, [&] {
        int nTotal = 0;
        QList<QStringList> vTable;
        std::vector<TCRMGenericDBInfo> vFlags;
        if (!ValidateCRM || !ValidateCRM->SetLocalLeadsVariables(nTotal, vTable, vFlags))
            return false;
        tResultArray = LeadsWithNumber(nTotal, vTable, vFlags, sPhoneNumber);
        nFound = static_cast<int>(tResultArray.size());
        return true;
    });
    return nFound;
}

} // namespace LeadPhoneLookup
