/*
 * Reads single configuration values through TUtil's container lookup, container 4 for queues and 7
 * for engines.
 */
#include "chat/calls/ChatConfigValues.h"

#include "core/util/Util.h"

QString ChatQueueValue(quint8 nSelector, const QString &sQueueCod)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(4, nSelector, sQueueCod, QString(), sValue);
    return sValue;
}

QString ChatEngineValue(quint8 nSelector, const QString &sEngineCod, const QString &sExtra)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(7, nSelector, sEngineCod, sExtra, sValue);
    return sValue;
}

QString ChatCustomField(const QString &sEngineCod, int nField, const QString &sValue)
{
    const QString sField = QString::number(nField);
    // Field 3 captioned "Order" with value 17 gives "Y#Order#17"; a hidden field drops its value
    // but keeps both separators.
    if (!TUtil::StrToBoolEx(ChatEngineValue(18, sEngineCod, sField)))
        return QStringLiteral("N##");
    return QStringLiteral("Y#") + ChatEngineValue(19, sEngineCod, sField) + QLatin1Char('#') + sValue;
}
