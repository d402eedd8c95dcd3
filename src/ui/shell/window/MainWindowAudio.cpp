#include "ui/shell/window/frmPrincipal.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"

void TfrmPrincipal::wavPlayAudioDeactivate()
{
    const QString sSender = QStringLiteral("TfrmPrincipal.wavPlayAudioDeactivate");
    guarded(sSender, LOG_TYPE_APP, duringProcess(QStringLiteral("wavPlayAudioDeactivate")), false, [&] {
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, QStringLiteral("Before wavPlayAudioDeactivate Process."));
        if (Validate) {
            const std::lock_guard lock(Validate->crsPlayAudio);
            MyAppInfo.bAudioControlRunning = false;
        } else {
            MyAppInfo.bAudioControlRunning = false;
        }
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, QStringLiteral("After wavPlayAudioDeactivate Process."));
        return true;
    });
}
