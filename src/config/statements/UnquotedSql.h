#pragma once

#include <QString>

// Values a statement carries without quotes: the in-lists of ids the login
// joins from the lists it loaded, and the start-of-day expression of its
// work-time check. Both come from inside the program, but they are never
// trusted: an id list is rebuilt from its integers and an expression must be
// one of the fixed forms. Anything else throws std::invalid_argument, so the
// builder gives the empty text and no statement runs.

// The ids of a comma-separated list, each written back from its integer and
// joined by ","; an empty or blank list gives "NULL", which matches no row,
// so the statement stays valid and reads nothing.
QString SqlIdList(const QString &sIds);

// The start-of-day expression as the login builds it, in either dialect: the
// current moment; today at a time; yesterday at a time (a window that began
// yesterday). The time is a quoted " hh:mm:ss".
QString SqlStartOfDay(const QString &sExpression);

// Yesterday's date in the dialect nType: the one form of it the start-of-day
// check takes, so the login builds nothing the check refuses.
QString SqlYesterday(int nType);
