/*
 * Reads the time of the agent's first login since a given start of day, the agendas shared with
 * the agent and the company's contact field rules. The first is a single value, so it goes through
 * ReadRecord with a target whose copy and dump functions are written here; the other two are lists
 * filled by ReadList. The three reads write to separate globals and do not depend on each other.
 */
#include "config/loginconf/HelperSQLFirstLogin.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/UnquotedSql.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/sql/SqlQuote.h"
#include "core/records/Variables.h"

#include <QTime>

#include <stdexcept>

namespace {

// At most this many shared agendas are loaded.
constexpr int nMaxSharedAgendas = 1000;

// The first login is a time of day: the date part of tFirstLogin stays zero.
RecordTarget FirstLoginTarget()
{
    RecordTarget target;
    target.copy = [](const QSqlQuery &row) {
        // A null or unreadable cell turns into an invalid QTime. The throw comes before the
        // assignment below, so a bad value never replaces the time already held.
        const QTime tFirstLogin = row.value(ResultColumn(row, QStringLiteral("first_login"))).toTime();
        if (!tFirstLogin.isValid())
            throw std::runtime_error("first_login is not a time of day");
        // Stored as a fraction of a day: 06:00:00 is 21,600,000 ms of 86,400,000, which gives
        // 0.25. The division has to be done in floating point, as whole numbers would turn every
        // time of day into 0.
        MyGenericInfo.tFirstLogin = tFirstLogin.msecsSinceStartOfDay() / DayCountDateTime::MSECS_PER_DAY;
    };
    target.dump = [] {
        const QString sLineBreak = QString::fromLatin1(sDumpLineBreak);
        // Turns the fraction back into a clock time, so the dump shows 0.25 as 06:00:00 and leaves
        // out the zero date.
        const QTime tFirstLogin = DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin).time();
        return QStringLiteral("MyGenericInfo.") + sLineBreak + QStringLiteral("tFirstLogin::") +
               tFirstLogin.toString(QStringLiteral("HH:mm:ss")) + sLineBreak;
    };
    return target;
}

} // namespace

namespace THelperSQL {

// The ascending order is what makes the one row the first login: with logins at 08:02, 12:30 and
// 14:10 the result is 08:02. Without it, limit 1 could return any of them. The full login value is
// compared with the start of day, and time() drops the date only in the result.
QString SetSQLGetFirstLoginInfo(const QString &sAgenteCod, const QString &sFindPausesAfter)
{
    return BuildStatement(QStringLiteral("SetSQLGetFirstLoginInfo"),
                          {{QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("sFindPausesAfter"), sFindPausesAfter}},
                          [&] {
        return QStringLiteral("select time(login) as first_login"
                              " from tovi_rept_work_colaborador_login_consolidado_hist where login >= ") +
               SqlStartOfDay(sFindPausesAfter) + QStringLiteral(" and tovi_work_colaborador_conf_id = ") +
               SqlQuote::text(sAgenteCod) + QStringLiteral(" order by login limit 1;");
    });
}

int GetFirstLoginInfo(const QString &sAgenteCod, const QString &sFindPausesAfter)
{
    // The lambda holds references to both arguments, so it may only be run before this function
    // returns.
    return ReadRecord({QStringLiteral("GetFirstLoginInfo"),
                       [&] { return SetSQLGetFirstLoginInfo(sAgenteCod, sFindPausesAfter); }},
                      FirstLoginTarget());
}

// The link table names two agents: colaborador_conf_id is the owner of the agenda, joined to c,
// and tovi_work_colaborador_conf_id is the agent reading it. Swapping them would list the agendas
// this agent shares with others. As h.id is selected, distinct does not merge two separate shares
// of one owner. Rows are sorted by name before the limit, so beyond 1000 the last names are cut.
QString SetSQLGetDatebookShareConf(const QString &sAgenteCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetDatebookShareConf"), {{QStringLiteral("sAgenteCod"), sAgenteCod}},
                          [&] {
        return QStringLiteral("select distinct c.id as ExtenCod, c.descricao as ExtenDesc, h.id, h.visualizar,"
                              " h.inserir, h.editar, h.colorR, h.colorG, h.colorB, h.habilitado"
                              " from tovi_work_colaborador_conf as c"
                              " left join tovi_work_colaborador_compromisso_has_colaborador as h"
                              " on c.id = h.colaborador_conf_id where c.active = ") +
               QuotedYes() + QStringLiteral(" and h.active = ") + QuotedYes() +
               QStringLiteral(" and h.tovi_work_colaborador_conf_id = ") + SqlQuote::text(sAgenteCod) +
               QStringLiteral(" order by c.descricao asc limit ") + SqlQuote::integer(nMaxSharedAgendas) +
               QLatin1Char(';');
    });
}

int GetDatebookShareConf(const QString &sAgenteCod)
{
    TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
    // ExtenDesc has to stay second in this list, because its entry is replaced by index below.
    std::vector<ListColumn> vColumns =
        ListColumns({QStringLiteral("ExtenCod"), QStringLiteral("ExtenDesc"), QStringLiteral("id"),
                     QStringLiteral("visualizar"), QStringLiteral("inserir"), QStringLiteral("editar"),
                     QStringLiteral("colorR"), QStringLiteral("colorG"), QStringLiteral("colorB"),
                     QStringLiteral("habilitado")});
    // The owner's name is shown and chosen by its text: held as the agent reads it.
    vColumns[1] = UnescapedColumn(QStringLiteral("ExtenDesc"));
    const ListTarget target{QStringLiteral("MyDatebookConf.MyDatebookShareConf"), QStringLiteral("vShare"),
                            std::move(vColumns), ListLayout::ColumnRow, &share.nTotalShare, &share.vShare, true};
    return ReadList({QStringLiteral("GetDatebookShareConf"), [&] { return SetSQLGetDatebookShareConf(sAgenteCod); }},
                    target);
}

// Rules that are switched off are returned as well, with their state in the active cell. No order
// is asked for, so a reader should find a rule by its campo and not by its row number.
QString SetSQLGetContactsFieldsConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactsFieldsConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        return QStringLiteral("select id, active, campo, obrigatorio, readonly from tovi_vcrm_ctrl"
                              " where tovi_call_empresa_conf_id = ") +
               SqlQuote::integer(nEmpresaCod) + QLatin1Char(';');
    });
}

int GetContactsFieldsConf(int nEmpresaCod)
{
    TContactsFieldsConf &fields = MyContactsConf.MyContactsFieldsConf;
    const ListTarget target{QStringLiteral("MyContactsConf.MyContactsFieldsConf"), QStringLiteral("vContactsFields"),
                            ListColumns({QStringLiteral("id"), QStringLiteral("active"), QStringLiteral("campo"),
                                         QStringLiteral("obrigatorio"), QStringLiteral("readonly")}),
                            ListLayout::ColumnRow, &fields.nTotalContactsFields, &fields.vContactsFields};
    return ReadList({QStringLiteral("GetContactsFieldsConf"), [=] { return SetSQLGetContactsFieldsConf(nEmpresaCod); }},
                    target);
}

} // namespace THelperSQL
