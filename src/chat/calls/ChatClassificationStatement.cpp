/*
 * Turns one chat's classification into the text of a stored-procedure call and sends it down the
 * write path. Control passes from the global ClassificationChat, which reports the outcome, to its
 * namesake in THelperSQL, which starts the write, and from there to SetSQLClassificationChat,
 * which builds the text. The chat's values are handed down from the caller, while the agent's
 * organisation is read from the global MyLoginConf when the text is built.
 */
#include "chat/calls/ChatClassificationStatement.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"

namespace {

// Ends open after "ErrCod.: " because the failure's code follows it in the log.
constexpr TTextTriple MSG_3096{{
    u"3096 - Erro ao classificar uma sala de Chat.\rContate o administrador do sistema.\rErrCod.: ", u"3096 - Error classifying a Chat room.\rContact the system administrator.\rErrCod.: ",
    u"3096 - Error al clasificar una sala de Chat.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace

namespace THelperSQL {

// The twenty values stand in two lists, named ones for BuildStatement and quoted ones for the
// call. A value added to one must be added to the other at the same place.
QString SetSQLClassificationChat(const TChatClassificationValues &v)
{
    const TLoginConf &conf = MyLoginConf;
    return BuildStatement(
        QStringLiteral("SetSQLClassificationChat"),
        {TextParameter("sAgenteCod", conf.sAgenteCod), IntegerParameter("nSupervisorCod", conf.nEquipeRespCod),
         IntegerParameter("nEquipeCod", conf.nEquipeCod), IntegerParameter("nOperacaoCod", conf.nOperacaoCod),
         IntegerParameter("nDepartamentoCod", conf.nDepartamentoCod), IntegerParameter("nEmpresaCod", conf.nEmpresaCod),
         IntegerParameter("nQueue", v.nQueue), IntegerParameter("nCtrlID", v.nCtrlID),
         IntegerParameter("nHistID", v.nHistID), IntegerParameter("nRoom", v.nRoom),
         IntegerParameter("nClassif", v.nClassif), IntegerParameter("nSubClassif", v.nSubClassif),
         TextParameter("sObs", v.sObs), TextParameter("sAgenda_tipo", v.sAgenda_tipo),
         TextParameter("sAgenda_data", v.sAgenda_data), TextParameter("sAgenda_hora", v.sAgenda_hora),
         TextParameter("sAgenda_LeadCod", v.sAgenda_LeadCod),
         TextParameter("sAgenda_LeadPhoneCod", v.sAgenda_LeadPhoneCod), TextParameter("sTmpPos", v.sTmpPos),
         TextParameter("sTmpHold", v.sTmpHold)},
        [&] {
            // Arguments carry no names here, so their order alone ties them to the procedure's
            // parameters. The appointment's fields go as text even when they look like numbers:
            // without an appointment the defaults "N", "0" and "0" are sent.
            return ProcedureCall(
                QStringLiteral("spChatClassification_v4"),
                {SqlQuote::text(conf.sAgenteCod), SqlQuote::integer(conf.nEquipeRespCod),
                 SqlQuote::integer(conf.nEquipeCod), SqlQuote::integer(conf.nOperacaoCod),
                 SqlQuote::integer(conf.nDepartamentoCod), SqlQuote::integer(conf.nEmpresaCod),
                 SqlQuote::integer(v.nQueue), SqlQuote::integer(v.nCtrlID), SqlQuote::integer(v.nHistID),
                 SqlQuote::integer(v.nRoom), SqlQuote::integer(v.nClassif), SqlQuote::integer(v.nSubClassif),
                 SqlQuote::text(v.sObs), SqlQuote::text(v.sAgenda_tipo), SqlQuote::text(v.sAgenda_data),
                 SqlQuote::text(v.sAgenda_hora), SqlQuote::text(v.sAgenda_LeadCod),
                 SqlQuote::text(v.sAgenda_LeadPhoneCod), SqlQuote::text(v.sTmpPos), SqlQuote::text(v.sTmpHold)});
        });
}

int ClassificationChat(const TChatClassificationValues &values)
{
    // WriteStatement receives a builder rather than finished text, and its code is returned
    // unchanged.
    return WriteStatement({QStringLiteral("ClassificationChat"), [&] { return SetSQLClassificationChat(values); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

} // namespace THelperSQL

bool ClassificationChat(const TChatClassificationValues &values)
{
    const QString sMethod = QStringLiteral("ClassificationChat");
    // The namespace in the lambda matters: without it the name would resolve to this same
    // function, which would then call itself.
    return CallStatement({sMethod, sMethod, &MSG_3096, FailureNotice::LogOnly, false},
                         [&] { return THelperSQL::ClassificationChat(values); });
}
