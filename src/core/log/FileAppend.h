#pragma once

#include <QByteArray>
#include <QString>

// Appends the bytes to the file (created owner-only when missing) and answers how many
// reached it: all of them, some (the disk filled up part-way) or none.
qint64 AppendToFile(const QString &sPath, const QByteArray &bytes);
