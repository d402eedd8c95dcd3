#pragma once

#include <QString>
#include <QtGlobal>

// How instances of the program on one desktop find each other.
namespace InstanceIdentity {

// The main window's class name: a second start looks for it.
inline constexpr char sMainWindowClass[] = "QuorvelKytAgent.App";

// The hand-off marker, the same on both sides; the receiver refuses any other.
inline constexpr quint32 nHandOffMarker = 0x4B595441;

// The main window's socket, in the user's private folder (empty when there is none).
QString MainWindowSocketPath();
// The lock that a starting or running instance holds, standing for its title.
QString TitleLockPath();

} // namespace InstanceIdentity
