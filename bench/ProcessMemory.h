#pragma once

#include <QtGlobal>

// What the process holds: its resident set and the heap blocks it has taken
// from malloc and not given back (every arena, mapped blocks included), in kB.
struct ProcessMemory {
    qint64 nResidentKb = 0;
    qint64 nHeapKb = 0;
};

ProcessMemory MeasureProcessMemory();
