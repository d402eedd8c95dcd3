/*
 * Reads settings files made of "[section]" and "key=value" lines, and changes single values in
 * them. An IniFile object holds the sections as parsed once from a file or a text, and the read
 * methods all look them up through value. The write functions are separate from that: they read
 * the file again, edit its lines and replace it whole, so an object loaded earlier does not see
 * the change. parseLine serves both sides, so a written key is found by the same rules that read
 * it.
 */
#include "core/util/machine/IniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <climits>
#include <stdexcept>

namespace {

// One line of the file as the parser sees it.
struct ParsedLine {
    // Blank lines, comments and malformed lines are Other: reading ignores them, and writing
    // carries them over.
    enum Kind { Other, SectionHeader, KeyValue } tKind = Other;
    QString sName;
    QString sValue;
};

ParsedLine parseLine(QStringView line)
{
    ParsedLine parsed;
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype nClose = trimmed.indexOf(u']');
        if (nClose < 0)
            return parsed;
        parsed.tKind = ParsedLine::SectionHeader;
        parsed.sName = trimmed.mid(1, nClose - 1).trimmed().toString();
        return parsed;
    }
    if (trimmed.startsWith(u';'))
        return parsed;
    // The first "=" divides the line, so "a = b=c" gives the key a and the value "b=c". A line
    // that starts with "=" has no key and counts as Other.
    const qsizetype nEquals = trimmed.indexOf(u'=');
    if (nEquals <= 0)
        return parsed;
    parsed.tKind = ParsedLine::KeyValue;
    parsed.sName = trimmed.left(nEquals).trimmed().toString();
    parsed.sValue = trimmed.mid(nEquals + 1).trimmed().toString();
    if (parsed.sName.isEmpty())
        parsed.tKind = ParsedLine::Other;
    return parsed;
}

// Names are stored trimmed, so a name asked for is trimmed as well.
bool sameName(const QString &sStored, const QString &sAsked)
{
    return QStringView(sAsked).trimmed().compare(sStored, Qt::CaseInsensitive) == 0;
}

// A settings file's text and how its bytes are written.
struct FileText {
    QString sText;
    // Not UTF-8: a file written in a single-byte code page, as the system's
    // profile functions write it, read byte for byte as Latin-1.
    bool bSingleByte = false;
};

// The file's text, without a byte-order mark; empty for a missing file.
FileText readText(const QString &sFileName)
{
    QFile file(sFileName);
    if (!file.exists())
        return {};
    // A missing file reads as empty, but one that exists and cannot be opened must throw:
    // writeValues would otherwise take it for empty and replace its contents.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open the settings file " + sFileName.toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read the settings file " + sFileName.toStdString());
    // Left in place, the mark would stand before the first "[" and hide that section header. It is
    // not put back on writing.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString sText = utf8(bytes);
    if (!utf8.hasError())
        return {sText, false};
    // Latin-1 gives every byte a character of the same number, so this cannot fail and encodedText
    // can return the same bytes.
    return {QString::fromLatin1(bytes), true};
}

// The bytes of the text: a single-byte file stays single-byte, so that the
// lines not written keep their bytes, unless a new value needs more than
// Latin-1; then the whole text goes to UTF-8, each character kept.
QByteArray encodedText(const QString &sText, bool bSingleByte)
{
    if (bSingleByte) {
        const QByteArray latin1 = sText.toLatin1();
        // Characters beyond Latin-1 do not survive the conversion, so comparing the round trip
        // shows whether any were lost.
        if (QString::fromLatin1(latin1) == sText)
            return latin1;
    }
    return sText.toUtf8();
}

QStringList splitLines(const QString &sText)
{
    QStringList vLines = sText.split(u'\n');
    for (QString &sLine : vLines)
        if (sLine.endsWith(u'\r'))
            sLine.chop(1);
    // Text that ends in a line break splits into one empty piece too many. writeValues adds the
    // final line break itself, so keeping that piece would grow the file by a blank line on each
    // save.
    if (!vLines.isEmpty() && vLines.constLast().isEmpty())
        vLines.removeLast();
    return vLines;
}

bool hasLineBreak(const QString &sText)
{
    return sText.contains(u'\n') || sText.contains(u'\r');
}

} // namespace

IniFile::IniFile(const QString &sFileName)
{
    parse(readText(sFileName).sText);
}

IniFile IniFile::fromText(const QString &sText)
{
    IniFile ini;
    ini.parse(sText);
    return ini;
}

void IniFile::parse(const QString &sText)
{
    for (const QString &sLine : splitLines(sText)) {
        const ParsedLine parsed = parseLine(sLine);
        // Repeated sections and keys are kept as separate entries in file order; keys ahead of the
        // first header belong to no section and are dropped.
        if (parsed.tKind == ParsedLine::SectionHeader)
            m_vSections.append({parsed.sName, {}});
        else if (parsed.tKind == ParsedLine::KeyValue && !m_vSections.isEmpty())
            m_vSections.last().vEntries.append({parsed.sName, parsed.sValue});
    }
}

std::optional<QString> IniFile::value(const QString &sSection, const QString &sKey) const
{
    for (const Section &section : m_vSections) {
        if (!sameName(section.sName, sSection))
            continue;
        for (const Entry &entry : section.vEntries)
            if (sameName(entry.sKey, sKey))
                return entry.sValue;
        // Only the first section of that name is searched, even when a later one of the same name
        // holds the key; putValue follows the same rule.
        return std::nullopt;
    }
    return std::nullopt;
}

QString IniFile::readString(const QString &sSection, const QString &sKey, const QString &sDefault) const
{
    // A key that is present with nothing after "=" gives an empty string, not the default.
    return value(sSection, sKey).value_or(sDefault);
}

int IniFile::readInteger(const QString &sSection, const QString &sKey, int nDefault) const
{
    const std::optional<QString> sValue = value(sSection, sKey);
    if (!sValue)
        return nDefault;
    return parseInteger(*sValue).value_or(nDefault);
}

bool IniFile::readBool(const QString &sSection, const QString &sKey, bool bDefault) const
{
    // Any number but 0 is true; a word such as "true" is not a number, so it gives the default.
    return readInteger(sSection, sKey, bDefault ? 1 : 0) != 0;
}

std::optional<int> IniFile::parseInteger(const QString &sValue)
{
    static const QRegularExpression NUMBER(QStringLiteral(R"(^([+-]?)(?:(?:0[xX]|\$)([0-9A-Fa-f]{1,8})|([0-9]{1,10}))$)"));
    const QRegularExpressionMatch match = NUMBER.match(sValue.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const bool bNegative = match.captured(1) == u"-";
    if (match.hasCaptured(2) && !match.captured(2).isEmpty()) {
        // Eight hexadecimal digits fill the 32 bits, as "$FFFFFFFF" reads -1.
        const auto nBits = static_cast<quint32>(match.captured(2).toUInt(nullptr, 16));
        const qint64 nValue = bNegative ? -static_cast<qint64>(nBits) : static_cast<qint64>(nBits);
        // The value is cut to 32 bits and reread as signed: "$10" gives 16, "-$10" gives -16 and
        // "-$FFFFFFFF" wraps round to 1.
        return static_cast<qint32>(static_cast<quint32>(nValue));
    }
    const qint64 nValue = match.captured(3).toLongLong() * (bNegative ? -1 : 1);
    // Ten decimal digits can exceed an int but not the 64-bit product, so "2147483648" is refused
    // here instead of wrapping as a hexadecimal value does.
    if (nValue < INT_MIN || nValue > INT_MAX)
        return std::nullopt;
    return static_cast<int>(nValue);
}

namespace {

// Refuses names that parseLine would read back differently: a "]" would cut the section name
// short, a "=" would cut the key, and a leading "[" or ";" would turn the entry into a header or a
// comment. A line break would spill into a line of its own.
void checkNames(const QString &sSection, const QString &sKey, const QString &sValue)
{
    if (sSection.trimmed().isEmpty() || hasLineBreak(sSection) || sSection.contains(u']'))
        throw std::invalid_argument("section name not allowed in a settings file");
    if (sKey.trimmed().isEmpty() || hasLineBreak(sKey) || sKey.contains(u'=') || sKey.trimmed().startsWith(u'[')
        || sKey.trimmed().startsWith(u';'))
        throw std::invalid_argument("key name not allowed in a settings file");
    if (hasLineBreak(sValue))
        throw std::invalid_argument("a settings value cannot hold a line break");
}

// The lines with one value put in: replaces the first matching key of the
// first matching section, or adds the key at the end of that section, or
// adds the section at the end.
void putValue(QStringList &vLines, const QString &sSection, const QString &sKey, const QString &sValue)
{
    const QString sNewLine = sKey.trimmed() + u'=' + sValue;
    qsizetype nSectionLine = -1;
    // Where a new key would go; -1 while the section is not found, and again once an existing key
    // has been replaced.
    qsizetype nInsertAt = -1;
    for (qsizetype n = 0; n < vLines.size(); ++n) {
        const ParsedLine parsed = parseLine(vLines.at(n));
        if (parsed.tKind == ParsedLine::SectionHeader) {
            if (nSectionLine >= 0)
                break;
            if (sameName(parsed.sName, sSection)) {
                nSectionLine = n;
                nInsertAt = n + 1;
            }
            continue;
        }
        if (nSectionLine < 0)
            continue;
        if (parsed.tKind == ParsedLine::KeyValue && sameName(parsed.sName, sKey)) {
            vLines[n] = sNewLine;
            nInsertAt = -1;
            break;
        }
        // Blank lines do not move the insertion point, so a new key lands directly under the
        // section's last text. With "[A]", "x=1", "", "[B]", a key added to A goes in at index 2,
        // ahead of the blank line.
        if (!vLines.at(n).trimmed().isEmpty())
            nInsertAt = n + 1;
    }
    if (nSectionLine < 0) {
        vLines.append(u'[' + sSection.trimmed() + u']');
        vLines.append(sNewLine);
    } else if (nInsertAt >= 0) {
        vLines.insert(nInsertAt, sNewLine);
    }
}

} // namespace

void IniFile::writeValue(const QString &sFileName, const QString &sSection, const QString &sKey,
                         const QString &sValue)
{
    writeValues(sFileName, sSection, {{sKey, sValue}});
}

void IniFile::writeValues(const QString &sFileName, const QString &sSection,
                          const QList<std::pair<QString, QString>> &vValues)
{
    // All pairs are checked before the file is touched, so one bad name or value leaves the whole
    // file as it was.
    for (const auto &[sKey, sValue] : vValues)
        checkNames(sSection, sKey, sValue);

    const FileText file = readText(sFileName);
    // A single Windows line end is enough for every line to be written with one.
    const QString sEol = file.sText.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList vLines = splitLines(file.sText);
    // Each pair works on the lines left by the one before, so a section added for the first pair
    // is found by the next, and of two equal keys the later value stays.
    for (const auto &[sKey, sValue] : vValues)
        putValue(vLines, sSection, sKey, sValue);

    QSaveFile saved(sFileName);
    if (!saved.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the settings file " + sFileName.toStdString());
    // The result needs no test here: QSaveFile remembers a failed write and commit then returns
    // false, leaving the old file in place.
    saved.write(encodedText(vLines.join(sEol) + sEol, file.bSingleByte));
    if (!saved.commit())
        throw std::runtime_error("cannot write the settings file " + sFileName.toStdString());
}
