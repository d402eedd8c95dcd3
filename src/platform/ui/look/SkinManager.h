#pragma once

#include <QString>

// The program's look: applies a skin archive (see SkinArchive.h) to the whole
// application.
class SkinManager
{
public:
    // Reads sSkinDirectory + sSkinName + ".asz" and gives the application the
    // skin's palette and style sheet, with password fields showing "*" for
    // each character. False, leaving the look unchanged, when the archive
    // cannot be read.
    static bool Activate(const QString &sSkinDirectory, const QString &sSkinName);
};
