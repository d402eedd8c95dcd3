/*
 * Builds the select statements for the users, the teams, one team's mail accounts and the quick
 * replies, and reads their rows into the global lists used after login. Each list has a function
 * that returns the statement text and one that ties result columns, list and row counter together
 * in a ListTarget and hands both to ReadList. The column names in a target must therefore match
 * the aliases of its select. The teams depend on the users: the responsible agent's name is looked
 * up in the users list, so GetUsersConf has to run before GetTeamsConf.
 */
#include "config/lists/HelperSQLUsers.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

namespace {

// Name of the team's responsible agent, as the users list holds it.
QString ResponsibleName(const QStringList &vRowCells)
{
    // Cell 3 is ResponsavelCod, the fourth column named in GetTeamsConf; reordering the columns
    // there means changing this index. value() gives an empty text instead of failing on a shorter
    // row, and sName stays empty unless the lookup fills it.
    QString sName;
    TUtil::GetGenericInfoAboutAContainer(0, 0, vRowCells.value(3), QString(), sName);
    return sName;
}

} // namespace

namespace THelperSQL {

// There is no where clause: inactive users are returned too, with AgenteActive telling them apart,
// so the code of an agent since switched off can still be matched to a name.
QString SetSQLGetUsersConf()
{
    return BuildStatement(QStringLiteral("SetSQLGetUsersConf"), {}, [] {
        // SQL Server has no if(): it takes its own conditional there.
        const QString sIf =
            nDatabaseType == DATABASE_TYPE_MSSQL ? SqlDialect(SqlDialectRow::IfName) : QStringLiteral("if");
        // The flag alone picks the nickname. With chat_apelido_txt "Desk 7" and descricao "Agent
        // 7", a flag of yes gives "Desk 7" and any other value, null included, gives "Agent 7".
        return QStringLiteral("select us.active as AgenteActive, us.id as AgenteCod, us.descricao as AgenteDesc, ") +
               sIf + QStringLiteral("(us.chat_apelido_act = ") +
               QuotedYes() +
               QStringLiteral(", us.chat_apelido_txt, us.descricao) as AgenteChatNickname "
                              "from tovi_work_colaborador_conf as us;");
    });
}

int GetUsersConf()
{
    const ListTarget target{QStringLiteral("MyUsersConf"), QStringLiteral("vUsers"),
                            ListColumns({"AgenteActive", "AgenteCod", "AgenteDesc", "AgenteChatNickname"},
                                        {"AgenteDesc", "AgenteChatNickname"}),
                            ListLayout::ColumnRow, &MyUsersConf.nTotalUsers, &MyUsersConf.vUsers};
    return ReadList({QStringLiteral("GetUsersConf"), [] { return SetSQLGetUsersConf(); }}, target);
}

// Unlike the users, inactive teams are left out here. The select carries only the code of the
// responsible agent and joins no users table, because ResponsibleName adds the name from memory.
QString SetSQLGetTeamsConf()
{
    return BuildStatement(QStringLiteral("SetSQLGetTeamsConf"), {}, [] {
        return QStringLiteral("select eq.active as EquipeActive, eq.id as EquipeCod, eq.descricao as EquipeDesc, "
                              "eq.tovi_work_colaborador_conf_id as ResponsavelCod "
                              "from tovi_work_equipe_conf as eq where eq.active = ") +
               QuotedYes() + QLatin1Char(';');
    });
}

int GetTeamsConf()
{
    std::vector<ListColumn> vColumns = ListColumns({"EquipeActive", "EquipeCod", "EquipeDesc", "ResponsavelCod"});
    // ResponsavelDesc is not in the select: it is worked out from the cells of the same row, so it
    // has to follow ResponsavelCod. Cells 0 to 3 come from the database and this one becomes cell
    // 4; a code of 17 in cell 3 is looked up as the text "17".
    vColumns.push_back({QStringLiteral("ResponsavelDesc"), ResponsibleName});
    const ListTarget target{QStringLiteral("MyTeamsConf"), QStringLiteral("vTeams"), std::move(vColumns),
                            ListLayout::ColumnRow, &MyTeamsConf.nTotalTeams, &MyTeamsConf.vTeams};
    return ReadList({QStringLiteral("GetTeamsConf"), [] { return SetSQLGetTeamsConf(); }}, target);
}

// Starts from the links between team and messaging. A messaging without a reader or sender account
// still gives a row, with nulls in that account's cells. Both account joins hang on msg.id alone,
// so they multiply: two readers and three senders give 2 x 3 = 6 rows with the same
// mensageria_cod.
QString SetSQLMensageriaConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLMensageriaConf"),
                          {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)}}, [&] {
        // "from" is a reserved word that SQL Server takes as a column name only in brackets.
        const QString sFrom = nDatabaseType == DATABASE_TYPE_MSSQL ? QStringLiteral("[from]") : QStringLiteral("from");
        // The alias esender_mail keeps the result name the same whichever spelling of the column
        // was chosen, so GetMensageriaConf needs no case for the database type.
        return QStringLiteral(
                   "select ereader.id as ereader_cod, ereader.descricao as ereader_des, ereader.username as ereader_mail, "
                   "esender.id as esender_cod, esender.descricao as esender_des, esender.") +
               sFrom +
               QStringLiteral(" as esender_mail, "
                   "msg.id as mensageria_cod "
                   "from tovi_work_equipe_has_mensageria as has "
                   "left join tovi_atend_mensageria_conf as msg on has.tovi_atend_mensageria_conf_id = msg.id "
                   "left join tovi_ereader_mail_account_conf as ereader on ereader.tovi_atend_mensageria_conf_id = msg.id "
                   "left join tovi_esender_mail_account_conf as esender on esender.tovi_atend_mensageria_conf_id = msg.id "
                   "where has.active = ") +
               QuotedYes() + QStringLiteral(" and msg.active = ") + QuotedYes() +
               QStringLiteral(" and has.tovi_work_equipe_conf_id = ") + SqlQuote::integer(nEquipeCod) +
               QLatin1Char(';');
    });
}

int GetMensageriaConf(int nEquipeCod)
{
    const ListTarget target{QStringLiteral("MyMensageriaConf"), QStringLiteral("vMensageria"),
                            ListColumns({"ereader_cod", "ereader_des", "ereader_mail", "esender_cod", "esender_des",
                                         "esender_mail", "mensageria_cod"},
                                        {"ereader_des", "esender_des"}),
                            ListLayout::RowColumn, &MyMensageriaConf.nTotalMensageria, &MyMensageriaConf.vMensageria};
    return ReadList({QStringLiteral("GetMensageriaConf"), [=] { return SetSQLMensageriaConf(nEquipeCod); }}, target);
}

// Takes no team or queue: the replies of all active queues are read at once, one row for each
// message of a group on each queue it is linked to. A group of 5 messages linked to 2 queues gives
// 10 rows. The active tests in the where clause also drop rows whose left join found nothing,
// since a null flag never equals yes. The mensageria and chat flags are not filtered but carried
// in the row.
QString SetSQLGeneralResponseConf()
{
    return BuildStatement(QStringLiteral("SetSQLGeneralResponseConf"), {}, [] {
        return QStringLiteral(
                   "select g.id as grupo_cod, g.descricao as grupo_des, msg.id as mensagem_cod, "
                   "msg.descricao as mensagem_des, msg.mensagem as mensagem_txt, "
                   "has.tovi_pabx_serv_fila_universal_ctr_id as fila_cod, fila.descricao as fila_des, "
                   "has.mensageria as mensageria_act, has.chat as chat_act "
                   "from tovi_pabx_serv_fila_universal_has_resposta as has "
                   "left join tovi_call_resposta_rapida_grupo_conf as g on has.tovi_call_resposta_rapida_grupo_conf_id = g.id "
                   "left join tovi_call_resposta_rapida_msg_has_grupo as hasg on hasg.tovi_call_resposta_rapida_grupo_conf_id = g.id "
                   "left join tovi_call_resposta_rapida_msg_conf as msg on hasg.tovi_call_resposta_rapida_msg_conf_id = msg.id "
                   "left join tovi_pabx_serv_fila_universal_ctr as fila on has.tovi_pabx_serv_fila_universal_ctr_id = fila.id "
                   "where has.active = ") +
               QuotedYes() + QStringLiteral(" and g.active = ") + QuotedYes() + QStringLiteral(" and hasg.active = ") + QuotedYes() +
               QStringLiteral(" and msg.active = ") + QuotedYes() + QStringLiteral(" and fila.active = ") + QuotedYes() +
               QLatin1Char(';');
    });
}

int GetGeneralResponseConf()
{
    // The order of the names sets the cell positions, for example mensagem_txt at 4 and fila_cod
    // at 5. Add a new column at the end, or code that reads vResponse by position will take the
    // wrong cell.
    const ListTarget target{QStringLiteral("MyGeneralDefaultResponseConf"), QStringLiteral("vResponse"),
                            ListColumns({"grupo_cod", "grupo_des", "mensagem_cod", "mensagem_des", "mensagem_txt",
                                         "fila_cod", "fila_des", "mensageria_act", "chat_act"},
                                        {"grupo_des", "mensagem_des", "mensagem_txt", "fila_des"}),
                            ListLayout::RowColumn, &MyGeneralDefaultResponseConf.nTotalResponse,
                            &MyGeneralDefaultResponseConf.vResponse};
    return ReadList({QStringLiteral("GetGeneralResponseConf"), [] { return SetSQLGeneralResponseConf(); }}, target);
}

} // namespace THelperSQL
