#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The demo team's tickets on the development platform's web endpoint, for
// tests that run the real program against it.
namespace TicketsWebEndpoint {

// The endpoint's port (KYT_WEB_PORT).
QString Port();
// The statements that point the demo server at the endpoint, each with the
// statement that undoes it.
QList<QPair<QString, QString>> SwitchOn();
// How many requests the endpoint's log holds whose line contains sPart.
qsizetype Requests(const QString &sLog, const QString &sPart);

} // namespace TicketsWebEndpoint
