#include "chat/transfer/ChatTransferPanel.h"

#include "chat/transfer/ChatTransferTexts.h"
#include "chat/view/tab/ChatTabPanel.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace untChatTransferTexts;

namespace {

constexpr int nTransferPanelWidth = 230;
constexpr int nTransferPanelHeight = 310;
constexpr int nMargin = 10;

} // namespace

ChatTransferPanel::ChatTransferPanel(QWidget *tabChat) : QFrame(tabChat)
{
    setObjectName(QStringLiteral("pnlChatTransfer"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    setPalette(palette);
    setFrameShape(QFrame::Box);
    resize(nTransferPanelWidth, nTransferPanelHeight);
    const int nInner = nTransferPanelWidth - 2 * nMargin;
    lblChatTransferQueue = PlainText::Label(this);
    lblChatTransferQueue->setObjectName(QStringLiteral("lblChatTransferQueue"));
    lblChatTransferQueue->setGeometry(nMargin, 15, nInner, 20);
    // Both lists are picked from, never typed into.
    cboChatTransferQueue = new QComboBox(this);
    cboChatTransferQueue->setObjectName(QStringLiteral("cboChatTransferQueue"));
    cboChatTransferQueue->setGeometry(nMargin, 40, nInner, 26);
    lblChatTransferExten = PlainText::Label(this);
    lblChatTransferExten->setObjectName(QStringLiteral("lblChatTransferExten"));
    lblChatTransferExten->setGeometry(nMargin, 90, nInner, 20);
    cboChatTransferExten = new QComboBox(this);
    cboChatTransferExten->setObjectName(QStringLiteral("cboChatTransferExten"));
    cboChatTransferExten->setGeometry(nMargin, 115, nInner, 26);
    cboChatTransferExten->setIconSize(QSize(17, 17));
    cmdChatTransfer = new QPushButton(this);
    cmdChatTransfer->setObjectName(QStringLiteral("cmdChatTransfer"));
    cmdChatTransfer->setGeometry(nTransferPanelWidth - nMargin - 100, nTransferPanelHeight - nMargin - 30, 100, 30);
    cmdChatTransfer->setEnabled(false);
    cmdChatTransfer->setProperty("Tag", -1);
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
    if (button && parentWidget())
        move(button->mapTo(parentWidget(), QPoint(0, button->height())));
    cmdChatTransfer->setProperty("Tag", nChatPos);
    show();
    raise();
}

void ChatTransferPanel::Close()
{
    cmdChatTransfer->setProperty("Tag", -1);
    hide();
}

void ChatTransferPanel::SetWindowLanguage(int nLanguageIndex)
{
    lblChatTransferQueue->setText(TextIn(CAPTION_QUEUE, nLanguageIndex));
    lblChatTransferExten->setText(TextIn(CAPTION_EXTEN, nLanguageIndex));
    cmdChatTransfer->setText(TextIn(CAPTION_TRANSFER, nLanguageIndex));
}
