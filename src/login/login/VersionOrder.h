#pragma once

#include <QString>

// Whether the installed program is older than the published version, so the
// login is to update it. Dotted numbers compare part by part ("1.2" and
// "1.2.0" are the same version); a version that is not dotted numbers counts
// as older whenever the two texts differ.
bool IsOlderVersion(const QString &sInstalled, const QString &sPublished);
