#pragma once

#include <QFileDevice>
#include <QString>

// Logs, the failed-statement journal and call recordings hold customer data
// and SQL, and several agents may share one installation: their folders and
// files are kept from every user but their owner.

inline constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the folder (and any missing parent) and lets only its owner in;
// false when it cannot be had: it cannot be made, another user owns it, or
// this user cannot write into it.
bool MakeOwnerOnlyFolder(const QString &sPath);

// Whether the folder exists and belongs to the user the program runs as.
bool IsOwnFolder(const QString &sPath);

// Every file and folder the process makes from now on is its owner's only.
void KeepNewFilesOwnerOnly();
