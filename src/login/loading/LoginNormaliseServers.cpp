/*
 * Settles the server addresses, ports and protocols by correcting the fields of MyLoginConf in
 * place. Unusable values are replaced from a fallback: the SIP proxy and the read replica use
 * MyConfigInfo, Redis and the master web server use the master SIP proxy or fixed values, and the
 * slave web server uses the master one. NormaliseServers runs the four steps, and the FAQ and
 * ticket addresses are later built on its result.
 */
#include "core/records/Variables.h"
#include "login/loading/LoginNormaliseSteps.h"

namespace {

// A TCP port; a larger number would wrap to another port when connecting.
bool IsPort(int nPort)
{
    return nPort >= 1 && nPort <= 65535;
}

bool IsWebProtocol(const QString &sProtocol)
{
    // Letter case is ignored but blanks are not: https passes, while a name with a leading space
    // fails.
    const QString sUpper = sProtocol.toUpper();
    return sUpper == QLatin1StringView("HTTP") || sUpper == QLatin1StringView("HTTPS");
}

bool IsBlank(const QString &sText)
{
    return sText.trimmed().isEmpty();
}

QString AsText(const QString &sValue)
{
    return sValue;
}

QString AsText(int nValue)
{
    return QString::number(nValue);
}

// When the value is unusable: the field takes the value, logged at level 3 as
// "MyLoginConf.<field> is <what>, current value from Config is: <value>".
template <typename Value>
void TakeWhen(bool bUnusable, Value &field, const char *sField, const char *sWhat, const Value &value)
{
    if (!bUnusable)
        return;
    field = value;
    LoginNormalise::LogChange(QStringLiteral("MyLoginConf.") + QLatin1StringView(sField) + QStringLiteral(" is ") +
                              QLatin1StringView(sWhat) + QStringLiteral(", current value from Config is: ") +
                              AsText(value));
}

void ChooseSipProxy(TProxyType_OPT tProxyType)
{
    TLoginConf &c = MyLoginConf;
    // Only the remote type takes the slave proxy; the other types take the master and differ only
    // in the log text.
    if (tProxyType == PROXY_TYPE_REMOTE) {
        c.sSipProxyCurrent = c.sSipProxySlave;
        LoginNormalise::LogChange(QStringLiteral("I am using a Remote Host, use sSipProxySlave(") + c.sSipProxySlave +
                                  QStringLiteral(") instead of sSipProxy(") + c.sSipProxyMaster + QStringLiteral(")."));
    } else {
        c.sSipProxyCurrent = c.sSipProxyMaster;
        LoginNormalise::LogChange(
            (tProxyType == PROXY_TYPE_LOCAL ? QStringLiteral("I am using a Local Host, use sSipProxyMaster(")
                                            : QStringLiteral("I am using a default Host, use sSipProxyMaster(")) +
            c.sSipProxyMaster + QStringLiteral(")."));
    }
    // The check comes after the choice, so a remote host with a blank slave address gets the
    // default database address, not the master proxy.
    TakeWhen(IsBlank(c.sSipProxyCurrent), c.sSipProxyCurrent, "sSipProxyCurrent", "blank",
             MyConfigInfo.sDatabaseIPDefault);
}

void NormaliseReadReplica()
{
    TLoginConf &c = MyLoginConf;
    // With the replica off, both fields take the default database address and port, whatever the
    // row holds and without a log line.
    if (!c.bSlaveDBAct) {
        c.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
        c.nSlaveDBPort = MyConfigInfo.nDatabasePort;
        return;
    }
    TakeWhen(IsBlank(c.sSlaveDBAddr), c.sSlaveDBAddr, "sSlaveDBAddr", "blank", MyConfigInfo.sDatabaseIPDefault);
    TakeWhen(c.nSlaveDBPort <= 0, c.nSlaveDBPort, "nSlaveDBPort", "blank", MyConfigInfo.nDatabasePort);
}

// With Redis off its values stay as read, however invalid: nothing uses them.
void NormaliseRedis()
{
    TLoginConf &c = MyLoginConf;
    if (!c.bRedisAct)
        return;
    TakeWhen(IsBlank(c.sRedisAddr), c.sRedisAddr, "sRedisAddr", "blank", c.sSipProxyMaster);
    TakeWhen(!IsPort(c.nRedisPort), c.nRedisPort, "nRedisPort", "invalid", 56379);
    // Both ends belong to the range: 500 and 60000 are kept, while 499 becomes 2000.
    TakeWhen(c.nRedisGetInterval < 500 || c.nRedisGetInterval > 60000, c.nRedisGetInterval, "nRedisGetInterval",
             "invalid", 2000);
}

void NormaliseWebServers()
{
    TLoginConf &c = MyLoginConf;
    // The master comes first because its corrected values are the fallbacks for the slave below.
    TakeWhen(IsBlank(c.sMasterWebAddr), c.sMasterWebAddr, "sMasterWebAddr", "blank", c.sSipProxyMaster);
    TakeWhen(!IsPort(c.nMasterWebPort), c.nMasterWebPort, "nMasterWebPort", "invalid", 51380);
    // A valid protocol keeps its letter case.
    TakeWhen(!IsWebProtocol(c.sMasterWebProtocol), c.sMasterWebProtocol, "sMasterWebProtocol", "invalid",
             QStringLiteral("HTTPS"));
    if (!c.bSlaveWebAct) {
        c.sSlaveWebAddr = c.sMasterWebAddr;
        c.nSlaveWebPort = c.nMasterWebPort;
        c.sSlaveWebProtocol = c.sMasterWebProtocol;
        return;
    }
    // Each field falls back alone: a slave with its own address and a port of 0 keeps the address
    // and takes the master port.
    TakeWhen(IsBlank(c.sSlaveWebAddr), c.sSlaveWebAddr, "sSlaveWebAddr", "blank", c.sMasterWebAddr);
    TakeWhen(!IsPort(c.nSlaveWebPort), c.nSlaveWebPort, "nSlaveWebPort", "invalid", c.nMasterWebPort);
    TakeWhen(!IsWebProtocol(c.sSlaveWebProtocol), c.sSlaveWebProtocol, "sSlaveWebProtocol", "invalid",
             c.sMasterWebProtocol);
}

} // namespace

namespace LoginNormalise {

void NormaliseServers(TProxyType_OPT tProxyType)
{
    ChooseSipProxy(tProxyType);
    NormaliseReadReplica();
    NormaliseRedis();
    NormaliseWebServers();
}

} // namespace LoginNormalise
