// Handing a chat to a queue or a colleague, and the shared transfer panel's
// lists, button and slide-in behaviour.
#include "chat/positions/ValidateChat.h"

#include "chat/customer/ChatCopyPanel.h"
#include "chat/positions/ChatPanels.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/transfer/ChatStatusFromDash.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/transfer/ChatTransferStatement.h"
#include "chat/transfer/ChatTransferTargets.h"
#include "chat/transfer/ChatTransferTexts.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/log/AppMessage.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>

using namespace untChatTransferTexts;

namespace {

// Passed to HangUp when a chat ends because it was transferred.
constexpr int nInfoTransferred = 3;
constexpr int nNoticeSeconds = 2;
// The transfer button's pictures: idle while its panel is closed, open while it is shown, and
// hover after a click that closed the panel, when the mouse is still over the button.
constexpr int nPictureIdle = 119;
constexpr int nPictureHover = 120;
constexpr int nPictureOpen = 121;

// Sets both roles because it depends on the widget style which one draws the text of a closed
// list.
void Grey(QComboBox *list)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, QColor(0x7A, 0x7A, 0x7A));
    palette.setColor(QPalette::ButtonText, QColor(0x7A, 0x7A, 0x7A));
    list->setPalette(palette);
}

// Draws at 17 by 17, the icon size the panel gives its colleagues' list. The circle starts at 3
// and is 11 wide, which leaves 3 pixels on each side. Any picture without a case of its own,
// offline included, becomes the grey circle.
QIcon ColleaguePicture(int nPicture)
{
    QPixmap pixmap(17, 17);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    switch (nPicture) {
    case CHAT_PICTURE_TEAM:
        painter.setBrush(QColor(90, 90, 90));
        painter.drawPolygon(QPolygon({QPoint(5, 3), QPoint(13, 8), QPoint(5, 13)}));
        break;
    case CHAT_PICTURE_BUSY: painter.setBrush(QColor(64, 103, 163)); painter.drawEllipse(3, 3, 11, 11); break;
    case CHAT_PICTURE_PAUSED: painter.setBrush(QColor(230, 170, 30)); painter.drawEllipse(3, 3, 11, 11); break;
    case CHAT_PICTURE_AVAILABLE: painter.setBrush(QColor(4, 194, 35)); painter.drawEllipse(3, 3, 11, 11); break;
    default: painter.setBrush(QColor(160, 160, 160)); painter.drawEllipse(3, 3, 11, 11); break;
    }
    return QIcon(pixmap);
}

// Team headings stand in the list but cannot be chosen.
void FillColleagues(QComboBox *list)
{
    list->clear();
    for (const TChatColleagueItem &item : ChatTransferColleagues()) {
        // The extension travels as item data, because the visible text is indented by four spaces
        // and is a name. A heading's data is empty, which is how the activated handler tells it
        // from a colleague.
        list->addItem(ColleaguePicture(item.nPicture),
                      item.bHeading ? item.sText : QStringLiteral("    ") + item.sText, item.sExtension);
        if (!item.bHeading)
            continue;
        // Flags can be set only on a QStandardItemModel, which a QComboBox has by default; the
        // entry just added is the last one.
        if (auto *model = qobject_cast<QStandardItemModel *>(list->model()))
            model->item(list->count() - 1)->setFlags(Qt::NoItemFlags);
    }
    TUtil::SetComboDropDownWidth(list);
    // Qt selects the first entry added to an empty list, so the selection is cleared for the agent
    // to make a real choice.
    list->setCurrentIndex(-1);
}

// What a press or key on a list of the panel does before the list opens.
class TransferListFilter : public QObject
{
public:
    TransferListFilter(QObject *parent, std::function<void()> onOpen) : QObject(parent), beforeOpen(std::move(onOpen))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *list = qobject_cast<QComboBox *>(watched);
        // A key that reaches a list of a closing panel must not open it again.
        if (!list || !list->isEnabled() || !list->isVisible())
            return false;
        // The entries are refilled first, then false lets the list handle the press and open
        // itself with the new content.
        if (event->type() == QEvent::MouseButtonPress) {
            beforeOpen();
            return false;
        }
        // A closed QComboBox would change its choice on an arrow key without opening. The key is
        // therefore consumed and the list opened instead; once it is open, keys pass through.
        if (event->type() == QEvent::KeyPress && !list->view()->isVisible()) {
            beforeOpen();
            DroppedList::Open(list);
            return true;
        }
        return false;
    }

private:
    std::function<void()> beforeOpen;
};

} // namespace

// The panel is connected only when it is first found, as a second connection would run each click
// twice. While there is no chat tab the result is null and the next call tries again.
ChatTransferPanel *TValidateChat::TransferPanel()
{
    if (!transferPanel) {
        transferPanel = ChatTransferPanel::OfMainWindow();
        if (transferPanel)
            ConnectTransferPanel(*transferPanel);
    }
    return transferPanel;
}

// The panel is shared by the positions, so the handlers ask for Position() when an event arrives
// and do not keep the one current at connection time.
void TValidateChat::ConnectTransferPanel(ChatTransferPanel &panel)
{
    QComboBox *queues = panel.cboChatTransferQueue;
    QComboBox *colleagues = panel.cboChatTransferExten;
    queues->installEventFilter(new TransferListFilter(queues, [this, &panel, queues] {
        SetWindowChatTransfer(panel.Position(), queues);
    }));
    colleagues->installEventFilter(new TransferListFilter(colleagues, [this, &panel, colleagues] {
        SetWindowChatTransfer(panel.Position(), colleagues);
    }));
    // activated is emitted for the agent's choice only, not for setCurrentIndex, so refilling a
    // list does not enable the button.
    QObject::connect(queues, &QComboBox::activated, &panel, [&panel](int nIndex) {
        if (nIndex >= 0)
            panel.cmdChatTransfer->setEnabled(true);
    });
    // Only a colleague, never a team heading, can be transferred to.
    QObject::connect(colleagues, &QComboBox::activated, &panel, [&panel, colleagues](int nIndex) {
        if (nIndex >= 0 && !colleagues->itemData(nIndex).toString().isEmpty())
            panel.cmdChatTransfer->setEnabled(true);
    });
    QObject::connect(panel.cmdChatTransfer, &QPushButton::clicked, &panel, [this] { cmdChatTransferClick(); });
}

// Uses the stored pointer and not TransferPanel(), so that closing does not create a panel.
void TValidateChat::CloseTransferPanel()
{
    if (!transferPanel)
        return;
    // The position has to be read before Close() resets it to -1; afterwards the button to set
    // back to idle could not be found.
    if (ChatPositionView *view = PositionView(transferPanel->Position()))
        view->imgChatViewTransfer->SetImageIndex(nPictureIdle);
    transferPanel->Close();
}

void TValidateChat::imgChatViewTransferClick(int nChatPos)
{
    ValidateChatGuard("imgChatViewTransferClick", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        ChatTransferPanel *panel = TransferPanel();
        if (!view || !panel)
            return false;
        // The button works as a toggle: a click while the panel is open closes it, whichever
        // position it was open for. The hover picture is set after CloseTransferPanel, which would
        // otherwise overwrite it with the idle one.
        if (panel->Position() >= 0) {
            CloseTransferPanel();
            view->imgChatViewTransfer->SetImageIndex(nPictureHover);
            return true;
        }
        // Tested after the closing branch, so an open panel can still be closed when its button
        // has been disabled.
        if (!view->imgChatViewTransfer->isEnabled())
            return false;
        CloseSlideInPanels(TSlideIn::Transfer);
        view->imgChatViewTransfer->SetImageIndex(nPictureOpen);
        panel->Open(nChatPos, view->imgChatViewTransfer);
        // The lists may still be another room's until the dashboard's read ends, or for good when it fails.
        SetWindowChatTransfer(nChatPos, nullptr);
        // The read may end after this controller is gone. The weak pointer is tested before this
        // is used, and it does not keep the controller alive.
        const std::weak_ptr<bool> controller = alive;
        return GetChatStatusFromDash(nChatPos, [this, controller](int nPos, const TChatColleagueStatuses &vStatuses) {
            if (!controller.expired())
                SetChatColleagueStatuses(nPos, vStatuses);
        });
    });
}

// The statuses go into the shared user list even if the panel has closed meanwhile, so the next
// opening starts from them. There is no break after a match: each row holding the extension is
// updated.
void TValidateChat::SetChatColleagueStatuses(int nChatPos, const std::vector<std::pair<QString, QString>> &vStatuses)
{
    ValidateChatGuard("SetChatColleagueStatuses", false, [&] {
        TUsersConf &users = MyUserExtensionsListByTeamWithHas;
        for (const auto &[sExtension, sStatus] : vStatuses)
            for (int nRow = 0; nRow < users.nTotalUsers && nRow < users.vUsers.size(); ++nRow) {
                QStringList &vRow = users.vUsers[nRow];
                if (vRow.value(0).trimmed() != sExtension)
                    continue;
                // A row may be shorter than the status column. One with 3 cells gets three empty
                // ones, which makes index 5 valid.
                while (vRow.size() <= nColumnChatStatus)
                    vRow.append(QString());
                vRow[nColumnChatStatus] = sStatus;
            }
        // The panel may have closed, or opened for another chat, while the read ran.
        ChatTransferPanel *panel = TransferPanel();
        // Naming the colleagues' list as the sender makes colleagues the current kind of transfer.
        // The refill also clears a choice made while the read ran and disables the button until
        // the next one.
        if (panel && panel->Position() == nChatPos)
            SetWindowChatTransfer(nChatPos, panel->cboChatTransferExten);
        return true;
    });
}

// Sender is the list about to open, or null when both are only refreshed. It decides which kind of
// target the chat is set to and which list turns grey; null greys both and leaves the kind as it
// was. With the panel open for position 1, a call for position 2 changes nothing and still returns
// true.
bool TValidateChat::SetWindowChatTransfer(int nChatPos, QObject *Sender)
{
    return ValidateChatGuard("SetWindowChatTransfer", false, [&] {
        ChatTransferPanel *panel = TransferPanel();
        // The panel shows one chat's lists at a time, and only while it is open.
        if (!panel || nChatPos < 0 || (panel->Position() >= 0 && panel->Position() != nChatPos))
            return true;
        TChatControl &chat = ChatPosition(nChatPos);
        // The refill below clears selections, so the button must not stay enabled for an earlier
        // choice.
        panel->cmdChatTransfer->setEnabled(false);
        QComboBox *queues = panel->cboChatTransferQueue;
        QComboBox *colleagues = panel->cboChatTransferExten;
        // The queues are not rebuilt when their own list is opening, so the entry chosen there is
        // kept.
        if (Sender == queues) {
            chat.tBlindTransferType = CHAT_BLIND_QUEUE;
        } else {
            Grey(queues);
            queues->clear();
            queues->addItems(ChatTransferQueues(chat.sQueueCod));
            queues->setCurrentIndex(-1);
        }
        FillColleagues(colleagues);
        if (Sender == colleagues)
            chat.tBlindTransferType = CHAT_BLIND_EXTENSION;
        else
            Grey(colleagues);
        return true;
    });
}

// Writes the transfer first, then tells the customer, then hangs up. If the target is not found or
// the write fails, the chat goes on with the agent and false is returned.
bool TValidateChat::Transfer(int nChatPos, const QString &sDest)
{
    return ValidateChatGuard("Transfer", false, [&] {
        if (sDest.isEmpty()) {
            ShowAppMessage(1, Tr(MSG_9024));
            return false;
        }
        TChatControl &chat = ChatPosition(nChatPos);
        if (chat.tChatState != CHAT_STATE_INCHAT) {
            ShowAppMessage(1, Tr(MSG_9023));
            return false;
        }
        bool bTransferred = false;
        // The kind comes from the list the panel last made current, so the same text is looked up
        // among queues or among colleagues accordingly.
        if (const std::optional<TChatTransferTarget> target = FindChatTransferTarget(chat.tBlindTransferType, sDest)) {
            bool bNumber = false;
            // The procedure wants a number: " 12 " gives 12, while an empty code or one such as
            // "A7" gives 0.
            const int nQueue = chat.sQueueCod.trimmed().toInt(&bNumber);
            // chat refers to the position's record, which may hold the next chat later on. This
            // copy keeps the number of the one being transferred.
            const qint64 nHistID = chat.nHistID;
            bTransferred = TransferChat(chat.nCtrlID, nHistID, bNumber ? nQueue : 0, target->sService,
                                        target->sDest);
            // The customer may leave while the transfer or the notice is written,
            // and the position take the next chat: that one is neither told nor ended.
            const auto stillInChat = [&] {
                if (chat.nHistID == nHistID && chat.tChatState == CHAT_STATE_INCHAT)
                    return true;
                WriteLog(ChatSender("Transfer"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                         QStringLiteral("The chat ended while its transfer was written: the position is left as it is."));
                return false;
            };
            // Checked after the write and again after the notice, since the chat can end during
            // either. The transfer still counts as made then, because the database has it.
            if (bTransferred && stillInChat()) {
                SendMessage(nChatPos, CHAT_TYPE_AGENT, Tr(TRANSFERRED_NOTICE));
                if (stillInChat())
                    HangUp(nChatPos, BY_AGENT, nInfoTransferred);
            }
        }
        // Runs after success and failure alike, so no old choice stays selected for another click.
        SetWindowChatTransfer(nChatPos, nullptr);
        return bTransferred;
    });
}

void TValidateChat::cmdChatTransferClick()
{
    ValidateChatGuard("cmdChatTransferClick", false, [&] {
        ChatTransferPanel *panel = TransferPanel();
        if (!panel || !panel->cmdChatTransfer->isEnabled() || panel->Position() < 0)
            return false;
        const int nChatPos = panel->Position();
        QString sDest;
        // A colleague is passed on by the extension in the item data, as the shown text is
        // indented. A queue's shown text is its exact description, which is what
        // FindChatTransferTarget compares.
        if (ChatPosition(nChatPos).tBlindTransferType == CHAT_BLIND_EXTENSION) {
            const QComboBox *colleagues = panel->cboChatTransferExten;
            sDest = colleagues->currentData().toString();
        } else {
            sDest = panel->cboChatTransferQueue->currentText();
        }
        // After a failure the panel is left open, so the agent can choose another destination.
        if (!Transfer(nChatPos, sDest)) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_9022), nNoticeSeconds);
            return false;
        }
        CloseChatPanels();
        CloseTransferPanel();
        return true;
    });
}
