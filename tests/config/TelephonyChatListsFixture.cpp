#include "TelephonyChatListsFixture.h"

#include "core/records/ConfigListsTelephony.h"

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

QStringList RowOf(const TBidimensionalStringArray &vTable, qsizetype nRow)
{
    QStringList vRow;
    for (const QStringList &vColumn : vTable)
        vRow.append(vColumn.value(nRow));
    return vRow;
}

QStringList RowWhere(const TBidimensionalStringArray &vTable, int nKeyColumn, const QString &sKey)
{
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
