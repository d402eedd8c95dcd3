/*
 * Text helpers that keep no state between calls: flag words, delimited lists, clean-up of spaces,
 * quotes and separators, display formatting and link marking. The two list readers differ:
 * SplitDelimited unquotes items and keeps empty ones, while GetPipeItem leaves quotes in place,
 * skips empty items and throws on a bad index. ProcessParam cleans a number with KeepDialChars
 * before dialling, and ProcessCallerIdInfo takes its items from SplitDelimited.
 */
#include "core/util/Util.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

bool isBlankOrControl(QChar ch)
{
    return ch.unicode() <= u' ';
}

// Reads a double-quoted item starting at the opening quote; a doubled quote
// inside stands for one, and a missing closing quote takes the rest.
QString readQuotedItem(const QString &sText, qsizetype &nPos)
{
    const QChar cQuote = u'"';
    QString sItem;
    ++nPos;
    for (;;) {
        const qsizetype nClose = sText.indexOf(cQuote, nPos);
        if (nClose < 0) {
            sItem += QStringView(sText).mid(nPos);
            nPos = sText.size();
            return sItem;
        }
        sItem += QStringView(sText).mid(nPos, nClose - nPos);
        // In "a""b" the quote after a has a neighbour, so one quote is kept and the search resumes
        // behind the pair, giving a"b.
        if (nClose + 1 < sText.size() && sText.at(nClose + 1) == cQuote) {
            sItem += cQuote;
            nPos = nClose + 2;
            continue;
        }
        nPos = nClose + 1;
        return sItem;
    }
}

constexpr std::array<std::pair<const char *, const char *>, 9> ROUTE_TYPES{{
    {"ALTADEMANDA", "001"}, {"VOICEMAIL", "002"}, {"CUSTONS", "003"}, {"QUEUE", "004"}, {"EXTERNO", "005"},
    {"RMLSIP", "006"}, {"PLAYBACK", "007"}, {"URABAS", "008"}, {"URAINT", "009"},
}};

} // namespace

bool TUtil::StrToBoolEx(const QString &sText)
{
    static const QStringList YES{QStringLiteral("Y"), QStringLiteral("YES"), QStringLiteral("TRUE"),
                                 QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("SIM")};
    return YES.contains(sText.trimmed().toUpper());
}

// Outside strict mode blanks separate items just as the delimiter does, so "a b,c" split at commas
// gives a, b and c; in strict mode blanks belong to the item and the same text gives two. Quotes
// count in both modes, but only where they open an item.
void TUtil::SplitDelimited(QChar cDelimiter, const QString &sText, QStringList &vList, bool bStrict)
{
    vList.clear();
    const qsizetype nSize = sText.size();
    qsizetype nPos = 0;
    const auto skipBlanks = [&] {
        if (!bStrict)
            while (nPos < nSize && isBlankOrControl(sText.at(nPos)))
                ++nPos;
    };
    skipBlanks();
    while (nPos < nSize) {
        if (sText.at(nPos) == u'"') {
            vList.append(readQuotedItem(sText, nPos));
        } else {
            const qsizetype nStart = nPos;
            while (nPos < nSize && (bStrict || !isBlankOrControl(sText.at(nPos))) && sText.at(nPos) != cDelimiter)
                ++nPos;
            // Between two delimiters in a row this appends an empty item, so later items keep
            // their position.
            vList.append(sText.mid(nStart, nPos - nStart));
        }
        skipBlanks();
        if (nPos < nSize && sText.at(nPos) == cDelimiter) {
            // A delimiter at the very end still closes an (empty) last item.
            if (nPos + 1 == nSize)
                vList.append(QString());
            ++nPos;
            skipBlanks();
        }
    }
}

QString TUtil::SplitAndTrim(QChar cSeparator, const QString &sText)
{
    const QString sTrimmed = sText.trimmed();
    if (!sTrimmed.contains(cSeparator))
        return sTrimmed;
    // The last piece is the result: "a/b/ c" split at "/" gives "c", and a text ending in the
    // separator gives an empty one.
    return sTrimmed.split(cSeparator).constLast().trimmed();
}

QString TUtil::CollapseSpaces(const QString &sText)
{
    QString sOut;
    sOut.reserve(sText.size());
    for (QChar ch : sText) {
        if (ch == u'\t')
            ch = u' ';
        // Testing the end of the output, not the input, makes mixed runs of tabs and spaces shrink
        // to one space; a leading run also leaves one.
        if (ch == u' ' && sOut.endsWith(u' '))
            continue;
        sOut += ch;
    }
    return sOut;
}

QString TUtil::ReplaceQuotes(const QString &sText)
{
    QString sOut = sText;
    sOut.replace(u'"', u'`').replace(u'\'', u'`');
    return sOut;
}

QString TUtil::StripSeparators(const QString &sText)
{
    QString sOut = sText;
    sOut.remove(u'-').remove(u'_').remove(u'.');
    return sOut;
}

QString TUtil::KeepDialChars(const QString &sText)
{
    QString sOut;
    for (const QChar ch : sText)
        if ((ch >= u'0' && ch <= u'9') || ch == u'*' || ch == u'#')
            sOut += ch;
    return sOut;
}

// Items count from 0 after empty ones are skipped, so "a||b" has b at index 1. Leading spaces go,
// trailing ones and quotes stay: in a|'b|c' the second item is 'b|c'.
QString TUtil::GetPipeItem(const QString &sText, int nIndex)
{
    // Line breaks separate as well as "|"; a NUL ends the text.
    const auto at = [&](qsizetype n) { return n < sText.size() ? sText.at(n) : QChar(u'\0'); };
    const auto isQuote = [](QChar ch) { return ch == u'\'' || ch == u'"'; };
    const auto isSeparator = [](QChar ch) { return ch == u'|' || ch == u'\0' || ch == u'\r' || ch == u'\n'; };
    const auto isWhite = [](QChar ch) { return ch == u' ' || ch == u'\r' || ch == u'\n'; };

    QStringList vItems;
    if (!sText.isEmpty() && at(0) != u'\0') {
        qsizetype nTail = 0;
        QChar cQuote = u'\0';
        bool bEnd = false;
        do {
            while (isWhite(at(nTail)))
                ++nTail;
            const qsizetype nHead = nTail;
            for (;;) {
                // Inside quotes only a quote or the end stops the scan; outside, a separator does
                // too. A quote of the other kind is passed over, so an apostrophe within double
                // quotes is plain text.
                while ((cQuote != u'\0' && !isQuote(at(nTail)) && at(nTail) != u'\0')
                       || (cQuote == u'\0' && !isSeparator(at(nTail)) && !isQuote(at(nTail))))
                    ++nTail;
                if (!isQuote(at(nTail)))
                    break;
                if (cQuote == at(nTail))
                    cQuote = u'\0';
                else if (cQuote == u'\0')
                    cQuote = at(nTail);
                ++nTail;
            }
            bEnd = at(nTail) == u'\0';
            if (nHead != nTail && at(nHead) != u'\0')
                vItems.append(sText.mid(nHead, nTail - nHead));
            ++nTail;
        } while (!bEnd);
    }
    if (nIndex < 0 || nIndex >= vItems.size())
        throw std::out_of_range("list index out of bounds");
    return vItems.at(nIndex);
}

QString TUtil::FitTextToWidth(const QString &sText, int nWidth)
{
    if (nWidth < 20)
        return QStringLiteral("?");
    // Each character counts as 7 wide and 12 is held back for the dots: at width 40, ten
    // characters need 70, so 28 / 7 = 4 of them stay.
    if (nWidth < 7 * sText.size()) {
        const auto nKeep = static_cast<qsizetype>(std::nearbyint((nWidth - 12) / 7.0));
        return sText.left(nKeep) + QStringLiteral("...");
    }
    return sText;
}

QString TUtil::FormatDocumentNumber(const QString &sText)
{
    // Length alone selects the form, so bare digits are expected; a text of any length but 11 or
    // 14 comes back unchanged.
    if (sText.size() == 11)
        return sText.mid(0, 3) + u'.' + sText.mid(3, 3) + u'.' + sText.mid(6, 3) + u'-' + sText.mid(9, 2);
    if (sText.size() == 14)
        return sText.mid(0, 2) + u'.' + sText.mid(2, 3) + u'.' + sText.mid(5, 3) + u'/' + sText.mid(8, 4) + u'-'
            + sText.mid(12, 2);
    return sText;
}

QString TUtil::GetRouteTypeCode(const QString &sName)
{
    for (const auto &[sRoute, sCode] : ROUTE_TYPES)
        if (sName == QLatin1String(sRoute))
            return QString::fromLatin1(sCode);
    return {};
}

int TUtil::IsURL(const QString &sText, QList<QStringList> &vTable)
{
    const QString sTrimmed = sText.trimmed();
    const QString sUpper = sTrimmed.toUpper();
    const QLatin1String sWww("WWW."), sHttp("HTTP://"), sHttps("HTTPS://");
    // On -1 the caller's vTable keeps its old rows; it is cleared only past this point.
    if (sTrimmed.isEmpty() || (!sUpper.contains(sWww) && !sUpper.contains(sHttp) && !sUpper.contains(sHttps)))
        return -1;
    const QStringList vWords = sTrimmed.split(u' ');
    vTable.clear();
    for (qsizetype n = 0; n < vWords.size(); ++n) {
        const QString &sWord = vWords.at(n);
        const QString sWordUpper = sWord.toUpper();
        const bool bLink = (sWordUpper.contains(sWww) && sWord.size() > 4)
            || (sWordUpper.contains(sHttp) && sWord.size() > 7) || (sWordUpper.contains(sHttps) && sWord.size() > 8);
        // Giving back the space that the split removed lets the rows, joined in order, rebuild the
        // trimmed text.
        vTable.append({n + 1 < vWords.size() ? sWord + u' ' : sWord,
                       bLink ? QStringLiteral("True") : QStringLiteral("False")});
    }
    return static_cast<int>(vWords.size());
}
