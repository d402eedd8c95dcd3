/*
 * Carries text between masks written in the stored style and Qt line edits. Split cuts a mask into
 * pattern, literal flag and blank, and Positions turns the pattern into one entry per displayed
 * character; the three public functions build on these two. Apply sets the translated mask and
 * then the text. Text has to be given the same mask, because it matches the display to the pattern
 * index by index.
 */
#include "crm/contact_view/rows/ContactViewMasks.h"

#include <QLineEdit>

namespace {

struct TMaskParts {
    QString sPattern;
    bool bKeepLiterals = true;
    QChar cBlank = QLatin1Char(' ');
};

TMaskParts Split(const QString &sMask)
{
    const QStringList vParts = sMask.split(QLatin1Char(';'));
    // Absent fields fall back to keeping the literals and to a space as blank, so 00000\-999;0;
    // drops its literals and shows spaces.
    TMaskParts parts{vParts.value(0), vParts.value(1, QStringLiteral("1")) != QLatin1String("0"),
                     QLatin1Char(' ')};
    if (vParts.size() > 2 && !vParts[2].isEmpty())
        parts.cBlank = vParts[2].front();
    return parts;
}

bool IsInput(QChar c)
{
    return QStringLiteral("09#LlAaCc").contains(c);
}

// One entry per position of the pattern: the input character, or the literal.
struct TPosition {
    QChar c;
    bool bInput = false;
};

QList<TPosition> Positions(const QString &sPattern)
{
    QList<TPosition> v;
    for (qsizetype i = 0; i < sPattern.size(); ++i) {
        // An escaped character gives one literal entry and its backslash none; a lone backslash at
        // the end stays a literal.
        if (sPattern[i] == QLatin1Char('\\') && i + 1 < sPattern.size()) {
            v.append({sPattern[++i], false});
            continue;
        }
        v.append({sPattern[i], IsInput(sPattern[i])});
    }
    return v;
}

QChar QtInput(QChar c)
{
    switch (c.unicode()) {
    case '0':
        return QLatin1Char('9');
    case '9':
    case '#':
        return QLatin1Char('0');
    case 'L':
        return QLatin1Char('A');
    case 'l':
        return QLatin1Char('a');
    case 'A':
        return QLatin1Char('N');
    case 'a':
        return QLatin1Char('n');
    case 'C':
        return QLatin1Char('X');
    default:
        return QLatin1Char('x');
    }
}

} // namespace

namespace ContactViewMasks {

QString QtInputMask(const QString &sMask)
{
    const TMaskParts parts = Split(sMask);
    if (parts.sPattern.isEmpty())
        return QString();
    QString sQt;
    // Each literal is escaped, since Qt would read some as mask characters: \(99\)90000-0009;0;_
    // becomes \(00\)09999\-9990;_.
    for (const TPosition &p : Positions(parts.sPattern)) {
        if (p.bInput)
            sQt += QtInput(p.c);
        else
            sQt += QLatin1Char('\\') + p.c;
    }
    return sQt + QLatin1Char(';') + parts.cBlank;
}

void Apply(QLineEdit &edit, const QString &sMask, const QString &sText)
{
    const QString sQtMask = QtInputMask(sMask);
    edit.setInputMask(sQtMask);
    if (sQtMask.isEmpty()) {
        edit.setText(sText);
        return;
    }
    // Qt's own fill skips characters its position refuses and moves the rest
    // forward; the stored texts are placed position by position instead, as
    // the padded phone numbers need. A text holding its literals is taken as is.
    const TMaskParts parts = Split(sMask);
    const QList<TPosition> vPositions = Positions(parts.sPattern);
    qsizetype nInputs = 0;
    for (const TPosition &p : vPositions)
        nInputs += p.bInput ? 1 : 0;
    if (sText.size() != nInputs) {
        edit.setText(sText);
        return;
    }
    QString sDisplay;
    qsizetype k = 0;
    for (const TPosition &p : vPositions) {
        if (!p.bInput) {
            sDisplay += p.c;
            continue;
        }
        // With the phone mask, "11 23456789" has the 11 characters needed and shows as
        // (11)_2345-6789.
        const QChar c = sText[k++];
        sDisplay += c == QLatin1Char(' ') ? parts.cBlank : c;
    }
    edit.setText(sDisplay);
}

QString Text(const QLineEdit &edit, const QString &sMask)
{
    const TMaskParts parts = Split(sMask);
    if (parts.sPattern.isEmpty())
        return edit.text();
    // displayText keeps the blanks that text() drops, so index i means the same position in both
    // lists; (11)_2345-6789 reads back as 1123456789 under ;0.
    const QString sDisplay = edit.displayText();
    const QList<TPosition> vPositions = Positions(parts.sPattern);
    QString s;
    for (qsizetype i = 0; i < vPositions.size() && i < sDisplay.size(); ++i) {
        if (sDisplay[i] == parts.cBlank && vPositions[i].bInput)
            continue;
        if (vPositions[i].bInput || parts.bKeepLiterals)
            s += sDisplay[i];
    }
    return s;
}

} // namespace ContactViewMasks
