/*
 * Reads three-language texts straight out of the source files with regular expressions and checks
 * what a window displays against them. SourceTexts() collects the triples, and ShownTexts() takes
 * a snapshot of a window keyed by control name. LanguageRuleBreaches() compares a Portuguese
 * snapshot with one in another language, so both must come from the same window for the keys to
 * meet. SaysNothing() decides for all of them what counts as blank.
 */
#include "support/SourceTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QTableWidget>

namespace {

// One or more adjacent u"..." literals, as the compiler joins them.
const QString sLiterals = QStringLiteral(R"re((u"(?:[^"\\]|\\.)*"(?:\s*u"(?:[^"\\]|\\.)*")*))re");

// Drops the quotes and prefixes and joins the pieces: u"Sim, " u"claro" becomes "Sim, claro". Only
// \r and \n are turned into characters; any other escape stays as written in the source.
QString Joined(const QString &sLiteralRun)
{
    static const QRegularExpression literal(QStringLiteral(R"re(u"((?:[^"\\]|\\.)*)")re"));
    QString sText;
    for (const QRegularExpressionMatch &match : literal.globalMatch(sLiteralRun))
        sText += match.captured(1);
    // The sources write a line break as \r; the windows show the character.
    return sText.replace(QStringLiteral("\\r"), QStringLiteral("\r")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

} // namespace

QList<TSourceText> SourceTexts(const QString &sRoot)
{
    // The literal pattern has a single capturing group and is put in three times, so captures 1 to
    // 3 are the three texts in order. Any braces holding exactly three such literals match, also
    // across lines.
    static const QRegularExpression triple(QStringLiteral(R"(\{\s*%1\s*,\s*%1\s*,\s*%1\s*\})").arg(sLiterals));
    QList<TSourceText> vTexts;
    QDirIterator files(sRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString sSource = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : triple.globalMatch(sSource)) {
            const QString sWhere = file.fileName().mid(sRoot.size() + 1) + QLatin1Char(':') +
                QString::number(sSource.left(match.capturedStart()).count(QLatin1Char('\n')) + 1);
            vTexts.append({sWhere, Joined(match.captured(1)), Joined(match.captured(2)), Joined(match.captured(3))});
        }
    }
    return vTexts;
}

bool SaysNothing(const QString &sText)
{
    // "..." stands in for a text that was never written, as "." does.
    static const QRegularExpression placeholder(QStringLiteral(R"(^(\d{4} -)?( ?(\.|\.\.\.)?)$)"));
    // Besides an empty text this accepts ".", "...", "1234 -" and "1234 - ...", but not "1234"
    // alone, since four digits count only with " -" behind them.
    return placeholder.match(sText.trimmed()).hasMatch();
}

QMap<QString, QString> ShownTexts(const QWidget &root)
{
    QMap<QString, QString> texts;
    // A control hidden itself (a row the configuration leaves out) shows
    // nothing; one inside a closed panel shows its text when the panel opens.
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (!label->objectName().isEmpty() && !label->isHidden())
            texts.insert(label->objectName(), label->text());
    // Labels and buttons share one map, so of two controls with the same object name the later one
    // replaces the earlier. Controls without a name are left out, having no key to compare by.
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty() && !button->isHidden())
            texts.insert(button->objectName(), button->text());
    for (const QTableWidget *grid : root.findChildren<QTableWidget *>()) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A header or cell that was never set has no item and gets no entry. Cell keys give
            // the row first: "grid 3,1" is row 3, column 1.
            if (const QTableWidgetItem *header = grid->horizontalHeaderItem(c))
                texts.insert(grid->objectName() + QStringLiteral(" header %1").arg(c), header->text());
            for (int r = 0; r < grid->rowCount(); ++r)
                if (const QTableWidgetItem *cell = grid->item(r, c))
                    texts.insert(grid->objectName() + QStringLiteral(" %1,%2").arg(r).arg(c), cell->text());
        }
    }
    return texts;
}

QStringList LanguageRuleBreaches(const QMap<QString, QString> &portuguese, const QMap<QString, QString> &shown,
                                 const QList<TSourceText> &vTexts, int nLanguage)
{
    // vOwn collects the texts proper to the checked language, vOther the Portuguese ones that
    // should not appear in it. A text in both passes, because one entry's Portuguese may be
    // another's correct translation.
    QSet<QString> vOwn, vOther;
    for (const TSourceText &text : vTexts) {
        // 1 means English; any other number is taken as Spanish.
        const QString &sOwn = nLanguage == 1 ? text.sEnglish : text.sSpanish;
        vOwn.insert(sOwn);
        // Words spelled alike in both languages, and blank ones, cannot show that a translation is
        // missing, so they are not held against the window.
        if (sOwn != text.sPortuguese && !SaysNothing(text.sPortuguese))
            vOther.insert(text.sPortuguese);
    }
    QStringList vBreaches;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // A key absent from the Portuguese snapshot gives an empty text, which skips the blank
        // check but not the one for Portuguese left in place.
        const QString sPortuguese = portuguese.value(it.key());
        // Two breaches are told apart: a blank where Portuguese has words, and a Portuguese text
        // still on display. The second needs an exact match, so a source text joined with a value
        // at run time is not caught.
        if (!SaysNothing(sPortuguese) && SaysNothing(it.value()))
            vBreaches << QStringLiteral("%1: \"%2\" for \"%3\"").arg(it.key(), it.value(), sPortuguese);
        else if (vOther.contains(it.value()) && !vOwn.contains(it.value()))
            vBreaches << QStringLiteral("%1: Portuguese \"%2\"").arg(it.key(), it.value());
    }
    return vBreaches;
}
