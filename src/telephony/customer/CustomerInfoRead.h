#pragma once

#include <QSqlQuery>
#include <QStringList>

// The read of an incoming call's customer values by its control id.
namespace CustomerInfoRead {

// The 125 entries of the screen pop from a row of the customer statement.
QStringList EntriesFromRow(const QSqlQuery &row);

// Values handed over without a read (an outgoing call) supersede any read
// still running.
void Supersede();

// Integer ids as ten digits; what is not an integer stays as read.
QString TenDigits(const QString &sValue);

// The name beside an id in a configuration list read [column, row], trimmed
// and with its character references turned back; " - " when the id is not
// there (or empty), in every language.
QString ConfigName(const QList<QStringList> &vList, int nIdColumn, int nNameColumn, const QString &sID);

} // namespace CustomerInfoRead
