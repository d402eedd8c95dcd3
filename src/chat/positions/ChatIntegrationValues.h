#pragma once

#include <QHash>
#include <QString>

// The values a chat integration sends of a position's chat, by variable name
// ("LAST_RESULT", "CALL_FILA_CODIGO" .. "CLIENTE_CODIGO_EXTERNO", "CAMPO01" ..
// "CAMPO20"), as they stand now; empty for a position outside 0 to 9.
QHash<QString, QString> ChatIntegrationValues(int nChatPos);

// An integration's answer kept as the position's last result.
void SetChatIntegrationLastResult(int nChatPos, const QString &sResult);
