#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A settings file in the "ini" format, read the way the system's profile
// functions read it: "[section]" lines open sections, "key=value" lines hold
// values, ";" lines are comments; section and key names match without regard
// to case and the first match wins; lines before the first section and lines
// without "=" are ignored; a value is kept as written (commas included), only
// trimmed; a "[" line without "]" opens nothing. Files are UTF-8, or, when
// their bytes are not UTF-8, in a single-byte code page read as Latin-1 (a
// file carried over from a workstation whose profile functions wrote it so).
// A missing file reads as empty.
class IniFile {
public:
    // Reads the whole file; throws std::runtime_error when it exists but
    // cannot be read.
    explicit IniFile(const QString &sFileName);

    // The same reading of a text already in memory.
    static IniFile fromText(const QString &sText);

    std::optional<QString> value(const QString &sSection, const QString &sKey) const;

    QString readString(const QString &sSection, const QString &sKey, const QString &sDefault) const;
    // Decimal, or hexadecimal after "0x", "0X" or "$"; the default for
    // anything else and for values outside 32 bits.
    int readInteger(const QString &sSection, const QString &sKey, int nDefault) const;
    // Read as an integer; anything but 0 is true.
    bool readBool(const QString &sSection, const QString &sKey, bool bDefault) const;

    // The integer a value text stands for, with the rules of readInteger.
    static std::optional<int> parseInteger(const QString &sValue);

    // Writes one value into the file at once: replaces the first matching key
    // of the first matching section, or adds the key at the end of that
    // section, or adds the section at the end of the file; every other line
    // stays as it was. Throws std::invalid_argument for names or values that
    // the format cannot hold (line breaks, "]" in a section, "=" in a key) and
    // std::runtime_error when the file cannot be read or written.
    static void writeValue(const QString &sFileName, const QString &sSection, const QString &sKey,
                           const QString &sValue);
    // Several values of one section written the same way, in one replace of
    // the file: either all of them land or the file stays as it was.
    static void writeValues(const QString &sFileName, const QString &sSection,
                            const QList<std::pair<QString, QString>> &vValues);

private:
    IniFile() = default;
    void parse(const QString &sText);

    struct Entry {
        QString sKey;
        QString sValue;
    };
    struct Section {
        QString sName;
        QList<Entry> vEntries;
    };

    QList<Section> m_vSections;
};
