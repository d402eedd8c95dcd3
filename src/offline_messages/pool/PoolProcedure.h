#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Runs one of the platform's message procedures with its values bound, on a
// connection of its own, logging as sExecutor ("THelperSQL." + its name) with
// sTrying first: 0 done, -2 failed or no database, -99 exception.
int CallPoolProcedure(const QString &sExecutor, const QString &sTrying, const QString &sProcedure,
                      const QList<QVariant> &vParams);
