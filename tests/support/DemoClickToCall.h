#pragma once

#include "support/LinkDesktop.h"

#include <QProcessEnvironment>
#include <QString>

// What the tests of telephone links opened on the agent's desktop share.
namespace DemoClickToCall {

// Opens the link as a browser does, on the desktop of the program running
// in the folder sHome, where the second start hands it over; what
// LinkDesktop::Open answers.
inline QString Open(const LinkDesktop &links, const QString &sHome, const QString &sLink)
{
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    desktop.insert(QStringLiteral("XDG_RUNTIME_DIR"), sHome);
    desktop.insert(QStringLiteral("KYTAGENT_HOME"), sHome);
    desktop.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return links.Open(sLink, desktop);
}

} // namespace DemoClickToCall
