// Reads arbitrary bytes as a settings file, then writes one value into it and
// checks that the value reads back.
#include "core/util/machine/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

const QString &scratchFile()
{
    static const QString sFile = QDir::tempPath() + "/kyt_fuzz_ini_" + QString::number(QCoreApplication::applicationPid()) + ".ini";
    return sFile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // The last three lines of the input name the section, key and value to write.
    QList<QByteArray> vParts = bytes.split('\n');
    const QString sValue = vParts.size() > 1 ? QString::fromUtf8(vParts.takeLast()) : QString();
    const QString sKey = vParts.size() > 1 ? QString::fromUtf8(vParts.takeLast()) : QStringLiteral("KEY");
    const QString sSection = vParts.size() > 1 ? QString::fromUtf8(vParts.takeLast()) : QStringLiteral("SECTION");

    const IniFile ini = IniFile::fromText(QString::fromUtf8(bytes));
    const std::optional<QString> sRead = ini.value(sSection, sKey);
    if (sRead)
        (void)IniFile::parseInteger(*sRead);
    (void)ini.readInteger(QStringLiteral("BD"), QStringLiteral("DPORT"), 53306);

    {
        QFile file(scratchFile());
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(bytes);
    }
    try {
        IniFile::writeValue(scratchFile(), sSection, sKey, sValue);
    } catch (const std::invalid_argument &) {
        return 0;   // names or values the format cannot hold
    }
    const std::optional<QString> sBack = IniFile(scratchFile()).value(sSection, sKey);
    if (!sBack || *sBack != sValue.trimmed())
        std::abort();
    return 0;
}
