/*
 * Maps the name of a server command to the function that carries it out and to the names the log
 * uses for it. The reader looks a received name up with Find and passes the entry to the runner,
 * which calls its body later on the user-interface thread. The rows are constant data, so nothing
 * here needs a lock.
 */
#include "telephony/commands/ServerCommandTable.h"

#include "telephony/commands/ServerCommandBodies.h"
#include "telephony/commands/ServerCommandParser.h"

#include <array>

namespace ServerCommandTable {

namespace {

using namespace ServerCommandBodies;

// The size must equal the number of rows: a smaller one does not compile, and a larger one would
// leave entries with null names and a null body. Only AgentLogout fills the last field; for the
// others it stays null and EndsTheSession answers false, so they wait while a box is open.
const std::array<TServerCommandEntry, 15> Entries{{
    {"AgentLog", "ExecutaAgentLog", "TExecExecutaAgentLogBySIPMsgNOTIFYThread", ExecutaAgentLog},
    {"PCI_SERVER", "ExecutaURAPCI", "TExecExecutaURAPCIBySIPMsgNOTIFYThread", ExecutaURAPCI},
    {"AgentLogout", "VerificaLoginAtivo", "TExecVerificaLoginAtivoBySIPMsgNOTIFYThread", VerificaLoginAtivo,
     LogsTheAgentOff},
    {"AgentPauseDefault", "ExecutaPausa", "TExecExecutaPausaBySIPMsgNOTIFYThread", ExecutaPausa},
    {"AgentUnPauseDefault", "ExecutaDespausa", "TExecExecutaDespausaBySIPMsgNOTIFYThread", ExecutaDespausa},
    {"AgentUnPauseRestrict", "VerificaPausaRestritiva", "TExecVerificaPausaRestritivaBySIPMsgNOTIFYThread",
     VerificaPausaRestritiva},
    {"QueueInfo", "VerificaEsperaInfo", "TExecVerificaEsperaInfoBySIPMsgNOTIFYThread", VerificaEsperaInfo},
    {"QueueTime", "GetTempoEsperaFila", "TExecGetTempoEsperaFilaBySIPMsgNOTIFYThread", GetTempoEsperaFila},
    {"AgentDial", "ExecutaDiscagem", "TExecExecutaDiscagemBySIPMsgNOTIFYThread", ExecutaDiscagem},
    {"CallHangup", "ExecutaDesligamento", "TExecExecutaDesligamentoBySIPMsgNOTIFYThread", ExecutaDesligamento},
    {"SetProtocol", "AtualizaProtocolo", "TExecAtualizaProtocoloBySIPMsgNOTIFYThread", AtualizaProtocolo},
    {"SetExternalCod", "AtualizaCodigoExterno", "TExecAtualizaCodigoExternoBySIPMsgNOTIFYThread",
     AtualizaCodigoExterno},
    {"NewChatNotify", "NewChatNotify", "TExecNewChatNotifyBySIPMsgNOTIFYThread", NewChatNotify},
    {"SetCtrlID", "AtualizaCoreCtrlID", "TExecAtualizaCoreCtrlIDBySIPMsgNOTIFYThread", AtualizaCoreCtrlID},
    {"CallClassification", "CallClassification", "TExecCallClassificationBySIPMsgNOTIFYThread", CallClassification},
}};

}

// The result points into the constant table and stays valid until the program ends, which lets the
// runner keep it in a queued call. Both sides are capitalised, so "agentdial" finds AgentDial.
const TServerCommandEntry *Find(const QString &sCommand)
{
    const QString sUpper = ServerCommandParser::AsciiUpper(sCommand);
    for (const TServerCommandEntry &entry : Entries)
        if (ServerCommandParser::AsciiUpper(QLatin1StringView(entry.sName)) == sUpper)
            return &entry;
    return nullptr;
}

}
