#pragma once

#include "core/records/ConfigLists.h"

#include <QMutex>

// Configuration lists of the call and chat targets, the team's extensions, the
// user profiles and the outgoing chat engines, read once at login. Lists
// indexed [row, column] say so; the others are [column, row].

// The targets a call or chat may be handed to, one list per kind.
struct TXferConf {
    int nTotalXfer = 0;
    TBidimensionalStringArray vXfer;
};
using TXferUraConf = TXferConf;
using TXferPPAConf = TXferConf;
using TXferVirtualExtenConf = TXferConf;
using TXferConsultationConf = TXferConf;
using TXferExtenConf = TXferConf;
// Filled by the login from the queue lists, not read from the database.
using TXferQueueConf = TXferConf;

// [row, column]
struct TConferenciaConf {
    int nTotalConferencia = 0;
    TBidimensionalStringArray vConferencia;
};

struct TLojaConf {
    int nTotalLoja = 0;
    TBidimensionalStringArray vLoja;
};

struct TProfilesConf {
    int nTotalProfiles = 0;
    TBidimensionalStringArray vProfiles;
};

// The agents the logged-in agent may listen to, derived at login: columns
// 0 agent code, 1 name, 2 chat nickname, 3 state text.
struct TTelephonySpy {
    int nTotalSpy = 0;
    TBidimensionalStringArray vSpy;
};

struct TChatMotorSaidaConf {
    int nTotalMotores = 0;
    TBidimensionalStringArray vMotores;
};

extern TXferUraConf MyXferChamadasUraConf;
extern TXferPPAConf MyXferChamadasPPAConf;
extern TXferVirtualExtenConf MyXferChamadasVirtualExtenConf;
extern TXferConsultationConf MyXferChamadasConsultationConf;
extern TXferExtenConf MyXferGenericExtenConf;
extern TXferQueueConf MyXferQueueConf;
extern TXferQueueConf MyXferChatQueueConf;
extern TConferenciaConf MyConferenciaConf;
extern TLojaConf MyLojaConf;
// [row, column]; columns 4 and 5 of the second list are rewritten after login
// by the extension-status poll and the chat-status query.
extern TUsersConf MyUserExtensionsListByTeam;
extern TUsersConf MyUserExtensionsListByTeamWithHas;
// Guards the status columns of the colleagues' extension list and of the spy
// list: the extension-status poll writes them, the panels and the lists read
// them, one row at a time.
QMutex &crsRedisExtenInfo();
extern TProfilesConf MyProfilesConf;
extern TChatMotorSaidaConf MyChatMotorSaidaConf;
extern TTelephonySpy MyTelephonySpy;
