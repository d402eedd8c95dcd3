/*
 * Reads the resident set from the VmRSS line of /proc/self/status, leaving 0 if that cannot be
 * opened, and adds up glibc's in-use arena bytes and mapped bytes for the heap.
 */
#include "ProcessMemory.h"

#include <QFile>

#include <malloc.h>

ProcessMemory MeasureProcessMemory()
{
    ProcessMemory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                memory.nResidentKb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    const struct mallinfo2 heap = mallinfo2();
    memory.nHeapKb = static_cast<qint64>((heap.uordblks + heap.hblkhd) / 1024);
    return memory;
}
