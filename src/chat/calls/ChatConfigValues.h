#pragma once

#include <QString>

// Values of the agent's queue list (selectors 4 to 15: the chat and mail
// settings) and of the chat engines list; " - " when the list lacks the row.
QString ChatQueueValue(quint8 nSelector, const QString &sQueueCod);
QString ChatEngineValue(quint8 nSelector, const QString &sEngineCod, const QString &sExtra = {});

// A chat's custom field n (1 to 20) as the position keeps it: "Y#" + the
// engine's caption + "#" + sValue when the engine shows the field, else "N##".
QString ChatCustomField(const QString &sEngineCod, int nField, const QString &sValue);
