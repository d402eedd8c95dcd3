/*
 * Falls back to Brazilian Portuguese when the system locale is C.
 */
#include "core/util/time/RegionalFormat.h"

QLocale RegionalFormat()
{
    const QLocale machine = QLocale::system();
    return machine.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : machine;
}
