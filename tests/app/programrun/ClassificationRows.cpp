/*
 * Builds the query that returns the stored classifications as one newline-joined text, and cuts
 * the chosen arguments out of each of its lines.
 */
#include "ClassificationRows.h"

namespace ClassificationRows {

QString Query(const QString &sAfterID)
{
    return QStringLiteral("SELECT GROUP_CONCAT(arguments ORDER BY id SEPARATOR '\\n') FROM tovi_kytagent_dev_call_log "
                          "WHERE id > %1 AND proc_name = 'spCoreFoneClassificacao_v9' AND arguments LIKE '4901|%'")
        .arg(sAfterID);
}

QStringList Picked(const QString &sRows, std::initializer_list<int> vColumns)
{
    QStringList vStored;
    for (const QString &sRow : sRows.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList vArguments = sRow.split(QLatin1Char('|'));
        QStringList vPicked;
        // Positions count from 0, and one past the end gives an empty string: "4901|7" with {1, 5}
        // becomes "7|".
        for (int nColumn : vColumns)
            vPicked.append(vArguments.value(nColumn));
        vStored.append(vPicked.join(QLatin1Char('|')));
    }
    return vStored;
}

}
