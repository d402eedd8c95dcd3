/*
 * Turns a query's current row into the fixed-width text row the datebook list stores, and converts
 * days to and from the text kept in it. CopyRow reads the fields through RowFields, adds two
 * descriptions looked up in configuration lists and blanks the texts of private appointments the
 * reader may not see. DayText and ReadDay share one date format, so a day written by the first can
 * be read back by the second.
 */
#include "crm/datebook/list/DatebookRows.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/records/ConfigLists.h"

#include <QHash>
#include <QLocale>
#include <QSqlRecord>
#include <QTime>

namespace {

// One result row's fields by name; the names are looked up in a record taken
// once per row, as taking it costs a copy of every column.
class RowFields
{
public:
    explicit RowFields(const QSqlQuery &resultRow) : row(resultRow), columns(resultRow.record()) {}

    QVariant Value(const char *sName) const { return row.value(ResultColumn(columns, QString::fromLatin1(sName))); }
    QString Text(const char *sName) const { return DatabaseText(Value(sName)); }
    // Pads to ten digits, so 42 becomes "0000000042". A null or non-numeric value converts to 0
    // and gives ten zeros, not an empty text.
    QString TenDigits(const char *sName) const
    {
        return QStringLiteral("%1").arg(Value(sName).toLongLong(), 10, 10, QLatin1Char('0'));
    }
    // Cuts fractions of a second: "08:30:00.000" becomes "08:30:00". A value that does not parse
    // is passed on unchanged.
    QString Time(const char *sName) const
    {
        const QString sValue = Text(sName);
        const QTime time = QTime::fromString(sValue.left(8), QStringLiteral("HH:mm:ss"));
        return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : sValue;
    }

private:
    // Only a reference: the object must not outlive the query, and its values follow the query if
    // that moves to another row.
    const QSqlQuery &row;
    const QSqlRecord columns;
};

// Forces a four-digit year, as a two-digit one would lose the century when read back: "dd/MM/yy"
// becomes "dd/MM/yyyy". The contains() test keeps a format that already has "yyyy" from being
// doubled.
QString ShortDateFormat()
{
    QString sFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!sFormat.contains(QStringLiteral("yyyy")))
        sFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return sFormat;
}

} // namespace

namespace DatebookRows {

// The list is stored by column: the outer index picks the column, the inner one the row. The first
// exact match wins, the search ends with the shorter of the two columns, and a missing column or
// unknown code gives " - ".
QString DescribedCode(const TBidimensionalStringArray &vList, int nCodeColumn, int nDescColumn, const QString &sCode)
{
    if (vList.size() > std::max(nCodeColumn, nDescColumn))
        for (qsizetype nRow = 0; nRow < vList.at(nCodeColumn).size() && nRow < vList.at(nDescColumn).size(); ++nRow)
            if (vList.at(nCodeColumn).at(nRow) == sCode)
                return vList.at(nDescColumn).at(nRow);
    return QStringLiteral(" - ");
}

// The position of a name is its column index, so the order must agree with the values in CopyRow
// and with the COL_ constants; a name added in one place only shifts every later column.
const QStringList &ColumnNames()
{
    static const QStringList names{
        "id", "active", "datahora", "data", "horainicio", "horatermino", "tipo", "local", "assunto", "anotacao",
        "avisar", "motivo", "tovi_agenda_contato_ctrl_id", "tovi_work_colaborador_conf_id", "indi_descricao01",
        "indi_descricao02", "indi_id", "indi_cadastrado", "indi_origem", "indi_visualizado_act", "indi_contatado_act",
        "indi_tovi_vcrm_cliente_conf_id", "dado", "notificado", "tovi_agenda_lead_ctrl_id", "lead_nome", "lead_id",
        "origem", "criado_por", "publico_privado", "auto_exec", "indi_emails", "lead_emails", "indi_telefones",
        "lead_telefones", "CriadoPorDesc", "tovi_agenda_lead_tel_id", "tovi_pabx_serv_fila_universal_ctr_id",
        "tovi_pabx_serv_fila_universal_ctr_desc"};
    return names;
}

// Takes the row the query stands on and does not move it. The initialiser follows ColumnNames()
// one by one; the two empty strings keep the places of columns 35 and 38, which are not read from
// the query.
QStringList CopyRow(const QSqlQuery &row, const QString &sReaderAgentCod)
{
    const RowFields field(row);
    const QDateTime tCreated = field.Value("datahora").toDateTime();
    const QDate tDay = field.Value("data").toDate();
    QStringList vRow{field.Text("id"),
                     field.Text("active"),
                     tCreated.isValid() ? DayText(tCreated.date()) + QLatin1Char(' ') +
                                              tCreated.time().toString(QStringLiteral("HH:mm:ss"))
                                        : QString(),
                     DayText(tDay),
                     field.Time("horainicio"),
                     field.Time("horatermino"),
                     field.Text("tipo"),
                     field.Text("local"),
                     field.Text("assunto"),
                     field.Text("anotacao"),
                     field.Text("avisar"),
                     field.Text("motivo"),
                     field.Text("tovi_agenda_contato_ctrl_id"),
                     field.Text("tovi_work_colaborador_conf_id"),
                     field.Text("indi_descricao01"),
                     field.Text("indi_descricao02"),
                     field.TenDigits("indi_id"),
                     field.Text("indi_cadastrado"),
                     field.Text("indi_origem"),
                     field.Text("indi_visualizado_act"),
                     field.Text("indi_contatado_act"),
                     field.TenDigits("indi_tovi_vcrm_cliente_conf_id"),
                     field.Text("dado"),
                     field.Text("notificado"),
                     field.TenDigits("tovi_agenda_lead_ctrl_id"),
                     field.Text("lead_nome"),
                     field.TenDigits("lead_id"),
                     field.Text("origem"),
                     field.Text("criado_por"),
                     field.Text("publico_privado"),
                     field.Text("auto_exec"),
                     field.Text("indi_emails"),
                     field.Text("lead_emails"),
                     field.Text("indi_telefones"),
                     field.Text("lead_telefones"),
                     QString(),
                     field.Text("tovi_agenda_lead_tel_id"),
                     field.Text("tovi_pabx_serv_fila_universal_ctr_id"),
                     QString()};
    // Filled afterwards because each lookup needs a code already in the row: 35 from the creator's
    // code, 38 from the id in column 37.
    vRow[35] = DescribedCode(MyUsersConf.vUsers, 1, 2, vRow.at(COL_CRIADO_POR));
    vRow[38] = DescribedCode(MyFilaConf.vFilaConf, 0, 1, vRow.at(37));
    const QString sReader = sReaderAgentCod.trimmed();
    // A private row keeps its texts only for its agent or its creator: with agent 12 and creator
    // 15, reader 20 gets four blank columns while reader 15 sees them. The time and the names
    // stay. Blanking here, before the row is stored, keeps the texts out of the list, the search
    // and the dump alike.
    if (vRow.at(COL_PUBLICO_PRIVADO).trimmed() == QStringLiteral("1") && vRow.at(COL_AGENT).trimmed() != sReader &&
        vRow.at(COL_CRIADO_POR).trimmed() != sReader)
        for (const int nColumn : {COL_LOCAL, COL_ASSUNTO, COL_ANOTACAO, COL_DADO})
            vRow[nColumn].clear();
    return vRow;
}

QString DayText(const QDate &tDay)
{
    return tDay.isValid() ? QLocale::system().toString(tDay, ShortDateFormat()) : QString();
}

QDate ReadDay(const QString &sText)
{
    // The views read the same few dozen days over and over, each parse
    // costing as much as building a row: the days read are kept per thread
    // and per date format.
    thread_local QString sKnownFormat;
    thread_local QHash<QString, QDate> vKnownDays;
    const QString sValue = sText.trimmed();
    const QString sFormat = ShortDateFormat();
    // The same text can mean another day in another format ("03/04/2025"), so a format change
    // empties the cache. The size limit keeps varied input from growing it without end.
    if (sFormat != sKnownFormat || vKnownDays.size() > 4096) {
        vKnownDays.clear();
        sKnownFormat = sFormat;
    }
    if (const auto known = vKnownDays.constFind(sValue); known != vKnownDays.cend())
        return *known;
    const QLocale locale = QLocale::system();
    QDate tDay;
    // A space suggests a date with a time, but some short formats contain spaces themselves; such
    // a plain date fails here and is read by the next step.
    if (sValue.contains(QLatin1Char(' ')))
        tDay = locale.toDateTime(sValue, sFormat + QStringLiteral(" HH:mm:ss")).date();
    if (!tDay.isValid())
        tDay = locale.toDate(sValue, sFormat);
    // Last resort for a text that does not follow the system format: with "dd/MM/yyyy" set,
    // "05-03-2025 10:00:00" fails both locale parses and its first ten characters give 5 March
    // 2025.
    if (!tDay.isValid())
        tDay = QDate::fromString(sValue.left(10), QStringLiteral("dd-MM-yyyy"));
    // Failures are kept as well, so an empty or unreadable text returns an invalid date without
    // being parsed again; callers must check isValid().
    vKnownDays.insert(sValue, tDay);
    return tDay;
}

} // namespace DatebookRows
