// The server-command parser on arbitrary message text, with the properties the
// reader relies on.
#include "telephony/commands/ServerCommandParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString sText = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const TServerCommandMessage msg = ServerCommandParser::Parse(sText, QStringLiteral("1001"));
    if (static_cast<int>(msg.vVariables.size()) > TServerCommandMessage::nMaxVariables)
        std::abort();
    if (!msg.bRequestIDFound && msg.sRequestID != QStringLiteral("0"))
        std::abort();
    // Values are single pieces between colons.
    for (const auto &[sName, sValue] : msg.vVariables)
        if (sName.contains(u':') || sValue.contains(u':'))
            std::abort();
    const QStringList vPieces = ServerCommandParser::VariablePieces(msg.VariableText());
    if (!vPieces.isEmpty() && !vPieces.front().isEmpty())
        std::abort();
    return 0;
}
