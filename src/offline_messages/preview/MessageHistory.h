#pragma once

#include <QList>
#include <QStringList>

namespace THelperSQL {

// The messages of one conversation that this agent handled, oldest first:
// ctrl_cod, canal, assunto, hist_cod, data, tipo, agenteCod.
QString SetSQLGetOfflineMessageHistory(int nEmpresaCod, const QString &sAgenteCod, const QString &sCtrlID);

} // namespace THelperSQL

namespace OfflineMessageHistory {

// The conversation of a message as the history grid shows it: date and time,
// agent's name, tipo. False when the read failed (the grid then shows
// nothing rather than another conversation's messages).
bool Read(const QString &sCtrlID, QList<QStringList> &vShown);

// The direction of a message: received only for the one text "1".
QString DirectionText(const QString &sTipo, int nLanguageIndex);

} // namespace OfflineMessageHistory
