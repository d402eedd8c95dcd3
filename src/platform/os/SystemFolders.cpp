/*
 * Maps numeric folder ids to Qt's standard locations and returns the writable path for each. Both
 * lookups pass their result through the same trimming, so callers can append a separator and a
 * name. Folders are only named here, not created.
 */
#include "platform/os/SystemFolders.h"

#include <QDir>
#include <QStandardPaths>

#include <utility>

namespace {

// The shell's special-folder numbers the program can meet, and their places here.
constexpr std::pair<int, QStandardPaths::StandardLocation> FOLDERS[] = {
    {0x0000, QStandardPaths::DesktopLocation},     {0x0005, QStandardPaths::DocumentsLocation},
    {0x000D, QStandardPaths::MusicLocation},       {0x000E, QStandardPaths::MoviesLocation},
    {0x0010, QStandardPaths::DesktopLocation},     {0x0014, QStandardPaths::FontsLocation},
    {0x001A, QStandardPaths::GenericDataLocation}, {0x001C, QStandardPaths::GenericDataLocation},
    {0x0020, QStandardPaths::GenericCacheLocation}, {0x0027, QStandardPaths::PicturesLocation},
    {0x0028, QStandardPaths::HomeLocation},
};

// "/data//" becomes "/data", while the size check keeps the root "/" from turning into an empty
// path. An empty path stays empty.
QString withoutClosingSeparator(QString sPath)
{
    while (sPath.size() > 1 && sPath.endsWith(QLatin1Char('/')))
        sPath.chop(1);
    return QDir::toNativeSeparators(sPath);
}

} // namespace

QString SystemFolders::appDataPath()
{
    return withoutClosingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::optional<QString> SystemFolders::specialFolder(int nFolderId)
{
    // Several ids may share a place: 0x001A and 0x001C give the same folder.
    for (const auto &[nId, location] : FOLDERS) {
        if (nId != nFolderId)
            continue;
        const QString sPath = QStandardPaths::writableLocation(location);
        // A known id without a writable place gives the same answer as an unknown one.
        if (sPath.isEmpty())
            return std::nullopt;
        return withoutClosingSeparator(sPath);
    }
    return std::nullopt;
}
