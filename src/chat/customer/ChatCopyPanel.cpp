/*
 * Builds a small framed panel with two stacked copy buttons and remembers the position it is open
 * for in the buttons' "Tag" property. Open writes the position into both tags and Close puts -1
 * back, while Position reads the first button's tag alone, so the two tags have to change
 * together. The clicks are not connected here: the buttons are public and whoever uses the panel
 * connects them.
 */
#include "chat/customer/ChatCopyPanel.h"

#include "chat/customer/ChatCustomerTexts.h"
#include "chat/view/tab/ChatTabPanel.h"
#include "platform/ui/look/FittingFont.h"

#include <QFont>
#include <QPushButton>

#include <utility>

using namespace untChatCustomerTexts;

namespace {

constexpr int nCopyPanelWidth = 230;
constexpr int nButtonLeft = 15;
constexpr int nButtonTop = 20;
constexpr int nButtonStep = 40;
constexpr int nButtonHeight = 30;

// The panel keeps its width in every language: a caption its button cannot
// hold whole is set in a smaller type instead of being cut.
void FitCaption(QPushButton &button, const QString &sCaption)
{
    button.setText(sCaption);
    // Starts again from the default font, so a caption made smaller for one language does not stay
    // small in the next.
    button.setFont(QFont());
    // The test sets the candidate font on the button before measuring, because sizeHint depends on
    // the font the button has.
    button.setFont(FittingFont(button.font(), [&button](const QFont &font) {
        button.setFont(font);
        return button.sizeHint().width() <= button.width();
    }));
}

} // namespace

ChatCopyPanel::ChatCopyPanel(QWidget *tabChat) : QFrame(tabChat)
{
    setObjectName(QStringLiteral("pnlChatCopyInfo"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    setPalette(palette);
    setFrameShape(QFrame::Box);
    int nTop = nButtonTop;
    for (const auto &[button, sName] : {std::pair{&cmdChatCopyMainInfo, "cmdChatCopyMainInfo"},
                                        std::pair{&cmdChatCopyConversation, "cmdChatCopyConversation"}}) {
        *button = new QPushButton(this);
        (*button)->setObjectName(QString::fromLatin1(sName));
        (*button)->setGeometry(nButtonLeft, nTop, nCopyPanelWidth - 2 * nButtonLeft, nButtonHeight);
        (*button)->setProperty("Tag", -1);
        nTop += nButtonStep;
    }
    // The second button's top is 20 + 40 = 60, so the panel is 100 high and leaves 10 pixels under
    // that button.
    resize(nCopyPanelWidth, cmdChatCopyConversation->y() + nButtonStep);
    hide();
}

ChatCopyPanel *ChatCopyPanel::OfMainWindow()
{
    return ChatTabPanel<ChatCopyPanel>(QStringLiteral("pnlChatCopyInfo"));
}

int ChatCopyPanel::Position() const
{
    return cmdChatCopyMainInfo->property("Tag").toInt();
}

void ChatCopyPanel::Open(int nChatPos, const QWidget *image)
{
    // The point is the image's lower left corner in the parent's coordinates. Without an image the
    // panel opens where it last stood.
    if (image && parentWidget())
        move(image->mapTo(parentWidget(), QPoint(0, image->height())));
    cmdChatCopyMainInfo->setProperty("Tag", nChatPos);
    cmdChatCopyConversation->setProperty("Tag", nChatPos);
    show();
    raise();
}

void ChatCopyPanel::Close()
{
    cmdChatCopyMainInfo->setProperty("Tag", -1);
    cmdChatCopyConversation->setProperty("Tag", -1);
    hide();
}

void ChatCopyPanel::SetWindowLanguage(int nLanguageIndex)
{
    FitCaption(*cmdChatCopyMainInfo, TextIn(CAPTION_COPY_MAIN_INFO, nLanguageIndex));
    FitCaption(*cmdChatCopyConversation, TextIn(CAPTION_COPY_CONVERSATION, nLanguageIndex));
}
