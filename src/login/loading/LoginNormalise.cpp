/*
 * Takes the shared MyLoginConf through a fixed sequence of steps and provides the helpers for
 * collecting messages, logging changes and setting defaults. The steps hand back no result, so a
 * refused row does not keep the later ones from running.
 */
#include "login/loading/LoginNormalise.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "login/login/LoginFlow.h"
#include "login/loading/LoginNormaliseSteps.h"

void NormaliseLoginConf(TProxyType_OPT tProxyType, const TLockAppCall &lockApp)
{
    using namespace LoginNormalise;
    CheckAccountRow();
    BuildSpyList();
    NormaliseRecorder();
    NormaliseServers(tProxyType);
    NormaliseTelephony();
    NormaliseChat();
    SetFaqAddress();
    DeriveMessagingChannels();
    NormalisePausesAndAlarms();
    CheckRestrictivePause(lockApp);
    NormaliseCrm();
    SetTicketAddresses();
    CopyNotifications();
}

namespace LoginNormalise {

void Collect(const TTextTriple &message)
{
    LoginFlow::Collect(Tr(message));
}

void LogApplied(const TTextTriple &message)
{
    LoginFlow::Log(LOG_LEVEL_WARNING, Tr(message));
}

void LogChange(const QString &sText)
{
    LoginFlow::Log(LOG_LEVEL_VERBOSE, sText);
}

// Both other overloads end up here, so each default is logged in the same form. sName is the bare
// field name, as the prefix is added below.
void SetDefault(QString &sField, const char *sName, const QString &sDefault)
{
    sField = sDefault;
    LogChange(QStringLiteral("MyLoginConf.") + QLatin1StringView(sName) +
              QStringLiteral(" has a invalid value, setting default: ") + sDefault);
}

void SetDefault(int &nField, const char *sName, int nDefault)
{
    QString sText;
    // The scratch string only serves the log line; the number itself is stored afterwards.
    SetDefault(sText, sName, QString::number(nDefault));
    nField = nDefault;
}

void SetDefault(QString &sField, const char *sName, const TTextTriple &text)
{
    SetDefault(sField, sName, Tr(text));
}

// With the switch off, a bad value stays untouched. With it on, 0 and -1 are replaced while 1 is
// kept.
void DefaultWhenNotPositive(bool bSwitch, int &nField, const char *sName, int nDefault)
{
    if (bSwitch && nField <= 0)
        SetDefault(nField, sName, nDefault);
}

// Nothing is trimmed here, so a field holding only blanks keeps its value.
void DefaultWhenEmpty(bool bSwitch, QString &sField, const char *sName, const TTextTriple &text)
{
    if (bSwitch && sField.isEmpty())
        SetDefault(sField, sName, text);
}

} // namespace LoginNormalise
