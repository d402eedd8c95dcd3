/*
 * Draws a list of messages as bars on a scrolling chart, shows the chosen one in a panel below,
 * and lets either section take over the page. Show stores the messages, plans the bars and drops
 * any earlier choice; a click on a bar then uses the bar's index to find its message and fill the
 * panel. Whether the timeline's box is hidden is the only record of which section is expanded, so
 * arrows, stretch factors and file reading follow from it and are brought up to date after it
 * changes. Reading files, opening them and answering go through callbacks that may be unset.
 */
#include "offline_messages/tab/MessageTimelinePage.h"

#include "core/records/Variables.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/AttachmentGrid.h"
#include "offline_messages/tab/FittedLabel.h"
#include "offline_messages/tab/SectionHeader.h"
#include "offline_messages/views/ViewTexts.h"
#include "ui/texts/LayoutRules.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The chosen message's panel under the timeline: its header lines, a few
// lines of its text and its attachment tag.
constexpr int nCompactMessageHeight = 220;

} // namespace

// Builds the whole page once, under names for the "List" stem, and renames it at the end for other
// stems. The stem also sets bPreview, which later decides the sender's width and whether the
// section headers work before a message is chosen.
MessageTimelinePage::MessageTimelinePage(QWidget *parent, const QString &sStem)
    : QWidget(parent), bPreview(sStem == QLatin1StringView("List"))
{
    setObjectName(QStringLiteral("tabOfflineMessageListTimeline"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(17, 17, 17, 17);
    // Either section's header gives the message the whole page, or brings the timeline back.
    pnlOfflineMessageListTimelineCollapsed = SectionHeader(this, QStringLiteral("pnlOfflineMessageListTimelineCollapsed"));
    column->addWidget(pnlOfflineMessageListTimelineCollapsed);
    pnlOfflineMessageListTimeline = new QScrollArea(this);
    pnlOfflineMessageListTimeline->setObjectName(QStringLiteral("pnlOfflineMessageListTimeline"));
    // FitTimeline sets the chart's height from the box, so there is only sideways scrolling, and
    // no vertical bar takes width from the viewport that FitTimeline measures.
    pnlOfflineMessageListTimeline->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tlnOfflineMessageListTimeline = new ServiceTimeline;
    tlnOfflineMessageListTimeline->setObjectName(QStringLiteral("tlnOfflineMessageListTimeline"));
    // The scroll area takes ownership of the chart, which is why it was made without a parent. It
    // is not set to resize its widget, so the chart has only the size FitTimeline gives it.
    pnlOfflineMessageListTimeline->setWidget(tlnOfflineMessageListTimeline);
    column->addWidget(pnlOfflineMessageListTimeline, 1);
    QObject::connect(tlnOfflineMessageListTimeline, &ServiceTimeline::BarClicked, this,
                     [this](int nBar) { tlnOfflineMessageListTimelineIndicatorClick(nBar); });
    // The bar is chosen before the sections are switched: choosing enables the headers, and the
    // switch does nothing while they are disabled. It also means the files read on expanding are
    // those of the bar just clicked.
    QObject::connect(tlnOfflineMessageListTimeline, &ServiceTimeline::BarDoubleClicked, this, [this](int nBar) {
        tlnOfflineMessageListTimelineIndicatorClick(nBar);
        imgOfflineMessageListMessageCollapsedActionClick();
    });

    pnlOfflineMessageListMessageCollapsed = SectionHeader(this, QStringLiteral("pnlOfflineMessageListMessageCollapsed"));
    for (QToolButton *header : {pnlOfflineMessageListTimelineCollapsed, pnlOfflineMessageListMessageCollapsed})
        QObject::connect(header, &QToolButton::clicked, this, [this] { imgOfflineMessageListMessageCollapsedActionClick(); });
    column->addWidget(pnlOfflineMessageListMessageCollapsed);

    pnlOfflineMessageListTimelineMessage = new QWidget(this);
    pnlOfflineMessageListTimelineMessage->setObjectName(QStringLiteral("pnlOfflineMessageListTimelineMessage"));
    auto *message = new QVBoxLayout(pnlOfflineMessageListTimelineMessage);
    message->setContentsMargins(0, 0, 0, 0);
    auto *info = new QFormLayout;
    const auto fitted = [this](const char *sName) {
        return new FittedLabel(pnlOfflineMessageListTimelineMessage, QString::fromLatin1(sName),
                               pnlOfflineMessageListTimelineMessage);
    };
    lblDate = fitted("lblOfflineMessageListTimelineMessageInfoDate");
    lblFrom = fitted("lblOfflineMessageListTimelineMessageInfoFrom");
    lblSubject = fitted("lblOfflineMessageListTimelineMessageInfoSubject");
    lblTo = fitted("lblOfflineMessageListTimelineMessageInfoTo");
    for (QLabel *label : {lblSubject, lblFrom, lblTo, lblDate})
        info->addRow(label);
    message->addLayout(info);
    grdOfflineMessageListTimelineMessageInfoAttachment = AttachmentGrid::Build(
        pnlOfflineMessageListTimelineMessage, QStringLiteral("grdOfflineMessageListTimelineMessageInfoAttachment"));
    grdOfflineMessageListTimelineMessageInfoAttachment->horizontalHeader()->hide();
    message->addWidget(grdOfflineMessageListTimelineMessageInfoAttachment);
    memOfflineMessageListTimelineMessage = new QPlainTextEdit(pnlOfflineMessageListTimelineMessage);
    memOfflineMessageListTimelineMessage->setObjectName(QStringLiteral("memOfflineMessageListTimelineMessage"));
    memOfflineMessageListTimelineMessage->setReadOnly(true);
    message->addWidget(memOfflineMessageListTimelineMessage, 1);
    pnlOfflineMessageListTimelineMessageInfoAttachment = new QPushButton(pnlOfflineMessageListTimelineMessage);
    pnlOfflineMessageListTimelineMessageInfoAttachment->setObjectName(
        QStringLiteral("pnlOfflineMessageListTimelineMessageInfoAttachment"));
    pnlOfflineMessageListTimelineMessageInfoAttachment->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    pnlOfflineMessageListTimelineMessageInfoAttachment->setFlat(true);
    QObject::connect(pnlOfflineMessageListTimelineMessageInfoAttachment, &QPushButton::clicked, this,
                     [this] { pnlOfflineMessageListTimelineMessageInfoAttachmentClick(); });
    auto *actions = new QHBoxLayout;
    imgOfflineMessageListTimelineMessageReply = new QPushButton(pnlOfflineMessageListTimelineMessage);
    imgOfflineMessageListTimelineMessageReply->setObjectName(QStringLiteral("imgOfflineMessageListTimelineMessageReply"));
    imgOfflineMessageListTimelineMessageForward = new QPushButton(pnlOfflineMessageListTimelineMessage);
    imgOfflineMessageListTimelineMessageForward->setObjectName(QStringLiteral("imgOfflineMessageListTimelineMessageForward"));
    QObject::connect(imgOfflineMessageListTimelineMessageReply, &QPushButton::clicked, this,
                     [this] { ReplyOrForwardChosen(OFFLINEMESSAGE_ACTION_REPLY); });
    QObject::connect(imgOfflineMessageListTimelineMessageForward, &QPushButton::clicked, this,
                     [this] { ReplyOrForwardChosen(OFFLINEMESSAGE_ACTION_FORWARD); });
    actions->addWidget(imgOfflineMessageListTimelineMessageReply);
    actions->addWidget(imgOfflineMessageListTimelineMessageForward);
    actions->addStretch(1);
    actions->addWidget(pnlOfflineMessageListTimelineMessageInfoAttachment);
    message->addLayout(actions);
    column->addWidget(pnlOfflineMessageListTimelineMessage, 1);
    // The files' grid takes its share of the message panel, and the timeline the height of its box,
    // whenever they change size (the box again when it comes back).
    pnlOfflineMessageListTimelineMessage->installEventFilter(this);
    pnlOfflineMessageListTimeline->viewport()->installEventFilter(this);
    // The view tabs' pages are named after their own stem.
    if (sStem != QLatin1StringView("List")) {
        // With the stem "View", for example, tabOfflineMessageListTimeline becomes
        // tabOfflineMessageViewTimeline. The search for children goes through every level but
        // finds only objects that exist by now, so widgets added to the constructor belong above
        // this block. The grid is named last, because its final name also drops the word Timeline.
        const QString sOwn = QStringLiteral("OfflineMessage") + sStem;
        setObjectName(objectName().replace(QStringLiteral("OfflineMessageList"), sOwn));
        for (QObject *child : findChildren<QObject *>())
            child->setObjectName(child->objectName().replace(QStringLiteral("OfflineMessageList"), sOwn));
        // A view tab's timeline message grid goes by the tab's own name.
        grdOfflineMessageListTimelineMessageInfoAttachment->setObjectName(QStringLiteral("grdOfflineMessage") + sStem +
                                                                         QStringLiteral("MessageInfoAttachment"));
    }
    // Puts the page in its state without messages. It has to come last, since Show touches nearly
    // every widget made above.
    Clear();
}

// Sets the captions and then runs Show on the same messages, because the plan and the file count
// also depend on the language. As a result a language change drops the chosen message and brings
// the timeline back.
void MessageTimelinePage::SetWindowLanguage()
{
    pnlOfflineMessageListTimelineCollapsed->setText(TextIn(untOfflineMessageTexts::TIMELINE_NAVIGATION, nLanguage));
    pnlOfflineMessageListMessageCollapsed->setText(TextIn(untOfflineMessageTexts::TIMELINE_MESSAGE, nLanguage));
    imgOfflineMessageListTimelineMessageReply->setText(TextIn(untOfflineMessageViewTexts::HINT_REPLY, nLanguage));
    imgOfflineMessageListTimelineMessageForward->setText(TextIn(untOfflineMessageViewTexts::HINT_FORWARD, nLanguage));
    Show(vMessages);
}

// Replaces the messages and returns the page to its starting state: nothing chosen, panel empty
// and disabled, timeline shown. The plan is measured against the current time, so the same
// messages may be laid out differently on a later call.
void MessageTimelinePage::Show(const QList<OfflineMessageTimeline::TMessage> &vNewMessages)
{
    vMessages = vNewMessages;
    plan = OfflineMessageTimeline::Plan(vMessages, QDateTime::currentDateTime(), nLanguage);
    tlnOfflineMessageListTimeline->SetBars(plan.vBars);
    // An empty plan has no first and last time to show, so the chart's range is left as it was.
    if (!plan.vBars.isEmpty())
        tlnOfflineMessageListTimeline->SetShownRange(plan.tFirst, plan.tLast);
    nChosen = -1;
    for (FittedLabel *label : {lblDate, lblFrom, lblSubject, lblTo})
        label->SetFitted(QString(), 0);
    grdOfflineMessageListTimelineMessageInfoAttachment->setRowCount(0);
    ShowFileCount(0);
    // The file count, like Reply and Forward, belongs to a chosen message.
    pnlOfflineMessageListTimelineMessageInfoAttachment->hide();
    memOfflineMessageListTimelineMessage->clear();
    pnlOfflineMessageListTimelineMessage->setEnabled(false);
    // Reply and Forward appear once a message of the timeline is chosen.
    for (QPushButton *action : {imgOfflineMessageListTimelineMessageReply, imgOfflineMessageListTimelineMessageForward})
        action->hide();
    // The preview's headers fold from the start (a message not yet chosen expands empty, with no
    // files); a view tab's wait for its first chosen message.
    for (QToolButton *header : {pnlOfflineMessageListTimelineCollapsed, pnlOfflineMessageListMessageCollapsed})
        header->setEnabled(bPreview);
    // Must come before the next two calls, which read the box's hidden state to set the arrows and
    // share out the page.
    pnlOfflineMessageListTimeline->show();
    ShowHeaderArrows();
    LayOutSections();
}

void MessageTimelinePage::Clear()
{
    Show({});
}

// Bar and message share one index, so nBar is checked against both lists before use. All the
// colours are built again, which takes the highlight off the bar chosen before.
void MessageTimelinePage::tlnOfflineMessageListTimelineIndicatorClick(int nBar)
{
    if (nBar < 0 || nBar >= vMessages.size() || nBar >= tlnOfflineMessageListTimeline->BarCount())
        return;
    nChosen = nBar;
    QList<ServiceTimeline::TColours> vColours;
    for (int n = 0; n < vMessages.size(); ++n)
        vColours.append(OfflineMessageTimeline::Colours(vMessages.at(n).bFromCustomer, n == nBar));
    tlnOfflineMessageListTimeline->SetColours(vColours);
    const OfflineMessageTimeline::TMessage &message = vMessages.at(nBar);
    // The preview's header keeps room for its buttons beside the sender; a view tab's has its own row.
    lblDate->SetFitted(message.sDateTime, 220);
    // The second argument depends on both the sender and the page: a named sender gets 250 in the
    // preview and 100 in a view tab, an unnamed one 150 and 0.
    lblFrom->SetFitted(message.sFrom, message.bFromNamed ? (bPreview ? 250 : 100) : (bPreview ? 150 : 0));
    lblSubject->SetFitted(message.sSubject, 100);
    lblTo->SetFitted(message.sTo, 100);
    memOfflineMessageListTimelineMessage->setPlainText(message.sBody);
    memOfflineMessageListTimelineMessage->moveCursor(QTextCursor::Start);
    // Another message's files are never left on show.
    grdOfflineMessageListTimelineMessageInfoAttachment->setRowCount(0);
    ShowFiles(false);
    // This count comes with the message itself. Once the files are read, ReadChosenFiles replaces
    // it with the number of rows found.
    ShowFileCount(message.nAttachments);
    pnlOfflineMessageListTimelineMessageInfoAttachment->show();
    // With the timeline shown, going from bar to bar reads no files; the read waits until the
    // message is expanded.
    if (MessageExpanded())
        ReadChosenFiles();
    pnlOfflineMessageListTimelineMessage->setEnabled(true);
    for (QToolButton *header : {pnlOfflineMessageListTimelineCollapsed, pnlOfflineMessageListMessageCollapsed})
        header->setEnabled(true);
    // Without a callback the two buttons would do nothing, so they stay hidden even for a chosen
    // message.
    for (QPushButton *action : {imgOfflineMessageListTimelineMessageReply, imgOfflineMessageListTimelineMessageForward})
        action->setVisible(bool(replyOrForward));
}

// Switches between timeline and message. The header's enabled state is checked here because double
// clicks, the file count and the answer buttons call this directly, without passing through the
// header. Expanding reads the files afresh; folding back hides their grid.
void MessageTimelinePage::imgOfflineMessageListMessageCollapsedActionClick()
{
    if (!pnlOfflineMessageListMessageCollapsed->isEnabled())
        return;
    pnlOfflineMessageListTimeline->setHidden(!pnlOfflineMessageListTimeline->isHidden());
    ShowHeaderArrows();
    LayOutSections();
    if (MessageExpanded()) {
        ReadChosenFiles();
        return;
    }
    ShowFiles(false);
}

// From the compact panel, the first click expands the message and shows its files; later clicks
// show or hide the grid.
void MessageTimelinePage::pnlOfflineMessageListTimelineMessageInfoAttachmentClick()
{
    if (!pnlOfflineMessageListTimelineMessageInfoAttachment->isEnabled())
        return;
    if (!MessageExpanded()) {
        // Expanding comes first because it reads the files, and the grid's height is worked out
        // from its rows when it is shown.
        imgOfflineMessageListMessageCollapsedActionClick();
        ShowFiles(true);
        return;
    }
    ShowFiles(grdOfflineMessageListTimelineMessageInfoAttachment->isHidden());
}

// Fills the grid for the chosen message. No choice, an empty sHistID, no reader or a failed read
// all give an empty list, and rows left by a failed read are dropped. A message announced with 3
// files whose read fails therefore ends with a count of 0, a disabled button and a hidden grid.
void MessageTimelinePage::ReadChosenFiles()
{
    QList<QStringList> vFiles;
    const QString sHistID = nChosen >= 0 && nChosen < vMessages.size() ? vMessages.at(nChosen).sHistID : QString();
    if (sHistID.isEmpty() || !readFiles || !readFiles(sHistID, vFiles))
        vFiles.clear();
    // The open action keeps its own copy of sHistID, so it stays tied to the message whose files
    // were listed, even if nChosen changes.
    AttachmentGrid::Fill(*grdOfflineMessageListTimelineMessageInfoAttachment, vFiles,
                         QStringLiteral("cmdOfflineMessageListTimelineAttachmentOpen"),
                         [this, sHistID](qint64 nFileCod, const QString &sName) {
                             if (openFile)
                                 openFile(sHistID, nFileCod, sName);
                         });
    ShowFileCount(static_cast<int>(vFiles.size()));
}

// Writes the count into the button and fits its width to the caption: 15 characters make it 150
// pixels wide. A count of zero also disables the button and hides the grid; any other count leaves
// the grid shown or hidden as it was.
void MessageTimelinePage::ShowFileCount(int nFiles)
{
    const QString sCount = TextIn(untOfflineMessageTexts::PREVIEW_ATTACHMENTS, nLanguage) + QStringLiteral(" (") +
                           QString::number(nFiles) + QLatin1Char(')');
    pnlOfflineMessageListTimelineMessageInfoAttachment->setText(sCount);
    // Ten pixels a character of its caption.
    pnlOfflineMessageListTimelineMessageInfoAttachment->setFixedWidth(10 * static_cast<int>(sCount.size()));
    pnlOfflineMessageListTimelineMessageInfoAttachment->setEnabled(nFiles > 0);
    if (nFiles == 0)
        ShowFiles(false);
}

void MessageTimelinePage::ShowFiles(bool bShown)
{
    grdOfflineMessageListTimelineMessageInfoAttachment->setVisible(bShown);
    // The count stays pressed, in grey, while its files show.
    pnlOfflineMessageListTimelineMessageInfoAttachment->setStyleSheet(
        bShown ? QStringLiteral("QPushButton { background: rgb(189, 189, 189); border: none; }") : QString());
    // A hidden grid is not refitted when the panel changes size, so its height is worked out each
    // time it is shown.
    if (bShown)
        FitFilesGrid();
}

void MessageTimelinePage::FitFilesGrid()
{
    // As high as its rows need, else as many whole rows of 25 as half the room under its top allows.
    QTableWidget *grid = grdOfflineMessageListTimelineMessageInfoAttachment;
    // Each row counts 25 pixels, plus 4 for the grid as a whole, so 3 rows need 79.
    const int nNeeded = grid->rowCount() * 25 + 4;
    // In a panel 500 high with the grid's top at 100, half of the remaining 400 less 28 leaves a
    // room of 172.
    const int nRoom = static_cast<int>(std::lround((pnlOfflineMessageListTimelineMessage->height() - grid->y()) / 2.0)) - 28;
    // In a room of 172, 3 rows get their 79, while 10 rows would need 254 and get 6 whole rows,
    // 154. At least one row is kept, 29 high, even when the room is smaller or negative.
    grid->setFixedHeight(nNeeded <= nRoom ? nNeeded : std::max(1, nRoom / 25) * 25 + 4);
}

// The two headers always show opposite states. Call it after the timeline's box is shown or
// hidden, since the arrows do not follow by themselves.
void MessageTimelinePage::ShowHeaderArrows()
{
    ShowFolded(*pnlOfflineMessageListTimelineCollapsed, MessageExpanded());
    ShowFolded(*pnlOfflineMessageListMessageCollapsed, !MessageExpanded());
}

// Uses isHidden rather than isVisible: the box counts as hidden only when it was hidden itself, so
// the answer holds even while the whole page is out of sight on another tab.
bool MessageTimelinePage::MessageExpanded() const
{
    return pnlOfflineMessageListTimeline->isHidden();
}

void MessageTimelinePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll box takes its new size once the layout has run.
    QTimer::singleShot(0, this, [this] { FitTimeline(); });
}

// Only watches the resizes and passes every event on, so the watched widgets still handle them as
// usual.
bool MessageTimelinePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == pnlOfflineMessageListTimeline->viewport())
        FitTimeline();
    if (watched == pnlOfflineMessageListTimelineMessage && event->type() == QEvent::Resize &&
        !grdOfflineMessageListTimelineMessageInfoAttachment->isHidden())
        FitFilesGrid();
    return QWidget::eventFilter(watched, event);
}

// Sizes may not be settled before the page is first shown, so the chart is fitted again once the
// pending layout has run.
void MessageTimelinePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] { FitTimeline(); });
}

void MessageTimelinePage::FitTimeline()
{
    // As wide as the bars need, else the room there is; scrolled to the newest.
    const int nRoom = pnlOfflineMessageListTimeline->viewport()->width();
    // With a viewport 600 wide, a plan needing 400 gets 595 and does not scroll, while one needing
    // 900 keeps 900 and does.
    const int nWidth = std::max(plan.nWidthNeeded, std::max(0, nRoom - 5));
    // Wider than its box, it leaves the room of the box's scroll bar below it.
    const int nBelow = nWidth > nRoom ? 42 : 25;
    // The height comes from the box, not its viewport, so a horizontal scroll bar coming or going
    // does not change the result. A box 300 high gives a chart of 258 with the bar and 275
    // without.
    tlnOfflineMessageListTimeline->resize(nWidth, std::max(0, pnlOfflineMessageListTimeline->height() - nBelow));
    // The line stands in the middle of the chart's height.
    tlnOfflineMessageListTimeline->SetVerticalMargin(LayoutRules::Half(tlnOfflineMessageListTimeline->height()) - 14);
    // Done after the resize, because the scroll bar's maximum follows the chart's width. Every fit
    // therefore also undoes any scrolling back to older messages.
    pnlOfflineMessageListTimeline->horizontalScrollBar()->setValue(pnlOfflineMessageListTimeline->horizontalScrollBar()->maximum());
}

// Shares the height between the sections according to MessageExpanded, so the box must already be
// shown or hidden. The cast relies on the constructor having given the page a QVBoxLayout.
void MessageTimelinePage::LayOutSections()
{
    // With the timeline shown, it takes the page and the message keeps its
    // compact panel at the bottom; an expanded message takes the page itself.
    auto *column = static_cast<QVBoxLayout *>(layout());
    const bool bExpanded = MessageExpanded();
    column->setStretchFactor(pnlOfflineMessageListTimeline, bExpanded ? 0 : 1);
    column->setStretchFactor(pnlOfflineMessageListTimelineMessage, bExpanded ? 1 : 0);
    // The cap of nCompactMessageHeight applies only beside the timeline; QWIDGETSIZE_MAX lifts it
    // again for an expanded message.
    pnlOfflineMessageListTimelineMessage->setMaximumHeight(bExpanded ? QWIDGETSIZE_MAX : nCompactMessageHeight);
    if (bExpanded)
        return;
    // Fits at once with the sizes known now; the delayed call below corrects them after the
    // layout.
    FitTimeline();
    // The box takes its new height once the layout has run.
    QTimer::singleShot(0, this, [this] { FitTimeline(); });
}

// Hands the chosen message to the callback, and does nothing without a callback or a valid choice.
// Expanding the page first leaves nChosen unchanged, so the index checked here still holds for the
// call at the end.
void MessageTimelinePage::ReplyOrForwardChosen(TOfflineMessage_Action_OPT tAction)
{
    if (!replyOrForward || nChosen < 0 || nChosen >= vMessages.size())
        return;
    // The message answered is given the page first, as the agent finds it on coming back.
    if (!MessageExpanded())
        imgOfflineMessageListMessageCollapsedActionClick();
    replyOrForward(tAction, vMessages.at(nChosen));
}
