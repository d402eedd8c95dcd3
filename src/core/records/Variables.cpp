/*
 * Defines the one instance of each program-wide object that Variables.h declares. They are built
 * before main runs, and their order relative to globals of other units is not fixed, so another
 * global's constructor must not rely on them.
 */
#include "core/records/Variables.h"

TComposedMessage MyComposedMessage;
TAppStartByParams MyAppStartByParams;
TAppInfo MyAppInfo;
TMachineInfo MyMachineInfo;
TWindowComponentInfo MyWindowComponentInfo;
TAppControl MyAppControl;
TConfigInfo MyConfigInfo;
std::array<TGenericFifo, nLogChannels> MyLogFifo;
TSIPMsgNotifyFifo MySIPMsgNotifyFifo;
TQuerySQLErrorFifo MyQuerySQLErrorFifo;
TLoginConf MyLoginConf;
std::array<QString, 4> MyLogoffPendente;
std::array<QString, 9> MyVersaoConf;
TCoachingConf MyCoachingConf;
TTicketsConf MyTicketsConf;
TLoginSup MyLoginSup;
TChangePassword MyChangePassword;
TForgotPassword MyForgotPassword;

TGenericInfo MyGenericInfo;
TLoginAtivo MyLoginAtivo;
TPausaQuantidade MyPausaQuantidade;
int MyTempoEsperaFila = 0;
TQueueWaitingInfo MyQueueWaitingInfo;
int nLoginAttempts = 0;
TThemeColors MyThemeColors;
int nLanguage = 0;
int nDatabaseType = 0;
