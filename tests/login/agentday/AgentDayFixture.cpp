/*
 * Fills the global login records with one known agent and organisation and reads back the calls
 * that the development procedures logged. SetUp notes the highest log id and CallsOf reads the
 * rows above it, so calls logged before the test stay out of its result.
 */
#include "AgentDayFixture.h"

#include "core/records/Variables.h"

void AgentDayFixture::SetUp()
{
    ConfigFixture::SetUp();
    MyAppControl = {};
    MyLoginSup = {};
    MyChangePassword = {};
    MyForgotPassword = {};
    MyPausaQuantidade = {};
    // The five numbers differ, so comparing arguments by position shows when two of them were
    // swapped.
    org = {IdText(0), 11, 12, 13, 14, 15};
    MyLoginConf.sAgenteCod = org.sAgenteCod;
    MyLoginConf.nEquipeRespCod = org.nSupervisorCod;
    MyLoginConf.nEquipeCod = org.nEquipeCod;
    MyLoginConf.nOperacaoCod = org.nOperacaoCod;
    MyLoginConf.nDepartamentoCod = org.nDepartamentoCod;
    MyLoginConf.nEmpresaCod = org.nEmpresaCod;
    sFirstCallId = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
}

QList<QStringList> AgentDayFixture::CallsOf(const QString &sProcedure) const
{
    // Background writes land first.
    StopBackgroundWork();
    // One call a record, apart by the record separator, which no argument holds.
    const QString sCalls = QueryValue(
        QStringLiteral("SELECT COALESCE(GROUP_CONCAT(arguments ORDER BY id SEPARATOR '\x1e'), '') FROM "
                       "tovi_kytagent_dev_call_log WHERE id > ") +
        sFirstCallId + QStringLiteral(" AND proc_name = '") + sProcedure + QLatin1Char('\''));
    QList<QStringList> vCalls;
    // QChar(30) is the separator \x1e used in the query. A procedure that was not called gives an
    // empty text, and skipping empty parts turns that into no calls.
    for (const QString &sCall : sCalls.split(QChar(30), Qt::SkipEmptyParts))
        vCalls.append(sCall.split(QLatin1Char('|')));
    return vCalls;
}

QString AgentDayFixture::Hostile(int n)
{
    // Holds a real NUL and also the two characters backslash and 0, so confusing them shows.
    return QStringLiteral("h%1' OR '1'='1'; -- \\' /* */ #\"").arg(n) + QChar(u'\0') + QStringLiteral("\\0end");
}

QString AgentDayFixture::UsersStateExcept(const QString &sId)
{
    return QueryValue(QStringLiteral("SELECT MD5(GROUP_CONCAT(CONCAT_WS('|', id, active, login, HEX(senha), "
                                     "recuperar_senha_pergunta, recuperar_senha_resposta, pass_change_act, "
                                     "is_last_change) ORDER BY id)) FROM tovi_work_colaborador_conf WHERE id <> ") +
                      sId);
}
