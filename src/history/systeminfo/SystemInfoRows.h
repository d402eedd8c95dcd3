#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TFilaChamadasReceptivas;

// What the system-information grids show, worked out from the records
// without a window: the team look-ups, the filters and the dial string.
namespace SystemInfoRows {

// Rows read as Ramal, Nome, EquipeCod become Ramal, Nome, Equipe, Responsavel
// (the team's description and its responsible's name from the teams list,
// " - " for a team not in it); with sTeam not blank only the rows whose team
// description holds sTeam, in any case, are kept.
QList<QStringList> UserExtensions(const QList<QStringList> &vRead, const QString &sTeam);

// The live status of an extension from the colleagues' list, read under the
// extension-status lock; " - " for an extension not in the list.
QString ExtensionStatus(const QString &sExten);

// The virtual-extension filter: items 0 to 9 accept one service type each,
// item 10 every type.
enum { VIRTUAL_FILTER_ALL = 10 };
// The filter item of a type code, in any case; -1 for a code not listed.
int VirtualType(const QString &sTipo);
bool VirtualShown(int nFilter, const QString &sTipo);
// The type text of a code in the agent's language, empty for a code not listed.
QString VirtualTypeText(const QString &sTipo);

// The queue filter: the queues the agent answers, those the agent may
// transfer to, all of them.
enum TQueueFilter { QUEUE_FILTER_ANSWER, QUEUE_FILTER_TRANSFER, QUEUE_FILTER_ALL };
// Code, description, answer, transfer (Sim / Não) and priority of each queue
// shown: its description holds sName in any case (or sName is blank) and
// the filter accepts it.
QList<QStringList> Queues(const TFilaChamadasReceptivas &queues, const QString &sName, int nFilter);

// The feature string that dials a virtual extension from the agent's own
// extension; the PBX reads it, so it ends with the separator.
QString VirtualExtensionDial(const QString &sSipExten, const QString &sExten, const QString &sSeparator);

} // namespace SystemInfoRows
