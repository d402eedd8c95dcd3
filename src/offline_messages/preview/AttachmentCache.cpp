/*
 * Decides where an attachment is kept on disk, writes it there and judges whether opening it would
 * run something. PathOf joins FolderOf and SafeFileName and returns an empty string when it
 * refuses a location, so its result must be checked before it goes to Store. The size limit comes
 * from the configuration file at each call.
 */
#include "offline_messages/preview/AttachmentCache.h"

#include "core/records/Variables.h"
#include "core/util/machine/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

namespace {

// Counted in UTF-8 bytes, not characters, so accented names reach it sooner.
constexpr int nMaxNameBytes = 255;

QString Settings()
{
    return MyAppInfo.sAppFilePath + QStringLiteral("Lib/Config.ini");
}

// Cuts the name to the byte limit, keeping its extension and whole characters.
QString Shortened(const QString &sName)
{
    if (sName.toUtf8().size() <= nMaxNameBytes)
        return sName;
    // A dot in first position does not start an extension.
    const qsizetype nDot = sName.lastIndexOf(QLatin1Char('.'));
    QString sExtension = nDot > 0 ? sName.mid(nDot) : QString();
    // An overlong extension is treated as part of the stem, so it can be cut like the rest.
    if (sExtension.toUtf8().size() > 32)
        sExtension.clear();
    QString sStem = nDot > 0 && !sExtension.isEmpty() ? sName.left(nDot) : sName;
    // 300 letters followed by ".pdf" are cut to 251 letters, which with the 4 bytes of the
    // extension makes 255.
    while (!sStem.isEmpty() && (sStem + sExtension).toUtf8().size() > nMaxNameBytes) {
        sStem.chop(1);
        // Chopping one unit may leave half of a surrogate pair; the other half goes too.
        if (!sStem.isEmpty() && sStem.back().isHighSurrogate())
            sStem.chop(1);
    }
    return sStem + sExtension;
}

} // namespace

namespace AttachmentCache {

QString SafeFileName(const QString &sStored, qint64 nAttachmentID)
{
    QString sName = sStored;
    // Backslashes become slashes first, so a Windows path is split on any platform:
    // "C:\docs\report.pdf" gives "report.pdf".
    sName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    sName = sName.mid(sName.lastIndexOf(QLatin1Char('/')) + 1);
    QString sClean;
    for (const QChar ch : sName)
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F && ch.category() != QChar::Other_Control)
            sClean += ch;
    sClean = sClean.trimmed();
    // Leading dots are dropped, which also empties "." and ".."; such a name for attachment 7
    // becomes "attachment-7".
    while (sClean.startsWith(QLatin1Char('.')))
        sClean.remove(0, 1);
    sClean = Shortened(sClean);
    return sClean.isEmpty() ? QStringLiteral("attachment-%1").arg(nAttachmentID) : sClean;
}

QString FolderOf(const QString &sHome, qint64 nAttachmentID)
{
    // Without a positive id or a home there is no folder, and PathOf passes the empty result on.
    if (nAttachmentID <= 0 || sHome.isEmpty())
        return {};
    return QDir::cleanPath(sHome + QStringLiteral("/TempFiles/OfflineMessage_") + QString::number(nAttachmentID));
}

QString PathOf(const QString &sHome, qint64 nAttachmentID, const QString &sStored)
{
    const QString sFolder = FolderOf(sHome, nAttachmentID);
    if (sFolder.isEmpty())
        return {};
    const QString sPath = QDir::cleanPath(sFolder + QLatin1Char('/') + SafeFileName(sStored, nAttachmentID));
    // The folder itself may be reached through links; the file must sit directly in it.
    if (QFileInfo(sPath).absolutePath() != QFileInfo(sFolder).absoluteFilePath())
        return {};
    // A link is refused even when it points nowhere yet.
    const QFileInfo existing(sPath);
    if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
        return {};
    return sPath;
}

bool Store(const QString &sPath, const QByteArray &vBytes)
{
    const QFileInfo target(sPath);
    QDir folder = target.dir();
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    QFile::setPermissions(folder.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFileInfo(folder.canonicalPath()).isSymLink())
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed or short
    // write leaves an existing target as it was.
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Narrowed to the owner before any bytes are written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(vBytes) != vBytes.size())
        return false;
    if (!file.commit())
        return false;
    return QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Checks the type found from the content and the one found from the extension, since either may
// reveal a program: a shell script named "notes.txt" shows by its content, "setup.msi" also by its
// name. inherits() accepts the listed types and those derived from them.
bool RunsWhenOpened(const QString &sPath)
{
    const QMimeDatabase mimes;
    for (const QMimeType &type : {mimes.mimeTypeForFile(sPath, QMimeDatabase::MatchContent),
                                  mimes.mimeTypeForFile(sPath, QMimeDatabase::MatchExtension)}) {
        for (const char *sRunnable : {"application/x-executable", "application/x-sharedlib", "application/x-elf",
                                      "application/x-pie-executable", "application/x-shellscript",
                                      "application/x-desktop", "application/x-ms-dos-executable",
                                      "application/x-msdownload", "application/x-msi", "application/x-perl",
                                      "text/x-python", "application/x-python", "application/javascript",
                                      "application/x-java-archive", "application/vnd.microsoft.portable-executable"})
            if (type.inherits(QString::fromLatin1(sRunnable)))
                return true;
    }
    return false;
}

qint64 MaxBytes()
{
    // Widened to 64 bits before multiplying, because 2048 MB would already overflow an int. The
    // default of 25 gives 26214400 bytes.
    return static_cast<qint64>(IniFile(Settings()).readInteger(QStringLiteral("OTHER_OPTIONS"),
                                                                QStringLiteral("OFFLINEMESSAGE_ATTACHMENT_MAX_MB"), 25)) *
           1024 * 1024;
}

} // namespace AttachmentCache
