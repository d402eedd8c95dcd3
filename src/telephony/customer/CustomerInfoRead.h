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

// The name of an id in a configuration list ([column, row], id in column 1,
// name in column 2); empty when the id is not there.
QString ConfigName(const QList<QStringList> &vList, const QString &sID);

} // namespace CustomerInfoRead
