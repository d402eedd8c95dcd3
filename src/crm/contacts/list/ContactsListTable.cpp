/*
 * Keeps the contacts table at a fixed number of rows and merges each new read into it. Place marks
 * which rows the database fills, leaves alone those an open view holds, and reports where each row
 * read went. Texts, flags and total describe the same rows by index, so they change together.
 */
#include "crm/contacts/list/ContactsListTable.h"

#include <algorithm>

namespace ContactsListTable {

void Size(TContactsModule &contacts)
{
    contacts.nTotalContactsList = 0;
    contacts.vContactsList = QList<QStringList>(nContactsListRows, QStringList(nContactsListColumns));
    contacts.MyContactsDBInfo.assign(nContactsListRows, TCRMGenericDBInfo{});
}

// "42" becomes "0000000042". Text that is not a number converts to 0 and so also gives ten zeros.
QString TenDigits(const QString &sValue)
{
    return QStringLiteral("%1").arg(sValue.trimmed().toLongLong(), 10, 10, QLatin1Char('0'));
}

QList<int> Place(TContactsModule &contacts, const QList<QStringList> &vRows, bool bHasTabOpen, int nCountTabOpen)
{
    QList<int> vPlacedAt;
    // A table not yet sized is sized here, so the indexing below stays in range.
    if (contacts.vContactsList.size() != nContactsListRows)
        Size(contacts);
    auto &flags = contacts.MyContactsDBInfo;
    const int nOldTotal = std::min<int>(contacts.nTotalContactsList, nContactsListRows);
    for (int r = 0; r < nOldTotal; ++r)
        if (!flags[static_cast<std::size_t>(r)].bUsedByOpenedTab)
            flags[static_cast<std::size_t>(r)].bUsedByDB = false;

    // A row with fewer cells than the table has columns gets empty texts for the rest, so nothing
    // of the former row shows through.
    const auto fill = [&](int r, const QStringList &vRow) {
        flags[static_cast<std::size_t>(r)].bUsedByDB = true;
        QStringList &vCells = contacts.vContactsList[r];
        for (int c = 0; c < nContactsListColumns; ++c)
            vCells[c] = c < vRow.size() ? vRow[c] : QString();
    };

    // Rows past the new total keep their old texts here; nTotalContactsList is what ends the list.
    if (!bHasTabOpen) {
        const int nRows = std::min<int>(static_cast<int>(vRows.size()), nContactsListRows);
        contacts.nTotalContactsList = nRows;
        for (int r = 0; r < nRows; ++r) {
            flags[static_cast<std::size_t>(r)].bUsedByOpenedTab = false;
            fill(r, vRows[r]);
            vPlacedAt.append(r);
        }
        return vPlacedAt;
    }

    int nLastHeld = -1;
    for (int r = 0; r < nOldTotal; ++r) {
        if (flags[static_cast<std::size_t>(r)].bUsedByOpenedTab)
            nLastHeld = r;
        else
            for (int c = 0; c <= CONTACTS_LIST_INDICATED_BY; ++c)
                contacts.vContactsList[r][c].clear();
    }
    // The total must reach past the last held row even when few rows were read. With 5 read and 2
    // open it is 7, but with a held row at index 9 it becomes 10.
    const int nWanted = static_cast<int>(vRows.size()) + nCountTabOpen;
    contacts.nTotalContactsList = std::min(nContactsListRows, nWanted > nLastHeld ? nWanted : nLastHeld + 1);
    int r = 0;
    for (const QStringList &vRow : vRows) {
        // With rows 0 and 2 held, three rows read go to 1, 3 and 4.
        while (r < nContactsListRows && flags[static_cast<std::size_t>(r)].bUsedByOpenedTab)
            ++r;
        if (r >= nContactsListRows)
            break;
        fill(r, vRow);
        vPlacedAt.append(r);
        ++r;
    }
    return vPlacedAt;
}

} // namespace ContactsListTable
