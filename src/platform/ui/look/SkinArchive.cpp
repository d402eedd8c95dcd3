/*
 * Turns a compressed skin file into a SkinTheme. Read limits the file's size and passes its bytes
 * to Parse, which checks the claimed length, unpacks, reads the JSON and converts the palette. The
 * first failed check returns nothing rather than a partly filled theme.
 */
#include "platform/ui/look/SkinArchive.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace {

constexpr int nSkinFormat = 1;
// A theme is a few kilobytes; anything claiming far more is not one of ours
// (and a forged length must not make us allocate it).
constexpr qint64 nLargestArchive = 4 * 1024 * 1024;
constexpr quint32 nLargestTheme = 16 * 1024 * 1024;

quint32 ClaimedLength(const QByteArray &archive)
{
    // A plain char may be signed: without the first cast a byte of 0x80 or more could set all the
    // higher bits too.
    const auto byte = [&archive](int n) { return static_cast<quint32>(static_cast<unsigned char>(archive[n])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

namespace SkinArchive {

std::optional<SkinTheme> Parse(const QByteArray &archive)
{
    // The size test must come first, as ClaimedLength indexes four bytes unchecked; the fifth is
    // the least a zlib stream could add.
    if (archive.size() < 5 || ClaimedLength(archive) > nLargestTheme)
        return std::nullopt;
    const QByteArray content = qUncompress(archive);
    // qUncompress reports damaged data as an empty array, so an archive of empty content is
    // refused as well.
    if (content.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A missing or non-numeric format reads as 0 and is refused here too.
    if (root.value(QLatin1StringView("format")).toInt() != nSkinFormat)
        return std::nullopt;

    SkinTheme theme;
    // A missing name, style sheet or palette is no error and simply stays empty.
    theme.sName = root.value(QLatin1StringView("name")).toString();
    theme.sStyleSheet = root.value(QLatin1StringView("styleSheet")).toString();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QJsonObject palette = root.value(QLatin1StringView("palette")).toObject();
    for (auto it = palette.begin(); it != palette.end(); ++it) {
        bool bKnown = false;
        const int nRole = roles.keyToValue(it.key().toLatin1().constData(), &bKnown);
        const QColor colour = QColor::fromString(it.value().toString());
        if (!bKnown || !colour.isValid())
            return std::nullopt;
        theme.vColours.append({static_cast<QPalette::ColorRole>(nRole), colour});
    }
    return theme;
}

std::optional<SkinTheme> Read(const QString &sFileName)
{
    QFile file(sFileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > nLargestArchive)
        return std::nullopt;
    return Parse(file.readAll());
}

} // namespace SkinArchive
