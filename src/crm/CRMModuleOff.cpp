/*
 * Lets a switched-on module pass in silence; otherwise the same translated text goes first to the
 * log, then to a tray balloon.
 */
#include "crm/CRMModuleOff.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"

namespace CRMModuleOff {

bool ModuleOn(bool bAct, const char *sSender, const TTextTriple &message)
{
    if (bAct)
        return true;
    WriteLog(QString::fromLatin1(sSender), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), 5);
    return false;
}

} // namespace CRMModuleOff
