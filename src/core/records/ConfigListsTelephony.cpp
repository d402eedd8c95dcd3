/*
 * Defines the shared transfer, extension and spy lists, and the lock for their status columns.
 */
#include "core/records/ConfigListsTelephony.h"

TXferUraConf MyXferChamadasUraConf;
TXferPPAConf MyXferChamadasPPAConf;
TXferVirtualExtenConf MyXferChamadasVirtualExtenConf;
TXferConsultationConf MyXferChamadasConsultationConf;
TXferExtenConf MyXferGenericExtenConf;
TXferQueueConf MyXferQueueConf;
TXferQueueConf MyXferChatQueueConf;
TConferenciaConf MyConferenciaConf;
TLojaConf MyLojaConf;
TUsersConf MyUserExtensionsListByTeam;
TUsersConf MyUserExtensionsListByTeamWithHas;
TProfilesConf MyProfilesConf;
TChatMotorSaidaConf MyChatMotorSaidaConf;
TTelephonySpy MyTelephonySpy;

QMutex &crsRedisExtenInfo()
{
    // Built once, on the first call, even if threads race; QMutex is not recursive, so a holder
    // must not lock it again.
    static QMutex lock;
    return lock;
}
