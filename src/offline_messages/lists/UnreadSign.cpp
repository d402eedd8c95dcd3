/*
 * Drives the picture on the module button from the state of the In list. OfflineMessageNotifyInfo
 * copies the list, looks for an unread message and passes the answer to NotifyOfflineMessage,
 * which swaps the image index.
 */
#include "offline_messages/lists/UnreadSign.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

constexpr int nPlainImage = 4;
constexpr int nUnreadImage = 20;

} // namespace

bool NotifyOfflineMessage(bool bShowNotification)
{
    // The false fallback is returned only when the body throws; a missing main window or image
    // still counts as success.
    return guarded<bool>(QStringLiteral("TValidate.NotifyOfflineMessage"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("NotifyOfflineMessage")), false, [&] {
        if (!MyLoginConf.bMensageriaAct)
            return true;
        if (auto *image = frmPrincipal ? frmPrincipal->findChild<IndexedImage *>(QStringLiteral("imgCmdOfflineMessage"))
                                       : nullptr)
            image->SetImageIndex(bShowNotification ? nUnreadImage : nPlainImage);
        return true;
    });
}

void TValidateOfflineMessage::OfflineMessageNotifyInfo()
{
    int nTotal = 0;
    QList<QStringList> vRows;
    TUnidimensionalOfflineMessageDBInfoArray vFlags;
    // Without a copy of the list the sign keeps its last state.
    if (!SetLocalOfflineMessageInVariables(nTotal, vRows, vFlags))
        return;
    const qsizetype nRows = std::min<qsizetype>(nTotal, vRows.size());
    // An empty list gives false, so the plain picture returns.
    const bool bUnread = std::any_of(vRows.cbegin(), vRows.cbegin() + nRows, [](const QStringList &vRow) {
        return MessageRow::HoldsMessage(vRow) && !TUtil::StrToBoolEx(vRow.value(MessageRow::readed));
    });
    NotifyOfflineMessage(bUnread);
}
