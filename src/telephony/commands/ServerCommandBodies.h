#pragma once

#include "telephony/commands/ServerCommandTable.h"

#include <QStringList>

// The bodies of the server commands. Each runs on the user-interface thread
// after its command was acknowledged, and answers empty when it did its work,
// otherwise why it did not.
namespace ServerCommandBodies {

QString ExecutaAgentLog(const TServerCommand &command);
QString ExecutaURAPCI(const TServerCommand &command);
QString VerificaLoginAtivo(const TServerCommand &command);
QString ExecutaPausa(const TServerCommand &command);
QString ExecutaDespausa(const TServerCommand &command);
QString VerificaPausaRestritiva(const TServerCommand &command);
QString VerificaEsperaInfo(const TServerCommand &command);
QString GetTempoEsperaFila(const TServerCommand &command);
QString ExecutaDiscagem(const TServerCommand &command);
QString ExecutaDesligamento(const TServerCommand &command);
QString AtualizaProtocolo(const TServerCommand &command);
QString AtualizaCodigoExterno(const TServerCommand &command);
QString NewChatNotify(const TServerCommand &command);
QString AtualizaCoreCtrlID(const TServerCommand &command);
QString CallClassification(const TServerCommand &command);

// The server's logout logs the agent off only when its variable text is
// exactly one variable, Active, set to True (letter case aside).
bool LogsTheAgentOff(const TServerCommand &command);

// Shared by the bodies.
// Logs the text at level 1 on the SIP channel and shows it as a warning
// balloon for nSeconds; answers the text, as the command's outcome.
QString Notice(const QString &sSender, const QString &sText, int nSeconds = 2);
// Logs the text at level 1 only; answers it.
QString LogOnly(const QString &sSender, const QString &sText);
// The value of the n-th variable (1 first) whatever its name; empty when absent.
QString ValueAt(const QStringList &vPieces, int n);
// The n-th variable's name (1 first); empty when absent.
QString NameAt(const QStringList &vPieces, int n);
// The value of the first variable named exactly sName, walking the pairs.
QString PairValue(const QStringList &vPieces, const QString &sName, bool *pbFound = nullptr);
// The value as an integer; nAbsent when it does not convert.
int IntOr(const QString &sValue, int nAbsent);

}
