#pragma once

#include <QList>
#include <QString>

#include <functional>

// One parameter of a builder as its log names it; a secret logs as "protected".
struct SqlParameter {
    QString sName;
    QString sValue;
    bool bSecret = false;
};

// The shared body of every builder SetSQL<Name>: logs that the text is being
// set and the parameters received, composes the text and logs its success.
// Any exception gives the empty text (logged " during SQL Text Set."), which
// the executor reports as -1. Values reach the text only through the quoting
// routines, inside compose.
QString BuildStatement(const QString &sRoutine, const QList<SqlParameter> &vParameters,
                       const std::function<QString()> &compose);

// The 'Y' of the platform's flags as a literal of the connection's dialect.
QString QuotedYes();
