#pragma once

#include <QString>

// A folder that only the current user can open, for the program's lock and
// socket, the first that can be had of: $XDG_RUNTIME_DIR when it is the user's
// own and private; <temp>/kytagent-<uid>, created with mode 0700; and, when
// another user holds that name first, <home>/.kytagent-runtime-<host>, created
// with mode 0700 (per host, since a home may be shared by several machines).
// Empty when none of them is private to the user.
QString UserRuntimeFolder();

// Whether path is a real folder (not a link) owned by the current user that
// no one else may enter.
bool IsPrivateFolder(const QString &path);
