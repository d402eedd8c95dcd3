/*
 * Turns a login configuration record into log text. The field list macro is expanded with a local
 * macro that appends a line per field, and overload resolution on the field's type picks the
 * DumpValue that formats it. Fields marked Secret contribute ProtectedText() instead of their
 * value.
 */
#include "config/loginconf/LoginConfDump.h"

#include "config/statements/StatementLog.h"

#include <QLocale>
#include <QStringList>

namespace {

QString DumpValue(bool bValue)
{
    return bValue ? QStringLiteral("-1") : QStringLiteral("0");
}

QString DumpValue(int nValue)
{
    return QString::number(nValue);
}

QString DumpValue(const QString &sValue)
{
    return sValue;
}

QString DumpValue(const QDate &tValue)
{
    return QLocale().toString(tValue, QLocale::ShortFormat);
}

QString DumpValue(const QTime &tValue)
{
    return QLocale().toString(tValue, QLocale::LongFormat);
}

QString DumpValue(const QDateTime &tValue)
{
    return QLocale().toString(tValue.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QLocale().toString(tValue.time(), QLocale::LongFormat);
}

QString DumpValue(const TCodecsInfo &codecs)
{
    return QStringList{QString::number(codecs.tCodec1), QString::number(codecs.tCodec2),
                       QString::number(codecs.tCodec3), QString::number(codecs.tCodec4),
                       QString::number(codecs.tCodec5)}
        .join(QLatin1Char(','));
}

// Takes enumerations, scoped or not, as their number. The constraint keeps other unlisted types
// from landing here.
template <typename Enumeration>
QString DumpValue(Enumeration tValue)
    requires std::is_enum_v<Enumeration>
{
    return QString::number(static_cast<int>(tValue));
}

} // namespace

QString LoginConfDump(const TLoginConf &conf)
{
    const QString sLineBreak = QString::fromLatin1(sDumpLineBreak);
    QString sDump = QStringLiteral("MyLoginConf.");
// Both branches are compiled even for a secret field, so a new field type needs a DumpValue
// overload whatever its privacy.
#define KYT_LOGIN_CONF_DUMP(type, name, privacy)                                                                       \
    sDump += QStringLiteral(#name "::") +                                                                             \
             (TFieldPrivacy::privacy == TFieldPrivacy::Secret ? ProtectedText() : DumpValue(conf.name)) + sLineBreak;
    KYT_LOGIN_CONF_FIELDS(KYT_LOGIN_CONF_DUMP)
#undef KYT_LOGIN_CONF_DUMP
    return sDump;
}
