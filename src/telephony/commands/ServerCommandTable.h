#pragma once

#include <QString>

// One server command as the reader hands it on.
struct TServerCommand {
    QString sCommand;
    QString sRequestID;
    QString sDest;
    QString sVariables;
};

// What a command's body reports once it has acknowledged: empty when it did
// its work, otherwise why it did not.
using TServerCommandBody = QString (*)(const TServerCommand &command);

struct TServerCommandEntry {
    const char *sName;
    // The starter's and the body's name, as the log names them.
    const char *sStarter;
    const char *sClass;
    TServerCommandBody body;
    // Whether this command, with these variables, ends the agent's session:
    // such a command puts away a box that waits for the agent, and its body
    // logs the agent off. None for a command that never does.
    bool (*endsTheSession)(const TServerCommand &command) = nullptr;

    bool EndsTheSession(const TServerCommand &command) const { return endsTheSession && endsTheSession(command); }
};

namespace ServerCommandTable {

// The entry whose name equals sCommand without regard to letter case; null when none.
const TServerCommandEntry *Find(const QString &sCommand);

}
