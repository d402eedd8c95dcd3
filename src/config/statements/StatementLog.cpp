/*
 * Supplies the log line, the masking and the database-to-text conversion that statement code
 * shares, so that logged and copied values have one form.
 */
#include "config/statements/StatementLog.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

void HelperSQLLog(const QString &sRoutine, int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL, nLevel, sText);
}

bool ValueDumpsWanted()
{
    return MyConfigInfo.nLogVerbose >= LOG_LEVEL_INTENSIVE;
}

QString ProtectedText()
{
    return QStringLiteral("protected");
}

QString WithoutSecrets(QString sText, const QStringList &vSecrets)
{
    // Empty secrets are skipped because replacing an empty text would insert "protected" between
    // all the characters.
    for (const QString &sSecret : vSecrets)
        if (!sSecret.isEmpty())
            sText.replace(sSecret, ProtectedText());
    return sText;
}

QString DatabaseText(const QVariant &value)
{
    // Tested before the type, so a NULL number becomes an empty text and not "0".
    if (value.isNull())
        return {};
    // The fixed patterns keep dates and times independent of the machine's locale.
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return value.toString();
    }
}
