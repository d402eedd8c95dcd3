/*
 * Derives what a leads list row shows from its text cells. Cells are read through RowCell and
 * numbers through AttributeNumber, so a short row or a bad number affects only its own attribute.
 * The thresholds feed the age level, which is worked out by the same function as for contacts.
 */
#include "crm/leads/list/LeadRowAttributes.h"

#include "core/util/Util.h"
#include "crm/leads/LeadsModuleRecord.h"

namespace {

int AttributeNumber(const QString &sText)
{
    bool bOk = false;
    const int n = sText.trimmed().toInt(&bOk);
    return bOk ? n : 0;
}

QString RowCell(const QStringList &vRow, int c)
{
    return c < vRow.size() ? vRow[c] : QString();
}

} // namespace

namespace LeadRows {

std::array<int, 5> AgeThresholds(const QStringList &vRow)
{
    std::array<int, 5> v{};
    // Relies on the five status columns standing side by side from LEADS_LIST_STATUS_1; moving one
    // of them would shift the thresholds.
    for (int n = 0; n < 5; ++n)
        v[static_cast<std::size_t>(n)] = AttributeNumber(RowCell(vRow, LEADS_LIST_STATUS_1 + n));
    return v;
}

TLeadRowAttributes Derive(const QStringList &vRow)
{
    TLeadRowAttributes row;
    row.common.nAgeLevel = ContactRows::AgeLevel(RowCell(vRow, LEADS_LIST_CADASTRADO), AgeThresholds(vRow));
    row.common.bViewed = TUtil::StrToBoolEx(RowCell(vRow, LEADS_LIST_VISUALIZADO));
    row.common.bContacted = TUtil::StrToBoolEx(RowCell(vRow, LEADS_LIST_CONTATADO));
    const QString sName = RowCell(vRow, LEADS_LIST_NOME);
    // Splits at the first blank and closes up the rest: "Ana Maria  Souza" gives "Ana" and "Maria
    // Souza". A name without a blank is all first name.
    const qsizetype nBlank = sName.indexOf(QLatin1Char(' '));
    row.sFirstName = nBlank < 0 ? sName : sName.left(nBlank);
    if (nBlank >= 0)
        row.sSecondName = sName.mid(nBlank + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    const int nOrigin = AttributeNumber(RowCell(vRow, LEADS_LIST_ORIGEM));
    // Origin 3 stays 3, while 0, 9 or a text that is no number becomes 8.
    row.nOrigin = nOrigin >= 1 && nOrigin <= 8 ? nOrigin : 8;
    row.bPinned = TUtil::StrToBoolEx(RowCell(vRow, LEADS_LIST_PINNED));
    row.bExpired = TUtil::StrToBoolEx(RowCell(vRow, LEADS_LIST_EXPIRED));
    row.bInactive = !TUtil::StrToBoolEx(RowCell(vRow, LEADS_LIST_ACTIVE));
    row.nProposalCategory = AttributeNumber(RowCell(vRow, LEADS_LIST_PEDIDO_STATUS));
    return row;
}

QString ClassText(const QStringList &vRow)
{
    const QString sClass = RowCell(vRow, LEADS_LIST_CLASS_DESC);
    const QString sSub = RowCell(vRow, LEADS_LIST_SUBCLASS_DESC);
    return sClass.trimmed().isEmpty() ? sSub : sClass + QStringLiteral(" / \n") + sSub;
}

} // namespace LeadRows
