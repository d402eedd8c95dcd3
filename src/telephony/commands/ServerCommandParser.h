#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// What one server command message says, read line by line from the NOTIFY
// text. Pure: no SIP, no database, no log.
struct TServerCommandMessage {
    static constexpr int nMaxVariables = 100;

    bool bFromFound = false;
    bool bToFound = false;
    bool bCommandFound = false;
    bool bRequestIDFound = false;
    bool bDestFound = false;
    QString sCommand;
    QString sRequestID = QStringLiteral("0");
    QString sDest;
    // Name and value of every variable line, in order (at most nMaxVariables).
    std::vector<std::pair<QString, QString>> vVariables;
    // Variable lines with fewer than three colon-separated pieces.
    int nMalformedVariables = 0;
    // Variable lines past the last position, left out.
    int nExtraVariables = 0;
    // At least one variable line had a name and a value.
    bool bHasVariables = false;

    // From the platform to this agent, with a command.
    bool IsForMe() const { return bFromFound && bToFound && bCommandFound; }
    // "#" + name + "#" + value for every variable; built only when the
    // message has a request id, a destination and variables.
    QString VariableText() const;
};

namespace ServerCommandParser {

// sSipUser is the agent's SIP user, which the To line must name.
TServerCommandMessage Parse(const QString &sText, const QString &sSipUser);

// Letters a to z made capitals, nothing else changed.
QString AsciiUpper(const QString &sText);

// The pieces of a command's variable text split at every "#": piece 0 is
// empty, then name and value of each variable in turn. An empty text has no
// pieces.
QStringList VariablePieces(const QString &sVariables);

}
