/*
 * Reads two single rows at login: the agent's latest login record of the current date and the
 * software version entry with tipo 0. Both go through ReadRecord into fixed-size records, where
 * the number given to FixedRowTarget must equal the count of names passed to it.
 */
#include "config/loginconf/HelperSQLLogoffVersion.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

namespace THelperSQL {

// Sorting by id downwards makes the single row the newest: of today's ids 40 and 52, 52 is
// returned. SQLRowLimit is called both after select and at the end because databases differ in
// where they take a row limit; its first argument tells the place.
QString SetSQLLogoffPendente(const QString &sAgenteCod)
{
    return BuildStatement(QStringLiteral("SetSQLLogoffPendente"), {{QStringLiteral("sAgenteCod"), sAgenteCod}}, [&] {
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, 1) +
               QStringLiteral(" active, ipaddress, macaddress, hardaddress"
                              " from tovi_rept_work_colaborador_login_consolidado_hist where data = ") +
               SqlDialect(SqlDialectRow::CurrentDate) + QStringLiteral(" and tovi_work_colaborador_conf_id = ") +
               SqlQuote::text(sAgenteCod) + QStringLiteral(" order by id desc ") + TUtil::SQLRowLimit(1, 1) +
               QLatin1Char(';');
    });
}

int GetLogoffPendente(const QString &sAgenteCod)
{
    return ReadRecord({QStringLiteral("GetLogoffPendente"), [&] { return SetSQLLogoffPendente(sAgenteCod); }},
                      FixedRowTarget<4>(QStringLiteral("MyLogoffPendente"), MyLogoffPendente,
                                        {"active", "ipaddress", "macaddress", "hardaddress"}));
}

QString SetSQLVersaoConf()
{
    return BuildStatement(QStringLiteral("SetSQLVersaoConf"), {}, [] {
        return QStringLiteral("select id, tipo, versao, acao, notificar_versao_act, update_act, update_host,"
                              " update_file_prefix, update_file_suffix from tovi_sist_software_versao_conf"
                              " where tipo = 0;");
    });
}

int GetVersaoConf()
{
    // The cells follow this list and not the select: notificar_versao_act is fifth in the select
    // but last here, in cell 8, while update_act takes cell 4.
    return ReadRecord({QStringLiteral("GetVersaoConf"), [] { return SetSQLVersaoConf(); }},
                      FixedRowTarget<9>(QStringLiteral("MyVersaoConf"), MyVersaoConf,
                                        {"id", "tipo", "versao", "acao", "update_act", "update_host",
                                         "update_file_prefix", "update_file_suffix", "notificar_versao_act"}));
}

} // namespace THelperSQL
