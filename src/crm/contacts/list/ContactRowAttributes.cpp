/*
 * Turns the text cells of a contacts row into typed attributes, tests those against the filter
 * toggles and works out page turns. Derive uses AgeLevel and Origin on a list row, and Presented
 * judges the result. DeriveFound applies the same conversions to a looked-up contact, but reads
 * the thresholds from MyLoginConf itself where Derive takes them from its caller. TurnPage alone
 * changes page state, in the structure passed to it.
 */
#include "crm/contacts/list/ContactRowAttributes.h"

#include "core/records/ContactsRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/contacts/ContactsTexts.h"

namespace ContactRows {

std::array<int, 5> AgeThresholds()
{
    return {MyLoginConf.nAgendaContatoStatus1, MyLoginConf.nAgendaContatoStatus2, MyLoginConf.nAgendaContatoStatus3,
            MyLoginConf.nAgendaContatoStatus4, MyLoginConf.nAgendaContatoStatus5};
}

int AgeLevel(const QString &sAge, const std::array<int, 5> &t)
{
    if (sAge.trimmed().isEmpty())
        return 0;
    bool bNumber = false;
    const qint64 s = sAge.trimmed().toLongLong(&bNumber);
    if (!bNumber)
        return 0;
    if (s <= t[0])
        return 1;
    // Each level includes its upper threshold. With thresholds 60, 120, 300, 600 and 900, an age
    // of 60 has already returned 1, 61 gives 2, 900 gives 5 and 901 falls through to 6.
    for (int n = 1; n < 5; ++n)
        if (t[n - 1] < s && s <= t[n])
            return n + 1;
    return s >= t[4] ? 6 : 0;
}

// The result must stay within 1 to 4, because BuildEntry uses it minus one as an array index.
int Origin(const QString &sOrigin)
{
    bool bNumber = false;
    const int n = sOrigin.trimmed().toInt(&bNumber);
    return bNumber && n >= 1 && n <= 4 ? n : 1;
}

TContactRowAttributes Derive(const QStringList &vRow, const std::array<int, 5> &vThresholds)
{
    const auto cell = [&](int c) { return c < vRow.size() ? vRow[c] : QString(); };
    TContactRowAttributes row;
    row.nKind = cell(CONTACTS_LIST_KIND).trimmed().toInt();
    // An empty or non-numeric kind converts to 0 and so also takes the two-part name.
    row.sDisplayName = row.nKind == 0
                           ? cell(CONTACTS_LIST_DESC01) + QLatin1Char(' ') + cell(CONTACTS_LIST_DESC02)
                           : cell(CONTACTS_LIST_DESC01);
    row.nAgeLevel = AgeLevel(cell(CONTACTS_LIST_AGE), vThresholds);
    row.nOrigin = Origin(cell(CONTACTS_LIST_ORIGIN));
    row.bViewed = TUtil::StrToBoolEx(cell(CONTACTS_LIST_VIEWED));
    row.bContacted = TUtil::StrToBoolEx(cell(CONTACTS_LIST_CONTACTED));
    row.bIndication = cell(CONTACTS_LIST_INDICATED_BY).trimmed().toLongLong() > 0;
    return row;
}

bool Presented(const TContactsListFilters &f, const TContactRowAttributes &row)
{
    if (f.bShowHotLead && row.nAgeLevel != 1)
        return false;
    // Despite its name, this filter hides viewed rows when on, as the next one hides contacted
    // rows; the other two keep only matching rows.
    if (f.bShowVisualized && row.bViewed)
        return false;
    if (f.bShowContacted && row.bContacted)
        return false;
    return !(f.bShowIndication && !row.bIndication);
}

QString PageLabel(int nFirst, int nLast, int nTotal)
{
    return QString::number(nFirst) + QLatin1Char('-') + QString::number(nLast) + Tr(ContactsTexts::PAGE_OF) +
           QString::number(nTotal);
}

std::optional<TPageTurn> TurnPage(TCRMListPageInfo &pages, TPagination_Page_OPT tPage, bool bForceFirstPage)
{
    TPageTurn turn;
    turn.nOld = pages.nCurrentPage;
    int nFirst = 0;
    int nLast = 0;
    if (tPage == PAGINATION_PAGE_PREVIOUS) {
        if (pages.nCurrentPage <= 1)
            return std::nullopt;
        pages.nCurrentPage = bForceFirstPage ? 1 : pages.nCurrentPage - 1;
        nLast = pages.nCurrentPage * nCRMListPageSize;
        nFirst = nLast - (nCRMListPageSize - 1);
    } else {
        // Both refusals come before pages is changed. With 50 entries a page and 120 in all, going
        // from page 2 to 3 shows 101-120, and going back shows 51-100.
        if (pages.nCurrentPage >= pages.nMaxPage)
            return std::nullopt;
        ++pages.nCurrentPage;
        nFirst = turn.nOld * nCRMListPageSize + 1;
        nLast = pages.nCurrentPage == pages.nMaxPage ? pages.nMaxMsg : pages.nCurrentPage * nCRMListPageSize;
    }
    turn.nNew = pages.nCurrentPage;
    turn.sLabel = PageLabel(nFirst, nLast, pages.nMaxMsg);
    turn.nPreviousIndex = turn.nNew > 1 ? 1 : 0;
    turn.nNextIndex = pages.nMaxPage > turn.nNew ? 1 : 0;
    return turn;
}

void DeriveFound(TOpenGenericContact &contact)
{
    const auto &v = contact.vContactValue;
    contact.sContactID = v[0];
    contact.sName = v[1];
    contact.sSecondName = v[2];
    contact.nHotLead = AgeLevel(v[3], AgeThresholds());
    contact.tOrigin = Origin(v[4]);
    contact.bVisualized = TUtil::StrToBoolEx(v[5]);
    contact.bContacted = TUtil::StrToBoolEx(v[6]);
    contact.bIndication = v[7].trimmed().toLongLong() > 0;
}

} // namespace ContactRows
