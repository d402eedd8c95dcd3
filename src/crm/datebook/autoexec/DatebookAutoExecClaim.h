#pragma once

#include <QString>

// The automatic execution's hold on an appointment: a mark in a file of the
// agent's own, written before the database's executed flag is claimed and
// removed once the number was dialled (or the claim given back). A mark
// still there at the next start means the program ended between claim and
// dial: that claim is given back so the appointment is executed after all.
namespace DatebookAutoExecClaim {

// The file of the agent's mark, in the user's folder of the program.
QString PendingFile(const QString &sAgenteCod);

// 0 when the appointment is this execution's to dial; -3 when it was executed
// already (or is not the agent's); another code when the claim failed, and
// then nothing is dialled either.
int Claim(const QString &sSchedID);
// The dial was placed: the claim stays, the mark goes.
void Dialled();
// The dial was refused: the claim is given back, the mark goes.
void Release(const QString &sSchedID);
// At start: gives back a claim left by an execution that never dialled.
void ReleaseLeftOver();

} // namespace DatebookAutoExecClaim
