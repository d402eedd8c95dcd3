#pragma once

#include <QString>

// The demo agent's password in the development database, and the log line
// that says the login's checks passed.
inline const QString sDemoPassword = QStringLiteral("Agente1#2026");
inline const QString sLoginChecksPassed = QStringLiteral("Before calling GetRotasSaidaConf process.");
