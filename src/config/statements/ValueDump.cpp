/*
 * Collects the text of a dump and logs it only if ValueDumpsWanted() was true at construction.
 * Parts come in as callables, so an unwanted dump never builds its text; Log wraps each collected
 * text with ContainersDump.
 */
#include "config/statements/ValueDump.h"

#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"

namespace {

const QString sTooLong = QStringLiteral("Too long...");

} // namespace

QString ContainersDump(const QString &sEntries)
{
    return QStringLiteral("Containers and Values Received(") + sEntries + QLatin1Char(')');
}

ValueDump::ValueDump() : wanted(ValueDumpsWanted()) {}

void ValueDump::Append(const std::function<QString()> &part) noexcept
{
    if (!wanted)
        return;
    try {
        // last() needs an element, so the first part starts from an empty text; after AddLines a
        // part extends the last line.
        if (texts.isEmpty())
            texts.append(QString());
        texts.last() += part();
    } catch (...) {
        texts = QStringList{sTooLong};
    }
}

void ValueDump::AddLines(const std::function<QStringList()> &lines) noexcept
{
    if (!wanted)
        return;
    try {
        texts += lines();
    } catch (...) {
        texts = QStringList{sTooLong};
    }
}

void ValueDump::Log(const QString &sRoutine) const noexcept
{
    for (const QString &sText : texts) {
        try {
            HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, ContainersDump(sText));
        } catch (...) {
            HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, ContainersDump(sTooLong));
        }
    }
}
