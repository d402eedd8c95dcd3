/*
 * Rewrites the parameter list one entry at a time, keeping count and order: a password source
 * becomes a "password=" entry in the same place and the rest pass unchanged. The place matters to
 * a reader such as ArmAutomaticLogin, which accepts the password only after the user name.
 */
#include "core/util/machine/CommandLinePassword.h"

#include <iostream>
#include <string>

namespace CommandLinePassword {

namespace {

const QString sEnvironmentKey = QStringLiteral("--password-env=");
const QString sStandardInputKey = QStringLiteral("--password-stdin");
const QString sPasswordKey = QStringLiteral("password=");

QString ReadLine(std::istream &input)
{
    std::string sLine;
    if (!std::getline(input, sLine))
        return {};
    // getline removes only the line feed, so input with Windows line ends would otherwise leave a
    // carriage return in the password.
    if (!sLine.empty() && sLine.back() == '\r')
        sLine.pop_back();
    return QString::fromLocal8Bit(sLine);
}

QString TakeFromEnvironment(const QString &sName)
{
    if (sName.isEmpty())
        return {};
    const QByteArray name = sName.toLocal8Bit();
    const QString sValue = qEnvironmentVariable(name.constData());
    // The value has to be copied out before this call removes the variable.
    qunsetenv(name.constData());
    return sValue;
}

} // namespace

QStringList Resolve(const QStringList &params, std::istream &input)
{
    QStringList resolved;
    resolved.reserve(params.size());
    for (const QString &sParam : params) {
        if (sParam.startsWith(sEnvironmentKey))
            resolved.append(sPasswordKey + TakeFromEnvironment(sParam.mid(sEnvironmentKey.size())));
        else if (sParam == sStandardInputKey)
            resolved.append(sPasswordKey + ReadLine(input));
        else
            resolved.append(sParam);
    }
    return resolved;
}

QStringList Resolve(const QStringList &params)
{
    return Resolve(params, std::cin);
}

} // namespace CommandLinePassword
