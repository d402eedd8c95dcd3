#include "core/log/LogFileWriter.h"

#include "core/log/FileAppend.h"
#include "core/util/Util.h"
#include "platform/os/Clock.h"

#include <QDir>

namespace {

// Control characters of a line (CR and LF of a caller's display name or a
// chat text, escape sequences for a terminal) are written as visible marks,
// so that no text logged can end its line and forge the next one.
QString WithVisibleControls(const QString &sLine)
{
    QString sOut;
    sOut.reserve(sLine.size());
    for (const QChar ch : sLine) {
        const char16_t c = ch.unicode();
        if (c == u'\r')
            sOut += QStringLiteral("\\r");
        else if (c == u'\n')
            sOut += QStringLiteral("\\n");
        else if (ch.category() == QChar::Other_Control || c == 0x2028 || c == 0x2029)
            sOut += QStringLiteral("\\x{%1}").arg(int(c), 2, 16, QLatin1Char('0'));
        else
            sOut += ch;
    }
    return sOut;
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

QByteArray LogFileWriter::Encode(const QString &sLine)
{
    // Tabs and runs of blanks become one blank, so a line stays one line of evenly spaced words.
    return WithVisibleControls(TUtil::CollapseSpaces(sLine)).toUtf8() + "\r\n";
}

qint64 LogFileWriter::Append(const QByteArray &bytes, bool bContinuesLine)
{
    if (!bContinuesLine || lastFile.isEmpty())
        lastFile = FileNameFor(Clock::Now().date());
    return AppendToFile(lastFile, bytes);
}
