/*
 * Reads the destinations an agent's team may transfer or consult to, along with its conference
 * rooms and the company's stores, into global lists. The SetSQL functions build the text and the
 * Get functions pass it to ReadList with a target naming the record and its columns; the queue
 * pair is the exception and reads no list. The transfer lists share XferTarget, so they have the
 * code at column 0 and the description at column 1. The aliases in a statement and those in its
 * target must be kept the same, since the rows are read by them.
 */
#include "config/lists/HelperSQLTransfers.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"

namespace {

// For the statements that depend on the team alone. The extension list also needs the SIP account
// and so names its parameters itself.
QList<SqlParameter> TeamParameter(int nEquipeCod)
{
    return {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)}};
}

// A target list of the team, [column, row], keeping its columns when it has no
// rows. The target's description (column 1) is shown and chosen by its text:
// held as the agent reads it.
ListTarget XferTarget(const QString &sGlobalName, TXferConf &list, const QStringList &vAliases)
{
    // vAliases needs at least two entries, as place 1 is read and replaced without a check.
    // Whatever the list holds, its description must therefore be the second alias.
    std::vector<ListColumn> vColumns = ListColumns(vAliases);
    vColumns[1] = UnescapedColumn(vAliases[1]);
    // The target keeps pointers to the counter and the table of the record, so the record must
    // outlive the read; the callers pass globals.
    return {sGlobalName, QStringLiteral("vXfer"), std::move(vColumns), ListLayout::ColumnRow, &list.nTotalXfer,
            &list.vXfer, true};
}

// The virtual extensions linked to the team through the link table, those
// marked for the given use (transfer or consultation).
QString VirtualExtensionsText(const QString &sPrefix, const QString &sLinkTable, const QString &sUseColumn,
                              int nEquipeCod)
{
    // arg() belongs to the literal in front of it and not to the whole sum, so the pieces added
    // afterwards are not searched for place marks. With the prefix Virtual the three columns
    // become VirtualCod, VirtualDesc and VirtualTipo, the names the Get function has to ask for.
    // The prefix, table and use column go in as they are and must be plain SQL names. An extension
    // needs its own active flag, the use flag and an active link to the team.
    return QStringLiteral("select v.id as %1Cod, v.descricao as %1Desc, v.servico as %1Tipo from %2 as has "
                          "left join tovi_pabx_serv_ramal_conferencia_numeros_conf as v "
                          "on has.tovi_pabx_serv_ramal_conferencia_numeros_conf_id = v.id where v.active = ")
               .arg(sPrefix, sLinkTable) +
           QuotedYes() + QStringLiteral(" and v.") + sUseColumn + QStringLiteral(" = ") + QuotedYes() +
           QStringLiteral(" and has.active = ") + QuotedYes() + QStringLiteral(" and has.tovi_work_equipe_conf_id = ") +
           SqlQuote::integer(nEquipeCod) + QStringLiteral(" order by v.descricao asc;");
}

} // namespace

namespace THelperSQL {

QString SetSQLXferUraConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLXferUraConf"), TeamParameter(nEquipeCod), [&] {
        // The join is written as a left join, but the tests on the team and on has.active drop a
        // row without a link. What remains are the active entries with an active link to this
        // team.
        return QStringLiteral("select ura.id as UraCod, ura.descricao as UraDesc from tovi_pabx_serv_ura_conf as ura "
                              "left join tovi_work_equipe_has_ura as has on has.tovi_pabx_serv_ura_conf_id = ura.id "
                              "where has.tovi_work_equipe_conf_id = ") +
               SqlQuote::integer(nEquipeCod) + QStringLiteral(" and has.active = ") + QuotedYes() +
               QStringLiteral(" and ura.active = ") + QuotedYes() + QStringLiteral(" order by ura.descricao asc;");
    });
}

int GetXferUraConf(int nEquipeCod)
{
    // Two columns only, the least XferTarget can take.
    return ReadList({QStringLiteral("GetXferUraConf"), [=] { return SetSQLXferUraConf(nEquipeCod); }},
                    XferTarget(QStringLiteral("MyXferChamadasUraConf"), MyXferChamadasUraConf,
                               {QStringLiteral("UraCod"), QStringLiteral("UraDesc")}));
}

QString SetSQLXferPesquisaPosAtendimentoConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLXferPesquisaPosAtendimentoConf"), TeamParameter(nEquipeCod), [&] {
        // Same shape as the URA statement with its own link table: both the survey and its link to
        // the team must be active.
        return QStringLiteral("select pes.id as PesquisaCod, pes.descricao as PesquisaDesc "
                              "from tovi_call_pesquisa_satisfacao_call_conf as pes "
                              "left join tovi_work_equipe_has_pesquisa as has "
                              "on has.tovi_call_pesquisa_satisfacao_call_conf_id = pes.id "
                              "where has.tovi_work_equipe_conf_id = ") +
               SqlQuote::integer(nEquipeCod) + QStringLiteral(" and has.active = ") + QuotedYes() +
               QStringLiteral(" and pes.active = ") + QuotedYes() + QStringLiteral(" order by pes.descricao asc;");
    });
}

int GetXferPesquisaPosAtendimentoConf(int nEquipeCod)
{
    return ReadList({QStringLiteral("GetXferPesquisaPosAtendimentoConf"),
                     [=] { return SetSQLXferPesquisaPosAtendimentoConf(nEquipeCod); }},
                    XferTarget(QStringLiteral("MyXferChamadasPPAConf"), MyXferChamadasPPAConf,
                               {QStringLiteral("PesquisaCod"), QStringLiteral("PesquisaDesc")}));
}

QString SetSQLXferVirtualExtenConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLXferVirtualExtenConf"), TeamParameter(nEquipeCod), [&] {
        // Reads from the same extension table as the consultation list, narrowed by the
        // transferencia flag and the transfer link table. An extension marked for both uses and
        // linked in both tables appears in both lists.
        return VirtualExtensionsText(QStringLiteral("Virtual"), QStringLiteral("tovi_work_equipe_has_virtual"),
                                     QStringLiteral("transferencia"), nEquipeCod);
    });
}

int GetXferVirtualExtenConf(int nEquipeCod)
{
    // The aliases start with the prefix given in SetSQLXferVirtualExtenConf, so a change of prefix
    // has to be made in both functions.
    return ReadList({QStringLiteral("GetXferVirtualExtenConf"), [=] { return SetSQLXferVirtualExtenConf(nEquipeCod); }},
                    XferTarget(QStringLiteral("MyXferChamadasVirtualExtenConf"), MyXferChamadasVirtualExtenConf,
                               {QStringLiteral("VirtualCod"), QStringLiteral("VirtualDesc"),
                                QStringLiteral("VirtualTipo")}));
}

QString SetSQLXferConsultationConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLXferConsultationConf"), TeamParameter(nEquipeCod), [&] {
        // Differs from the transfer list in three arguments: the prefix, the link table and the
        // flag. The flag and the table go together, as each list has its own link to the team.
        return VirtualExtensionsText(QStringLiteral("Consultation"), QStringLiteral("tovi_work_equipe_has_consulta"),
                                     QStringLiteral("consulta"), nEquipeCod);
    });
}

int GetXferConsultationConf(int nEquipeCod)
{
    // Fills a record of its own with the same three-column shape as the transfer extensions, so
    // code, description and type are at places 0, 1 and 2 in both.
    return ReadList({QStringLiteral("GetXferConsultationConf"), [=] { return SetSQLXferConsultationConf(nEquipeCod); }},
                    XferTarget(QStringLiteral("MyXferChamadasConsultationConf"), MyXferChamadasConsultationConf,
                               {QStringLiteral("ConsultationCod"), QStringLiteral("ConsultationDesc"),
                                QStringLiteral("ConsultationTipo")}));
}

QString SetSQLXferQueueConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLXferQueueConf"), TeamParameter(nEquipeCod), [] { return QString(); });
}

int GetXferQueueConf(int nEquipeCod)
{
    const QString sRoutine = QStringLiteral("GetXferQueueConf");
    return guarded<int>(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL,
                        QStringLiteral("Get Values and Set to the Containers."), -99, [&] {
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Get Values and Set Containers."));
        SetSQLXferQueueConf(nEquipeCod);
        HelperSQLLog(sRoutine, LOG_LEVEL_VERBOSE, QStringLiteral("After Get all Values and Set to the Containers."));
        return 0;
    });
}

// Lists the agents of the teams that nEquipeCod is linked to. In the link row h,
// tovi_work_equipe_conf_id is the asking team and equipe_conf_id the team reached, so the agent's
// own team is listed only if it is linked to itself. The transfer and vcrm flags belong to this
// pair of teams; they are selected, not tested, and it is left to the reader of the list to apply
// them.
QString SetSQLXferExtenConf(int nEquipeCod, const QString &sSipExten)
{
    // The not exists test looks at all SIP accounts of an agent: one who holds 1001 and 1002 is
    // left out when sSipExten is 1002. An agent without a SIP account stays in the list. A plain
    // join to the accounts would instead keep that agent through the row for 1001.
    return BuildStatement(QStringLiteral("SetSQLXferExtenConf"),
                          {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)},
                           {QStringLiteral("sSipExten"), sSipExten}},
                          [&] {
        // The agent is left out by its own SIP account: an extension compared with extensions.
        return QStringLiteral("select distinct c.id as ExtenCod, c.descricao as ExtenDesc, "
                              "c.tovi_work_equipe_conf_id as EquipeCod, e.descricao as EquipeDesc, "
                              "h.transferir, h.transferir_chat, h.vcrm_contatos, h.vcrm_leads, h.vcrm_sales, "
                              "h.vcrm_tickets from tovi_work_colaborador_conf as c "
                              "left join tovi_work_equipe_conf as e on c.tovi_work_equipe_conf_id = e.id "
                              "left join tovi_work_equipe_has_equipe as h on c.tovi_work_equipe_conf_id = h.equipe_conf_id "
                              "where c.active = ") +
               QuotedYes() + QStringLiteral(" and h.active = ") + QuotedYes() +
               QStringLiteral(" and h.tovi_work_equipe_conf_id = ") + SqlQuote::integer(nEquipeCod) +
               QStringLiteral(" and not exists (select 1 from tovi_pabx_serv_ramal_sip_conf as sp "
                              "where sp.tovi_work_colaborador_conf_id = c.id and sp.name = ") +
               SqlQuote::text(sSipExten) + QStringLiteral(") order by e.descricao asc, c.descricao asc;");
    });
}

int GetXferExtenConf(int nEquipeCod, const QString &sSipExten)
{
    // The last six names are bare column names, since the statement gives them no alias and
    // h.transferir comes back as transferir. The flags take places 4 to 9.
    ListTarget target = XferTarget(QStringLiteral("MyXferGenericExtenConf"), MyXferGenericExtenConf,
                                   {QStringLiteral("ExtenCod"), QStringLiteral("ExtenDesc"), QStringLiteral("EquipeCod"),
                                    QStringLiteral("EquipeDesc"), QStringLiteral("transferir"),
                                    QStringLiteral("transferir_chat"), QStringLiteral("vcrm_contatos"),
                                    QStringLiteral("vcrm_leads"), QStringLiteral("vcrm_sales"),
                                    QStringLiteral("vcrm_tickets")});
    // The team's name is shown as a heading and matched by its text too.
    target.vColumns[3] = UnescapedColumn(QStringLiteral("EquipeDesc"));
    // Rows come ordered by team and then by agent name, so agents of one team stand together under
    // its heading as long as the order is kept.
    return ReadList({QStringLiteral("GetXferExtenConf"), [&] { return SetSQLXferExtenConf(nEquipeCod, sSipExten); }},
                    target);
}

QString SetSQLConferenciaConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLConferenciaConf"), TeamParameter(nEquipeCod), [&] {
        // Starts from the link table, so a room is reached only through the team's links; a link
        // whose room is not found has a null m.active and drops out.
        return QStringLiteral("select m.id as ConferenciaId, m.descricao as ConferenciaDescricao "
                              "from tovi_work_equipe_has_meetme as has "
                              "left join tovi_pabx_serv_meetme_conf as m on has.tovi_pabx_serv_meetme_conf_id = m.id "
                              "where m.active = ") +
               QuotedYes() + QStringLiteral(" and has.active = ") + QuotedYes() +
               QStringLiteral(" and has.tovi_work_equipe_conf_id = ") + SqlQuote::integer(nEquipeCod) +
               QStringLiteral(" order by m.descricao;");
    });
}

int GetConferenciaConf(int nEquipeCod)
{
    // This table is laid out the other way round from the transfer lists: the row comes first. The
    // description of the third room is vConferencia[2][1], while that of a third transfer target
    // is vXfer[1][2]. XferTarget is not usable here for that reason.
    const ListTarget target{QStringLiteral("MyConferenciaConf"), QStringLiteral("vConferencia"),
                            ListColumns({QStringLiteral("ConferenciaId"), QStringLiteral("ConferenciaDescricao")},
                                        {QStringLiteral("ConferenciaDescricao")}),
                            ListLayout::RowColumn, &MyConferenciaConf.nTotalConferencia,
                            &MyConferenciaConf.vConferencia};
    return ReadList({QStringLiteral("GetConferenciaConf"), [=] { return SetSQLConferenciaConf(nEquipeCod); }}, target);
}

QString SetSQLLojaConf(int nEmpresaCod)
{
    // Depends on the company and not on the team, so the parameter differs from the other lists.
    // There is no order clause either: rows come as the server sends them, and a store should be
    // looked up by its code, not by its place.
    return BuildStatement(QStringLiteral("SetSQLLojaConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        // Every store of the company, whatever its state: a call may name any of them.
        return QStringLiteral("select id as LojaCod, descricao as LojaDesc from tovi_call_empresa_loja_conf "
                              "where tovi_call_empresa_conf_id = ") +
               SqlQuote::integer(nEmpresaCod) + QLatin1Char(';');
    });
}

int GetLojaConf(int nEmpresaCod)
{
    // Column first, like the transfer lists, with the codes in vLoja[0] and the names in vLoja[1].
    // The closing true keeps both columns for a company without stores.
    const ListTarget target{QStringLiteral("MyLojaConf"), QStringLiteral("vLoja"),
                            ListColumns({QStringLiteral("LojaCod"), QStringLiteral("LojaDesc")}, {QStringLiteral("LojaDesc")}),
                            ListLayout::ColumnRow, &MyLojaConf.nTotalLoja, &MyLojaConf.vLoja, true};
    return ReadList({QStringLiteral("GetLojaConf"), [=] { return SetSQLLojaConf(nEmpresaCod); }}, target);
}

} // namespace THelperSQL
