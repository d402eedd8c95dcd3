#include "core/db/QuerySQLErrorFile.h"

#include <QDir>
#include <QFile>

#include <mutex>

QString QuerySQLErrorFile::FileName(const QString &sFolder)
{
    return QDir(sFolder).filePath(QStringLiteral("QUERYSQLERROR.sql"));
}

bool QuerySQLErrorFile::Append(const QString &sFolder, const std::vector<QString> &lines)
{
    if (lines.empty())
        return true;
    QByteArray block;
    for (const QString &line : lines) {
        block.append(line.toUtf8());
        block.append("\r\n");
    }
    static std::mutex fileLock;
    const std::lock_guard guard(fileLock);
    if (!QDir().mkpath(sFolder))
        return false;
    QFile file(FileName(sFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(block) == block.size() && file.flush();
}
