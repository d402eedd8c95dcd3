#include "core/log/LogFileWriter.h"

#include "core/log/FileAppend.h"
#include "core/util/Util.h"
#include "platform/os/Clock.h"

#include <QDir>

LogFileWriter::LogFileWriter(QString sFolder, QString sPrefix)
    : folder(std::move(sFolder)), prefix(std::move(sPrefix))
{
}

QString LogFileWriter::FileNameFor(const QDate &day) const
{
    return QDir(folder).filePath(prefix + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
}

QByteArray LogFileWriter::Encode(const QString &sLine)
{
    // Tabs and runs of blanks become one blank, so a line stays one line of evenly spaced words.
    return TUtil::CollapseSpaces(sLine).toUtf8() + "\r\n";
}

qint64 LogFileWriter::Append(const QByteArray &bytes, bool bContinuesLine)
{
    if (!bContinuesLine || lastFile.isEmpty())
        lastFile = FileNameFor(Clock::Now().date());
    return AppendToFile(lastFile, bytes);
}
