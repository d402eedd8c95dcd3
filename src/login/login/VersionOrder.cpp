/*
 * Decides whether an installed version is older than a published one. Parsed splits each text into
 * dotted numbers and a suffix; the numbers decide first, and the suffixes count only when the
 * numbers tie.
 */
#include "login/login/VersionOrder.h"

#include <QRegularExpression>
#include <QVersionNumber>

namespace {

// The leading dotted numbers and what follows them ("-rc1" gives "rc1").
struct TVersion {
    QVersionNumber numbers;
    QString sSuffix;
};

TVersion Parsed(const QString &sVersion)
{
    const QString sText = sVersion.trimmed();
    qsizetype nEnd = 0;
    TVersion version{QVersionNumber::fromString(sText, &nEnd), {}};
    QString sSuffix = sText.mid(nEnd);
    // Separators go from the front only, so "1.0.0-rc1", "1.0.0+rc1" and "1.0.0rc1" all give
    // "rc1".
    while (!sSuffix.isEmpty() && QStringLiteral("-._+ ").contains(sSuffix.front()))
        sSuffix.remove(0, 1);
    version.sSuffix = sSuffix;
    return version;
}

// Suffixes in runs of letters and of digits, digits compared as numbers.
int CompareSuffixes(const QString &sA, const QString &sB)
{
    static const QRegularExpression runs(QStringLiteral("\\d+|\\D+"));
    auto a = runs.globalMatch(sA.toLower());
    auto b = runs.globalMatch(sB.toLower());
    while (a.hasNext() && b.hasNext()) {
        const QString sRunA = a.next().captured();
        const QString sRunB = b.next().captured();
        bool bNumberA = false;
        bool bNumberB = false;
        const qulonglong nA = sRunA.toULongLong(&bNumberA);
        const qulonglong nB = sRunB.toULongLong(&bNumberB);
        // A digit run too long for 64 bits fails the conversion and is compared as text, as is a
        // digit run facing letters.
        if (bNumberA && bNumberB) {
            if (nA != nB)
                return nA < nB ? -1 : 1;
        } else if (const int nOrder = sRunA.compare(sRunB); nOrder != 0) {
            return nOrder;
        }
    }
    // With all shared runs equal the longer suffix is the later one: "rc" comes before "rc1".
    return a.hasNext() ? 1 : b.hasNext() ? -1 : 0;
}

} // namespace

bool IsOlderVersion(const QString &sInstalled, const QString &sPublished)
{
    const TVersion installed = Parsed(sInstalled);
    const TVersion published = Parsed(sPublished);
    // Tested before normalising, because 0.0 loses its zeros there and would look like a text
    // without numbers.
    if (installed.numbers.isNull() || published.numbers.isNull())
        return sInstalled.trimmed() != sPublished.trimmed();
    const int nOrder = QVersionNumber::compare(installed.numbers.normalized(), published.numbers.normalized());
    if (nOrder != 0)
        return nOrder < 0;
    // The same numbers: a pre-release comes before its release.
    if (installed.sSuffix.isEmpty() || published.sSuffix.isEmpty())
        return !installed.sSuffix.isEmpty() && published.sSuffix.isEmpty();
    return CompareSuffixes(installed.sSuffix, published.sSuffix) < 0;
}
