#pragma once

#include <QUrl>

#include <functional>

// Every address the program hands to the desktop's default browser goes
// through here, so that a test can take the addresses instead.
namespace DesktopOpener {

// Opens the address; false when the desktop refused it.
bool Open(const QUrl &url);
// Replaces the desktop for the tests; an empty function restores it.
void SetOpener(std::function<bool(const QUrl &)> opener);

} // namespace DesktopOpener
