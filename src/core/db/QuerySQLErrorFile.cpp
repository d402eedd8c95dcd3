/*
 * Appends to and shortens the journal file under one process-wide lock, shared by all folders.
 */
#include "core/db/QuerySQLErrorFile.h"

#include "core/log/FileAppend.h"
#include "platform/os/OwnerOnly.h"

#include <QDir>
#include <QFile>

#include <mutex>

namespace {

std::mutex &FileLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

QString QuerySQLErrorFile::FileName(const QString &sFolder)
{
    return QDir(sFolder).filePath(QStringLiteral("QUERYSQLERROR.sql"));
}

QByteArray QuerySQLErrorFile::Encode(const QString &sLine)
{
    return sLine.toUtf8() + "\r\n";
}

qint64 QuerySQLErrorFile::Append(const QString &sFolder, const QByteArray &bytes)
{
    const std::lock_guard guard(FileLock());
    if (!MakeOwnerOnlyFolder(sFolder))
        return 0;
    return AppendToFile(FileName(sFolder), bytes);
}

bool QuerySQLErrorFile::CutTail(const QString &sFolder, qint64 nBytes)
{
    // The lock covers this call alone, so the caller must ensure nobody appended since.
    const std::lock_guard guard(FileLock());
    QFile file(FileName(sFolder));
    // A file shorter than nBytes stays untouched, so resize never gets a negative length.
    return file.size() >= nBytes && file.resize(file.size() - nBytes);
}
