#pragma once

#include <QString>

// What a chat's classification stores: its queue, ids and room, the chosen
// classification, the call-back appointment asked for, and the wrap-up and
// hold durations ("hh:nn:ss").
struct TChatClassificationValues {
    int nQueue = 0;
    qint64 nCtrlID = -1;
    qint64 nHistID = -1;
    int nRoom = -1;
    int nClassif = 0;
    int nSubClassif = 0;
    QString sObs;
    QString sAgenda_tipo = QStringLiteral("N");
    QString sAgenda_data = QStringLiteral("0");
    QString sAgenda_hora = QStringLiteral("0");
    QString sAgenda_LeadCod;
    QString sAgenda_LeadPhoneCod;
    QString sTmpPos = QStringLiteral("00:00:00");
    QString sTmpHold = QStringLiteral("00:00:00");
};

namespace THelperSQL {

// The classification procedure of a chat, with the agent's organisation first.
QString SetSQLClassificationChat(const TChatClassificationValues &values);
// Handed to a background write on the master.
int ClassificationChat(const TChatClassificationValues &values);

} // namespace THelperSQL

// The controller's call around the statement: logged before and after, a
// failure logged with 3096 and its code; nothing is shown to the agent.
bool ClassificationChat(const TChatClassificationValues &values);
