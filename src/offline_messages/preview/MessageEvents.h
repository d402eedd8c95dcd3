#pragma once

#include <QList>
#include <QStringList>

namespace THelperSQL {

// The events of one message, every agent's, oldest first: step_cod, data,
// evento, dados, agenteCod.
QString SetSQLGetOfflineMessageEvents(const QString &sCtrlID, const QString &sHistID);

} // namespace THelperSQL

namespace OfflineMessageEvents {

// The events of a message as the events grid shows them: date and time,
// agent's name, event text, data. False when the read failed (the grid then
// shows nothing rather than another message's events).
bool Read(const QString &sCtrlID, const QString &sHistID, QList<QStringList> &vShown);

// The text of an event name in the agent's language; empty for an unknown one.
QString EventText(const QString &sEvent, int nLanguageIndex);

} // namespace OfflineMessageEvents
