// The controller's side of the chat positions' statements: each adds the
// agent's values of the configuration row and, when it fails, logs its
// message with the code; the chat controller decides what the agent sees.
#include "core/validate/Validate.h"

#include "chat/statements/ChatStatementMessages.h"
#include "chat/statements/HelperSQLChatState.h"
#include "config/statements/ControllerStatementCall.h"
#include "core/records/Variables.h"

namespace {

bool Write(const char *sName, const TTextTriple &message, const std::function<int()> &executor)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, FailureNotice::LogOnly, false}, executor);
}

} // namespace

bool TValidate::ChatStateMachine(int nAcaoCod, int nSala, int nCanal, const std::array<QString, 5> &vParams)
{
    return Write("ChatStateMachine", untTranslate::MSG_3197, [&] {
        const TAgentOrganisation org{MyLoginConf.sAgenteCod,   MyLoginConf.nEquipeRespCod,
                                     MyLoginConf.nEquipeCod,   MyLoginConf.nOperacaoCod,
                                     MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
        return THelperSQL::ChatStateMachine(org, nAcaoCod, nSala, nCanal, vParams);
    });
}

bool TValidate::RequestChat(int nRoom, const QString &sInQueueID)
{
    return Write("RequestChat", untTranslate::MSG_3091,
                 [&] { return THelperSQL::RequestChat(MyLoginConf.sAgenteCod, nRoom, sInQueueID); });
}

bool TValidate::CancelRequestChat()
{
    return Write("CancelRequestChat", untTranslate::MSG_3092,
                 [&] { return THelperSQL::CancelRequestChat(MyLoginConf.sAgenteCod); });
}

bool TValidate::CancelRequestChatByRoom(int nRoom)
{
    return Write("CancelRequestChatByRoom", untTranslate::MSG_3188,
                 [&] { return THelperSQL::CancelRequestChatByRoom(MyLoginConf.sAgenteCod, nRoom); });
}
