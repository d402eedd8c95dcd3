#include "support/SourceTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// One or more adjacent u"..." literals, as the compiler joins them.
const QString sLiterals = QStringLiteral(R"re((u"(?:[^"\\]|\\.)*"(?:\s*u"(?:[^"\\]|\\.)*")*))re");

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
    static const QRegularExpression codeOnly(QStringLiteral(R"(^\d{4} -( \.?)?$)"));
    const QString sTrimmed = sText.trimmed();
    return sTrimmed.isEmpty() || sTrimmed == QStringLiteral(".") || codeOnly.match(sTrimmed).hasMatch();
}
