#include "core/util/time/RegionalFormat.h"

#include "core/records/Variables.h"
#include "core/util/AgentLanguage.h"

QLocale RegionalFormat()
{
    const QLocale machine = QLocale::system();
    return machine.language() == QLocale::C ? AgentLanguage::LocaleOf(nLanguage) : machine;
}
