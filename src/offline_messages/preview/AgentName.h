#pragma once

#include <QString>

// The user list's name of an agent code; " - " when none matches.
QString OfflineMessageAgentName(const QString &sAgenteCod);
