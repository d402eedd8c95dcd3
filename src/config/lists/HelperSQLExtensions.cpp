/*
 * Reads two lists of extensions and the company's user profiles, each through a statement builder
 * and a Get method that hands it to ReadList. Both extension statements select the same three
 * aliases, Ramal, Nome and EquipeCod, because they share one set of columns. The team code is used
 * only to look up two team texts while a row is read, so the teams list must be loaded before. The
 * wider list adds two status columns that no statement supplies.
 */
#include "config/lists/HelperSQLExtensions.h"

#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

namespace {

// Container 1 is the teams list; selector 0 gives the description and 3 the responsible. The
// result stays empty if the look-up writes nothing.
QString TeamInfo(quint8 nSelector, const QString &sEquipeCod)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(1, nSelector, sEquipeCod, QString(), sValue);
    return sValue;
}

// Ramal and Nome as read, then the team's description and responsible from the
// teams list by the row's team code, which the list does not keep.
std::vector<ListColumn> ExtensionColumns()
{
    // The list gets Ramal at 0, Nome at 1, EquipeDesc at 2 and ResponsavelDesc at 3.
    std::vector<ListColumn> vColumns = ListColumns({QStringLiteral("Ramal"), QStringLiteral("Nome")});
    // The last member names EquipeCod as the source, so vSource.value(0) is the team code and not
    // the row's first cell, Ramal. A statement used with these columns must therefore select that
    // alias.
    vColumns.push_back({QStringLiteral("EquipeDesc"),
                        [](const QStringList &vSource) { return TeamInfo(0, vSource.value(0)); }, false, {},
                        QStringLiteral("EquipeCod")});
    vColumns.push_back({QStringLiteral("ResponsavelDesc"),
                        [](const QStringList &vSource) { return TeamInfo(3, vSource.value(0)); }, false, {},
                        QStringLiteral("EquipeCod")});
    return vColumns;
}

// Holds pointers to the count and table of the list passed in, so that list must outlive the read;
// the callers pass global ones.
ListTarget ExtensionTarget(const QString &sGlobalName, TUsersConf &list, std::vector<ListColumn> vColumns)
{
    return {sGlobalName, QStringLiteral("vUsers"), std::move(vColumns), ListLayout::RowColumn, &list.nTotalUsers,
            &list.vUsers};
}

QString QuotedNo()
{
    return SqlQuote::text(QStringLiteral("N"));
}

QList<SqlParameter> TeamAndCompany(int nEquipeCod, int nEmpresaCod)
{
    return {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)},
            {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}};
}

} // namespace

namespace THelperSQL {

QString SetSQLGetUserExtensionsListByTeam(int nEquipeCod, int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetUserExtensionsListByTeam"), TeamAndCompany(nEquipeCod, nEmpresaCod),
                          [&] {
        // The filter keeps one team of one company, so the looked-up team cells are the same in
        // each row. Sorting by descricao gives the order in which the names are stored.
        return QStringLiteral("select us.id as Ramal, us.descricao as Nome, us.tovi_work_equipe_conf_id as EquipeCod "
                              "from tovi_work_colaborador_conf as us where us.active = ") +
               QuotedYes() + QStringLiteral(" and us.trunked = ") + QuotedNo() +
               QStringLiteral(" and us.tovi_work_equipe_conf_id = ") + SqlQuote::integer(nEquipeCod) +
               QStringLiteral(" and us.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by us.descricao;");
    });
}

int GetUserExtensionsListByTeam(int nEquipeCod, int nEmpresaCod)
{
    return ReadList({QStringLiteral("GetUserExtensionsListByTeam"),
                     [=] { return SetSQLGetUserExtensionsListByTeam(nEquipeCod, nEmpresaCod); },
                     TARGET_DATABASE_SLAVE},
                    ExtensionTarget(QStringLiteral("MyUserExtensionsListByTeam"), MyUserExtensionsListByTeam,
                                    ExtensionColumns()));
}

QString SetSQLGetUserExtensionsListByTeamWithHas(int nEquipeCod, int nEmpresaCod, const QString &sInTeamID)
{
    // The id list is added to the two shared parameters, so that the builder receives all the
    // arguments of this statement.
    QList<SqlParameter> vParameters = TeamAndCompany(nEquipeCod, nEmpresaCod);
    vParameters.append({QStringLiteral("sInTeamID"), sInTeamID});
    return BuildStatement(QStringLiteral("SetSQLGetUserExtensionsListByTeamWithHas"), vParameters, [&] {
        const QString sTeam = SqlQuote::integer(nEquipeCod);
        // Here h links two teams: h.tovi_work_equipe_conf_id is the agent's team and
        // h.equipe_conf_id the team of the listed user. The link must be active and allow at least
        // one of discar, transferir or transferir_chat; users of the agent's own team need none of
        // these rights, but still a link row. The brackets around the or terms are essential,
        // since and binds tighter and the company and team filters would otherwise cover only the
        // first right.
        return QStringLiteral("select us.id as Ramal, us.descricao as Nome, us.tovi_work_equipe_conf_id as EquipeCod "
                              "from tovi_work_colaborador_conf as us "
                              "left join tovi_work_equipe_has_equipe as h on us.tovi_work_equipe_conf_id = h.equipe_conf_id "
                              "where us.active = ") +
               QuotedYes() + QStringLiteral(" and ") +
               SqlIdInCondition(QStringLiteral("us.tovi_work_equipe_conf_id"), sInTeamID) +
               QStringLiteral(" and h.active = ") + QuotedYes() + QStringLiteral(" and us.trunked = ") + QuotedNo() +
               QStringLiteral(" and us.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" and h.tovi_work_equipe_conf_id = ") + sTeam + QStringLiteral(" and (h.discar = ") +
               QuotedYes() + QStringLiteral(" or h.transferir = ") + QuotedYes() +
               QStringLiteral(" or h.transferir_chat = ") + QuotedYes() +
               QStringLiteral(" or us.tovi_work_equipe_conf_id = ") + sTeam + QStringLiteral(") order by us.descricao;");
    });
}

int GetUserExtensionsListByTeamWithHas(int nEquipeCod, int nEmpresaCod, const QString &sInTeamID)
{
    // The live statuses are unknown until the extension poll and the chat query report.
    std::vector<ListColumn> vColumns = ExtensionColumns();
    const auto unknown = [](const QStringList &) { return Tr(untTranslate::EXTENSION_STATUS_UNKNOWN); };
    // The two columns land at 4 and 5, behind the four shared ones. Their converter ignores its
    // input and gives the same text for each row, so the cells exist before a status is known.
    vColumns.push_back({QStringLiteral("FoneStatus"), unknown});
    vColumns.push_back({QStringLiteral("ChatStatus"), unknown});
    return ReadList({QStringLiteral("GetUserExtensionsListByTeamWithHas"),
                     [&] { return SetSQLGetUserExtensionsListByTeamWithHas(nEquipeCod, nEmpresaCod, sInTeamID); },
                     TARGET_DATABASE_SLAVE},
                    ExtensionTarget(QStringLiteral("MyUserExtensionsListByTeamWithHas"),
                                    MyUserExtensionsListByTeamWithHas, std::move(vColumns)));
}

QString SetSQLGetProfilesConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProfilesConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        // As the statement asks for active profiles only, the active cell holds the same value in
        // each row that is read.
        return QStringLiteral("select id, active, descricao, tipo from tovi_sist_usuario_perfil_conf where active = ") +
               QuotedYes() + QStringLiteral(" and tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QLatin1Char(';');
    });
}

int GetProfilesConf(int nEmpresaCod)
{
    const ListTarget target{QStringLiteral("MyProfilesConf"), QStringLiteral("vProfiles"),
                            ListColumns({QStringLiteral("id"), QStringLiteral("active"), QStringLiteral("descricao"),
                                         QStringLiteral("tipo")}),
                            ListLayout::ColumnRow, &MyProfilesConf.nTotalProfiles, &MyProfilesConf.vProfiles, true};
    return ReadList({QStringLiteral("GetProfilesConf"), [=] { return SetSQLGetProfilesConf(nEmpresaCod); }}, target);
}

} // namespace THelperSQL
