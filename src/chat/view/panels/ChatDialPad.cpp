/*
 * Builds a twelve-key pad from one table and reports presses through the callbacks SendDigit and
 * ClearClick, either of which may be unset. A click sends the key's character, while hovering and
 * ShowKey change only its picture, both by way of ShowLook. The pad starts hidden, and Toggle
 * opens it under a button or closes it.
 */
#include "chat/view/panels/ChatDialPad.h"

#include "chat/view/tab/ChatTabPanel.h"
#include "chat/view/tab/ChatViewImages.h"
#include "core/records/Variables.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/IndexedImage.h"

#include <QEvent>

namespace {

struct TKey {
    const char *sName;
    int nLeft;
    int nTop;
    int nWidth;
    int nHeight;
    char cSends;
};

// The keys meet without gaps: the columns add up to 74 + 72 + 73 = 219 and the rows to 48 + 47 +
// 48 + 48 = 191. The pad is 220 wide, so one black column stays at the right.
constexpr TKey vKeys[] = {
    {"imgChatDPD1", 0, 0, 74, 48, '1'},      {"imgChatDPD2", 74, 0, 72, 48, '2'},
    {"imgChatDPD3", 146, 0, 73, 48, '3'},    {"imgChatDPD4", 0, 48, 74, 47, '4'},
    {"imgChatDPD5", 74, 48, 72, 47, '5'},    {"imgChatDPD6", 146, 48, 73, 47, '6'},
    {"imgChatDPD7", 0, 95, 74, 48, '7'},     {"imgChatDPD8", 74, 95, 72, 48, '8'},
    {"imgChatDPD9", 146, 95, 73, 48, '9'},   {"imgChatDPDStar", 0, 143, 74, 48, '*'},
    {"imgChatDPD0", 74, 143, 72, 48, '0'},   {"imgChatDPDPoundKey", 146, 143, 73, 48, '#'},
};

} // namespace

ChatDialPad::ChatDialPad(QWidget *tabChat) : QFrame(tabChat)
{
    setObjectName(QStringLiteral("pnlChatDialPad"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setFixedSize(220, 191);
    for (const TKey &key : vKeys) {
        auto *image = new IndexedImage(this);
        image->setObjectName(QString::fromLatin1(key.sName));
        image->SetImages(ChatDialPadKeyImages(QLatin1Char(key.cSends), key.nWidth, key.nHeight));
        image->SetImageIndex(0);
        image->setGeometry(key.nLeft, key.nTop, key.nWidth, key.nHeight);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
        // A keypad counts every tap, however quick: "55" is two presses, not a double click.
        ActionClicks::CountEveryPress(image);
        connect(image, &IndexedImage::clicked, this, [this, cSends = key.cSends] {
            if (SendDigit)
                SendDigit(QString(QLatin1Char(cSends)));
        });
    }
    imgChatDPClear = new IndexedImage(this);
    imgChatDPClear->setObjectName(QStringLiteral("imgChatDPClear"));
    imgChatDPClear->setProperty("Tag", 0);
    imgChatDPClear->hide();
    connect(imgChatDPClear, &IndexedImage::clicked, this, [this] {
        if (ClearClick)
            ClearClick();
    });
    hide();
}

ChatDialPad *ChatDialPad::OfMainWindow()
{
    return ChatTabPanel<ChatDialPad>(QStringLiteral("pnlChatDialPad"));
}

// The filter only watches and passes the event on. A watched object that is no IndexedImage
// becomes null, which ShowLook ignores.
bool ChatDialPad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        ShowLook(qobject_cast<IndexedImage *>(watched), event->type() == QEvent::Enter);
    return QFrame::eventFilter(watched, event);
}

void ChatDialPad::ShowLook(IndexedImage *key, bool bPressed)
{
    // While the pad is blocked the keys keep their present picture, for hovering and ShowKey
    // alike.
    if (key && !MyWindowComponentInfo.MyPanelChatInfo.bDialPadBlocked)
        key->SetImageIndex(bPressed ? 1 : 0);
}

// A character that is not in the table matches no key and changes nothing.
void ChatDialPad::ShowKey(QChar cKey, bool bPressed)
{
    for (const TKey &key : vKeys)
        if (QLatin1Char(key.cSends) == cKey)
            ShowLook(findChild<IndexedImage *>(QString::fromLatin1(key.sName)), bPressed);
}

void ChatDialPad::Toggle(const QWidget *button)
{
    if (isVisible()) {
        hide();
        return;
    }
    // Worked out at each opening, so the pad follows a button that has moved. Without a button it
    // opens at its last place.
    if (button && parentWidget())
        move(button->mapTo(parentWidget(), QPoint(0, button->height())));
    show();
    raise();
}
