#include "core/log/LogFileWriter.h"

#include "core/util/Util.h"
#include "platform/os/Clock.h"

#include <QDir>
#include <QFile>


LogFileWriter::LogFileWriter(QString sFolder, QString sPrefix)
    : folder(std::move(sFolder)), prefix(std::move(sPrefix))
{
}

QString LogFileWriter::FileNameFor(const QDate &day) const
{
    return QDir(folder).filePath(prefix + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
}

bool LogFileWriter::Append(const std::vector<QString> &lines) const
{
    if (lines.empty())
        return true;
    QByteArray block;
    block.reserve(static_cast<qsizetype>(lines.size()) * 96);
    // Tabs and runs of blanks become one blank, so a line stays one line of evenly spaced words.
    for (const QString &line : lines) {
        block.append(TUtil::CollapseSpaces(line).toUtf8());
        block.append("\r\n");
    }

    QFile file(FileNameFor(Clock::Now().date()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(block) == block.size() && file.flush();
}
