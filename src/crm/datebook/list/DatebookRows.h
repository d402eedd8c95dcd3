#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The 39 columns of a datebook list row, as the list and month reads copy
// them from the appointment select.
namespace DatebookRows {

inline constexpr int nColumns = 39;
inline constexpr int nRows = 1000;

enum Column : int {
    COL_ID = 0,
    COL_ACTIVE = 1,
    COL_DATAHORA = 2,
    COL_DATA = 3,
    COL_HORAINICIO = 4,
    COL_HORATERMINO = 5,
    COL_TIPO = 6,
    COL_LOCAL = 7,
    COL_ASSUNTO = 8,
    COL_ANOTACAO = 9,
    COL_AVISAR = 10,
    COL_MOTIVO = 11,
    COL_AGENT = 13,
    COL_CONTACT_NAME = 14,
    COL_CONTACT_SECOND_NAME = 15,
    COL_CONTACT_ID = 16,
    COL_CONTACT_REGISTERED = 17,
    COL_CONTACT_ORIGIN = 18,
    COL_CONTACT_VISUALIZED = 19,
    COL_CONTACT_CONTACTED = 20,
    COL_CONTACT_INDICATION = 21,
    COL_DADO = 22,
    COL_LEAD_ID = 24,
    COL_LEAD_NAME = 25,
    COL_ORIGEM = 27,
    COL_CRIADO_POR = 28,
    COL_PUBLICO_PRIVADO = 29,
    COL_AUTO_EXEC = 30,
    COL_CONTACT_EMAILS = 31,
    COL_LEAD_EMAILS = 32,
    COL_CONTACT_PHONES = 33,
    COL_LEAD_PHONES = 34,
    COL_CRIADO_POR_DESC = 35,
    COL_LEAD_TEL_ID = 36,
    COL_QUEUE = 37,
};

// The description beside a code in a configuration list read [column, row],
// " - " when the code is not there.
QString DescribedCode(const QList<QStringList> &vList, int nCodeColumn, int nDescColumn, const QString &sCode);

// The names the value dump gives the columns.
const QStringList &ColumnNames();

// One fetched row as the list keeps it. The texts of a private appointment
// in another agent's agenda (place, subject, notes, action data) are left
// empty unless the reader created it: others may see that the time is taken,
// not what it is for.
QStringList CopyRow(const QSqlQuery &row, const QString &sReaderAgentCod);

// Days and creation moments as the list writes them (the workstation's short
// date with a four-digit year) and reads them back; a day also reads from
// "dd-mm-yyyy". An unreadable text gives an invalid date.
QString DayText(const QDate &tDay);
QDate ReadDay(const QString &sText);

} // namespace DatebookRows
