#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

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

// Nothing, "." or "...", or a message code alone or with one of them ("7015 - .", "3049 - ").
bool SaysNothing(const QString &sText);

// Every text a window shows, by control name (a grid's cells and headers by
// position): labels, buttons and grids, but no control hidden itself.
QMap<QString, QString> ShownTexts(const QWidget &root);

// Where the window in language nLanguage (1 English, 2 Spanish) breaks the
// language rule against the same window in Portuguese: a control with a
// caption in Portuguese that says nothing, or a Portuguese text shown where
// the program holds another text for this language.
QStringList LanguageRuleBreaches(const QMap<QString, QString> &portuguese, const QMap<QString, QString> &shown,
                                 const QList<TSourceText> &vTexts, int nLanguage);
