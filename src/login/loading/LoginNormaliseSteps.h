#pragma once

#include "core/records/Enumerations.h"
#include "core/records/TextTriple.h"
#include "core/records/Translate.h"
#include "login/loading/LoginNormalise.h"

#include <QString>

// The groups of the configuration row's pass, run in this order by
// NormaliseLoginConf, and what they share. A group that switches a feature
// off affects the groups after it.
namespace LoginNormalise {

// The row's fatal faults (company, team, login name, audio devices), each collected.
void CheckAccountRow();
// The agents this agent may listen to, from the users list.
void BuildSpyList();
// Automatic recording needs the recorder.
void NormaliseRecorder();
// SIP proxy by host kind, read replica, Redis and the web servers.
void NormaliseServers(TProxyType_OPT tProxyType);
// SIP account, codecs, DTMF, call classification, audio levels, history, integrations.
void NormaliseTelephony();
void NormaliseChat();
void SetFaqAddress();
// Which offline-message channels are on; the module is on when any is.
void DeriveMessagingChannels();
void NormalisePausesAndAlarms();
void CheckRestrictivePause(const TLockAppCall &lockApp);
void NormaliseCrm();
void SetTicketAddresses();
void CopyNotifications();

// Logged at level 1 and kept for the one box at the end of the loading.
void Collect(const TTextTriple &message);
// A code message logged at level 1 only: a default or switch-off was applied.
void LogApplied(const TTextTriple &message);
// A change logged at level 3.
void LogChange(const QString &sText);
// Sets the field and logs "MyLoginConf.<name> has a invalid value, setting default: <value>".
void SetDefault(int &nField, const char *sName, int nDefault);
void SetDefault(QString &sField, const char *sName, const QString &sDefault);
void SetDefault(QString &sField, const char *sName, const TTextTriple &text);
// The same, only when the switch is on and the number is 0 or less, or the text empty.
void DefaultWhenNotPositive(bool bSwitch, int &nField, const char *sName, int nDefault);
void DefaultWhenEmpty(bool bSwitch, QString &sField, const char *sName, const TTextTriple &text);

} // namespace LoginNormalise
