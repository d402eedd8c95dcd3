// The agent's way back in: the supervisor's release of a lock, and the
// password change and recovery. Hashes and security answers stay out of the
// logs and the journal.
#include "login/agentday/HelperSQLAgentDay.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"

namespace {

// The user's row and its SIP server's authentication method, by login.
QString UserWithAuthMethod(const QString &sColumns, const QString &sAgenteLogin)
{
    // The left join keeps the user's row when no SIP server is assigned; AuthMethod is then null.
    // sColumns goes into the text unquoted, so it must be a fixed column list, written with the
    // alias us, and never a typed value. Only the login is quoted here.
    return QStringLiteral("select ") + sColumns +
           QStringLiteral(", px.auth_method as AuthMethod from tovi_work_colaborador_conf us"
                          " left join tovi_sist_servidor_sip_conf px on us.tovi_sist_servidor_sip_conf_id = px.id"
                          " where us.login = ") +
           SqlQuote::text(sAgenteLogin) + QLatin1Char(';');
}

} // namespace

namespace THelperSQL {

QString SetSQLLoginSup(const QString &sLoginUser, int nEmpresaCod)
{
    // The pattern of every builder here: BuildStatement gets the name and the parameters to log,
    // and a lambda that makes the SQL text. The builder itself runs nothing; the matching Get,
    // Insert or Update function hands it to the executor.
    return BuildStatement(QStringLiteral("SetSQLLoginSup"),
                          {TextParameter("sLoginUser", sLoginUser), IntegerParameter("nEmpresaCod", nEmpresaCod)}, [&] {
        // The login alone is not enough: the user must also be active and belong to the given
        // company. The aliases are the names GetLoginSup reads, so both change together.
        return QStringLiteral("select s.id as SupCod, s.login as SupLogin, s.senha as SupSenha,"
                              " s.tovi_sist_usuario_perfil_conf_id as SupPerfilCod"
                              " from tovi_work_colaborador_conf s where s.active = ") +
               QuotedYes() + QStringLiteral(" and s.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" and s.login = ") + SqlQuote::text(sLoginUser) + QLatin1Char(';');
    });
}

int GetLoginSup(const QString &sLoginUser, int nEmpresaCod)
{
    RecordTarget target;
    // Fills the global MyLoginSup from the row. The lambda captures nothing, as both the source
    // row and the target are reachable without it.
    target.copy = [](const QSqlQuery &row) {
        MyLoginSup.nSupCod = ColumnText(row, "SupCod").toInt();
        MyLoginSup.sSupLogin = ColumnText(row, "SupLogin");
        MyLoginSup.sSupSenha = ColumnText(row, "SupSenha");
        MyLoginSup.sSupPerfilCod = ColumnText(row, "SupPerfilCod");
    };
    target.dump = [] {
        // The dump reads the global after copy has filled it. The password field keeps its name in
        // the dump, but ProtectedText() stands in place of its value.
        return RecordDump("MyLoginSup", {{"nSupCod", QString::number(MyLoginSup.nSupCod)},
                                         {"sSupLogin", MyLoginSup.sSupLogin},
                                         {"sSupSenha", ProtectedText()},
                                         {"sSupPerfilCod", MyLoginSup.sSupPerfilCod}});
    };
    // The statement lambda holds references to this function's parameters, so it must not be
    // called after the function returns.
    return ReadRecord({QStringLiteral("GetLoginSup"), [&] { return SetSQLLoginSup(sLoginUser, nEmpresaCod); }},
                      target);
}

QString SetSQLInsertLoginSup(const TAgentOrganisation &org, int nPausaCod)
{
    // The pause code is logged last although it stands third among the inserted values; the log
    // follows the signature, not the column list.
    QList<SqlParameter> vParameters = OrganisationParameters(org);
    vParameters.append(IntegerParameter("nPausaCod", nPausaCod));
    return BuildStatement(QStringLiteral("SetSQLInsertLoginSup"), vParameters, [&] {
        // The six literals fill the last six columns, from tovi_work_colaborador_conf_id to
        // tovi_call_empresa_conf_id. They are matched by position alone, so the column list must
        // keep the order of OrganisationLiterals: agent, supervisor, team, operation, department,
        // company.
        const QStringList vOrganisation = OrganisationLiterals(org);
        return QStringLiteral("insert into tovi_rept_call_agente_unlock_hist (data, hora, tovi_call_operacao_pausa_conf_id,"
                              " tovi_work_colaborador_conf_id, sup_tovi_work_colaborador_conf_id,"
                              " tovi_work_equipe_conf_id, tovi_call_operacao_conf_id, tovi_call_departamento_conf_id,"
                              " tovi_call_empresa_conf_id) values (") +
               SqlDialect(SqlDialectRow::CurrentDate) + QStringLiteral(", curtime(), ") +
               SqlQuote::integer(nPausaCod) + QStringLiteral(", ") + vOrganisation.join(QStringLiteral(", ")) +
               QStringLiteral(");");
    });
}

int InsertLoginSup(const TAgentOrganisation &org, int nPausaCod)
{
    // The false keeps this write in the foreground: the caller waits for its result instead of
    // getting 0 at the hand-over.
    return WriteStatement({QStringLiteral("InsertLoginSup"), [&] { return SetSQLInsertLoginSup(org, nPausaCod); }},
                          SQL_TYPE_INSERT, false, WriteWording::Insert);
}

QString SetSQLVerificaPausaQuantidade(const QString &sAgenteCod, int nPausaCod)
{
    return BuildStatement(QStringLiteral("SetSQLVerificaPausaQuantidade"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nPausaCod", nPausaCod)}, [&] {
        // A count without grouping yields one row even when nothing matches, so an agent without
        // pauses of this code today gets a record with Count 0, not a missing record.
        return QStringLiteral("select count(*) as Count from tovi_rept_work_colaborador_pausa_consolidado_hist"
                              " where data = ") +
               SqlDialect(SqlDialectRow::CurrentDate) + QStringLiteral(" and tovi_work_colaborador_conf_id = ") +
               SqlQuote::text(sAgenteCod) + QStringLiteral(" and tovi_call_operacao_pausa_conf_id = ") +
               SqlQuote::integer(nPausaCod) + QLatin1Char(';');
    });
}

int GetVerificaPausaQuantidade(const QString &sAgenteCod, int nPausaCod)
{
    RecordTarget target;
    // Count is the alias given in SetSQLVerificaPausaQuantidade. toInt() gives 0 for a text that
    // is not a number.
    target.copy = [](const QSqlQuery &row) { MyPausaQuantidade.nPausaQuantidade = ColumnText(row, "Count").toInt(); };
    target.dump = [] {
        return RecordDump("MyPausaQuantidade",
                          {{"nPausaQuantidade", QString::number(MyPausaQuantidade.nPausaQuantidade)}});
    };
    return ReadRecord({QStringLiteral("GetVerificaPausaQuantidade"),
                       [&] { return SetSQLVerificaPausaQuantidade(sAgenteCod, nPausaCod); }},
                      target);
}

QString SetSQLGetPasswordToChange(const QString &sAgenteLogin)
{
    // The alias Senha is what GetPassword looks up; AuthMethod is added by UserWithAuthMethod.
    return BuildStatement(QStringLiteral("SetSQLGetPasswordToChange"), {TextParameter("sAgenteLogin", sAgenteLogin)},
                          [&] { return UserWithAuthMethod(QStringLiteral("us.senha as Senha"), sAgenteLogin); });
}

int GetPassword(const QString &sAgenteLogin)
{
    RecordTarget target;
    // Both fields come from the same row, so the stored hash and the authentication method belong
    // to the same login.
    target.copy = [](const QSqlQuery &row) {
        MyChangePassword.sPassword = ColumnText(row, "Senha");
        MyChangePassword.sAuthMethod = ColumnText(row, "AuthMethod");
    };
    target.dump = [] {
        // Only the hash is masked; the authentication method is dumped as read.
        return RecordDump("MyChangePassword",
                          {{"sPassword", ProtectedText()}, {"sAuthMethod", MyChangePassword.sAuthMethod}});
    };
    return ReadRecord({QStringLiteral("GetPassword"), [&] { return SetSQLGetPasswordToChange(sAgenteLogin); }}, target);
}

QString SetSQLGetUserQuestionAndAnswer(const QString &sAgenteLogin)
{
    return BuildStatement(QStringLiteral("SetSQLGetUserQuestionAndAnswer"),
                          {TextParameter("sAgenteLogin", sAgenteLogin)}, [&] {
        // Not the answer: the client never holds it (see SetSQLCheckRecoveryAnswer).
        return UserWithAuthMethod(QStringLiteral("us.recuperar_senha_pergunta"), sAgenteLogin);
    });
}

int GetUserQuestionAndAnswer(const QString &sAgenteLogin)
{
    RecordTarget target;
    target.copy = [](const QSqlQuery &row) {
        // This column has no alias in the select, so it is read by its bare name, without the
        // "us." prefix.
        MyForgotPassword.sQuestion = ColumnText(row, "recuperar_senha_pergunta");
        MyForgotPassword.sAuthMethod = ColumnText(row, "AuthMethod");
        // Shown in the disabled old-password field of a recovery.
        MyForgotPassword.sOldPassword = QStringLiteral("quorvel");
    };
    target.dump = [] {
        // sOldPassword can be dumped as it is: copy sets it to a fixed text and not to anything
        // read from the row.
        return RecordDump("MyForgotPassword", {{"sQuestion", MyForgotPassword.sQuestion},
                                               {"sAuthMethod", MyForgotPassword.sAuthMethod},
                                               {"sOldPassword", MyForgotPassword.sOldPassword}});
    };
    return ReadRecord({QStringLiteral("GetUserQuestionAndAnswer"),
                       [&] { return SetSQLGetUserQuestionAndAnswer(sAgenteLogin); }},
                      target);
}

QString SetSQLUpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha,
                             const QString &sAgentePergunta, const QString &sAgenteResposta)
{
    // The third member marks the hash as protected, which TextParameter does not do, so its value
    // stays out of the log. The question and the answer are not listed as parameters at all;
    // adding the answer here would need the same mark.
    return BuildStatement(QStringLiteral("SetSQLUpdatePassword"),
                          {TextParameter("sAgenteLogin", sAgenteLogin),
                           {QStringLiteral("sAgenteSenha"), sAgenteSenha, true}},
                          [&] {
        // The hash, question and answer change in one statement, so a failed update cannot leave a
        // new password with the old answer. The same update sets pass_change_act to N and stamps
        // the change with the database's clock.
        return QStringLiteral("update tovi_work_colaborador_conf set senha = ") + SqlQuote::text(sAgenteSenha) +
               QStringLiteral(", recuperar_senha_pergunta = ") + SqlQuote::text(sAgentePergunta) +
               QStringLiteral(", recuperar_senha_resposta = ") + SqlQuote::text(sAgenteResposta) +
               QStringLiteral(", pass_change_act = ") + SqlQuote::text(QStringLiteral("N")) +
               QStringLiteral(", is_last_change = NOW() where login = ") + SqlQuote::text(sAgenteLogin) +
               QLatin1Char(';');
    });
}

int UpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha, const QString &sAgentePergunta,
                   const QString &sAgenteResposta)
{
    // Waited for: the agent is told whether the password was stored.
    // Literals first: a value with quotes or backslashes appears in the text only in its quoted form.
    const QStringList vSecrets{SqlQuote::text(sAgenteSenha), SqlQuote::text(sAgenteResposta), sAgenteSenha,
                               sAgenteResposta};
    // The text must hold the real hash and answer to run, so the executor gets vSecrets to know
    // what to keep out of its logs and the journal. The question is not among them. The target is
    // spelled out only because vSecrets follows it in the list.
    return WriteStatement({QStringLiteral("UpdatePassword"),
                           [&] { return SetSQLUpdatePassword(sAgenteLogin, sAgenteSenha, sAgentePergunta, sAgenteResposta); },
                           TARGET_DATABASE_MASTER, vSecrets},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

} // namespace THelperSQL
