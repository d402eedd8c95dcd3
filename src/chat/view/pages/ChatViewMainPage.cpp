// The main page of a position's view: the channel header, the page menu and
// the conversation, customer-data and additional-field sub-pages.
#include "chat/view/pages/ChatPageColours.h"
#include "chat/view/tab/ChatPositionView.h"

#include "chat/view/pages/ChatViewControls.h"
#include "chat/view/tab/ChatEventHook.h"
#include "chat/view/tab/ChatViewImages.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/ClosedListKeys.h"
#include "platform/ui/controls/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace ChatViewControls;

namespace {

const QColor clText(0x77, 0x77, 0x77);
const QColor clLine(0xE9, 0xE9, 0xEA);
using ChatPageColours::MenuLineColour;

// Gives the lists, text boxes and check box the typeface that ChatViewControls sets on its own
// labels and buttons.
QFont ViewFont(int nPointSize, bool bBold)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPointSize);
    font.setBold(bBold);
    return font;
}

} // namespace

// The channel icons are placed by hand from the left. The layout holds only the panel with the
// customer images, which the stretch before it pushes to the right edge.
QWidget *ChatPositionView::BuildMainHeader()
{
    QFrame *header = Named(ColourPanel(tabChatViewMain, Qt::white), "pnlChatViewMainInfo");
    header->setFixedHeight(71);
    const char *const vChannels[] = {"imgChatViewInfoMainIconWebChat", "imgChatViewInfoMainIconFacebook",
                                     "imgChatViewInfoMainIconTelegram", "imgChatViewInfoMainIconWhatsApp"};
    const QMap<int, QPixmap> channels = ChatChannelImages();
    // Picture 9 + n belongs to name n, from web chat at 9 to WhatsApp at 12, so the order of
    // vChannels must match the pictures. The icons stand 44 apart, at 17, 61, 105 and 149.
    for (int n = 0; n < 4; ++n) {
        vChannelIcons[n] = Named(Image(header, channels, 9 + n), vChannels[n]);
        vChannelIcons[n]->move(17 + 44 * n, 19);
        // The icons only show the chat's channel: nothing connects a click to
        // them and they take no pointer hand, yet they stay enabled, as Qt
        // would draw a disabled one's colours grey.
        vChannelIcons[n]->setCursor(Qt::ArrowCursor);
    }
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 7, 0);
    row->addStretch(1);
    QFrame *buttons = Named(ColourPanel(header, Qt::white), "pnlChatViewInfoMainView");
    const QMap<int, QPixmap> customer = ChatCustomerImages();
    QFrame *separator = Named(ColourPanel(buttons, clLine), "imgChatViewMainSeparator");
    separator->setGeometry(0, 13, 2, 29);
    imgChatViewMainContact = Named(Image(buttons, customer, 38), "imgChatViewMainContact");
    imgChatViewMainContact->move(10, 13);
    imgChatViewMainLead = Named(Image(buttons, customer, 36), "imgChatViewMainLead");
    imgChatViewMainLead->move(54, 13);
    imgChatViewMainIntegrator = Named(Image(buttons, customer, 34), "imgChatViewMainIntegrator");
    imgChatViewMainIntegrator->move(98, 13);
    // The customer images start disabled, whatever the chat, and have to be enabled before they
    // can be clicked.
    for (IndexedImage *image : {imgChatViewMainContact, imgChatViewMainLead, imgChatViewMainIntegrator})
        image->setEnabled(false);
    // Each image takes its picture's size: a wider one would lie over its
    // neighbour's picture and take its pointer, its hint and its click.
    for (IndexedImage *image : {vChannelIcons[0], vChannelIcons[1], vChannelIcons[2], vChannelIcons[3],
                                imgChatViewMainContact, imgChatViewMainLead, imgChatViewMainIntegrator})
        image->adjustSize();
    // 98 is the last image's left edge, so a further image needs this sum widened. The layout
    // gives the panel exactly this size and keeps it 7 from the header's right edge.
    buttons->setFixedSize(98 + 29 + 17, 71);
    row->addWidget(buttons);
    return header;
}

// Builds the three entries that switch the sub-pages, each with its underline. Call it before
// BuildConversationPage, which takes pnlChatViewMainActionsMainLine from here. The entries get no
// text and the underlines no place in this method.
QWidget *ChatPositionView::BuildMainMenu()
{
    QFrame *strip = Named(ColourPanel(tabChatViewMain, Qt::white), "pnlChatViewMainActions");
    strip->setFixedHeight(40);
    const char *const vEntries[] = {"lblChatViewMainChat", "lblChatViewMainInfo", "lblChatViewMainCustom"};
    const char *const vLines[] = {"pnlChatViewMainLineChat", "pnlChatViewMainLineInfo", "pnlChatViewMainLineCustom"};
    // The line lies on the strip's last pixel row, 39 of 40.
    pnlChatViewMainActionsMainLine = Named(ColourPanel(strip, clLine), "pnlChatViewMainActionsMainLine");
    // Its width follows the conversation's separator line, once that is built.
    pnlChatViewMainActionsMainLine->setGeometry(17, 39, 0, 1);
    // One index ties an entry, its underline and its sub-page together: 0 is the conversation, 1
    // the customer data, 2 the additional fields. Reordering one array alone would open the wrong
    // page.
    for (int n = 0; n < 3; ++n) {
        vMenuEntries[n] = Named(Label(strip, 10, Qt::black, true), vEntries[n]);
        vMenuEntries[n]->setCursor(Qt::PointingHandCursor);
        vMenuEntries[n]->installEventFilter(this);
        // The index is captured by value, because the click comes long after the loop has ended.
        ClickWatch::On(vMenuEntries[n], [this, n] { ShowMainSubPage(n); });
        vMenuLines[n] = Named(ColourPanel(strip, MenuLineColour()), vLines[n]);
    }
    return strip;
}

// Stacks the conversation, a separator, the reply lists and the typing area. Only the conversation
// has a stretch, so it alone grows with the window. The page is made without a parent, so the
// caller has to put it into one, which then owns it. The menu must have been built before.
QWidget *ChatPositionView::BuildConversationPage()
{
    auto *page = Named(new QWidget, "tabChatViewMainChat");
    QFrame *panel = Named(ColourPanel(page, Qt::white), "pnlChatViewMain");
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(11, 12, 11, 17);
    column->setSpacing(6);

    rtfChatViewConversationText = Named(new QTextBrowser(panel), "rtfChatViewConversationText");
    rtfChatViewConversationText->setFrameShape(QFrame::NoFrame);
    rtfChatViewConversationText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar there from the start, the text does not wrap anew when the conversation
    // outgrows the box.
    rtfChatViewConversationText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtfChatViewConversationText->setFont(ViewFont(8, false));
    // Links are the program's to open: only web addresses and the agent's own files.
    rtfChatViewConversationText->setOpenLinks(false);
    rtfChatViewConversationText->setOpenExternalLinks(false);
    column->addWidget(rtfChatViewConversationText, 1);
    QFrame *separator = Named(ColourPanel(panel, clLine), "imgChatViewSeparatorBottom");
    separator->setFixedHeight(1);
    column->addWidget(separator);
    // The menu's base line is as wide as the separator, less 6.
    new ChatEventHook(separator, QEvent::Resize, [separator, base = pnlChatViewMainActionsMainLine] {
        // A separator 800 wide gives a line of 794; the lower limit keeps one narrower than 6 from
        // asking for a negative width. The height stays at 1.
        base->resize(std::max(separator->width() - 6, 0), base->height());
    });

    auto *replies = new QHBoxLayout;
    replies->addWidget(Named(Label(panel, 9, Qt::black, false), "lblChatViewGroupResponseDesc"));
    cboChatViewGroupResponseValue = Named(new QComboBox(panel), "cboChatViewGroupResponseValue");
    cboChatViewDefaultResponseValue = Named(new QComboBox(panel), "cboChatViewDefaultResponseValue");
    // Both lists start empty and disabled, so nothing can be chosen until they are filled and
    // enabled.
    for (QComboBox *box : {cboChatViewGroupResponseValue, cboChatViewDefaultResponseValue}) {
        box->setFont(ViewFont(9, true));
        box->setEnabled(false);
    }
    // A reply is put into the typing box as soon as it is chosen.
    ClosedListKeys::Install(cboChatViewDefaultResponseValue);
    replies->addWidget(cboChatViewGroupResponseValue, 1);
    replies->addSpacing(17);
    replies->addWidget(Named(Label(panel, 9, Qt::black, false), "lblChatViewDefaultResponseDesc"));
    replies->addWidget(cboChatViewDefaultResponseValue, 1);
    column->addLayout(replies);

    QFrame *area = Named(ColourPanel(panel, Qt::white), "pnlChatViewText");
    area->setFrameShape(QFrame::Box);
    // The rule names this one frame. A rule for QFrame alone would also put a border on the frames
    // inside it, the typing box and any labels included. The number added is the chat position, so
    // the rule must keep to the object name that Named gives.
    area->setStyleSheet(QStringLiteral("QFrame#pnlChatViewText%1 { border: 1px solid #E9E9EA; }").arg(nChatPos));
    auto *message = new QVBoxLayout(area);
    message->setContentsMargins(0, 0, 0, 0);
    message->setSpacing(0);
    rtfChatViewTextType = Named(new QTextEdit(area), "rtfChatViewTextType");
    // Pasted or dropped text loses its formatting, so the box holds plain text only.
    rtfChatViewTextType->setAcceptRichText(false);
    rtfChatViewTextType->setFrameShape(QFrame::NoFrame);
    rtfChatViewTextType->setFont(ViewFont(8, false));
    // The typing box keeps its height, and a long message scrolls inside it instead of taking room
    // from the conversation.
    rtfChatViewTextType->setFixedHeight(70);
    message->addWidget(rtfChatViewTextType);
    QFrame *strip = Named(ColourPanel(area, QColor(0xF3, 0xF3, 0xF3)), "pnlChatViewMsgActions");
    strip->setFixedHeight(35);
    auto *actions = new QHBoxLayout(strip);
    actions->setContentsMargins(8, 0, 8, 0);
    imgChatViewAttachFile = Named(Image(strip, ChatAttachImages(), 0), "imgChatViewAttachFile");
    imgChatViewAttachFile->installEventFilter(this);
    actions->addWidget(imgChatViewAttachFile);
    actions->addStretch(1);
    chkChatViewAutoScroll = Named(new QCheckBox(strip), "chkChatViewAutoScroll");
    chkChatViewAutoScroll->setFont(ViewFont(9, false));
    chkChatViewAutoScroll->setChecked(true);
    actions->addWidget(chkChatViewAutoScroll);
    actions->addSpacing(17);
    cmdChatViewSendMsg = Named(Button(strip), "cmdChatViewSendMsg");
    actions->addWidget(cmdChatViewSendMsg);
    message->addWidget(strip);
    column->addWidget(area);
    return page;
}

// Puts a scroll area on the page and has the shared field maker fill it. This page too is made
// without a parent and is owned by whoever takes it in.
QWidget *ChatPositionView::BuildCustomerDataPage()
{
    auto *page = Named(new QWidget, "tabChatViewMainInfo");
    pnlChatViewMainChatInfo = new QScrollArea(page);
    // Named is not used here, so the name and the Tag are set by hand. The name has an underscore
    // before the position, as in pnlChatViewMainChatInfo_3, and a lookup by name must include it.
    pnlChatViewMainChatInfo->setObjectName(QStringLiteral("pnlChatViewMainChatInfo_") + QString::number(nChatPos));
    pnlChatViewMainChatInfo->setProperty("Tag", nChatPos);
    pnlChatViewMainChatInfo->setFrameShape(QFrame::NoFrame);
    pnlChatViewMainChatInfo->setWidgetResizable(true);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlChatViewMainChatInfo);
    // The layout has not run yet, and the area would still have its default size while the fields
    // are made. So it first gets about its later width: a view 1024 wide gives 700. The layout
    // sets the real size afterwards.
    pnlChatViewMainChatInfo->resize(width() - 274 - 50, 400);
    TUtil::CreateGenericMainCustomerInfoFields(MyGenericMainCustomerInfoFields, nChatPos, pnlChatViewMainChatInfo, true);
    // The viewport is watched rather than the area, because it also changes size when a scroll bar
    // comes or goes.
    pnlChatViewMainChatInfo->viewport()->installEventFilter(this);
    return page;
}

// Makes the title, twenty caption and edit pairs and the three buttons once, with the title and
// the pairs hidden, so that showing a chat's fields later needs no new widgets. bCanUpdateService
// decides only whether the buttons show.
QWidget *ChatPositionView::BuildAdditionalFieldsPage(bool bCanUpdateService)
{
    auto *page = Named(new QWidget, "tabChatViewMainCustom");
    pnlChatViewCustom = new QScrollArea(page);
    pnlChatViewCustom->setObjectName(QStringLiteral("pnlChatViewCustom_") + QString::number(nChatPos));
    pnlChatViewCustom->setProperty("Tag", nChatPos);
    pnlChatViewCustom->setFrameShape(QFrame::NoFrame);
    pnlChatViewCustom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnlChatViewCustom->setWidgetResizable(true);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnlChatViewCustom);
    // The rows stand where the customer's fields put them (ResizeChatCustomerInfo).
    QFrame *content = ColourPanel(pnlChatViewCustom, Qt::white);
    // The same estimate as on the customer-data page, since the content has no laid-out width yet
    // either.
    const int nWidth = width() - 274 - 50;
    QLabel *title = Named(Label(content, 10, Qt::black, true), "lblChatViewAdditionalTitle");
    title->move(17, 17);
    title->hide();
    pnlChatViewAdditionalTitle = Named(ColourPanel(content, MenuLineColour()), "pnlChatViewAdditionalTitle");
    // The line goes 1 below the title, from the height the title asks for, as its actual size is
    // not settled yet.
    pnlChatViewAdditionalTitle->setGeometry(17, 17 + title->sizeHint().height() + 1, nWidth, 2);
    pnlChatViewAdditionalTitle->hide();
    int nTop = 27;
    // Both member arrays are filled up to index 19, so this count and their size go together. The
    // rows are 37 apart, from 27 for the first to 27 + 19 * 37 = 730 for the last.
    for (int n = 0; n < 20; ++n) {
        // The captions keep "Tag" 0 and the edits carry their field's index.
        auto *label = Label(content, 9, Qt::black, false);
        // The position comes first and the field's index after the underscore: field 5 of position
        // 2 is lblChatViewAdditionalFieldDesc2_5.
        label->setObjectName(QStringLiteral("lblChatViewAdditionalFieldDesc%1_%2").arg(nChatPos).arg(n));
        label->setProperty("Tag", 0);
        label->move(17, nTop);
        label->hide();
        auto *edit = new QLineEdit(content);
        edit->setObjectName(QStringLiteral("txtChatViewAdditionalFieldValue%1_%2").arg(nChatPos).arg(n));
        edit->setProperty("Tag", n);
        edit->setFont(ViewFont(9, true));
        // Values can be read and copied but not typed over until this is lifted.
        edit->setReadOnly(true);
        // The edit starts 5 above its caption so that the two texts stand roughly level. With
        // nWidth at 700 it is 543 wide and ends at 663.
        edit->setGeometry(120, nTop - 5, nWidth - 120 - 17 - 20, edit->sizeHint().height());
        edit->hide();
        lblChatViewAdditionalFieldDesc[n] = label;
        txtChatViewAdditionalFieldValue[n] = edit;
        nTop += 37;
    }
    // All three get the same starting spot, (0, 17), and differ only in name. They are disabled
    // even when they are visible.
    for (const char *sRole :
         {"cmdChatViewAdditionalFieldEdit", "cmdChatViewAdditionalFieldSave", "cmdChatViewAdditionalFieldCancel"}) {
        QPushButton *button = Named(Button(content), sRole);
        button->setEnabled(false);
        button->setVisible(bCanUpdateService);
        button->move(0, 17);
    }
    txtChatViewAdditionalProvideScroll = Named(new QLineEdit(content), "txtChatViewAdditionalProvideScroll");
    // At 20 left of the content and 1 wide, the edit is out of sight; disabled and without a focus
    // policy, it takes no input and is skipped by Tab.
    txtChatViewAdditionalProvideScroll->setGeometry(-20, 0, 1, txtChatViewAdditionalProvideScroll->sizeHint().height());
    txtChatViewAdditionalProvideScroll->setReadOnly(true);
    txtChatViewAdditionalProvideScroll->setEnabled(false);
    txtChatViewAdditionalProvideScroll->setFocusPolicy(Qt::NoFocus);
    // From here the scroll area owns the content and deletes it. It is handed over once its
    // children are in place, because children added to a widget already on screen would need
    // showing one by one.
    pnlChatViewCustom->setWidget(content);
    // Set last, so a resize of the viewport finds every row, button and title already made.
    pnlChatViewCustom->viewport()->installEventFilter(this);
    return page;
}
