#include "core/log/FileAppend.h"

#include "platform/os/OwnerOnly.h"

#include <QFile>

qint64 AppendToFile(const QString &sPath, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return 0;
    // Unbuffered, so the count is what the system took, not what a buffer held.
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, ownerOnlyFile))
        return 0;
    return qMax<qint64>(0, file.write(bytes));
}
