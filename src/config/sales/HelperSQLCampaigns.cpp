/*
 * Loads a company's campaigns and mailings into MyCampaignsConf and MyMailingsConf. A column table
 * per list drives both halves of the work: Selected turns it into the select list and
 * ListColumnsOf into the columns ReadList fills, so the aliases on the two sides agree. Campaigns
 * add a run of numbered panel fields, which the statement and the reader generate separately with
 * the same helper. Neither statement sorts its rows or filters on active.
 */
#include "config/sales/HelperSQLCampaigns.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/ConfigLists.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"

#include <QStringList>

namespace {

// How a list column comes from its table.
enum class Source {
    Plain,       // the column as stored
    Seconds,     // a time of day, read as its number of seconds
    NotSelected, // not in the statement; the cell stays empty
};

// One column of a list in column order: the table's column and the alias the list reads it by.
struct Column {
    // Null for a NotSelected column, so the source has to be checked before this is read.
    const char *sColumn;
    const char *sAlias;
    Source tSource = Source::Plain;
};

// The order here is the order of the list's columns, so inserting or moving an entry shifts the
// position of those after it, the panel fields included. With eleven entries, the panel fields
// start at position 11 counting from zero.
const Column vCampaignColumns[] = {
    {"active", "CampanhaActive"},
    {"id", "CampanhaCod"},
    {"descricao", "CampanhaDesc"},
    {"estado", "CampanhaEstado"},
    {"inicio", "CampanhaInicio"},
    {"termino", "CampanhaTermino"},
    {"tipo", "CampanhaTipo"},
    {"prioridade", "CampanhaPrioridade"},
    {"tovi_pabx_serv_fila_universal_ctr_id", "CampanhaFila"},
    {"tovi_call_empresa_conf_id", "CampanhaEmpresa"},
    {"tovi_call_empresa_calendario_conf_id", "CampanhaCalendario"},
};

// Captions of the campaign's agent-panel fields, after the aliased columns.
constexpr int nPanelFields = 100;

// The two NotSelected entries hold positions 9 and 10, counting from zero. They keep
// MailingLeadStatus1 at position 11 although the statement has nothing for them; dropping them
// would move the later columns.
const Column vMailingColumns[] = {
    {"active", "MailingActive"},
    {"id", "MailingCod"},
    {"descricao", "MailingDesc"},
    {"inicio", "MailingInicio"},
    {"termino", "MailingTermino"},
    {"prioridade", "MailingPrioridade"},
    {"peso", "MailingPeso"},
    {"indexar", "MailingIndexar"},
    {"lead_persistenciap_qde", "MailingPersistencia"},
    {nullptr, "MailingLeadAutoDialAct", Source::NotSelected},
    {nullptr, "MailingLeadAutoDialTmp", Source::NotSelected},
    {"lead_status_1", "MailingLeadStatus1", Source::Seconds},
    {"lead_status_2", "MailingLeadStatus2", Source::Seconds},
    {"lead_status_3", "MailingLeadStatus3", Source::Seconds},
    {"lead_status_4", "MailingLeadStatus4", Source::Seconds},
    {"lead_status_5", "MailingLeadStatus5", Source::Seconds},
    {"lead_sla_act", "MailingLeadSLAAct"},
    {"lead_sla_tmp", "MailingLeadSLATmp", Source::Seconds},
    {"lead_expirar_act", "MailingExpirarAct"},
    {"lead_expirar_tmp", "MailingExpirarTmp"},
    {"tovi_call_empresa_conf_id", "MailingEmpresa"},
    {"tovi_disc_campanha_conf_id", "MailingCampanha"},
};

// "painel_agente_campo_" + n with at least two digits.
QString PanelField(int n)
{
    // Two is a minimum width, not a limit: 7 gives painel_agente_campo_07 and 100 gives
    // painel_agente_campo_100.
    return QStringLiteral("painel_agente_campo_%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The select list of the columns the statement reads, each under its alias.
QStringList Selected(const Column *pBegin, const Column *pEnd)
{
    // The conversion function's name depends on the connected database, so it is looked up when
    // the statement is built.
    const QString sTimeToSec = SqlDialect(SqlDialectRow::TimeToSecName);
    QStringList vSelected;
    for (const Column *pColumn = pBegin; pColumn != pEnd; ++pColumn) {
        // Skipping must come before the name is converted, since these entries have no column
        // name.
        if (pColumn->tSource == Source::NotSelected)
            continue;
        const QString sColumn = QString::fromLatin1(pColumn->sColumn);
        // A Seconds entry comes out as function(lead_status_1) as MailingLeadStatus1, a Plain one
        // as descricao as MailingDesc. A stored time of 00:02:00 is thus read as 120.
        vSelected.append((pColumn->tSource == Source::Seconds ? sTimeToSec + QLatin1Char('(') + sColumn + QLatin1Char(')')
                                                              : sColumn) +
                         QStringLiteral(" as ") + QString::fromLatin1(pColumn->sAlias));
    }
    return vSelected;
}

// Unlike Selected, keeps the NotSelected entries, so the list can have more columns than the
// statement returns.
std::vector<ListColumn> ListColumnsOf(const Column *pBegin, const Column *pEnd)
{
    std::vector<ListColumn> vColumns;
    for (const Column *pColumn = pBegin; pColumn != pEnd; ++pColumn) {
        ListColumn column{QString::fromLatin1(pColumn->sAlias)};
        // The cell is computed as an empty string instead of being looked up in the result, where
        // its alias does not exist.
        if (pColumn->tSource == Source::NotSelected)
            column.derive = [](const QStringList &) { return QString(); };
        vColumns.push_back(std::move(column));
    }
    return vColumns;
}

// Ends the statement with its semicolon, so nothing can be appended after it.
QString FromTableOfCompany(const QString &sTable, int nEmpresaCod)
{
    return QStringLiteral(" from ") + sTable + QStringLiteral(" where tovi_call_empresa_conf_id = ") +
           SqlQuote::integer(nEmpresaCod) + QLatin1Char(';');
}

} // namespace

namespace THelperSQL {

QString SetSQLGetCampaignsConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetCampaignsConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        QStringList vSelected = Selected(std::begin(vCampaignColumns), std::end(vCampaignColumns));
        // Panel fields are selected without an alias, so the result carries the bare column name
        // that GetCampaignsConf asks for.
        for (int n = 1; n <= nPanelFields; ++n)
            vSelected.append(PanelField(n));
        return QStringLiteral("select ") + vSelected.join(QStringLiteral(", ")) +
               FromTableOfCompany(QStringLiteral("tovi_disc_campanha_conf"), nEmpresaCod);
    });
}

int GetCampaignsConf(int nEmpresaCod)
{
    std::vector<ListColumn> vColumns = ListColumnsOf(std::begin(vCampaignColumns), std::end(vCampaignColumns));
    // Has to run over the same range and names as the loop in SetSQLGetCampaignsConf. Together
    // with the aliased columns this makes 111 columns.
    for (int n = 1; n <= nPanelFields; ++n)
        vColumns.push_back({PanelField(n)});
    const ListTarget target{QStringLiteral("MyCampaignsConf"), QStringLiteral("vCampaigns"), std::move(vColumns),
                            ListLayout::ColumnRow, &MyCampaignsConf.nTotalCampaigns, &MyCampaignsConf.vCampaigns, true};
    // The statement is passed as a function, not as text, so ReadList decides when it is built.
    return ReadList({QStringLiteral("GetCampaignsConf"), [=] { return SetSQLGetCampaignsConf(nEmpresaCod); }}, target);
}

QString SetSQLGetMailingsConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetMailingsConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        return QStringLiteral("select ") +
               Selected(std::begin(vMailingColumns), std::end(vMailingColumns)).join(QStringLiteral(", ")) +
               FromTableOfCompany(QStringLiteral("tovi_disc_mailing_conf"), nEmpresaCod);
    });
}

int GetMailingsConf(int nEmpresaCod)
{
    const ListTarget target{QStringLiteral("MyMailingsConf"), QStringLiteral("vMailings"),
                            ListColumnsOf(std::begin(vMailingColumns), std::end(vMailingColumns)),
                            ListLayout::ColumnRow, &MyMailingsConf.nTotalMailings, &MyMailingsConf.vMailings, true};
    return ReadList({QStringLiteral("GetMailingsConf"), [=] { return SetSQLGetMailingsConf(nEmpresaCod); }}, target);
}

} // namespace THelperSQL
