/*
 * Shows the message chosen in the list on a stack of seven pages, with a side bar of seven buttons
 * to switch between them. ShowPreview fills the message and attachment pages at once, while the
 * timeline, history and event pages are read through callbacks when first opened, with vPagesRead
 * recording which were. Clear empties the panel and hides it until the next ShowPreview. The owner
 * supplies the reads and the actions as callbacks, and one that isn't set is skipped or counts as
 * an empty read. The customer-history and browser pages are filled by separate calls, outside
 * ShowPreview.
 */
#include "offline_messages/tab/preview/MessagePreviewPanel.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "offline_messages/pool/PoolTexts.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/pictures/ActionPictures.h"
#include "offline_messages/tab/attachments/AttachmentGrid.h"
#include "offline_messages/tab/attachments/AttachmentGridRedraws.h"
#include "offline_messages/tab/pictures/ChannelPictures.h"
#include "offline_messages/tab/attachments/AttachmentTag.h"
#include "offline_messages/tab/preview/ConversationGrids.h"
#include "offline_messages/tab/labels/KindBlock.h"
#include "offline_messages/tab/labels/FittedLabel.h"
#include "offline_messages/tab/labels/HeaderLines.h"
#include "offline_messages/tab/pictures/ImageAction.h"
#include "offline_messages/tab/preview/MessageCustomerHistoryPage.h"
#include "offline_messages/tab/preview/MessagePreviewTextRows.h"
#include "offline_messages/tab/preview/PageHeading.h"
#include "offline_messages/tab/labels/PlainLabel.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/ResizeWatch.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/WebModulePage.h"
#include "platform/ui/controls/PlainText.h"
#include "ui/texts/WindowTextApplier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The position is the page number used by ShowPage, by the side bar and by the comparisons with
// currentIndex. The names also serve as the answer of ShownPage.
const char *const sPreviewPages[] = {"tabOfflineMessageListMain",     "tabOfflineMessageListAttachment",
                                  "tabOfflineMessageListTimeline", "tabOfflineMessageListHistory",
                                  "tabOfflineMessageListEvents",   "tabOfflineMessageListCustomerInfoHistory",
                                  "tabOfflineMessageListCustomerInfoBrowser"};
// In step with sPreviewPages: button n opens page n, and ShowPage relies on that when it checks
// the button of the shown page.
const char *const sPreviewSideBar[] = {"imgOfflineMessageListMain",     "imgOfflineMessageListAttachment",
                                     "imgOfflineMessageListTimeline", "imgOfflineMessageListHistory",
                                     "imgOfflineMessageListEvents",   "imgOfflineMessageListCustomerInfoHistory",
                                     "imgOfflineMessageListCustomerInfoBrowser"};

// Equal to the height LayOutMessagePage gives the row of marks, so the channel picture fills its
// place.
constexpr int nChannelIconSide = 24;
constexpr int nKindIconSide = 20;

} // namespace

// Pages go into the stack strictly in the order of their numbers, 0 to 6, because they are
// addressed by index everywhere else. ShowPage and Clear come last: they touch the side bar, the
// header lines, the grids and the five kind blocks, which must exist by then.
MessagePreviewPanel::MessagePreviewPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlOfflineMessageListPreview"));
    // A plain QWidget doesn't paint its palette's window colour as a child unless this is on, so
    // the white set below depends on it.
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
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(BuildMessageDisplay(main), 1);

    auto *attachments = new QWidget(pgcOfflineMessageViewAtList);
    attachments->setObjectName(QString::fromLatin1(sPreviewPages[1]));
    pgcOfflineMessageViewAtList->addWidget(attachments);
    auto *files = new QVBoxLayout(attachments);
    files->setContentsMargins(17, 17, 17, 17);
    const TPageHeading attachmentsHeading = PageHeading(attachments, QStringLiteral("OfflineMessageListAttachment"));
    // The kind blocks are stored one place below their page number: page 1 in slot 0, up to page 5
    // in slot 4. Pages 0 and 6 have none.
    vKinds[0] = attachmentsHeading.kind;
    files->addWidget(attachmentsHeading.pnlHeading);
    lblAttachments = PlainLabel(attachments, QStringLiteral("lblOfflineMessageListAttachmentCount"));
    files->addWidget(lblAttachments);
    grdOfflineMessageListMessageInfoAttachment =
        AttachmentGrid::Build(attachments, QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    files->addWidget(grdOfflineMessageListMessageInfoAttachment, 1);
    tabOfflineMessageListTimeline = new MessageTimelinePage(pgcOfflineMessageViewAtList);
    // The lambda looks at timelineReplyOrForward when it is called, not now, so the owner can set
    // or replace that callback after the panel is built.
    tabOfflineMessageListTimeline->replyOrForward = [this](TOfflineMessage_Action_OPT tAction,
                                                           const OfflineMessageTimeline::TMessage &message) {
        if (timelineReplyOrForward)
            timelineReplyOrForward(tAction, message);
    };
    pgcOfflineMessageViewAtList->addWidget(tabOfflineMessageListTimeline);
    const TPageHeading timelineHeading = PageHeading(tabOfflineMessageListTimeline, QStringLiteral("OfflineMessageListTimeline"));
    vKinds[1] = timelineHeading.kind;
    // The heading goes above what the page already holds. The cast isn't checked at run time, so
    // the timeline page must have a QVBoxLayout by the end of its constructor.
    static_cast<QVBoxLayout *>(tabOfflineMessageListTimeline->layout())->insertWidget(0, timelineHeading.pnlHeading);
    // Pages 3 and 4 differ only in their grid and names, so one loop builds both.
    for (int nPage = 3; nPage < 5; ++nPage) {
        auto *page = new QWidget(pgcOfflineMessageViewAtList);
        page->setObjectName(QString::fromLatin1(sPreviewPages[nPage]));
        pgcOfflineMessageViewAtList->addWidget(page);
        // The grid has to be built before the heading: the insertion below uses the page's layout,
        // and the plain QWidget made here has none until these builders give it one, which must be
        // a QVBoxLayout.
        if (nPage == 3)
            grdOfflineMessageListMessageInfoHistory =
                ConversationGrids::BuildHistory(*page, QStringLiteral("grdOfflineMessageListMessageInfoHistory"));
        else
            grdOfflineMessageListMessageInfoEvents =
                ConversationGrids::BuildEvents(*page, QStringLiteral("grdOfflineMessageListMessageInfoEvents"), true);
        const TPageHeading heading =
            PageHeading(page, nPage == 3 ? QStringLiteral("OfflineMessageListHistory") : QStringLiteral("OfflineMessageListEvents"));
        // Page 3 lands in slot 2 and page 4 in slot 3.
        vKinds[nPage - 1] = heading.kind;
        static_cast<QVBoxLayout *>(page->layout())->insertWidget(0, heading.pnlHeading);
    }
    tabOfflineMessageListCustomerInfoHistory = new MessageCustomerHistoryPage(pgcOfflineMessageViewAtList);
    // This page builds its kind block inside its own header, so the block is fetched from it
    // instead of coming from PageHeading.
    vKinds[4] = tabOfflineMessageListCustomerInfoHistory->Kind();
    pgcOfflineMessageViewAtList->addWidget(tabOfflineMessageListCustomerInfoHistory);
    auto *browserPage = new QWidget(pgcOfflineMessageViewAtList);
    browserPage->setObjectName(QString::fromLatin1(sPreviewPages[6]));
    pgcOfflineMessageViewAtList->addWidget(browserPage);
    customerBrowser = new WebModulePage(*browserPage, QStringLiteral("OfflineMessageListCustomerInfo"), true);
    ShowPage(0);
    Clear();
}

// Defined here, where the full ImageAction type is known, because deleting the three actions needs
// the complete class and not just a declaration.
MessagePreviewPanel::~MessagePreviewPanel() = default;

// The message page: the header block (the Reply, Forward and Delete images
// with their captions, the state marks at its right, then the date, sender,
// subject and recipient lines), a divider and the message, placed by
// LayOutMessagePage.
QWidget *MessagePreviewPanel::BuildMessageDisplay(QWidget *page)
{
    pnlOfflineMessageListMessageDisplay = new QWidget(page);
    pnlOfflineMessageListMessageDisplay->setObjectName(QStringLiteral("pnlOfflineMessageListMessageDisplay"));
    pnlOfflineMessageListMessageInfo = new QWidget(pnlOfflineMessageListMessageDisplay);
    pnlOfflineMessageListMessageInfo->setObjectName(QStringLiteral("pnlOfflineMessageListMessageInfo"));
    QWidget *header = pnlOfflineMessageListMessageInfo;
    // The three actions read bDeletedShown at the moment of the click, so they pass on the state
    // of the message shown then, including a change made by ShowDeleted in the meantime. A click
    // with no callback set does nothing.
    reply = std::make_unique<ImageAction>(header, QStringLiteral("OfflineMessageListMessageReply"), ActionPictures::Reply(), [this] {
        if (replyOrForward)
            replyOrForward(OFFLINEMESSAGE_ACTION_REPLY, bDeletedShown);
    });
    forward = std::make_unique<ImageAction>(header, QStringLiteral("OfflineMessageListMessageForward"), ActionPictures::Forward(), [this] {
        if (replyOrForward)
            replyOrForward(OFFLINEMESSAGE_ACTION_FORWARD, bDeletedShown);
    });
    remove = std::make_unique<ImageAction>(header, QStringLiteral("OfflineMessageListMessageDelete"), ActionPictures::Delete(), [this] {
        if (deleteMessage)
            deleteMessage(bDeletedShown);
    });
    imgOfflineMessageListMessageIntegrator = new IndexedImage(header);
    imgOfflineMessageListMessageIntegrator->setObjectName(QStringLiteral("imgOfflineMessageListMessageIntegrator"));
    // The images are filed under numbers, and ShowPreview picks one by the same number: 34 is the
    // picture made with false, 35 the one made with true.
    imgOfflineMessageListMessageIntegrator->SetImages({{34, ActionPictures::Integration(false)}, {35, ActionPictures::Integration(true)}});
    QObject::connect(imgOfflineMessageListMessageIntegrator, &IndexedImage::clicked, this, [this] {
        if (runIntegration)
            runIntegration(bDeletedShown);
    });
    // Takes the member pointer by reference, so one call both creates a label and stores it. No
    // place is given here, since LayOutMessagePage sets the geometry.
    const auto mark = [header](QLabel *&icon, const char *sName) {
        icon = PlainText::Label(header);
        icon->setObjectName(QString::fromLatin1(sName));
        icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    mark(imgOfflineMessageListMessageIcon, "imgOfflineMessageListMessageIcon");
    mark(imgOfflineMessageListHasAttachment, "imgOfflineMessageListHasAttachment");
    mark(imgOfflineMessageListImportant, "imgOfflineMessageListImportant");
    mark(imgOfflineMessageListDeleted, "imgOfflineMessageListDeleted");
    mark(imgOfflineMessageListMessageSeparator, "imgOfflineMessageListMessageSeparator");
    imgOfflineMessageListMessageSeparator->setPixmap(ActionPictures::Separator());
    mark(imgOfflineMessageListHasContact, "imgOfflineMessageListHasContact");
    imgOfflineMessageListHasContact->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(18, 18));
    mark(imgOfflineMessageListHasLead, "imgOfflineMessageListHasLead");
    imgOfflineMessageListHasLead->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(18, 18));
    for (QLabel *linked : {imgOfflineMessageListHasContact, imgOfflineMessageListHasLead}) {
        linked->setCursor(Qt::PointingHandCursor);
        // bLead is worked out while the lambda is made, so each icon carries its own answer: false
        // for the contact and true for the lead.
        ClickWatch::OnDoubleClick(linked, [this, bLead = linked == imgOfflineMessageListHasLead] {
            if (openLinked)
                openLinked(bLead);
        });
    }
    lines = BuildHeaderLines(header, QStringLiteral("OfflineMessageListMessage"));
    pnlOfflineMessageListMessageInfoAttachment = new AttachmentTag(header, QStringLiteral("OfflineMessageListMessage"));
    // A click on the tag takes the same way as the side bar's second button, so it obeys that
    // button's enabled state too.
    pnlOfflineMessageListMessageInfoAttachment->onClick = [this] { imgOfflineMessageListAttachmentClick(); };
    imgOfflineMessageListMessageDiv = HeaderDivider(pnlOfflineMessageListMessageDisplay, QStringLiteral("imgOfflineMessageListMessageDiv"));
    memOfflineMessageListMessage = new QPlainTextEdit(pnlOfflineMessageListMessageDisplay);
    memOfflineMessageListMessage->setObjectName(QStringLiteral("memOfflineMessageListMessage"));
    memOfflineMessageListMessage->setReadOnly(true);
    // Works on a copy of the editor's font, so the family and style stay and only the size
    // changes.
    QFont body = memOfflineMessageListMessage->font();
    body.setPointSize(10);
    memOfflineMessageListMessage->setFont(body);
    // The parts of this page have no layout manager. They are placed by hand, so a new size of the
    // page has to run the placing again.
    OnResized(pnlOfflineMessageListMessageDisplay, [this] { LayOutMessagePage(); });
    return pnlOfflineMessageListMessageDisplay;
}

// From the top: the action images at 15, 130 and 245; the marks from the
// right (integration 36 from the edge, lead and contact 36 apart, a
// separator 10 further, then deleted, important, attachment and channel);
// the date 23 under the images, each further line 5 under the one before;
// the header ends 10 under the recipients, the divider 5 under it and the
// message 10 under the divider, 15 from the page's right and bottom edges.
void MessagePreviewPanel::LayOutMessagePage()
{
    // The marks are measured from the right edge. For a width of 800 the integration image stands
    // at 764, lead at 728, contact at 692, separator at 682, deleted at 648, important at 625,
    // attachment at 599 and channel at 567.
    const int nWidth = pnlOfflineMessageListMessageDisplay->width();
    reply->MoveTo(15, 15);
    forward->MoveAfter(*reply, 130, 15);
    remove->MoveAfter(*forward, 245, 15);
    const int nIntegrator = nWidth - 36;
    const int nSeparator = nIntegrator - 36 - 36 - 10;
    const std::pair<QWidget *, int> vMarks[] = {{imgOfflineMessageListMessageIntegrator, nIntegrator},
                                                {imgOfflineMessageListHasLead, nIntegrator - 36},
                                                {imgOfflineMessageListHasContact, nIntegrator - 72},
                                                {imgOfflineMessageListMessageSeparator, nSeparator},
                                                {imgOfflineMessageListDeleted, nSeparator - 34},
                                                {imgOfflineMessageListImportant, nSeparator - 34 - 23},
                                                {imgOfflineMessageListHasAttachment, nSeparator - 34 - 23 - 26},
                                                {imgOfflineMessageListMessageIcon, nSeparator - 34 - 23 - 26 - 32}};
    // A mark is at least 24 wide even when its picture is empty or smaller, and grows with a wider
    // one. The height is 24 for each.
    for (const auto &[icon, nLeft] : vMarks)
        icon->setGeometry(nLeft, 15, std::max(icon->sizeHint().width(), 24), 24);
    // The lines start from the forward action's bottom edge, so the actions have to be moved
    // before this call.
    PlaceHeaderLines(lines, forward->Bottom() + 23, nWidth);
    // Must follow PlaceHeaderLines, as it reads where the recipients ended up. QRect::bottom() is
    // the last row inside the rectangle, hence the + 1: a label at 100 and 20 high has its bottom
    // at 119, and the header ends at 119 + 1 + 10 = 130.
    PlaceMessageBody({pnlOfflineMessageListMessageInfo, imgOfflineMessageListMessageDiv, memOfflineMessageListMessage,
                      pnlOfflineMessageListMessageInfoAttachment},
                     lines, lines.lblTo->geometry().bottom() + 1 + 10);
}

// Puts the panel's own texts and those of its pages into the current language, then takes the
// panel back to its empty state. A message that was shown is gone afterwards and needs a new
// ShowPreview.
void MessagePreviewPanel::SetWindowLanguage()
{
    using namespace untOfflineMessageTexts;
    grdOfflineMessageListMessageInfoAttachment->setHorizontalHeaderLabels(
        {TextIn(PREVIEW_FILE, nLanguage), TextIn(PREVIEW_OPEN, nLanguage)});
    imgOfflineMessageListMessageIntegrator->setToolTip(TextIn(untOfflineMessagePoolTexts::HINT_INTEGRATION, nLanguage));
    tabOfflineMessageListTimeline->SetWindowLanguage();
    WindowTextApplier::Apply(*this, MessagePreviewTextRows(), nLanguage);
    tabOfflineMessageListCustomerInfoHistory->SetWindowLanguage();
    customerBrowser->SetWindowLanguage();
    ConversationGrids::SetCaptions(*grdOfflineMessageListMessageInfoHistory, *grdOfflineMessageListMessageInfoEvents);
    // Captions can differ in width from one language to another, so the parts that stand beside
    // them are placed again.
    LayOutMessagePage();
    // A login starts on the message page with nothing of the last agent's message shown.
    ShowPage(0);
    Clear();
}

// Fills the panel for a new message. The order matters in two places: the attachment tag gets its
// caption before its width is used for the recipients, and the read marks are reset before an open
// page is read again.
void MessagePreviewPanel::ShowPreview(const TOfflineMessagePreview &preview)
{
    // Stored first, as the actions hand this flag to their callbacks for as long as the message is
    // shown.
    bDeletedShown = preview.bDeleted;
    // One string for two places, the tag in the header and the line above the attachment grid.
    // With three attachments it is "3 " followed by the translated word, and with none it starts
    // with 0.
    const QString sCount = QString::number(preview.vAttachments.size()) + QLatin1Char(' ') +
                           TextIn(untOfflineMessageTexts::PREVIEW_ATTACHMENT_TAG, nLanguage);
    pnlOfflineMessageListMessageInfoAttachment->SetCaption(sCount);
    // Shortened to the header's width less room for the date's and the other lines' neighbours; a
    // sender without a name takes the whole width, the recipients stop short of the attachment tag.
    lines.lblDate->SetFitted(preview.sDate, 220);
    lines.lblFrom->SetFitted(preview.sFrom, preview.bFromNamed ? 100 : 0);
    lines.lblSubject->SetFitted(preview.sSubject, 100);
    // The room left free follows the tag's present width plus 50, so a tag 90 wide keeps 140
    // pixels from the recipients.
    lines.lblTo->SetFitted(preview.sTo, pnlOfflineMessageListMessageInfoAttachment->width() + 50);
    ShowChannel(preview.nChannel);
    // Bright for an agent whose manual integrations are on; dimmed, and doing nothing, otherwise.
    imgOfflineMessageListMessageIntegrator->SetImageIndex(MyLoginConf.bIntegradorMensageriaAct ? 35 : 34);
    ShowLinked(imgOfflineMessageListHasContact, untOfflineMessageTexts::HINT_CONTACT, preview.bHasContact, preview.sContactID);
    ShowLinked(imgOfflineMessageListHasLead, untOfflineMessageTexts::HINT_LEAD, preview.bHasLead, preview.sLeadID);
    memOfflineMessageListMessage->setPlainText(preview.sBody);
    AttachmentGrid::Fill(*grdOfflineMessageListMessageInfoAttachment, preview.vAttachments,
                         QStringLiteral("cmdOfflineMessageListAttachmentOpen"), openAttachment);
    lblAttachments->setText(sCount);
    // The mark follows the preview's own flag, while the count above comes from the list of
    // attachments; the two are separate values and nothing here compares them.
    ShowState(imgOfflineMessageListHasAttachment, ActionPictures::TStateMark::Attachment, preview.bAttachment);
    ShowState(imgOfflineMessageListImportant, ActionPictures::TStateMark::Important, false);
    ShowState(imgOfflineMessageListDeleted, ActionPictures::TStateMark::Deleted, preview.bDeleted);
    // Undoes the hiding done by Clear. The stack keeps its current page, so an agent who goes from
    // message to message stays on the page he had open.
    pgcOfflineMessageViewAtList->show();
    pnlOfflineMessageListSideBar->show();
    // Runs once the texts, the tag and the pictures are set, since their sizes enter into the
    // placing.
    LayOutMessagePage();
    // A new message's timeline, history and events are read when their page is chosen.
    vPagesRead = {};
    tabOfflineMessageListTimeline->Clear();
    grdOfflineMessageListMessageInfoHistory->setRowCount(0);
    grdOfflineMessageListMessageInfoEvents->setRowCount(0);
    // When one of the read pages is already open no click will come to fill it, so its handler is
    // called directly. Pages 0 and 1 were filled above, and the customer-history and browser pages
    // get their content elsewhere.
    if (pgcOfflineMessageViewAtList->currentIndex() == 2)
        imgOfflineMessageListTimelineClick();
    else if (pgcOfflineMessageViewAtList->currentIndex() == 3)
        imgOfflineMessageListHistoryClick();
    else if (pgcOfflineMessageViewAtList->currentIndex() == 4)
        imgOfflineMessageListEventsClick();
}

// Marks the shown message as deleted without loading it again. The flag changes along with the
// picture, so a reply, forward, delete or integration started afterwards reports a deleted
// message.
void MessagePreviewPanel::ShowDeleted()
{
    bDeletedShown = true;
    ShowState(imgOfflineMessageListDeleted, ActionPictures::TStateMark::Deleted, true);
}

// Empties what ShowPreview fills and also the customer-history page, which ShowPreview leaves
// alone. The browser page isn't touched; BrowserNavigate with about:blank does that.
void MessagePreviewPanel::Clear()
{
    for (FittedLabel *label : {lines.lblDate, lines.lblFrom, lines.lblSubject, lines.lblTo})
        label->SetFitted(QString(), 0);
    lblAttachments->clear();
    // Channel 0 stands for no channel here: the kind blocks get an empty picture, as they do for
    // anything other than channel 1.
    ShowChannel(0);
    ShowState(imgOfflineMessageListHasAttachment, ActionPictures::TStateMark::Attachment, false);
    ShowState(imgOfflineMessageListImportant, ActionPictures::TStateMark::Important, false);
    ShowState(imgOfflineMessageListDeleted, ActionPictures::TStateMark::Deleted, false);
    memOfflineMessageListMessage->clear();
    grdOfflineMessageListMessageInfoAttachment->setRowCount(0);
    // Without this the next opening of the timeline, history or event page would count as a repeat
    // and skip its read.
    vPagesRead = {};
    tabOfflineMessageListTimeline->Clear();
    grdOfflineMessageListMessageInfoHistory->setRowCount(0);
    grdOfflineMessageListMessageInfoEvents->setRowCount(0);
    ShowLinked(imgOfflineMessageListHasContact, untOfflineMessageTexts::HINT_CONTACT, false, QString());
    ShowLinked(imgOfflineMessageListHasLead, untOfflineMessageTexts::HINT_LEAD, false, QString());
    tabOfflineMessageListCustomerInfoHistory->ClearCustomerHistoryOfflineMessage();
    // With no message chosen the area beside the list stays empty.
    pgcOfflineMessageViewAtList->hide();
    pnlOfflineMessageListSideBar->hide();
}

void MessagePreviewPanel::ShowChannel(int nChannel)
{
    const QPixmap picture = ChannelPictures::Of(nChannel, nChannelIconSide);
    imgOfflineMessageListMessageIcon->setPixmap(picture.isNull() ? ChannelPictures::None(nChannelIconSide) : picture);
    // The hint list starts at channel 1, so channel 1 uses entry 0. The index is worked out only
    // when a picture was found: for channel 0 the subtraction would give -1, which turns into a
    // huge index, so Of must give a null picture for any channel outside the list.
    imgOfflineMessageListMessageIcon->setToolTip(
        picture.isNull() ? QString()
                         : TextIn(untOfflineMessageTexts::HINT_CHANNEL[static_cast<std::size_t>(nChannel - 1)], nLanguage));
    // The pages' blocks picture only e-mail, the channel every tab writes.
    const QPixmap kindIcon = nChannel == 1 ? ChannelPictures::Of(nChannel, nKindIconSide) : QPixmap();
    // Walks the five slots without a null test, so this method can run only after the constructor
    // has filled them all.
    for (KindBlock *kind : vKinds)
        kind->Show(kindIcon, ChannelPictures::Name(nChannel));
}

// The contact and lead icons stay in place: dimmed and inert without a linked record.
void MessagePreviewPanel::ShowLinked(QLabel *icon, const TTextTriple &hint, bool bLinked, const QString &sID)
{
    icon->setEnabled(bLinked);
    // With a linked record the hint ends in its number: for the ID 42 it is the translated text
    // followed by " (42)". Without one the text stands alone and sID is ignored.
    icon->setToolTip(bLinked ? TextIn(hint, nLanguage) + QStringLiteral(" (") + sID + QLatin1Char(')') : TextIn(hint, nLanguage));
}

void MessagePreviewPanel::ShowState(QLabel *icon, ActionPictures::TStateMark tMark, bool bHolds)
{
    // A state that doesn't hold still sets a picture, the one StateMark gives for false, so the
    // mark is replaced and never left over from the message before.
    icon->setPixmap(ActionPictures::StateMark(tMark, bHolds));
}

// Builds the strip of page buttons at the right. It stores them in vSideBar by page number, and
// ShowPage, the click handlers and the constructor's first ShowPage call all go through that
// array.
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
    // In page order, as button n takes both its icon and its name by the same index.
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
        // The buttons are checkable but belong to no exclusive group, so keeping just one of them
        // checked is the work of ShowPage.
        button->setCheckable(true);
        vSideBar[n] = button;
        column->addWidget(button);
    }
    column->addStretch(1);
    // Each button has its own handler because the pages differ in what opening them takes: the
    // first two just show, the next three may read first, and the last two are filled from
    // outside.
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
    // Every button is set, the clicked one too: Qt has already flipped its check by the time the
    // click arrives, so a second click on the shown page's button would otherwise leave it
    // unchecked.
    for (int n = 0; n < 7; ++n)
        vSideBar[n]->setChecked(n == nPage);
}

// Tells whether a page is opened for the first time since the last message change, and records the
// visit in the same step. It is meant for pages 2, 3 and 4 alone, which use slots 0, 1 and 2; at()
// rejects an index beyond them.
bool MessagePreviewPanel::FirstVisit(int nPage)
{
    bool &bRead = vPagesRead.at(static_cast<std::size_t>(nPage - 2));
    // exchange sets the mark and gives back the old one: the first call finds false and returns
    // true, the next finds true and returns false. As the mark is set before the read, a read that
    // fails isn't tried again until ShowPreview or Clear resets it.
    return !std::exchange(bRead, true);
}

void MessagePreviewPanel::imgOfflineMessageListMainClick()
{
    if (vSideBar[0]->isEnabled())
        ShowPage(0);
}

void MessagePreviewPanel::imgOfflineMessageListAttachmentClick()
{
    // The test stands here and not only in the button, because the attachment tag in the header
    // calls this method directly and a disabled button wouldn't stop it.
    if (vSideBar[1]->isEnabled())
        ShowPage(1);
}

void MessagePreviewPanel::imgOfflineMessageListTimelineClick()
{
    // Leaves before FirstVisit, so a call refused by a disabled button doesn't use up the page's
    // one read. The test is needed as ShowPreview calls this method without a click.
    if (!vSideBar[2]->isEnabled())
        return;
    // The page comes up before the read, so it is already the current one while the callback runs.
    ShowPage(2);
    if (!FirstVisit(2))
        return;
    QList<OfflineMessageTimeline::TMessage> vMessages;
    // A read that fails after adding some messages has them thrown away, so the page shows either
    // a complete timeline or an empty one.
    if (!readTimeline || !readTimeline(vMessages))
        vMessages.clear();
    tabOfflineMessageListTimeline->Show(vMessages);
}

void MessagePreviewPanel::imgOfflineMessageListHistoryClick()
{
    // Same course as the timeline: a disabled button changes nothing, a repeated visit only brings
    // the page up, and a first visit reads.
    if (!vSideBar[3]->isEnabled())
        return;
    ShowPage(3);
    if (!FirstVisit(3))
        return;
    QList<QStringList> vHistory;
    // A missing callback and a failed read both end in an empty list, and the grid is still
    // refreshed with it.
    if (!readHistory || !readHistory(vHistory))
        vHistory.clear();
    ConversationGrids::ShowHistory(*grdOfflineMessageListMessageInfoHistory, vHistory);
}

void MessagePreviewPanel::imgOfflineMessageListEventsClick()
{
    // The third of the pages read on demand, with its own read mark, so opening the history
    // doesn't count as a visit to the events.
    if (!vSideBar[4]->isEnabled())
        return;
    ShowPage(4);
    if (!FirstVisit(4))
        return;
    QList<QStringList> vEvents;
    // Rows from a failed read are dropped here too, before the grid is filled.
    if (!readEvents || !readEvents(vEvents))
        vEvents.clear();
    ConversationGrids::ShowEvents(*grdOfflineMessageListMessageInfoEvents, vEvents);
}

QString MessagePreviewPanel::ShownPage() const
{
    // The stack keeps a current page even while Clear has it hidden, so the hidden state is asked
    // first. isHidden looks at the stack's own state, and the name is given even when the panel
    // itself is out of sight.
    return pgcOfflineMessageViewAtList->isHidden() ? QString() : pgcOfflineMessageViewAtList->currentWidget()->objectName();
}

void MessagePreviewPanel::imgOfflineMessageListCustomerInfoHistoryClick()
{
    // Just switches: the content arrives through the page's own
    // CreateCustomerHistoryOfflineMessage, so there is no read mark to consult.
    ShowPage(5);
}

void MessagePreviewPanel::imgOfflineMessageListCustomerInfoBrowserClick()
{
    // Shows the page with whatever was last loaded. BrowserNavigate also comes this way when a new
    // address has to be brought into view.
    ShowPage(6);
}

// Loads an address into the customer browser, which can sit in its page or be held by the separate
// browser window. The address about:blank means emptying: the browser is brought home and its
// panel hidden, without switching pages. Any other address loads wherever the browser is and
// brings the page up.
bool MessagePreviewPanel::BrowserNavigate(const QString &sURL)
{
    TfrmExtendedBrowser &detached = frmExtendedBrowser();
    QWidget *panel = customerBrowser->pnlMainBrowser;
    if (sURL == QLatin1StringView("about:blank")) {
        // A browser held by the separate window is restored before the navigation, so the blank
        // page isn't left standing in that window while the panel is being hidden.
        if (detached.HeldBrowserOf(panel))
            detached.imgBrowserRestoreClick();
        customerBrowser->webBrowser->Navigate(sURL);
        customerBrowser->txtBrowser->setText(sURL);
        panel->hide();
        // Emptying reports success whatever Navigate answered.
        return true;
    }
    // A null result means that the window doesn't hold this panel's browser, and then the page's
    // own webBrowser is used.
    EmbeddedBrowser *browser = detached.HeldBrowserOf(panel);
    // On failure the address line, the panel and the current page all stay as they were, so the
    // line goes on showing the address set last.
    if (!(browser ? browser : customerBrowser->webBrowser)->Navigate(sURL))
        return false;
    customerBrowser->txtBrowser->setText(sURL);
    // Needed after an earlier about:blank, which hides the panel.
    panel->show();
    // Switches only when another page is up, so a new address on the open browser page doesn't run
    // ShowPage, with its notice to AttachmentGridRedraws, a second time.
    if (pgcOfflineMessageViewAtList->currentIndex() != 6)
        imgOfflineMessageListCustomerInfoBrowserClick();
    return true;
}

