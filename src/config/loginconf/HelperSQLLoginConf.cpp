/*
 * Loads the agent's configuration row into MyLoginConf. LoginConfColumns serves both directions:
 * SetSQLLoginConf turns its entries into the select list, and GetLoginConf walks them again to
 * copy each result cell into its field, so a new column is described in one place. Once the cells
 * are copied, the supervisor's name is looked up, fixed values are set and some fields are copied
 * to others inside the record.
 */
#include "config/loginconf/HelperSQLLoginConf.h"

#include "config/loginconf/LoginConfColumns.h"
#include "config/loginconf/LoginConfDump.h"
#include "config/statements/PasswordKeySetting.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/time/ServerTimeRead.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QHash>
#include <QStringList>

namespace {

// Values the configuration row does not carry.
void SetFixedValues(TLoginConf &conf)
{
    // These assignments run after the row has been copied, so they win over any column that fills
    // the same field. To make one configurable, remove its line here as well as adding the column.
    conf.bRegisterToProxy = true;
    conf.nSipRegisterToProxyTime = 1800;
    conf.nRTPPort = 10000;
    conf.tCallQOS = QOS_NONE;
    conf.tMediaQOS = QOS_NONE;
    conf.nMensageriaAutoRefreshTime = 60;
    conf.bPausaLoginAct = true;
    conf.nCRMContatosAutoRefreshTime = 180;
    conf.nAgendaAutoRefreshTime = 300;
    // The row has no switch for the contacts list's refresh, the lead stock
    // cycle and the SLA scan: with their module on, they run.
    conf.bAutoRefreshContatos = true;
    conf.bAutoRefreshCRMLeads = true;
    conf.nCRMLeadsAutoRefreshTime = 120;
    conf.bAutoSLABlockCRMLeads = true;
    conf.nCRMLeadsAutoSLABlockTime = 60;
}

// Chat shares the phone's automatic classification and after-service pause; the ring takes the speaker volume.
void CopyWithinRecord(TLoginConf &conf)
{
    // The sources must already hold the row's values, so this runs after the column loop. A pause
    // timer of 30 for the phone becomes 30 for the chat too, and a separate chat column would be
    // overwritten unless its line here is removed.
    conf.nFoneControleAudioRing = conf.nFoneControleAudioFone;
    conf.nChatClassAutoClassID = conf.nFoneClassAutoClassID;
    conf.nChatClassAutoSubID = conf.nFoneClassAutoSubID;
    conf.bChatPausaPosAtendimentoAct = conf.bPausaPosAtendimentoAct;
    conf.bChatPausaPosAtendimentoTimerAct = conf.bPausaPosAtendimentoTimerAct;
    conf.nChatPausaPosAtendimentoTimerTmp = conf.nPausaPosAtendimentoTimerTmp;
    conf.bChatPausaPosAtendimentoPopupAct = conf.bPausaPosAtendimentoPopupAct;
    conf.nChatPausaPosAtendimentoPopupTmp = conf.nPausaPosAtendimentoPopupTmp;
    conf.sChatPausaPosAtendimentoPopupMsg = conf.sPausaPosAtendimentoPopupMsg;
}

QString SelectList(const std::vector<LoginConfColumn> &vColumns)
{
    QStringList vItems;
    vItems.reserve(static_cast<qsizetype>(vColumns.size()));
    // An entry with expression "us.id" and alias "AgenteCod" becomes "us.id as AgenteCod"; without
    // an alias the expression stands alone. join() puts commas only between the items, which keeps
    // the text before " from" valid.
    for (const LoginConfColumn &column : vColumns)
        vItems.append(column.sAlias.isEmpty() ? column.sExpression
                                              : column.sExpression + QStringLiteral(" as ") + column.sAlias);
    return vItems.join(QStringLiteral(", "));
}

} // namespace

namespace THelperSQL {

// The login is trimmed and put in lower case before quoting, so " Agent7 " is searched as
// 'agent7'. The left joins keep the agent's row even when a related row is missing. Team,
// operation, department and company form a chain: if one link is missing, the columns of the later
// ones are null too.
QString SetSQLLoginConf(const QString &sLoginUser)
{
    return BuildStatement(QStringLiteral("SetSQLLoginConf"), {{QStringLiteral("sLoginUser"), sLoginUser}}, [&] {
        return QStringLiteral("select ") + SelectList(LoginConfColumns(PasswordKeySetting())) +
               QStringLiteral(
                   " from tovi_work_colaborador_conf as us"
                   " left join tovi_work_equipe_conf as eq on us.tovi_work_equipe_conf_id = eq.id"
                   " left join tovi_call_operacao_conf as op on eq.tovi_call_operacao_conf_id = op.id"
                   " left join tovi_call_departamento_conf as dp on op.tovi_call_departamento_conf_id = dp.id"
                   " left join tovi_call_empresa_conf as ep on dp.tovi_call_empresa_conf_id = ep.id"
                   " left join tovi_sist_servidor_sip_conf as px on us.tovi_sist_servidor_sip_conf_id = px.id"
                   " left join tovi_pabx_serv_ramal_sip_conf as sp on sp.tovi_work_colaborador_conf_id = us.id"
                   " left join tovi_work_equipe_parametros_conf as eqp on eqp.tovi_work_equipe_conf_id = eq.id"
                   " left join tovi_dash_pabx_serv_fila_de_atendimento as dash"
                   " on dash.tovi_work_colaborador_conf_id = us.id"
                   " left join tovi_call_empresa_calendario_conf as calend"
                   " on us.tovi_call_empresa_calendario_conf_id = calend.id"
                   " left join tovi_sist_usuario_perfil_conf as perfil on us.tovi_sist_usuario_perfil_conf_id = perfil.id"
                   " where us.login = ") +
               SqlQuote::text(sLoginUser.trimmed().toLower()) + QLatin1Char(';');
    });
}

int GetLoginConf(const QString &sLoginUser)
{
    const QString sKey = PasswordKeySetting();
    RecordTarget target;
    target.copy = [](const QSqlQuery &row) {
        // Marked before the cells are copied, so the time spent on copying falls after the mark.
        ServerTimeRead::Mark();
        TLoginConf &conf = MyLoginConf;
        // Some 370 result columns: look each name up once instead of walking the record per field.
        const QSqlRecord columns = row.record();
        // Maps each result name to its position. insert() replaces an earlier entry, so if two
        // columns had the same name the later one would be read for both; the aliases have to be
        // unique.
        QHash<QString, int> vIndexes;
        for (int n = 0; n < columns.count(); ++n)
            vIndexes.insert(columns.fieldName(n), n);
        // This pass uses only the result names and read functions of the entries; their
        // expressions matter for the select. An entry without a read function is selected but
        // copied to no field.
        for (const LoginConfColumn &column : LoginConfColumns(QString())) {
            if (!column.read)
                continue;
            // The hash compares names exactly, including case. A name it does not hold gives -1
            // and is passed to ResultColumn with the whole record.
            const int nIndex = vIndexes.value(column.ResultName(), -1);
            column.read(conf, row.value(nIndex >= 0 ? nIndex : ResultColumn(columns, column.ResultName())));
        }
        // Needs nEquipeRespCod, so it has to follow the loop that copies the row.
        TUtil::GetGenericInfoAboutAContainer(0, 0, QString::number(conf.nEquipeRespCod), QString(),
                                             conf.sEquipeRespDesc);
        SetFixedValues(conf);
        CopyWithinRecord(conf);
    };
    // Dumps the finished record and not the row, so the fixed and copied values appear in it as
    // well.
    target.dump = [] { return LoginConfDump(MyLoginConf); };
    return ReadRecord({QStringLiteral("GetLoginConf"), [&] { return SetSQLLoginConf(sLoginUser); },
                       TARGET_DATABASE_MASTER, {sKey}},
                      target);
}

} // namespace THelperSQL
