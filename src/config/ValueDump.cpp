/*
 * Gathers a dump text through callbacks and logs it as one line, keeping exceptions of the
 * callbacks away from the caller.
 */
#include "config/ValueDump.h"

#include "config/StatementLog.h"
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
        text += part();
    } catch (...) {
        // Assigning shares the constant's buffer, so this needs no new text memory even if the
        // part failed for lack of it.
        text = sTooLong;
    }
}

void ValueDump::Log(const QString &sRoutine) const noexcept
{
    if (!wanted)
        return;
    try {
        HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, ContainersDump(text));
    } catch (...) {
        HelperSQLLog(sRoutine, LOG_LEVEL_INTENSIVE, ContainersDump(sTooLong));
    }
}
