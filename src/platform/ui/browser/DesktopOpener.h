#pragma once

#include <QUrl>

#include <functional>

// Every address the program hands to the desktop's default browser goes
// through here, so that a test can take the addresses instead.
namespace DesktopOpener {

// Opens the address; false when the desktop refused it.
bool Open(const QUrl &url);
// Opens a file of this computer with the desktop's program for its kind. The
// desktop answers later: onRefused runs, on the window's thread, when it has
// no program for the file or the program could not be run.
void OpenFile(const QString &sPath, std::function<void()> onRefused);
// Replaces the desktop for the tests; an empty function restores it.
void SetOpener(std::function<bool(const QUrl &)> opener);

} // namespace DesktopOpener
