/*
 * Builds the two select statements of the extension lists and starts the threads that run them.
 * Each SetSQL function returns a text made by BuildStatement from named arguments and a closure
 * that composes the SQL; each Get function gives StartQueryThread that text builder, the replica
 * as target and a closure that creates the TSystemInfoReadThread. The column aliases in the
 * selects are the names by which the thread picks the values out, so they must change in both
 * places.
 */
#include "history/systeminfo/SystemInfoStatements.h"

#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "history/systeminfo/SystemInfoReadThread.h"

namespace {

// An extension is an agent's id: a text that is not a whole number names no
// extension (compared with the number, "100x" would find extension 100).
QString ExtensionCondition(const QString &sExten)
{
    bool bNumber = false;
    const qint64 nExten = sExten.trimmed().toLongLong(&bNumber);
    // The text is trimmed before conversion, so " 100 " gives us.id = 100. For "100x" the
    // condition 1 = 0 keeps the statement valid while it returns no rows.
    return bNumber ? QStringLiteral(" and us.id = ") + SqlQuote::integer(nExten) : QStringLiteral(" and 1 = 0");
}

} // namespace

namespace THelperSQL {

// A row of h links the agent's team (tovi_work_equipe_conf_id) to a colleague's team
// (equipe_conf_id). For an agent of team 7 to see team 9, an active row 7 to 9 must have discar or
// transferir set. The where clause tests columns of h, so the left join drops colleagues without
// such a link; the last alternative waives the two flags for the agent's own team, yet still needs
// an active row from that team to itself.
QString SetSQLGetUserExtensionsList(const QString &sExten, const QString &sName, int nEmpresaCod, int nEquipeCod,
                                    const QString &sInTeamID)
{
    return BuildStatement(QStringLiteral("SetSQLGetUserExtensionsList"),
                          {{QStringLiteral("sExten"), sExten},
                           {QStringLiteral("sName"), sName},
                           {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)},
                           {QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)},
                           {QStringLiteral("sInTeamID"), sInTeamID}},
                          [&] {
        const QString sTeam = SqlQuote::integer(nEquipeCod);
        QString sText = QStringLiteral("select us.id as Ramal, us.descricao as Nome, us.tovi_work_equipe_conf_id as EquipeCod "
                                       "from tovi_work_colaborador_conf us "
                                       "left join tovi_work_equipe_has_equipe h on us.tovi_work_equipe_conf_id = h.equipe_conf_id "
                                       "where us.active = ") +
                        QuotedYes() + QStringLiteral(" and ") +
                        SqlIdInCondition(QStringLiteral("us.tovi_work_equipe_conf_id"), sInTeamID) +
                        QStringLiteral(" and h.active = ") + QuotedYes() + QStringLiteral(" and us.trunked = ") +
                        SqlQuote::text(QStringLiteral("N")) + QStringLiteral(" and us.tovi_call_empresa_conf_id = ") +
                        SqlQuote::integer(nEmpresaCod) + QStringLiteral(" and h.tovi_work_equipe_conf_id = ") + sTeam +
                        QStringLiteral(" and (h.discar = ") + QuotedYes() + QStringLiteral(" or h.transferir = ") +
                        QuotedYes() + QStringLiteral(" or us.tovi_work_equipe_conf_id = ") + sTeam + QLatin1Char(')');
        // The bracket around the "or" group is already closed, so these conditions narrow the
        // whole result; a blank text adds none, and two filled texts must both match.
        if (!sExten.trimmed().isEmpty())
            sText += ExtensionCondition(sExten);
        if (!sName.trimmed().isEmpty())
            sText += QStringLiteral(" and us.descricao like ") + ContainsPattern(sName);
        return sText + QStringLiteral(" order by us.descricao");
    });
}

// The type is no condition here: Tipo is selected so that the rows can be filtered by type when
// they are shown.
QString SetSQLGetVirtualExtensionsList(const QString &sName, int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetVirtualExtensionsList"),
                          {{QStringLiteral("sName"), sName}, {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}},
                          [&] {
        QString sText = QStringLiteral("select vi.id as RamalVirtual, vi.descricao as Descricao, vi.servico as Tipo "
                                       "from tovi_pabx_serv_ramal_conferencia_numeros_conf vi where vi.active = ") +
                        QuotedYes() + QStringLiteral(" and vi.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod);
        if (!sName.trimmed().isEmpty())
            sText += QStringLiteral(" and vi.descricao like ") + ContainsPattern(sName);
        return sText + QStringLiteral(" order by vi.descricao");
    });
}

// sTeam is not in the statement, because the select returns a team code while the user searches by
// description; the thread filters on it after the read. The closures hold the request by
// reference, so they must not be run once this function has returned.
int GetUserExtensionsList(const TUserExtensionsRequest &request)
{
    return StartQueryThread(QStringLiteral("GetUserExtensionsList"), [&] {
        return SetSQLGetUserExtensionsList(request.sExten, request.sName, request.nEmpresaCod, request.nEquipeCod,
                                           request.sInTeamID);
    }, TARGET_DATABASE_SLAVE, [&] {
        auto *thread = new TSystemInfoReadThread(TSystemInfoList::UserExtensions);
        // Set before the pointer is handed on, since the running thread reads these fields in
        // CopyRows and SetReady.
        thread->bThreadRedisAct = request.bRedisAct;
        thread->nThreadRedisGetInterval = request.nRedisGetInterval;
        thread->sThreadSearchTeam = request.sTeam;
        return thread;
    });
}

// The thread keeps its defaults here: no wait for the status poll and no team search.
int GetVirtualExtensionsList(const QString &sName, int nEmpresaCod)
{
    return StartQueryThread(QStringLiteral("GetVirtualExtensionsList"),
                            [&] { return SetSQLGetVirtualExtensionsList(sName, nEmpresaCod); }, TARGET_DATABASE_SLAVE,
                            [] { return new TSystemInfoReadThread(TSystemInfoList::VirtualExtensions); });
}

} // namespace THelperSQL
