#pragma once

#include <QString>
#include <QStringList>

class QVariant;

// One log line of a statement routine: sender "THelperSQL." + the routine, HELPERSQL channel.
void HelperSQLLog(const QString &sRoutine, int nLevel, const QString &sText);

// The text every secret prints as in logs and dumps.
QString ProtectedText();

// The text with every occurrence of the secrets replaced by "protected".
QString WithoutSecrets(QString sText, const QStringList &vSecrets);

// The text form of a database value: an SQL NULL is the empty text; dates,
// times and date-times in ISO form (yyyy-MM-dd, HH:mm:ss); binary values as UTF-8.
QString DatabaseText(const QVariant &value);

// Whether level-99 lines reach the log at all; the value dumps are built only then.
bool ValueDumpsWanted();

// The line break of the value dumps.
inline constexpr char sDumpLineBreak[] = "\r\n";
