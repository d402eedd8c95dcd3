/*
 * Rewrites one SQL statement as a single line in one pass over its characters. Format makes a
 * LineBuilder, and Build hands each character to the branch for the current place: code, quoted
 * value, identifier or comment. InCode opens the other places, and each of them leads back to code
 * when its end is met. The steps share pos, and those that take two characters move it on
 * themselves, so the loop does not meet the second one again.
 */
#include "core/db/QuerySQLErrorLine.h"

namespace {

enum class SqlPlace { Code, Quoted, Identifier, LineComment, BlockComment };

bool IsBreakOrTab(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
}

class LineBuilder
{
public:
    LineBuilder(const QString &sText, int nType) : text(sText), bMySQL(nType != 1) {}

    QString Build()
    {
        out.reserve(text.size() + 8);
        for (pos = 0; pos < text.size(); ++pos) {
            switch (place) {
            case SqlPlace::Code:
                InCode(text[pos]);
                break;
            case SqlPlace::Quoted:
                InQuoted(text[pos]);
                break;
            case SqlPlace::Identifier:
                Blank(text[pos]);
                if (text[pos] == quote)
                    place = SqlPlace::Code;
                break;
            case SqlPlace::LineComment:
                // The break that ends a dropped comment leaves a blank, so the words around it
                // stay apart: "a -- x", a break and "b" give "a b".
                if (text[pos] == QLatin1Char('\n') || text[pos] == QLatin1Char('\r')) {
                    place = SqlPlace::Code;
                    Space();
                }
                break;
            case SqlPlace::BlockComment:
                // A block comment has its own end, so it can stay on the joined line without
                // swallowing what follows.
                Blank(text[pos]);
                if (text[pos] == QLatin1Char('/') && pos > 0 && text[pos - 1] == QLatin1Char('*'))
                    place = SqlPlace::Code;
                break;
            }
        }
        while (out.endsWith(QLatin1Char(' ')) && place != SqlPlace::Quoted)
            out.chop(1);
        if (place != SqlPlace::Code || !out.endsWith(QLatin1Char(';')))
            out.append(QLatin1Char(';'));
        return out;
    }

private:
    QChar At(qsizetype n) const { return n < text.size() ? text[n] : QChar(); }

    void Space()
    {
        if (!out.endsWith(QLatin1Char(' ')))
            out.append(QLatin1Char(' '));
    }

    void Blank(QChar c) { out.append(IsBreakOrTab(c) ? QLatin1Char(' ') : c); }

    bool StartsLineComment(QChar c) const
    {
        if (bMySQL && c == QLatin1Char('#'))
            return true;
        if (c != QLatin1Char('-') || At(pos + 1) != QLatin1Char('-'))
            return false;
        // MySQL needs a blank or control character after "--"; SQL Server does not.
        const QChar next = At(pos + 2);
        // In MySQL "5--3" is 5 minus -3 and must stay. A "--" that ends the text is a comment, as
        // At gives a null character there.
        return !bMySQL || next.isNull() || next.isSpace() || next.category() == QChar::Other_Control;
    }

    void InCode(QChar c)
    {
        if (c == QLatin1Char(' ') || IsBreakOrTab(c)) {
            Space();
        } else if (c == QLatin1Char('\'') || (bMySQL && c == QLatin1Char('"'))) {
            quote = c;
            place = SqlPlace::Quoted;
            out.append(c);
        } else if (c == QLatin1Char('`') || (!bMySQL && c == QLatin1Char('"'))) {
            quote = c;
            place = SqlPlace::Identifier;
            out.append(c);
        } else if (StartsLineComment(c)) {
            place = SqlPlace::LineComment;
        } else if (c == QLatin1Char('/') && At(pos + 1) == QLatin1Char('*')) {
            place = SqlPlace::BlockComment;
            out.append(c);
            out.append(At(++pos));
        } else {
            out.append(c);
        }
    }

    void InQuoted(QChar c)
    {
        // The character after a backslash is taken along at once, so an escaped quote does not end
        // the value.
        if (bMySQL && c == QLatin1Char('\\') && pos + 1 < text.size()) {
            const QChar next = text[++pos];
            out.append(c);
            out.append(next == QLatin1Char('\r') ? QLatin1Char('r') : next == QLatin1Char('\n') ? QLatin1Char('n') : next);
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            const bool bCR = c == QLatin1Char('\r');
            // SQL Server has no \r or \n escape, so the value is cut and joined: a and b with a
            // line feed between them become 'a'+NCHAR(10)+N'b'.
            if (bMySQL)
                out.append(bCR ? QStringLiteral("\\r") : QStringLiteral("\\n"));
            else
                out.append(bCR ? QStringLiteral("'+NCHAR(13)+N'") : QStringLiteral("'+NCHAR(10)+N'"));
        } else if (c == quote) {
            out.append(c);
            if (At(pos + 1) == quote)
                out.append(text[++pos]); // a doubled quote stays inside the value
            else
                place = SqlPlace::Code;
        } else {
            out.append(c);
        }
    }

    const QString &text;
    const bool bMySQL;
    QString out;
    qsizetype pos = 0;
    SqlPlace place = SqlPlace::Code;
    QChar quote;
};

} // namespace

bool QuerySQLErrorLine::IsRead(const QString &sText)
{
    // The first match decides: "(SELECT 1)" has it at 1 and is a read, "INSERT INTO a SELECT" has
    // it at 14 and is a write.
    const qsizetype nAt = sText.indexOf(QLatin1StringView("SELECT"), 0, Qt::CaseInsensitive);
    return nAt >= 0 && nAt < 5;
}

QString QuerySQLErrorLine::Format(const QString &sText, int nType)
{
    return LineBuilder(sText, nType).Build();
}
