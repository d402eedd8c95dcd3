#pragma once

#include <QString>

// A folder that only the current user can open, for the program's lock and
// socket: $XDG_RUNTIME_DIR when it is the user's own and private, otherwise
// /tmp/kytagent-<uid>, created with mode 0700. Empty when no such folder can
// be had (someone else owns it, or it is open to others).
QString UserRuntimeFolder();

// Whether path is a real folder (not a link) owned by the current user that
// no one else may enter.
bool IsPrivateFolder(const QString &path);
