#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Texts an agent could type into a search field to widen or break its SQL:
// LIKE wildcards alone and inside a known name, quote tricks, a backslash, a
// statement of its own, a NUL inside a known name and 2 KB of one letter.
inline QStringList HostileSearchTexts(const QString &sKnownName, const QString &sKnownWithOneLetterWild)
{
    return {QStringLiteral("%"),
            QStringLiteral("_"),
            sKnownName + QLatin1Char('%'),
            sKnownWithOneLetterWild,
            QStringLiteral("' or '1'='1"),
            QStringLiteral("\\"),
            QStringLiteral("x'; DELETE FROM tovi_vcrm_cliente_conf; -- "),
            sKnownName + QChar(0) + QStringLiteral("x"),
            QString(2048, u'A')};
}
