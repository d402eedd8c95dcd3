// The error reader of the SIP host: the agent's last failure, logged, and
// shown to the agent in the language in use.

#include "telephony/host/Vax.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/VaxTexts.h"

namespace {

// The code the agent reports for a call whose caller gave up while it rang.
constexpr int nCallerGaveUpCode = static_cast<int>(SipFailure::CallerGaveUp);
constexpr int nMissedCallNoticeSeconds = 10;

// Starts with a space because it is appended directly to a text: code 7 adds " (nErrorCode: 7)".
QString CodeSuffix(int nErrorCode)
{
    return QStringLiteral(" (nErrorCode: %1)").arg(nErrorCode);
}

} // namespace

// An empty result is how VaxGetErrorMessages recognises that there is nothing to log or show. The
// first table entry with the code wins.
QString TVax::ErrorText(int nErrorCode, int nLanguageIndex)
{
    if (nErrorCode == static_cast<int>(SipFailure::None))
        return {};
    for (const auto &error : untVaxTexts::VAX_ERRORS)
        if (error.nCode == nErrorCode)
            return TextIn(error.text, nLanguageIndex);
    return TextIn(untVaxTexts::VAX_ERROR_GENERIC, nLanguageIndex) + CodeSuffix(nErrorCode);
}

// Call this right after the operation that failed, since it reads the agent's last failure rather
// than taking a code.
int TVax::VaxGetErrorMessages(bool bSilent)
{
    const QString sMethod = QStringLiteral("VaxGetErrorMessages");
    return guarded(QStringLiteral("TVax.") + sMethod, LOG_TYPE_SIP, duringProcess(sMethod), -1, [&] {
        const int nErrorCode = static_cast<int>(VaxSIP->lastFailure());
        // A caller who gave up gets a tray notice instead of an error box, and the result is -1
        // instead of the code.
        if (nErrorCode == nCallerGaveUpCode) {
            TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, TextIn(untVaxTexts::MSG_1044, nLanguage) + tel.sNumber,
                                           nMissedCallNoticeSeconds);
            // Answer can arrive here with the state still ringing, when acceptCall fails. In any
            // other state there is no ringing call to end, and only the ring is stopped.
            if (tel.tSIPState == STATE_RINGING)
                ValidateTelephony->HangUp(true, false, BY_AGENT);
            ValidateTelephony->SetRingMode(false);
            return -1;
        }
        const QString sText = ErrorText(nErrorCode, nLanguage);
        // bSilent holds back only the box; the warning is logged either way.
        if (!sText.isEmpty()) {
            WriteLog(QStringLiteral("TVax.") + sMethod, LOG_TYPE_SIP, LOG_LEVEL_WARNING, sText + CodeSuffix(nErrorCode));
            if (!bSilent)
                ShowAppMessage(MSG_KIND_ERROR, sText);
        }
        return nErrorCode;
    });
}
