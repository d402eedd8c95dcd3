#pragma once

#include <QString>

// Whether the installed program is older than the published version, so the
// login is to update it. Dotted numbers compare part by part ("1.2" and
// "1.2.0" are the same version); with the same numbers a suffix marks a
// pre-release, earlier than the plain release ("1.0.0-rc1" before "1.0.0"),
// and two suffixes compare with their numbers as numbers ("rc2" before
// "rc10"). A version that does not begin with numbers counts as older
// whenever the two texts differ.
bool IsOlderVersion(const QString &sInstalled, const QString &sPublished);
