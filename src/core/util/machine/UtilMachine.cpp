/*
 * Answers questions about the machine, its folders and its files, mostly by handing them to the
 * platform classes. Only the version data is put together here.
 */
#include "core/util/Util.h"

#include "platform/os/FileQueries.h"
#include "platform/os/MachineIdentity.h"
#include "platform/os/SystemFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

QString TUtil::GetIPAddress()
{
    return MachineIdentity::ipv4Address();
}

QString TUtil::GetMacAddress()
{
    return MachineIdentity::macAddress();
}

QString TUtil::GetComputerName()
{
    return MachineIdentity::computerName();
}

QString TUtil::GetAppDataPath()
{
    return SystemFolders::appDataPath();
}

QString TUtil::GetSpecialFolderPath(int nFolderId)
{
    // An unknown folder yields this marker text, not an empty one, so callers must test for it
    // before building a path.
    return SystemFolders::specialFolder(nFolderId).value_or(QStringLiteral("##DiretorioNIL"));
}

TEXEVersionData TUtil::GetFileVersionInfo(const QString &sFileName)
{
    // Program files here carry no version block; the running program's one
    // is the build's version.
    const QString sProgram = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // Canonical paths let a symbolic link or relative path to the running program match. They are
    // empty for a file that does not exist, so without the isEmpty test two empty paths would
    // count as equal.
    if (sProgram.isEmpty() || QFileInfo(sFileName).canonicalFilePath() != sProgram)
        throw std::runtime_error("no version information in " + sFileName.toStdString());
    TEXEVersionData data;
    data.CompanyName = QStringLiteral("Quorvel");
    data.FileDescription = QStringLiteral("Kyt Agent");
    data.FileVersion = QStringLiteral(KYT_PRODUCT_VERSION);
    data.InternalName = QStringLiteral("KytAgent");
    // Taken from the resolved path: started through a link, the program reports the name of the
    // link's target.
    data.OriginalFileName = QFileInfo(sProgram).fileName();
    data.ProductName = QStringLiteral("Kyt Agent");
    data.ProductVersion = QStringLiteral(KYT_PRODUCT_VERSION);
    return data;
}

qint64 TUtil::GetFileSize(const QString &sFileName)
{
    return FileQueries::fileSize(sFileName);
}

QString TUtil::GetMimeType(const QString &sFileName)
{
    return FileQueries::mimeTypeByExtension(sFileName);
}
