/*
 * Tells whether a host is one of the two configured SIP proxies. Refresh starts a background
 * lookup for each proxy given by name, Take stores the answer under that name, and IsThePBX only
 * reads what is stored. A proxy given by name therefore matches by address only after a lookup has
 * succeeded; until then just the name itself matches.
 */
#include "telephony/calls/PbxAddresses.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QList>

namespace {

// Addresses found for each configured name, kept on the window's thread.
QHash<QString, QList<QHostAddress>> &Found()
{
    static QHash<QString, QList<QHostAddress>> found;
    return found;
}

// Names whose last lookup failed, so a failure is logged once until it resolves again.
QHash<QString, bool> &Failing()
{
    static QHash<QString, bool> failing;
    return failing;
}

QStringList ConfiguredHosts()
{
    // Read from the configuration on each call and lower-cased, so Refresh and IsThePBX use the
    // same keys; a slave equal to the master is listed once.
    QStringList vHosts;
    for (const QString &sProxy : {MyLoginConf.sSipProxyMaster, MyLoginConf.sSipProxySlave}) {
        const QString sHost = PbxAddresses::HostOf(sProxy).toLower();
        if (!sHost.isEmpty() && !vHosts.contains(sHost))
            vHosts << sHost;
    }
    return vHosts;
}

void Take(const QString &sName, const QHostInfo &answer)
{
    // A failure returns before Found is touched, so the addresses of the last good answer stay in
    // force.
    if (answer.error() != QHostInfo::NoError || answer.addresses().isEmpty()) {
        if (!Failing().value(sName))
            WriteLog(QStringLiteral("TValidateTelephony.IsThePBX"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                     QStringLiteral("The SIP server ") + sName + QStringLiteral(" does not resolve (") +
                         answer.errorString() +
                         QStringLiteral("): server commands and calls from it are refused."));
        Failing()[sName] = true;
        return;
    }
    Failing().remove(sName);
    Found()[sName] = answer.addresses();
}

} // namespace

namespace PbxAddresses {

QString HostOf(const QString &sAddress)
{
    const QString sTrimmed = sAddress.trimmed();
    if (sTrimmed.startsWith(u'['))
        return sTrimmed.section(u']', 0, 0).mid(1);
    // Several colons without brackets mean a bare IPv6 address such as "fe80::1", which has no
    // port to cut off.
    if (sTrimmed.count(u':') > 1)
        return sTrimmed;
    return sTrimmed.section(u':', 0, 0);
}

void Refresh()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    for (const QString &sHost : ConfiguredHosts()) {
        if (!QHostAddress(sHost).isNull())
            continue;
        // With app as the context, the answer is handled on the application object's thread.
        QHostInfo::lookupHost(sHost, app, [sHost](const QHostInfo &answer) { Take(sHost, answer); });
    }
}

bool IsThePBX(const QString &sHost)
{
    const QString sWanted = sHost.trimmed().toLower();
    if (sWanted.isEmpty())
        return false;
    const QHostAddress wanted(sWanted);
    for (const QString &sConfigured : ConfiguredHosts()) {
        if (sConfigured == sWanted)
            return true;
        const QHostAddress configured(sConfigured);
        const QList<QHostAddress> vAddresses =
            configured.isNull() ? Found().value(sConfigured) : QList<QHostAddress>{configured};
        if (!wanted.isNull())
            for (const QHostAddress &address : vAddresses)
                if (address.isEqual(wanted, QHostAddress::TolerantConversion))
                    return true;
    }
    return false;
}

} // namespace PbxAddresses
