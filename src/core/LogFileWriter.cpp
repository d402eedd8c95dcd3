/*
 * Appends batches of log lines to a file named after the prefix and the current day. Append builds
 * the whole batch in memory through appendCollapsed, then opens, writes and flushes once, so a
 * batch goes entirely to the day on which it is written.
 */
#include "core/LogFileWriter.h"

#include "platform/os/Clock.h"

#include <QDir>
#include <QFile>

namespace {

// Tabs become blanks and every run of blanks one blank, so a line stays one
// line of evenly spaced words in the file.
void appendCollapsed(QByteArray &out, const QString &line)
{
    QString collapsed;
    collapsed.reserve(line.size());
    bool lastWasBlank = false;
    for (QChar c : line) {
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        // A tab is already a blank here, so "a", tab, blank, "b" becomes "a b": the second blank
        // finds lastWasBlank set and is dropped.
        if (c == QLatin1Char(' ') && lastWasBlank)
            continue;
        lastWasBlank = c == QLatin1Char(' ');
        collapsed.append(c);
    }
    out.append(collapsed.toUtf8());
    out.append("\r\n");
}

} // namespace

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
    for (const QString &line : lines)
        appendCollapsed(block, line);

    QFile file(FileNameFor(Clock::Now().date()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(block) == block.size() && file.flush();
}
