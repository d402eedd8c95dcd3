#pragma once

#include <QString>

#include <optional>

// Folders of the user's session.
class SystemFolders {
public:
    // The user's application-data folder, without a closing separator; empty
    // when the system gives none.
    static QString appDataPath();

    // A folder given by the shell's special-folder number (5 is the user's
    // documents); nothing for a number without an equivalent here.
    static std::optional<QString> specialFolder(int nFolderId);
};
