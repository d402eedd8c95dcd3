/*
 * Builds the statements that point the demo server at the web port and back, and counts requests
 * by searching the endpoint's log.
 */
#include "TicketsWebEndpoint.h"

#include <QFile>

namespace TicketsWebEndpoint {

QString Port()
{
    return qEnvironmentVariable("KYT_WEB_PORT", QStringLiteral("55080"));
}

QList<QPair<QString, QString>> SwitchOn()
{
    return {{QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET master_web_port = %1 WHERE id = 1").arg(Port()),
             QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET master_web_port = 51380 WHERE id = 1")}};
}

qsizetype Requests(const QString &sLog, const QString &sPart)
{
    QFile log(sLog);
    // Counts occurrences of sPart; a log that cannot be opened gives 0.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).count(sPart) : qsizetype(0);
}

} // namespace TicketsWebEndpoint
