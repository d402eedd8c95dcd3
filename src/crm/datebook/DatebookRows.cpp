/*
 * Copies a datebook query row into the 39 texts of a list row, and converts days to and from the
 * system's short date format. CopyRow reads the columns by name, stores them in the order of
 * ColumnNames, adds two descriptions from the configuration lists and finally blanks the details
 * of other agents' private appointments. DayText and ReadDay both rely on ShortDateFormat, so that
 * a day written by one can be read by the other. MyUsersConf and MyFilaConf have to be filled
 * beforehand, or the descriptions come out as " - ".
 */
#include "crm/datebook/DatebookRows.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/records/ConfigLists.h"

#include <QLocale>
#include <QTime>

namespace {

QString Field(const QSqlQuery &row, const char *sName)
{
    return DatabaseText(row.value(ResultColumn(row, QString::fromLatin1(sName))));
}

// 42 becomes "0000000042". A null or non-numeric value converts to 0 and gives ten zeros, not an
// empty text.
QString TenDigits(const QSqlQuery &row, const char *sName)
{
    return QStringLiteral("%1").arg(row.value(ResultColumn(row, QString::fromLatin1(sName))).toLongLong(), 10, 10,
                                    QLatin1Char('0'));
}

QString TimeText(const QSqlQuery &row, const char *sName)
{
    const QString sValue = Field(row, sName);
    // Eight characters cut off fractions of a second: "09:30:00.0000000" gives "09:30:00". A value
    // that still does not parse is returned whole, as read.
    const QTime time = QTime::fromString(sValue.left(8), QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : sValue;
}

// The description beside a code in a configuration list read [column, row].
QString Described(const TBidimensionalStringArray &vList, int nCodeColumn, int nDescColumn, const QString &sCode)
{
    // Both columns must exist, and the row is checked against each because their lengths may
    // differ. Codes are compared as exact text and the first match wins, so "07" does not find
    // "7".
    if (vList.size() > std::max(nCodeColumn, nDescColumn))
        for (qsizetype nRow = 0; nRow < vList.at(nCodeColumn).size() && nRow < vList.at(nDescColumn).size(); ++nRow)
            if (vList.at(nCodeColumn).at(nRow) == sCode)
                return vList.at(nDescColumn).at(nRow);
    return QStringLiteral(" - ");
}

QString ShortDateFormat()
{
    QString sFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    // Widens a two-digit year, as in dd/MM/yy to dd/MM/yyyy, so that the century survives being
    // written and read back. Without the test, a format that already has yyyy would end up with
    // eight y's.
    if (!sFormat.contains(QStringLiteral("yyyy")))
        sFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return sFormat;
}

} // namespace

namespace DatebookRows {

const QStringList &ColumnNames()
{
    // Positions matter: CopyRow lists its values in this same order, and fixed indexes such as 35,
    // 37 and 38 count from it. A new column has to go into both lists at the same place.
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

QStringList CopyRow(const QSqlQuery &row, const QString &sReaderAgentCod)
{
    // The creation moment is written as the day, a space and HH:mm:ss, which is the first form
    // ReadDay tries. An invalid moment gives an empty text.
    const QDateTime tCreated = row.value(ResultColumn(row, QStringLiteral("datahora"))).toDateTime();
    const QDate tDay = row.value(ResultColumn(row, QStringLiteral("data"))).toDate();
    QStringList vRow{Field(row, "id"),
                     Field(row, "active"),
                     tCreated.isValid() ? DayText(tCreated.date()) + QLatin1Char(' ') +
                                              tCreated.time().toString(QStringLiteral("HH:mm:ss"))
                                        : QString(),
                     DayText(tDay),
                     TimeText(row, "horainicio"),
                     TimeText(row, "horatermino"),
                     Field(row, "tipo"),
                     Field(row, "local"),
                     Field(row, "assunto"),
                     Field(row, "anotacao"),
                     Field(row, "avisar"),
                     Field(row, "motivo"),
                     Field(row, "tovi_agenda_contato_ctrl_id"),
                     Field(row, "tovi_work_colaborador_conf_id"),
                     Field(row, "indi_descricao01"),
                     Field(row, "indi_descricao02"),
                     TenDigits(row, "indi_id"),
                     Field(row, "indi_cadastrado"),
                     Field(row, "indi_origem"),
                     Field(row, "indi_visualizado_act"),
                     Field(row, "indi_contatado_act"),
                     TenDigits(row, "indi_tovi_vcrm_cliente_conf_id"),
                     Field(row, "dado"),
                     Field(row, "notificado"),
                     TenDigits(row, "tovi_agenda_lead_ctrl_id"),
                     Field(row, "lead_nome"),
                     TenDigits(row, "lead_id"),
                     Field(row, "origem"),
                     Field(row, "criado_por"),
                     Field(row, "publico_privado"),
                     Field(row, "auto_exec"),
                     Field(row, "indi_emails"),
                     Field(row, "lead_emails"),
                     Field(row, "indi_telefones"),
                     Field(row, "lead_telefones"),
                     QString(),
                     Field(row, "tovi_agenda_lead_tel_id"),
                     Field(row, "tovi_pabx_serv_fila_universal_ctr_id"),
                     QString()};
    // These run once the row exists because they look up codes stored in it. Slots 35 and 38 hold
    // empty placeholders until now. For the creator, the code is sought in column 1 of vUsers and
    // the text beside it in column 2 is taken; for the queue, columns 0 and 1 of vFilaConf serve
    // the same way.
    vRow[35] = Described(MyUsersConf.vUsers, 1, 2, vRow.at(COL_CRIADO_POR));
    vRow[38] = Described(MyFilaConf.vFilaConf, 0, 1, vRow.at(37));
    // A private appointment (1) stays in the list with its day, times and type, but an agent other
    // than its own gets place, subject, notes and dado emptied. This has to happen before the row
    // is returned, as later code sees only these texts.
    if (vRow.at(COL_PUBLICO_PRIVADO).trimmed() == QStringLiteral("1") && vRow.at(COL_AGENT) != sReaderAgentCod)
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
    const QString sValue = sText.trimmed();
    const QLocale locale = QLocale::system();
    // The form with a time goes first, since the day-only format does not accept text that
    // continues after the day.
    const QDateTime tMoment = locale.toDateTime(sValue, ShortDateFormat() + QStringLiteral(" HH:mm:ss"));
    if (tMoment.isValid())
        return tMoment.date();
    const QDate tDay = locale.toDate(sValue, ShortDateFormat());
    // The last resort is a fixed dd-MM-yyyy, where ten characters let a time follow: "05-03-2024
    // 10:00:00" gives 5 March 2024. If this fails too, the returned date is invalid and the caller
    // has to check it.
    return tDay.isValid() ? tDay : QDate::fromString(sValue.left(10), QStringLiteral("dd-MM-yyyy"));
}

} // namespace DatebookRows
