/*
 * Looks up one text in the global configuration lists, given a list kind, a selector and a key.
 * The kind picks the table, its row count and its key column; kind and selector together pick how
 * a row matches and which column is read. The lookup walks the rows from the top and stops at the
 * first match. An unknown kind or selector finds nothing.
 */
#include "core/util/Guard.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

const QString sNotFound = QStringLiteral(" - ");

// Refers to a global table without copying it, while the row count is a snapshot taken when ListOf
// runs.
struct ListOfKind {
    const TBidimensionalStringArray &vTable;
    int nRows;
    qsizetype nKeyColumn;
};

std::optional<ListOfKind> ListOf(quint8 nKind)
{
    switch (nKind) {
    case 0: return ListOfKind{MyUsersConf.vUsers, MyUsersConf.nTotalUsers, 1};
    case 1: return ListOfKind{MyTeamsConf.vTeams, MyTeamsConf.nTotalTeams, 1};
    // Kinds 2 and 3 read the same table but match different columns, 1 and 4.
    case 2:
        return ListOfKind{MyClassificacaoConfForHistory.vClassificacao,
                          MyClassificacaoConfForHistory.nTotalClassificacao, 1};
    case 3:
        return ListOfKind{MyClassificacaoConfForHistory.vClassificacao,
                          MyClassificacaoConfForHistory.nTotalClassificacao, 4};
    case 4: return ListOfKind{MyFilaConf.vFilaConf, MyFilaConf.nTotalFila, 0};
    case 5: return ListOfKind{MyCampaignsConf.vCampaigns, MyCampaignsConf.nTotalCampaigns, 1};
    case 6: return ListOfKind{MyMailingsConf.vMailings, MyMailingsConf.nTotalMailings, 1};
    case 7: return ListOfKind{MyChatsConf.vChats, MyChatsConf.nTotalChats, 0};
    case 8: {
        const TProposalsOrderStatusConf &status = MyProposalsConf.MyProposalsOrderStatusConf;
        return ListOfKind{status.vProposalsOrderStatus, status.nTotalProposalsOrderStatus, 0};
    }
    default: return std::nullopt;
    }
}

// How a selector finds its row and takes its value from it.
struct Selection {
    bool bReverse = false; // the key is searched inside column 2 instead of the key column
    // Called only for a matching row; nullopt means that the row has no value to give and the
    // caller keeps its placeholder.
    std::function<std::optional<QString>(const TBidimensionalStringArray &, qsizetype)> value;
};

// Reads one cell of the matched row. Unescaping comes before trimming, so blanks it leaves at the
// ends go too. The lambda holds copies of its arguments because it runs after this function has
// returned.
Selection Column(qsizetype nColumn, bool bUnescape = false)
{
    return {false, [nColumn, bUnescape](const TBidimensionalStringArray &vTable, qsizetype nRow) {
                const QString &sCell = ListCell(vTable, nColumn, nRow);
                return std::optional<QString>((bUnescape ? TUtil::UnescapeSQLText(sCell) : sCell).trimmed());
            }};
}

// Goes from the text in column 2 back to column 1. Matching ignores case and accepts a part: the
// key "port" finds "Suporte". If several rows match, the first wins, and an empty key matches the
// first row.
Selection Reverse()
{
    Selection selection = Column(1);
    selection.bReverse = true;
    return selection;
}

// The extra number of the selectors that take one; nullopt when it is not a number.
std::optional<int> ExtraNumber(const QString &sExtra)
{
    bool bOk = false;
    // Base 10 is fixed, so "010" gives 10 and "0x10" fails, as does an empty text.
    const int nExtra = sExtra.toInt(&bOk, 10);
    return bOk ? std::optional<int>(nExtra) : std::nullopt;
}

// Attachment limit of a chat engine by channel; an unknown channel keeps the default.
Selection ChatAttachmentLimit(int nChannel)
{
    return {false, [nChannel](const TBidimensionalStringArray &vTable, qsizetype nRow) -> std::optional<QString> {
                switch (nChannel) {
                case 0: return QStringLiteral("0");
                case 1: return ListCell(vTable, 99, nRow).trimmed();
                case 2: return ListCell(vTable, 100, nRow).trimmed();
                case 3: return ListCell(vTable, 101, nRow).trimmed();
                case 101: return ListCell(vTable, 98, nRow).trimmed();
                default: return std::nullopt;
                }
            }};
}

// The extra is converted when a row matches, so a bad number is an error only
// for a key that is found.
Selection BadNumberOnRead(const QString &sExtra)
{
    return {false, [sExtra](const TBidimensionalStringArray &, qsizetype) -> std::optional<QString> {
                throw std::invalid_argument("'" + sExtra.toStdString() + "' is not a valid integer value");
            }};
}

// nullopt: nothing can be found (an unknown selector, or a bad extra number
// where a bad number only means "no such row").
std::optional<Selection> SelectionOf(quint8 nKind, quint8 nSelector, const QString &sExtra)
{
    const std::optional<int> extra = ExtraNumber(sExtra);
    switch (nKind) {
    case 0:
        if (nSelector == 0) return Column(2, true);
        if (nSelector == 16) return Column(3);
        break;
    case 1:
        if (nSelector == 0) return Column(2, true);
        if (nSelector == 3) return Column(4);
        break;
    case 2:
        if (nSelector == 0) return Column(2, true);
        break;
    case 3:
        if (nSelector == 0) return Column(5, true);
        break;
    case 4:
        if (nSelector == 0) return Column(1, true);
        // Selectors 4 to 15 map onto columns 18 to 29.
        if (nSelector >= 4 && nSelector <= 15) return Column(nSelector + 14);
        break;
    case 5:
        if (nSelector == 0) return Column(2, true);
        if (nSelector == 1) return Reverse();
        // A bad number fails this test and ends up finding nothing; extra 3 reads column 13.
        if (nSelector == 22 && extra) return Column(10 + *extra);
        break;
    case 6:
        if (nSelector == 0) return Column(2, true);
        if (nSelector == 1) return Reverse();
        if (nSelector == 23) return Column(8);
        // Unlike selector 22 of kind 5, a bad number here throws once a row matches.
        if (nSelector == 24) return extra ? Column(10 + *extra) : BadNumberOnRead(sExtra);
        if (nSelector == 25) return Column(16);
        if (nSelector == 26) return Column(17);
        break;
    case 7:
        if (nSelector == 0) return Column(2, true);
        if (nSelector == 2) return Column(1);
        if (nSelector == 17) return Column(97);
        // Selectors 18 and 19 read neighbouring columns in steps of three: extra 2 gives columns
        // 36 and 37.
        if (nSelector == 18 && extra) return Column(30 + 3 * *extra);
        if (nSelector == 19 && extra) return Column(31 + 3 * *extra);
        if (nSelector == 20 && extra) return ChatAttachmentLimit(*extra);
        if (nSelector == 21) return Column(102);
        break;
    case 8:
        if (nSelector == 0) return Column(2, true);
        if (nSelector == 27) return Column(4);
        if (nSelector == 28) return Column(5);
        if (nSelector == 29) return Column(7);
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace

bool TUtil::GetGenericInfoAboutAContainer(quint8 nKind, quint8 nSelector, const QString &sKey,
                                          const QString &sExtra, QString &sValue)
{
    // Set before any work, so that a failure leaves the placeholder. This happens before sKey and
    // sExtra are read, so neither may be the same object as sValue.
    sValue = sNotFound;
    return guarded<bool>(QStringLiteral("TUtil.GetGenericInfoAboutAContainer"), LOG_TYPE_APP,
                         duringProcess(QStringLiteral("GetGenericInfoAboutAContainer")), false, [&] {
        const QString sTrimmedKey = sKey.trimmed();
        const std::optional<ListOfKind> list = ListOf(nKind);
        // A selection exists only when the list does, which is why the loop may dereference list
        // after testing selection alone.
        const std::optional<Selection> selection =
            list ? SelectionOf(nKind, nSelector, sExtra.trimmed()) : std::nullopt;
        bool bFound = false;
        if (selection) {
            const QString sUpperKey = sTrimmedKey.toUpper();
            for (qsizetype nRow = 0; nRow < list->nRows && !bFound; ++nRow) {
                // The normal match is exact and case-sensitive, and only the key is trimmed here,
                // not the cell.
                const bool bMatch = selection->bReverse
                    ? ListCell(list->vTable, 2, nRow).toUpper().contains(sUpperKey)
                    : ListCell(list->vTable, list->nKeyColumn, nRow) == sTrimmedKey;
                if (!bMatch)
                    continue;
                // An unknown chat channel gives no value: the text stays a placeholder, yet the
                // row counts as found and the call returns true.
                if (const std::optional<QString> value = selection->value(list->vTable, nRow))
                    sValue = *value;
                bFound = true;
            }
        }
        sValue = UnescapeSQLText(sValue);
        return bFound;
    });
}
