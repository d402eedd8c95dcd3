/*
 * Builds the transfer panel with fixed positions and keeps track of the chat position it is open
 * for. That position lives only in the button's Tag: Open writes it, Close puts back -1 and
 * Position reads it. The panel neither fills its lists nor enables its button; TValidateChat does
 * both, after fetching the panel through OfMainWindow.
 */
#include "chat/transfer/ChatTransferPanel.h"

#include "chat/transfer/ChatTransferTexts.h"
#include "chat/view/tab/ChatTabPanel.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace untChatTransferTexts;

namespace {

// A drop-down panel's rows: a label every 60 pixels from 20 at 15 from the
// left, its list 20 under it; the button at 140, 40 under the last list; the
// panel 40 below the button.
constexpr int nTransferPanelWidth = 230;
constexpr int nMargin = 15;
constexpr int nFirstTop = 20;
constexpr int nRowStep = 60;
constexpr int nLabelToList = 20;
constexpr int nListWidth = 200;
constexpr int nListHeight = 26;
constexpr int nButtonLeft = 140;
constexpr int nBelow = 40;
const QColor clLabel(0x7A, 0x7A, 0x7A);

QLabel *RowLabel(QWidget *panel, const char *sName, int nRow)
{
    auto *label = PlainText::Label(panel);
    label->setObjectName(QString::fromLatin1(sName));
    // Row 0 has its label at 20 and its list at 40; row 1 has them at 80 and 100.
    label->setGeometry(nMargin, nFirstTop + nRow * nRowStep, nListWidth, 20);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, clLabel);
    label->setPalette(palette);
    return label;
}

QComboBox *RowList(QWidget *panel, const char *sName, int nRow)
{
    auto *list = new QComboBox(panel);
    list->setObjectName(QString::fromLatin1(sName));
    list->setGeometry(nMargin, nFirstTop + nRow * nRowStep + nLabelToList, nListWidth, nListHeight);
    return list;
}

} // namespace

ChatTransferPanel::ChatTransferPanel(QWidget *tabChat) : QFrame(tabChat)
{
    setObjectName(QStringLiteral("pnlChatTransfer"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    setPalette(palette);
    setFrameShape(QFrame::Box);
    // Both lists are picked from, never typed into.
    lblChatTransferQueue = RowLabel(this, "lblChatTransferQueue", 0);
    cboChatTransferQueue = RowList(this, "cboChatTransferQueue", 0);
    lblChatTransferExten = RowLabel(this, "lblChatTransferExten", 1);
    cboChatTransferExten = RowList(this, "cboChatTransferExten", 1);
    cboChatTransferExten->setIconSize(QSize(17, 17));
    cmdChatTransfer = new QPushButton(this);
    cmdChatTransfer->setObjectName(QStringLiteral("cmdChatTransfer"));
    // The second list is at 100, so the button is at 140 and the panel is 180 high. Both follow
    // from the list's place, so another row moves them only if the last list is the one named
    // here.
    cmdChatTransfer->setGeometry(nButtonLeft, cboChatTransferExten->y() + nBelow, 80, 25);
    // Stays disabled until the agent picks an entry that can be transferred to.
    cmdChatTransfer->setEnabled(false);
    // Needed before the first call of Position(): a property that was never set reads as 0, which
    // would pass for position 0 being open.
    cmdChatTransfer->setProperty("Tag", -1);
    resize(nTransferPanelWidth, cmdChatTransfer->y() + nBelow);
    hide();
}

ChatTransferPanel *ChatTransferPanel::OfMainWindow()
{
    return ChatTabPanel<ChatTransferPanel>(QStringLiteral("pnlChatTransfer"));
}

int ChatTransferPanel::Position() const
{
    return cmdChatTransfer->property("Tag").toInt();
}

void ChatTransferPanel::Open(int nChatPos, const QWidget *button)
{
    // The point is the button's lower left corner in the parent's coordinates; mapTo needs the
    // parent to be an ancestor of the button. Without a button or a parent the panel keeps its
    // last place.
    if (button && parentWidget())
        move(button->mapTo(parentWidget(), QPoint(0, button->height())));
    cmdChatTransfer->setProperty("Tag", nChatPos);
    show();
    // Sibling widgets of the tab could otherwise cover the panel.
    raise();
}

void ChatTransferPanel::Close()
{
    // Cleared together with hiding, so Position() does not go on naming a chat whose panel is
    // closed.
    cmdChatTransfer->setProperty("Tag", -1);
    hide();
}

void ChatTransferPanel::SetWindowLanguage(int nLanguageIndex)
{
    lblChatTransferQueue->setText(TextIn(CAPTION_QUEUE, nLanguageIndex));
    lblChatTransferExten->setText(TextIn(CAPTION_EXTEN, nLanguageIndex));
    cmdChatTransfer->setText(TextIn(CAPTION_TRANSFER, nLanguageIndex));
}
