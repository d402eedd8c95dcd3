/*
 * Shows the message chosen in a list on a stack of seven pages, with a side bar button for each
 * page. ShowPreview fills the message and attachment pages at once, while the timeline, history
 * and events are read through the owner's callbacks when their page is opened. Clear returns to
 * the empty state and disables the five buttons that need a message, and the enabled state of
 * those buttons is what the other methods test to know whether a message is shown. The two
 * customer pages work without a message, and BrowserNavigate drives the last of them, even while
 * its browser is held in a separate window.
 */
#include "offline_messages/tab/MessagePreviewPanel.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "offline_messages/pool/PoolTexts.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/AttachmentGrid.h"
#include "offline_messages/tab/AttachmentGridRedraws.h"
#include "offline_messages/tab/ChannelPictures.h"
#include "offline_messages/tab/ConversationGrids.h"
#include "offline_messages/tab/KindBlock.h"
#include "offline_messages/tab/FittedLabel.h"
#include "offline_messages/tab/MessageCustomerHistoryPage.h"
#include "offline_messages/tab/MessagePreviewTextRows.h"
#include "offline_messages/tab/PageHeading.h"
#include "offline_messages/tab/PlainLabel.h"
#include "platform/ui/EmbeddedBrowser.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/WebModulePage.h"
#include "platform/ui/PlainText.h"
#include "ui/texts/WindowTextApplier.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position in this table is the page number used by ShowPage, by the side bar and by the tests
// on currentIndex, so the constructor must add the pages to the stack in this order. A page put in
// between would shift all numbers after it.
const char *const sPreviewPages[] = {"tabOfflineMessageListMain",     "tabOfflineMessageListAttachment",
                                  "tabOfflineMessageListTimeline", "tabOfflineMessageListHistory",
                                  "tabOfflineMessageListEvents",   "tabOfflineMessageListCustomerInfoHistory",
                                  "tabOfflineMessageListCustomerInfoBrowser"};
// Runs parallel to the page names: button n opens page n.
const char *const sPreviewSideBar[] = {"imgOfflineMessageListMain",     "imgOfflineMessageListAttachment",
                                     "imgOfflineMessageListTimeline", "imgOfflineMessageListHistory",
                                     "imgOfflineMessageListEvents",   "imgOfflineMessageListCustomerInfoHistory",
                                     "imgOfflineMessageListCustomerInfoBrowser"};

constexpr int nChannelIconSide = 24;
constexpr int nKindIconSide = 20;

} // namespace

// The order of the steps matters. The pages join the stack by their number, the event filters go
// in after the attachment tag exists, and Clear comes last because it touches widgets of nearly
// every page.
MessagePreviewPanel::MessagePreviewPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlOfflineMessageListMessageInfo"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pgcOfflineMessageViewAtList = new QStackedWidget(this);
    pgcOfflineMessageViewAtList->setObjectName(QStringLiteral("pgcOfflineMessageViewAtList"));
    row->addWidget(pgcOfflineMessageViewAtList, 1);
    row->addWidget(BuildSideBar());
    auto *main = new QWidget(pgcOfflineMessageViewAtList);
    main->setObjectName(QString::fromLatin1(sPreviewPages[0]));
    pgcOfflineMessageViewAtList->addWidget(main);
    auto *column = new QVBoxLayout(main);
    lblOfflineMessageListNone = PlainLabel(main, QStringLiteral("lblOfflineMessageListNone"));
    lblOfflineMessageListNone->setAlignment(Qt::AlignCenter);
    column->addWidget(lblOfflineMessageListNone, 1);

    pnlOfflineMessageListMessageDisplay = new QWidget(main);
    pnlOfflineMessageListMessageDisplay->setObjectName(QStringLiteral("pnlOfflineMessageListMessageDisplay"));
    // The header from the top: the action buttons with the state marks on
    // the right, then the date, sender, subject and recipient lines, five
    // pixels apart, over the message.
    auto *header = new QVBoxLayout(pnlOfflineMessageListMessageDisplay);
    header->setContentsMargins(15, 15, 15, 15);
    header->setSpacing(5);
    auto *actions = new QHBoxLayout;
    imgOfflineMessageListMessageReply = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageReply->setObjectName(QStringLiteral("imgOfflineMessageListMessageReply"));
    imgOfflineMessageListMessageForward = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageForward->setObjectName(QStringLiteral("imgOfflineMessageListMessageForward"));
    // The callbacks and bDeletedShown are read when the button is clicked, so the owner can set
    // the callback after construction, and the flag is that of the message shown last. Without a
    // callback the click does nothing.
    QObject::connect(imgOfflineMessageListMessageReply, &QPushButton::clicked, this, [this] {
        if (replyOrForward)
            replyOrForward(OFFLINEMESSAGE_ACTION_REPLY, bDeletedShown);
    });
    QObject::connect(imgOfflineMessageListMessageForward, &QPushButton::clicked, this, [this] {
        if (replyOrForward)
            replyOrForward(OFFLINEMESSAGE_ACTION_FORWARD, bDeletedShown);
    });
    imgOfflineMessageListMessageDelete = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageDelete->setObjectName(QStringLiteral("imgOfflineMessageListMessageDelete"));
    QObject::connect(imgOfflineMessageListMessageDelete, &QPushButton::clicked, this, [this] {
        if (deleteMessage)
            deleteMessage(bDeletedShown);
    });
    // The buttons take the row's full height, so the lines below keep their distance from them.
    for (QPushButton *button :
         {imgOfflineMessageListMessageReply, imgOfflineMessageListMessageForward, imgOfflineMessageListMessageDelete}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        actions->addWidget(button);
    }
    imgOfflineMessageListMessageIntegrator = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageIntegrator->setObjectName(QStringLiteral("imgOfflineMessageListMessageIntegrator"));
    QObject::connect(imgOfflineMessageListMessageIntegrator, &QPushButton::clicked, this, [this] {
        if (runIntegration)
            runIntegration(bDeletedShown);
    });
    actions->addStretch(1);
    // The marks from the right: the integration button, the lead and contact
    // icons, a separator, then the deleted, important and attachment states
    // and the channel's picture.
    imgOfflineMessageListMessageIcon = PlainText::Label(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageIcon->setObjectName(QStringLiteral("imgOfflineMessageListMessageIcon"));
    actions->addWidget(imgOfflineMessageListMessageIcon);
    imgOfflineMessageListHasContact = PlainText::Label(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListHasContact->setObjectName(QStringLiteral("imgOfflineMessageListHasContact"));
    imgOfflineMessageListHasContact->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(18, 18));
    imgOfflineMessageListHasLead = PlainText::Label(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListHasLead->setObjectName(QStringLiteral("imgOfflineMessageListHasLead"));
    imgOfflineMessageListHasLead->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(18, 18));
    // The message's state: bright when it holds, dimmed when not; importance is never marked.
    const std::pair<QLabel **, const char *> vStates[] = {
        {&imgOfflineMessageListHasAttachment, "imgOfflineMessageListHasAttachment"},
        {&imgOfflineMessageListImportant, "imgOfflineMessageListImportant"},
        {&imgOfflineMessageListDeleted, "imgOfflineMessageListDeleted"}};
    // The table holds the addresses of the member pointers, so the loop can create each label and
    // store it in its member.
    for (const auto &[icon, sName] : vStates) {
        *icon = PlainText::Label(pnlOfflineMessageListMessageDisplay);
        (*icon)->setObjectName(QString::fromLatin1(sName));
        actions->addWidget(*icon);
    }
    auto *separator = new QWidget(pnlOfflineMessageListMessageDisplay);
    separator->setObjectName(QStringLiteral("imgOfflineMessageListMessageSeparator"));
    separator->setFixedWidth(10);
    actions->addWidget(separator);
    for (QLabel *mark : {imgOfflineMessageListHasContact, imgOfflineMessageListHasLead}) {
        mark->setCursor(Qt::PointingHandCursor);
        mark->installEventFilter(this);
        actions->addWidget(mark);
    }
    actions->addWidget(imgOfflineMessageListMessageIntegrator);
    header->addLayout(actions);
    // The date line stands 23 pixels under the action buttons.
    header->addSpacing(18);
    // The label comes in as a reference to the member pointer, so the member is set before the
    // line joins the layout. The order of the calls below is the order of the lines on screen.
    const auto headerLine = [this, header](FittedLabel *&label, const char *sName, int nPoints, const char *sColour) {
        label = new FittedLabel(pnlOfflineMessageListMessageDisplay, QString::fromLatin1(sName),
                                pnlOfflineMessageListMessageDisplay);
        label->setStyleSheet(QStringLiteral("font-size:%1pt; color:%2;").arg(nPoints).arg(QLatin1StringView(sColour)));
        header->addWidget(label);
    };
    headerLine(lblDate, "lblOfflineMessageListMessageInfoDate", 9, "#7A7A7A");
    headerLine(lblFrom, "lblOfflineMessageListMessageInfoFrom", 12, "#7A7A7A");
    headerLine(lblSubject, "lblOfflineMessageListMessageInfoSubject", 12, "#000000");
    headerLine(lblTo, "lblOfflineMessageListMessageInfoTo", 9, "#7A7A7A");
    // The header ends 10 under the recipient line; its divider stands 5 under
    // that, the message 10 under the divider (each gap here and above counts
    // the layout's own 5 pixels).
    header->addSpacing(10);
    auto *divider = new QFrame(pnlOfflineMessageListMessageDisplay);
    divider->setObjectName(QStringLiteral("imgOfflineMessageListMessageDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:#DCDCDC;"));
    header->addWidget(divider);
    header->addSpacing(5);
    memOfflineMessageListMessage = new QPlainTextEdit(pnlOfflineMessageListMessageDisplay);
    memOfflineMessageListMessage->setObjectName(QStringLiteral("memOfflineMessageListMessage"));
    memOfflineMessageListMessage->setReadOnly(true);
    header->addWidget(memOfflineMessageListMessage, 1);
    // The attachment tag stands on the recipient line, its right edge on the
    // message's: placed whenever either moves.
    pnlOfflineMessageListMessageInfoAttachment = new QPushButton(pnlOfflineMessageListMessageDisplay);
    pnlOfflineMessageListMessageInfoAttachment->setObjectName(QStringLiteral("pnlOfflineMessageListMessageInfoAttachment"));
    pnlOfflineMessageListMessageInfoAttachment->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    pnlOfflineMessageListMessageInfoAttachment->setFlat(true);
    QObject::connect(pnlOfflineMessageListMessageInfoAttachment, &QPushButton::clicked, this,
                     [this] { imgOfflineMessageListAttachmentClick(); });
    // PlaceAttachmentTag uses the tag, the recipient line and the message, so the filters are
    // installed only once all three exist.
    lblTo->installEventFilter(this);
    memOfflineMessageListMessage->installEventFilter(this);
    column->addWidget(pnlOfflineMessageListMessageDisplay, 1);

    auto *attachments = new QWidget(pgcOfflineMessageViewAtList);
    attachments->setObjectName(QString::fromLatin1(sPreviewPages[1]));
    pgcOfflineMessageViewAtList->addWidget(attachments);
    auto *files = new QVBoxLayout(attachments);
    files->setContentsMargins(17, 17, 17, 17);
    const TPageHeading attachmentsHeading = PageHeading(attachments, QStringLiteral("OfflineMessageListAttachment"));
    // The slots of vKinds follow the pages shifted by one: pages 1 to 5 fill slots 0 to 4.
    // ShowChannel writes to every slot, so each must be filled before the Clear at the end of the
    // constructor.
    vKinds[0] = attachmentsHeading.kind;
    files->addWidget(attachmentsHeading.pnlHeading);
    lblAttachments = PlainLabel(attachments, QStringLiteral("lblOfflineMessageListAttachmentCount"));
    files->addWidget(lblAttachments);
    grdOfflineMessageListMessageInfoAttachment =
        AttachmentGrid::Build(attachments, QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    files->addWidget(grdOfflineMessageListMessageInfoAttachment, 1);
    tabOfflineMessageListTimeline = new MessageTimelinePage(pgcOfflineMessageViewAtList);
    // Unlike the buttons of the message page, the timeline hands over the message it was used on,
    // which need not be the one in the preview. The member is read at the click, so it can be set
    // later.
    tabOfflineMessageListTimeline->replyOrForward = [this](TOfflineMessage_Action_OPT tAction,
                                                           const OfflineMessageTimeline::TMessage &message) {
        if (timelineReplyOrForward)
            timelineReplyOrForward(tAction, message);
    };
    pgcOfflineMessageViewAtList->addWidget(tabOfflineMessageListTimeline);
    const TPageHeading timelineHeading = PageHeading(tabOfflineMessageListTimeline, QStringLiteral("OfflineMessageListTimeline"));
    vKinds[1] = timelineHeading.kind;
    // The cast is unchecked and relies on the page having a vertical box layout. Position 0 puts
    // the heading above what the page has already built.
    static_cast<QVBoxLayout *>(tabOfflineMessageListTimeline->layout())->insertWidget(0, timelineHeading.pnlHeading);
    // Page 3 is the history and page 4 the events. Their grids are built first, because the
    // heading is inserted into the layout that the grid's builder gives the page.
    for (int nPage = 3; nPage < 5; ++nPage) {
        auto *page = new QWidget(pgcOfflineMessageViewAtList);
        page->setObjectName(QString::fromLatin1(sPreviewPages[nPage]));
        pgcOfflineMessageViewAtList->addWidget(page);
        if (nPage == 3)
            grdOfflineMessageListMessageInfoHistory =
                ConversationGrids::BuildHistory(*page, QStringLiteral("grdOfflineMessageListMessageInfoHistory"));
        else
            grdOfflineMessageListMessageInfoEvents =
                ConversationGrids::BuildEvents(*page, QStringLiteral("grdOfflineMessageListMessageInfoEvents"), true);
        const TPageHeading heading =
            PageHeading(page, nPage == 3 ? QStringLiteral("OfflineMessageListHistory") : QStringLiteral("OfflineMessageListEvents"));
        vKinds[nPage - 1] = heading.kind;
        static_cast<QVBoxLayout *>(page->layout())->insertWidget(0, heading.pnlHeading);
    }
    tabOfflineMessageListCustomerInfoHistory = new MessageCustomerHistoryPage(pgcOfflineMessageViewAtList);
    vKinds[4] = tabOfflineMessageListCustomerInfoHistory->Kind();
    pgcOfflineMessageViewAtList->addWidget(tabOfflineMessageListCustomerInfoHistory);
    auto *browserPage = new QWidget(pgcOfflineMessageViewAtList);
    browserPage->setObjectName(QString::fromLatin1(sPreviewPages[6]));
    pgcOfflineMessageViewAtList->addWidget(browserPage);
    customerBrowser = new WebModulePage(*browserPage, QStringLiteral("OfflineMessageListCustomerInfo"), true);
    // Starts in the state without a message: page 0 with its hint, and only the customer buttons
    // enabled.
    Clear();
}

void MessagePreviewPanel::SetWindowLanguage()
{
    using namespace untOfflineMessageTexts;
    lblOfflineMessageListNone->setText(TextIn(PREVIEW_NONE, nLanguage));
    grdOfflineMessageListMessageInfoAttachment->setHorizontalHeaderLabels(
        {TextIn(PREVIEW_FILE, nLanguage), TextIn(PREVIEW_OPEN, nLanguage)});
    imgOfflineMessageListMessageIntegrator->setText(TextIn(untOfflineMessagePoolTexts::HINT_INTEGRATION, nLanguage));
    // The timeline, the customer history and the browser page set their own texts, so each needs
    // its call here when the language changes.
    tabOfflineMessageListTimeline->SetWindowLanguage();
    WindowTextApplier::Apply(*this, MessagePreviewTextRows(), nLanguage);
    tabOfflineMessageListCustomerInfoHistory->SetWindowLanguage();
    customerBrowser->SetWindowLanguage();
    ConversationGrids::SetCaptions(*grdOfflineMessageListMessageInfoHistory, *grdOfflineMessageListMessageInfoEvents);
}

// Replaces the message shown but keeps the agent's page. All fields are overwritten, so no Clear
// is needed between two messages.
void MessagePreviewPanel::ShowPreview(const TOfflineMessagePreview &preview)
{
    // Kept for the reply, forward, delete and integration buttons, which pass it to their
    // callbacks.
    bDeletedShown = preview.bDeleted;
    const QString sCount = QString::number(preview.vAttachments.size()) + QLatin1Char(' ') +
                           TextIn(untOfflineMessageTexts::PREVIEW_ATTACHMENT_TAG, nLanguage);
    // Ten pixels a character of its caption.
    const int nTagWidth = 10 * static_cast<int>(sCount.size());
    // Shortened to the header's width; the recipients leave room for the attachment tag.
    lblDate->SetFitted(preview.sDate, 0);
    lblFrom->SetFitted(preview.sFrom, 0);
    lblSubject->SetFitted(preview.sSubject, 0);
    // A caption of 12 characters makes the tag 120 wide, so the recipients give up 160 pixels: the
    // tag and 40 more.
    lblTo->SetFitted(preview.sTo, nTagWidth + 40);
    ShowChannel(preview.nChannel);
    // Offered only to an agent whose manual integrations are on.
    imgOfflineMessageListMessageIntegrator->setVisible(MyLoginConf.bIntegradorMensageriaAct);
    ShowLinked(imgOfflineMessageListHasContact, untOfflineMessageTexts::HINT_CONTACT, preview.bHasContact, preview.sContactID);
    ShowLinked(imgOfflineMessageListHasLead, untOfflineMessageTexts::HINT_LEAD, preview.bHasLead, preview.sLeadID);
    // Set as plain text, so markup in a body is shown as typed and not rendered.
    memOfflineMessageListMessage->setPlainText(preview.sBody);
    // The openAttachment callback is passed on as it stands now, so the owner has to set it before
    // the first preview.
    AttachmentGrid::Fill(*grdOfflineMessageListMessageInfoAttachment, preview.vAttachments,
                         QStringLiteral("cmdOfflineMessageListAttachmentOpen"), openAttachment);
    lblAttachments->setText(sCount);
    pnlOfflineMessageListMessageInfoAttachment->setText(sCount);
    pnlOfflineMessageListMessageInfoAttachment->setFixedWidth(nTagWidth);
    // Has to follow setFixedWidth, because the tag's left edge is worked out from its width. The
    // filter sees only moves of the recipient line and the message, not a new caption.
    PlaceAttachmentTag();
    ShowState(imgOfflineMessageListHasAttachment, QStyle::SP_FileIcon, preview.bAttachment);
    ShowState(imgOfflineMessageListImportant, QStyle::SP_MessageBoxWarning, false);
    ShowState(imgOfflineMessageListDeleted, QStyle::SP_TrashIcon, preview.bDeleted);
    lblOfflineMessageListNone->hide();
    pnlOfflineMessageListMessageDisplay->show();
    // Must come before the click methods below, which return at once while their button is
    // disabled.
    for (int n : {0, 1, 2, 3, 4})
        vSideBar[n]->setEnabled(true);
    // A new message's timeline, history and events are read when their page is chosen.
    tabOfflineMessageListTimeline->Clear();
    // Emptied even when their page is not open, so rows of the previous message cannot stay behind
    // under the new one.
    grdOfflineMessageListMessageInfoHistory->setRowCount(0);
    grdOfflineMessageListMessageInfoEvents->setRowCount(0);
    // An agent who stays on one of these three pages gets the new message's data at once, since no
    // click will come to read it. Pages 0 and 1 are already filled above, and the customer pages
    // do not change with the message.
    if (pgcOfflineMessageViewAtList->currentIndex() == 2)
        imgOfflineMessageListTimelineClick();
    else if (pgcOfflineMessageViewAtList->currentIndex() == 3)
        imgOfflineMessageListHistoryClick();
    else if (pgcOfflineMessageViewAtList->currentIndex() == 4)
        imgOfflineMessageListEventsClick();
}

// Brings back the state without a message. It also runs from the constructor, so it must not rely
// on an earlier preview.
void MessagePreviewPanel::Clear()
{
    for (FittedLabel *label : {lblDate, lblFrom, lblSubject, lblTo})
        label->SetFitted(QString(), 0);
    lblAttachments->clear();
    // No channel has the number -1, so the picture for no channel is shown, without a hint.
    ShowChannel(-1);
    memOfflineMessageListMessage->clear();
    grdOfflineMessageListMessageInfoAttachment->setRowCount(0);
    tabOfflineMessageListTimeline->Clear();
    grdOfflineMessageListMessageInfoHistory->setRowCount(0);
    grdOfflineMessageListMessageInfoEvents->setRowCount(0);
    ShowLinked(imgOfflineMessageListHasContact, untOfflineMessageTexts::HINT_CONTACT, false, QString());
    ShowLinked(imgOfflineMessageListHasLead, untOfflineMessageTexts::HINT_LEAD, false, QString());
    tabOfflineMessageListCustomerInfoHistory->ClearCustomerHistoryOfflineMessage();
    pnlOfflineMessageListMessageDisplay->hide();
    lblOfflineMessageListNone->show();
    // Calls ShowPage directly, because imgOfflineMessageListMainClick ignores the call while its
    // button is disabled, as it is when Clear runs twice in a row.
    ShowPage(0);
    // The customer pages stay at hand: the browser is the integrations' page.
    for (int n = 0; n < 5; ++n)
        vSideBar[n]->setEnabled(false);
}

// Sets the channel's picture on the message page and the kind block on each page that has one.
void MessagePreviewPanel::ShowChannel(int nChannel)
{
    const QPixmap picture = ChannelPictures::Of(nChannel, nChannelIconSide);
    imgOfflineMessageListMessageIcon->setPixmap(picture.isNull() ? ChannelPictures::None(nChannelIconSide) : picture);
    // A missing picture also keeps the hint table from being read. Channels count from 1, so
    // channel 1 takes hint 0, and a channel with a picture must have a hint at its number less
    // one.
    imgOfflineMessageListMessageIcon->setToolTip(
        picture.isNull() ? QString()
                         : TextIn(untOfflineMessageTexts::HINT_CHANNEL[static_cast<std::size_t>(nChannel - 1)], nLanguage));
    // The pages' blocks picture only e-mail, the channel every tab writes.
    const QPixmap kindIcon = nChannel == 1 ? ChannelPictures::Of(nChannel, nKindIconSide) : QPixmap();
    for (KindBlock *kind : vKinds)
        kind->Show(kindIcon, ChannelPictures::Name(nChannel));
}

// The contact and lead icons stay in place: dimmed and inert without a linked record.
void MessagePreviewPanel::ShowLinked(QLabel *icon, const TTextTriple &hint, bool bLinked, const QString &sID)
{
    // Disabling the label both dims its picture and makes eventFilter ignore a double click on it.
    // The hint stays either way, and carries the record's ID in brackets only when there is one.
    icon->setEnabled(bLinked);
    icon->setToolTip(bLinked ? TextIn(hint, nLanguage) + QStringLiteral(" (") + sID + QLatin1Char(')') : TextIn(hint, nLanguage));
}

// Dims through the picture alone; the label itself stays enabled, unlike the linked icons, since
// these marks open nothing.
void MessagePreviewPanel::ShowState(QLabel *icon, QStyle::StandardPixmap tPicture, bool bHolds)
{
    icon->setPixmap(style()->standardIcon(tPicture).pixmap(18, 18, bHolds ? QIcon::Normal : QIcon::Disabled));
}

// Creates the seven buttons and fills vSideBar, which Clear, ShowPage and the click methods index
// by page number.
QWidget *MessagePreviewPanel::BuildSideBar()
{
    pnlOfflineMessageListSideBar = new QWidget(this);
    pnlOfflineMessageListSideBar->setObjectName(QStringLiteral("pnlOfflineMessageListSideBar"));
    pnlOfflineMessageListSideBar->setFixedWidth(50);
    pnlOfflineMessageListSideBar->setAutoFillBackground(true);
    QPalette colours = pnlOfflineMessageListSideBar->palette();
    colours.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    pnlOfflineMessageListSideBar->setPalette(colours);
    auto *column = new QVBoxLayout(pnlOfflineMessageListSideBar);
    column->setContentsMargins(0, 5, 0, 5);
    // In the order of the pages, like the two name tables: icon n belongs to page n.
    const QStyle::StandardPixmap vIcons[] = {QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
                                             QStyle::SP_FileDialogInfoView,     QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_FileDialogListView,     QStyle::SP_DirHomeIcon,
                                             QStyle::SP_DriveNetIcon};
    for (int n = 0; n < 7; ++n) {
        auto *button = new QToolButton(pnlOfflineMessageListSideBar);
        button->setObjectName(QString::fromLatin1(sPreviewSideBar[n]));
        button->setIcon(style()->standardIcon(vIcons[n]));
        button->setIconSize({28, 28});
        button->setAutoRaise(true);
        button->setCheckable(true);
        vSideBar[n] = button;
        column->addWidget(button);
    }
    column->addStretch(1);
    // Each button goes through its named method and not straight to ShowPage, since three of the
    // pages also have data to read when they open.
    QObject::connect(vSideBar[0], &QToolButton::clicked, this, [this] { imgOfflineMessageListMainClick(); });
    QObject::connect(vSideBar[1], &QToolButton::clicked, this, [this] { imgOfflineMessageListAttachmentClick(); });
    QObject::connect(vSideBar[2], &QToolButton::clicked, this, [this] { imgOfflineMessageListTimelineClick(); });
    QObject::connect(vSideBar[3], &QToolButton::clicked, this, [this] { imgOfflineMessageListHistoryClick(); });
    QObject::connect(vSideBar[4], &QToolButton::clicked, this, [this] { imgOfflineMessageListEventsClick(); });
    QObject::connect(vSideBar[5], &QToolButton::clicked, this, [this] { imgOfflineMessageListCustomerInfoHistoryClick(); });
    QObject::connect(vSideBar[6], &QToolButton::clicked, this, [this] { imgOfflineMessageListCustomerInfoBrowserClick(); });
    return pnlOfflineMessageListSideBar;
}

void MessagePreviewPanel::ShowPage(int nPage)
{
    pgcOfflineMessageViewAtList->setCurrentIndex(nPage);
    AttachmentGridRedraws::PreviewPageShown(nPage);
    // A click on a checkable button flips its mark, so clicking the open page's button would clear
    // it. Setting all seven here puts the mark back, and also moves it when the page is changed
    // from code.
    for (int n = 0; n < 7; ++n)
        vSideBar[n]->setChecked(n == nPage);
}

// A disabled button takes no clicks, so the test is for calls from code while no message is shown.
void MessagePreviewPanel::imgOfflineMessageListMainClick()
{
    if (vSideBar[0]->isEnabled())
        ShowPage(0);
}

// Also reached from the attachment tag on the recipient line. The grid was filled by ShowPreview,
// so nothing is read here.
void MessagePreviewPanel::imgOfflineMessageListAttachmentClick()
{
    if (vSideBar[1]->isEnabled())
        ShowPage(1);
}

// Reads the timeline anew each time the page is opened, so a second click on the button refreshes
// it.
void MessagePreviewPanel::imgOfflineMessageListTimelineClick()
{
    if (!vSideBar[2]->isEnabled())
        return;
    ShowPage(2);
    QList<OfflineMessageTimeline::TMessage> vMessages;
    // With no callback the second test is not reached. After a failed read, rows already added are
    // dropped, so the page shows the whole timeline or none of it.
    if (!readTimeline || !readTimeline(vMessages))
        vMessages.clear();
    tabOfflineMessageListTimeline->Show(vMessages);
}

void MessagePreviewPanel::imgOfflineMessageListHistoryClick()
{
    if (!vSideBar[3]->isEnabled())
        return;
    ShowPage(3);
    QList<QStringList> vHistory;
    // As with the timeline, a failed read gives an empty grid and not part of a history.
    if (!readHistory || !readHistory(vHistory))
        vHistory.clear();
    ConversationGrids::ShowHistory(*grdOfflineMessageListMessageInfoHistory, vHistory);
}

void MessagePreviewPanel::imgOfflineMessageListEventsClick()
{
    if (!vSideBar[4]->isEnabled())
        return;
    ShowPage(4);
    QList<QStringList> vEvents;
    // The old rows are replaced even when the read fails, so events from an earlier read do not
    // pass for current ones.
    if (!readEvents || !readEvents(vEvents))
        vEvents.clear();
    ConversationGrids::ShowEvents(*grdOfflineMessageListMessageInfoEvents, vEvents);
}

// Gives the object name of the open page, or an empty string while no message is shown, even if
// one of the customer pages is open then.
QString MessagePreviewPanel::ShownPage() const
{
    return vSideBar[0]->isEnabled() ? pgcOfflineMessageViewAtList->currentWidget()->objectName() : QString();
}

// No test on the button here or for the browser: Clear leaves both enabled, as these pages need no
// message.
void MessagePreviewPanel::imgOfflineMessageListCustomerInfoHistoryClick()
{
    ShowPage(5);
}

void MessagePreviewPanel::imgOfflineMessageListCustomerInfoBrowserClick()
{
    ShowPage(6);
}

// Opens an address on the customer browser page, or closes the browser when given about:blank.
// Returns false only when navigating to a real address fails.
bool MessagePreviewPanel::BrowserNavigate(const QString &sURL)
{
    TfrmExtendedBrowser &detached = frmExtendedBrowser();
    QWidget *panel = customerBrowser->pnlMainBrowser;
    if (sURL == QLatin1StringView("about:blank")) {
        // A browser held by the separate window is first brought back to this panel, so that the
        // blank page is loaded into it here and the panel is then hidden with it.
        if (detached.HeldBrowserOf(panel))
            detached.imgBrowserRestoreClick();
        customerBrowser->webBrowser->Navigate(sURL);
        customerBrowser->txtBrowser->setText(sURL);
        panel->hide();
        return true;
    }
    // Null when the separate window does not hold this panel's browser, and then the page's own
    // browser is used. A detached browser so follows the new address where it stands.
    EmbeddedBrowser *browser = detached.HeldBrowserOf(panel);
    // On failure the address line, the panel and the open page all stay as they were.
    if (!(browser ? browser : customerBrowser->webBrowser)->Navigate(sURL))
        return false;
    customerBrowser->txtBrowser->setText(sURL);
    panel->show();
    // The page is brought forward only if another is open, and this works without a message too.
    if (pgcOfflineMessageViewAtList->currentIndex() != 6)
        imgOfflineMessageListCustomerInfoBrowserClick();
    return true;
}

// The tag is in no layout, so it has to be placed again after each change to the recipient line,
// the message or its own width. Only the tag moves here, and it is not watched by the filter, so
// the call does not set itself off again.
void MessagePreviewPanel::PlaceAttachmentTag()
{
    const QRect message = memOfflineMessageListMessage->geometry();
    QPushButton *tag = pnlOfflineMessageListMessageInfoAttachment;
    // Four pixels higher than the recipient line and starting two above it, so the tag stands out
    // by two at the top and two at the bottom.
    tag->setFixedHeight(lblTo->height() + 4);
    // right() is the last pixel column inside the message, hence the + 1. A message at 15 that is
    // 600 wide ends at 614, and a tag 120 wide goes to 495 and ends at 614 too.
    tag->move(message.right() - tag->width() + 1, lblTo->y() - 2);
    // The tag lies over the recipient line, so it must be on top to be seen and clicked.
    tag->raise();
}

// Serves two purposes: it keeps the attachment tag in place, and it opens the linked contact or
// lead on a double click.
bool MessagePreviewPanel::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        (watched == lblTo || watched == memOfflineMessageListMessage))
        PlaceAttachmentTag();
    // The cast to QWidget comes before watched is compared, so this filter may be installed only
    // on widgets. A dimmed icon, with no linked record, is passed over. The callback gets true for
    // the lead and false for the contact.
    if (event->type() == QEvent::MouseButtonDblClick && openLinked && static_cast<QWidget *>(watched)->isEnabled() &&
        (watched == imgOfflineMessageListHasContact || watched == imgOfflineMessageListHasLead))
        openLinked(watched == imgOfflineMessageListHasLead);
    // Nothing is swallowed: the watched widgets still handle their own moves, resizes and clicks.
    return QWidget::eventFilter(watched, event);
}
