/*
 * Takes the text of a clicked list cell to the telephony through one process-wide function, which
 * SetDial must install before Dial can do more than report an error. Dial cleans the text first,
 * then either dials or only shows the number and warns.
 */
#include "core/util/ListDial.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"

namespace ListDial {

namespace {

// User-interface thread only, like every click on a list.
TDial &Installed()
{
    static TDial dial;
    return dial;
}

} // namespace

void SetDial(TDial dial)
{
    Installed() = std::move(dial);
}

bool HasDial()
{
    return static_cast<bool>(Installed());
}

bool Dial(const QString &sSender, const QString &sClicked, TMainModuleType_OPT tModule,
          const std::function<QString(const QString &sNumber)> &feature)
{
    const QString sNumber = TUtil::KeepDialChars(sClicked);
    if (sNumber.isEmpty())
        return false;
    // The feature text is built from the cleaned number, and an absent builder gives an empty one,
    // which means a plain dial.
    if (MyLoginConf.bFoneAct && Installed())
        return Installed()(sNumber, tModule, true, feature ? feature(sNumber) : QString());
    // With the module off, the number still reaches the number box, with bDial false.
    if (Installed())
        Installed()(sNumber, tModule, false, QString());
    const QString sMessage = Tr(untTranslate::MSG_3185);
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 5);
    return false;
}

} // namespace ListDial
