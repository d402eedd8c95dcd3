// The controller's side of a chat's statements: the agent's values of the
// configuration row are added and a failure is logged with its message and
// code; nothing is shown to the agent here.
#include "core/validate/Validate.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/calls/HelperSQLChatCalls.h"
#include "config/statements/ControllerStatementCall.h"
#include "core/records/Variables.h"

namespace {

// Runs the chat statements for connecting, disconnecting and dialling through one common path.
// Each method wraps its THelperSQL call in a lambda, and Write hands it to CallStatement with the
// statement's name and failure text, returning the outcome as a bool. The lambdas capture by
// reference, so they must not be kept beyond the method's return.
bool Write(const char *sName, const TTextTriple &message, const std::function<int()> &executor)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, FailureNotice::LogOnly, false}, executor);
}

} // namespace

bool TValidate::ConnectChat(qint64 nCtrlID, qint64 nHistID, int nRoom)
{
    return Write("ConnectChat", untChatCallTexts::MSG_3093,
                 [&] { return THelperSQL::ConnectChat(MyLoginConf.sAgenteCod, nCtrlID, nHistID, nRoom); });
}

bool TValidate::DisconnectChat(qint64 nCtrlID, qint64 nHistID, int nRoom, const QString &sDisconnectedBy,
                               int nDisconnectInfo, bool bChatSatisfactionSurveyAct,
                               const QString &sChatSatisfactionSurveyCod, const QString &sMessage)
{
    return Write("DisconnectChat", untChatCallTexts::MSG_3094, [&] {
        // The braces fill the values by position. The control id and the history id have the same
        // type, so swapping them would still compile.
        return THelperSQL::DisconnectChat(MyLoginConf.sAgenteCod,
                                          {nCtrlID, nHistID, nRoom, sDisconnectedBy, nDisconnectInfo,
                                           bChatSatisfactionSurveyAct, sChatSatisfactionSurveyCod, sMessage});
    });
}

// On success the new chat's two ids come back through the reference parameters. Dial passes the
// fields of its position's record here, so they land there directly.
bool TValidate::DialChat(const TChatDialRequest &dial, qint64 &nResultLastCtrlID, qint64 &nResultLastHistID)
{
    return Write("DialChat", untChatCallTexts::MSG_3187, [&] {
        // Filled by position too: keep the order of agent, responsible team, team, operation,
        // department and company.
        const TAgentOrganisation org{MyLoginConf.sAgenteCod,   MyLoginConf.nEquipeRespCod,
                                     MyLoginConf.nEquipeCod,   MyLoginConf.nOperacaoCod,
                                     MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
        return THelperSQL::DialChat(org, dial, nResultLastCtrlID, nResultLastHistID);
    });
}
