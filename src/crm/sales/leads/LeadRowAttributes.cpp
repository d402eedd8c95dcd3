/*
 * Turns a leads list row, a list of text cells, into typed values: age level, flags, split name,
 * origin, proposal category and class text. Cells are read through Cell and Number, so a row that
 * is too short, or a text that is no number, gives an empty string or 0 instead of failing.
 */
#include "crm/sales/leads/LeadRowAttributes.h"

#include "core/util/Util.h"
#include "crm/sales/leads/LeadsModuleRecord.h"

namespace {

int Number(const QString &sText)
{
    bool bOk = false;
    const int n = sText.trimmed().toInt(&bOk);
    return bOk ? n : 0;
}

QString Cell(const QStringList &vRow, int c)
{
    return c < vRow.size() ? vRow[c] : QString();
}

} // namespace

namespace LeadRows {

std::array<int, 5> AgeThresholds(const QStringList &vRow)
{
    std::array<int, 5> v{};
    // The five thresholds must stay in consecutive columns, in rising index order from
    // LEADS_LIST_STATUS_1.
    for (int n = 0; n < 5; ++n)
        v[static_cast<std::size_t>(n)] = Number(Cell(vRow, LEADS_LIST_STATUS_1 + n));
    return v;
}

TLeadRowAttributes Derive(const QStringList &vRow)
{
    TLeadRowAttributes row;
    row.common.nAgeLevel = ContactRows::AgeLevel(Cell(vRow, LEADS_LIST_CADASTRADO), AgeThresholds(vRow));
    row.common.bViewed = TUtil::StrToBoolEx(Cell(vRow, LEADS_LIST_VISUALIZADO));
    row.common.bContacted = TUtil::StrToBoolEx(Cell(vRow, LEADS_LIST_CONTATADO));
    const QString sName = Cell(vRow, LEADS_LIST_NOME);
    const qsizetype nBlank = sName.indexOf(QLatin1Char(' '));
    // Only the first blank splits the name and later runs of blanks shrink to one: "A  B   C"
    // gives "A" and "B C". A name that starts with a blank gets an empty first name.
    row.sFirstName = nBlank < 0 ? sName : sName.left(nBlank);
    if (nBlank >= 0)
        row.sSecondName = sName.mid(nBlank + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    const int nOrigin = Number(Cell(vRow, LEADS_LIST_ORIGEM));
    // Origins outside 1 to 8 fall back to 8, so a missing cell (read as 0) and a 12 both give 8.
    row.nOrigin = nOrigin >= 1 && nOrigin <= 8 ? nOrigin : 8;
    row.bPinned = TUtil::StrToBoolEx(Cell(vRow, LEADS_LIST_PINNED));
    row.bExpired = TUtil::StrToBoolEx(Cell(vRow, LEADS_LIST_EXPIRED));
    row.bInactive = !TUtil::StrToBoolEx(Cell(vRow, LEADS_LIST_ACTIVE));
    row.nProposalCategory = Number(Cell(vRow, LEADS_LIST_PEDIDO_STATUS));
    return row;
}

QString ClassText(const QStringList &vRow)
{
    const QString sClass = Cell(vRow, LEADS_LIST_CLASS_DESC);
    const QString sSub = Cell(vRow, LEADS_LIST_SUBCLASS_DESC);
    // A blank class drops the separator too, so the text never starts with a slash.
    return sClass.trimmed().isEmpty() ? sSub : sClass + QStringLiteral(" / \n") + sSub;
}

} // namespace LeadRows
