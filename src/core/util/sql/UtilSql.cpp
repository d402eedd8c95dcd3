#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <array>
#include <utility>

namespace {

// Characters that never reach a column as themselves, and their entities.
constexpr std::array<std::pair<char16_t, const char *>, 12> ESCAPE_TABLE{{
    {u'<', "&#60;"}, {u'>', "&#62;"}, {u'(', "&#40;"}, {u')', "&#41;"}, {u'#', "&#35;"}, {u'&', "&#38;"},
    {u'"', "&#34;"}, {u'\'', "&#39;"}, {u'%', "&#37;"}, {u';', "&#59;"}, {u'+', "&#43;"}, {u'-', "&#45;"},
}};

const char *entityOf(QChar ch)
{
    for (const auto &[cChar, sEntity] : ESCAPE_TABLE)
        if (ch.unicode() == cChar)
            return sEntity;
    return nullptr;
}

} // namespace

QString TUtil::SQLDialectOrder(const QString &sDate, const QString &sDays)
{
    return SqlDialect(SqlDialectRow::AddDaysOpen) + (nDatabaseType == DATABASE_TYPE_MSSQL
        ? sDays + SqlDialect(SqlDialectRow::AddDaysMiddle) + sDate
        : sDate + SqlDialect(SqlDialectRow::AddDaysMiddle) + sDays) + SqlDialect(SqlDialectRow::AddDaysClose);
}

QString TUtil::SQLRowLimit(int nPlace, int n)
{
    if (n <= 0 || (nPlace != 0 && nPlace != 1))
        return {};
    const QString sFragment =
        SqlDialect(nPlace == 0 ? SqlDialectRow::LimitBeforeColumns : SqlDialectRow::LimitAtEnd);
    if (sFragment.trimmed().isEmpty())
        return {};
    return sFragment + QString::number(n);
}

QString TUtil::SQLProcCall(int nPart, const QString &sName)
{
    if (nPart == 0)
        return SqlDialect(SqlDialectRow::ProcCallOpen) + sName + SqlDialect(SqlDialectRow::ProcCallArguments);
    if (nPart == 1)
        return SqlDialect(SqlDialectRow::ProcCallClose);
    return {};
}

QString TUtil::EscapeSQLText(const QString &sText)
{
    return EscapeSQLText(sText, nDatabaseType);
}

QString TUtil::EscapeSQLText(const QString &sText, int nType)
{
    QString sOut;
    sOut.reserve(sText.size() * 2 + 2);
    sOut += QLatin1Char('\'');
    for (const QChar ch : sText) {
        if (const char *sEntity = entityOf(ch)) {
            // MySQL drops the backslash of the unknown sequence "\&" and stores
            // the entity; SQL Server would keep it, so it gets the entity alone.
            if (nType != DATABASE_TYPE_MSSQL)
                sOut += QLatin1Char('\\');
            sOut += QLatin1String(sEntity);
        } else {
            SqlQuote::appendEscaped(sOut, ch, nType);
        }
    }
    sOut += QLatin1Char('\'');
    return sOut;
}

QString TUtil::UnescapeSQLText(const QString &sText)
{
    // One pass from left to right: a character restored here never joins the
    // text after it into a new entity, so a typed "&#43;" (stored as
    // "&#38;&#35;43&#59;") comes back as typed, not as "+".
    QString sOut;
    sOut.reserve(sText.size());
    for (qsizetype n = 0; n < sText.size();) {
        const char16_t *pChar = nullptr;
        if (sText.at(n) == u'&') {
            const QStringView candidate = QStringView(sText).mid(n, 5);
            for (const auto &[cChar, sEntity] : ESCAPE_TABLE)
                if (candidate.compare(QLatin1String(sEntity), Qt::CaseInsensitive) == 0)
                    pChar = &cChar;
        }
        if (pChar != nullptr) {
            sOut += QChar(*pChar);
            n += 5;
        } else {
            sOut += sText.at(n);
            ++n;
        }
    }
    return sOut;
}
