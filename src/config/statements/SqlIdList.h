#pragma once

#include <QString>

// The condition "<column> in (<ids>)" for a comma-separated list of ids that
// the statement writes unquoted. Each id is written back from its integer;
// anything but decimal integers (an empty item included) throws
// std::invalid_argument, so no other text reaches the statement. With no ids
// at all the condition is never true: the statement reads nothing.
QString SqlIdInCondition(const QString &sColumn, const QString &sIds);
