#pragma once

#include "integrations/IntegrationVariables.h"

#include <QString>
#include <QStringList>

#include <optional>

// The integrations that act on this machine. Each answers an empty text when
// done, else why it refused or failed.
namespace IntegrationLocalActions {

// Rewrites INTEGRADOR.CFG of the folder (an absolute path, made when missing)
// with the text as its one line: line ends and NUL characters in the text are
// dropped. The file is replaced whole or left as it was.
QString WriteFile(const QString &sFolder, const QString &sText);

// The program's arguments: one per item in slot order, "name=value" or the
// bare value, NUL characters dropped; nothing when a bare value would read
// as an option (it begins with "-").
std::optional<QStringList> ProgramArguments(const QList<TIntegrationItem> &vItems);

// Starts the program (an absolute path; no shell, no search of PATH) with
// those arguments, without waiting for it.
QString StartProgram(const QString &sProgram, const QList<TIntegrationItem> &vItems);

} // namespace IntegrationLocalActions
