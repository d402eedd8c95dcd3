#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The call classifications the demo agent (4901) stored, as the development
// database's call log records them.
namespace ClassificationRows {

// The query of the arguments of those stored after the call-log row sAfterID,
// one classification a line, in order.
QString Query(const QString &sAfterID);

// Of each line the query answered, the arguments at the positions given,
// joined by "|".
QStringList Picked(const QString &sRows, std::initializer_list<int> vColumns);

}
