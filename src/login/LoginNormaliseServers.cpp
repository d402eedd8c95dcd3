/*
 * Completes the server settings in MyLoginConf in place, so that later code finds usable fallbacks
 * where the configuration left gaps. NormaliseServers runs four steps, one each for the SIP proxy,
 * the read replica, Redis and the web servers. The SIP proxy and the replica fall back on the
 * database address in MyConfigInfo, whereas Redis and the master web server fall back on
 * sSipProxyMaster. Replacements made for a blank or invalid value are logged with the new value;
 * plain copies for a switched-off server are not.
 */
#include "core/records/Variables.h"
#include "login/LoginNormaliseSteps.h"

namespace {

// A TCP port; a larger number would wrap to another port when connecting.
bool IsPort(int nPort)
{
    return nPort >= 1 && nPort <= 65535;
}

bool IsWebProtocol(const QString &sProtocol)
{
    const QString sUpper = sProtocol.toUpper();
    return sUpper == QLatin1StringView("HTTP") || sUpper == QLatin1StringView("HTTPS");
}

bool IsBlank(const QString &sText)
{
    return sText.trimmed().isEmpty();
}

// "MyLoginConf.<field> is <what>, current value from Config is: <value>", logged at level 3.
void LogTaken(const char *sField, const char *sWhat, const QString &sValue)
{
    LoginNormalise::LogChange(QStringLiteral("MyLoginConf.") + QLatin1StringView(sField) + QStringLiteral(" is ") +
                              QLatin1StringView(sWhat) + QStringLiteral(", current value from Config is: ") + sValue);
}

// Sets only sSipProxyCurrent; the master and slave addresses stay as configured. Any type other
// than remote takes the master, and local differs from the default only in the log text.
void ChooseSipProxy(TProxyType_OPT tProxyType)
{
    TLoginConf &c = MyLoginConf;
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
    // Checked after the choice, so a remote login with a blank slave address goes to the database
    // address and not to the master.
    if (IsBlank(c.sSipProxyCurrent)) {
        c.sSipProxyCurrent = MyConfigInfo.sDatabaseIPDefault;
        LogTaken("sSipProxyCurrent", "blank", c.sSipProxyCurrent);
    }
}

void NormaliseReadReplica()
{
    TLoginConf &c = MyLoginConf;
    // With the replica off, its address and port are overwritten even if they were configured, so
    // code that reads them reaches the main database.
    if (!c.bSlaveDBAct) {
        c.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
        c.nSlaveDBPort = MyConfigInfo.nDatabasePort;
        return;
    }
    if (IsBlank(c.sSlaveDBAddr)) {
        c.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
        LogTaken("sSlaveDBAddr", "blank", c.sSlaveDBAddr);
    }
    if (c.nSlaveDBPort <= 0) {
        c.nSlaveDBPort = MyConfigInfo.nDatabasePort;
        LogTaken("nSlaveDBPort", "blank", QString::number(c.nSlaveDBPort));
    }
}

// With Redis off its values stay as read, however invalid: nothing uses them.
void NormaliseRedis()
{
    TLoginConf &c = MyLoginConf;
    if (!c.bRedisAct)
        return;
    if (IsBlank(c.sRedisAddr)) {
        // Uses the configured master, not sSipProxyCurrent, so a remote login does not change this
        // fallback.
        c.sRedisAddr = c.sSipProxyMaster;
        LogTaken("sRedisAddr", "blank", c.sRedisAddr);
    }
    if (!IsPort(c.nRedisPort)) {
        c.nRedisPort = 56379;
        LogTaken("nRedisPort", "invalid", QString::number(c.nRedisPort));
    }
    // Both limits are accepted: 500 and 60000 stay, while 499 and 60001 become 2000.
    if (c.nRedisGetInterval < 500 || c.nRedisGetInterval > 60000) {
        c.nRedisGetInterval = 2000;
        LogTaken("nRedisGetInterval", "invalid", QString::number(c.nRedisGetInterval));
    }
}

// The master values must be settled first, because the slave copies them below. For example, a
// master port of 0 becomes 51380, and an invalid slave port then becomes 51380 too.
void NormaliseWebServers()
{
    TLoginConf &c = MyLoginConf;
    if (IsBlank(c.sMasterWebAddr)) {
        c.sMasterWebAddr = c.sSipProxyMaster;
        LogTaken("sMasterWebAddr", "blank", c.sMasterWebAddr);
    }
    if (!IsPort(c.nMasterWebPort)) {
        c.nMasterWebPort = 51380;
        LogTaken("nMasterWebPort", "invalid", QString::number(c.nMasterWebPort));
    }
    // A valid protocol keeps its letter case.
    if (!IsWebProtocol(c.sMasterWebProtocol)) {
        c.sMasterWebProtocol = QStringLiteral("HTTPS");
        LogTaken("sMasterWebProtocol", "invalid", c.sMasterWebProtocol);
    }
    // A switched-off slave mirrors the master completely, and its own configured values are lost.
    if (!c.bSlaveWebAct) {
        c.sSlaveWebAddr = c.sMasterWebAddr;
        c.nSlaveWebPort = c.nMasterWebPort;
        c.sSlaveWebProtocol = c.sMasterWebProtocol;
        return;
    }
    if (IsBlank(c.sSlaveWebAddr)) {
        c.sSlaveWebAddr = c.sMasterWebAddr;
        LogTaken("sSlaveWebAddr", "blank", c.sSlaveWebAddr);
    }
    if (!IsPort(c.nSlaveWebPort)) {
        c.nSlaveWebPort = c.nMasterWebPort;
        LogTaken("nSlaveWebPort", "invalid", QString::number(c.nSlaveWebPort));
    }
    // Each slave value is judged alone, so a valid slave address can end up with the master's port
    // or protocol.
    if (!IsWebProtocol(c.sSlaveWebProtocol)) {
        c.sSlaveWebProtocol = c.sMasterWebProtocol;
        LogTaken("sSlaveWebProtocol", "invalid", c.sSlaveWebProtocol);
    }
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
