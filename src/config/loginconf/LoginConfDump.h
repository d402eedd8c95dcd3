#pragma once

#include "core/records/LoginConf.h"

#include <QString>

// The level-99 entries of the record: "MyLoginConf." then one "field::value"
// line per field in record order; flags as -1 or 0, dates and times in the
// locale's short date and long time forms, secrets as "protected".
QString LoginConfDump(const TLoginConf &conf);
