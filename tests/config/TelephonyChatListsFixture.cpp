/*
 * Gives a test blank in-memory telephony and chat lists, and inserts database rows under ids
 * reserved for it. Two helpers pull one row or one column out of a list table, so that a check can
 * compare it whole.
 */
#include "TelephonyChatListsFixture.h"

#include "core/records/ConfigListsTelephony.h"

#include <QRegularExpression>

void TelephonyChatListsFixture::SetUp()
{
    ConfigFixture::SetUp();
    for (TXferConf *pList : {&MyXferChamadasUraConf, &MyXferChamadasPPAConf, &MyXferChamadasVirtualExtenConf,
                             &MyXferChamadasConsultationConf, &MyXferGenericExtenConf, &MyXferQueueConf,
                             &MyXferChatQueueConf})
        *pList = {};
    MyConferenciaConf = {};
    MyLojaConf = {};
    MyUserExtensionsListByTeam = {};
    MyUserExtensionsListByTeamWithHas = {};
    MyProfilesConf = {};
    MyCampaignsConf = {};
    MyMailingsConf = {};
    MyChatsConf = {};
    MyChatMotorSaidaConf = {};
}

void TelephonyChatListsFixture::AddRows(const QString &sTable, const QString &sColumnsAndValues)
{
    static const QRegularExpression reId(QStringLiteral("\\{(\\d+)\\}"));
    QString sText;
    qsizetype nFrom = 0;
    // Copies the text between markers and swaps each marker for its id, so both {0} in "({0}, 'N',
    // {0}, 1)" become the same IdText(0).
    for (const QRegularExpressionMatch &match : reId.globalMatch(sColumnsAndValues)) {
        sText += sColumnsAndValues.mid(nFrom, match.capturedStart() - nFrom) + IdText(match.captured(1).toInt());
        nFrom = match.capturedEnd();
    }
    sText += sColumnsAndValues.mid(nFrom);
    // The delete spans Id(0) to Id(99), so a marker above {99} would leave its row behind.
    ExecWithCleanup(QStringLiteral("INSERT INTO ") + sTable + QLatin1Char(' ') + sText,
                    QStringLiteral("DELETE FROM %1 WHERE id BETWEEN %2 AND %3").arg(sTable).arg(Id(0)).arg(Id(99)));
}

QStringList RowWhere(const TBidimensionalStringArray &vTable, int nKeyColumn, const QString &sKey)
{
    // A key column outside the table gives an empty list here, hence -1 and an empty row; with
    // duplicate keys the first wins.
    const qsizetype nRow = vTable.value(nKeyColumn).indexOf(sKey);
    return nRow < 0 ? QStringList() : RowOf(vTable, nRow);
}

QStringList ColumnOf(const TBidimensionalStringArray &vTable, qsizetype nColumn)
{
    QStringList vColumn;
    for (const QStringList &vRow : vTable)
        vColumn.append(vRow.value(nColumn));
    return vColumn;
}
