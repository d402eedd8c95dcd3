#pragma once

#include <QList>
#include <QString>

// The texts the program holds in three languages, read from its sources as
// they stand: every brace of three u"..." texts (adjacent literals joined),
// Portuguese, English and Spanish.
struct TSourceText {
    QString sWhere; // file below the root and line
    QString sPortuguese;
    QString sEnglish;
    QString sSpanish;
};

QList<TSourceText> SourceTexts(const QString &sRoot);

// Nothing, ".", or a message code alone ("7015 - .", "3049 - ").
bool SaysNothing(const QString &sText);
