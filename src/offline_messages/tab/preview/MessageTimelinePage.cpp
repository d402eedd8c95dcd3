#include "offline_messages/tab/preview/MessageTimelinePage.h"

#include "core/records/Variables.h"
#include "core/util/time/StoredDateShown.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/pictures/ActionPictures.h"
#include "offline_messages/tab/attachments/AttachmentGrid.h"
#include "offline_messages/tab/attachments/AttachmentTag.h"
#include "offline_messages/tab/labels/FittedLabel.h"
#include "offline_messages/tab/labels/HeaderLines.h"
#include "offline_messages/tab/pictures/ImageAction.h"
#include "offline_messages/tab/labels/SectionHeader.h"
#include "offline_messages/views/ViewTexts.h"
#include "platform/ui/look/TextBoxLook.h"
#include "ui/texts/LayoutRules.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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
    pnlOfflineMessageListTimeline->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tlnOfflineMessageListTimeline = new ServiceTimeline;
    tlnOfflineMessageListTimeline->setObjectName(QStringLiteral("tlnOfflineMessageListTimeline"));
    pnlOfflineMessageListTimeline->setWidget(tlnOfflineMessageListTimeline);
    column->addWidget(pnlOfflineMessageListTimeline, 1);
    QObject::connect(tlnOfflineMessageListTimeline, &ServiceTimeline::BarClicked, this,
                     [this](int nBar) { tlnOfflineMessageListTimelineIndicatorClick(nBar); });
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
    pnlOfflineMessageListTimelineMessage->setAutoFillBackground(true);
    QPalette white = pnlOfflineMessageListTimelineMessage->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlOfflineMessageListTimelineMessage->setPalette(white);
    pnlOfflineMessageListTimelineMessageInfo = new QWidget(pnlOfflineMessageListTimelineMessage);
    pnlOfflineMessageListTimelineMessageInfo->setObjectName(QStringLiteral("pnlOfflineMessageListTimelineMessageInfo"));
    QWidget *header = pnlOfflineMessageListTimelineMessageInfo;
    reply = std::make_unique<ImageAction>(header, QStringLiteral("OfflineMessageListTimelineMessageReply"), ActionPictures::Reply(),
                                          [this] { ReplyOrForwardChosen(OFFLINEMESSAGE_ACTION_REPLY); });
    forward = std::make_unique<ImageAction>(header, QStringLiteral("OfflineMessageListTimelineMessageForward"),
                                            ActionPictures::Forward(), [this] { ReplyOrForwardChosen(OFFLINEMESSAGE_ACTION_FORWARD); });
    lines = BuildHeaderLines(header, QStringLiteral("OfflineMessageListTimelineMessage"));
    pnlOfflineMessageListTimelineMessageInfoAttachment = new AttachmentTag(header, QStringLiteral("OfflineMessageListTimelineMessage"));
    pnlOfflineMessageListTimelineMessageInfoAttachment->onClick = [this] { pnlOfflineMessageListTimelineMessageInfoAttachmentClick(); };
    grdOfflineMessageListTimelineMessageInfoAttachment = AttachmentGrid::Build(
        header, QStringLiteral("grdOfflineMessageListTimelineMessageInfoAttachment"));
    grdOfflineMessageListTimelineMessageInfoAttachment->horizontalHeader()->hide();
    imgOfflineMessageListTimelineMessageDiv =
        HeaderDivider(pnlOfflineMessageListTimelineMessage, QStringLiteral("imgOfflineMessageListTimelineMessageDiv"));
    memOfflineMessageListTimelineMessage = new QPlainTextEdit(pnlOfflineMessageListTimelineMessage);
    memOfflineMessageListTimelineMessage->setObjectName(QStringLiteral("memOfflineMessageListTimelineMessage"));
    memOfflineMessageListTimelineMessage->setReadOnly(true);
    memOfflineMessageListTimelineMessage->setFrameShape(QFrame::NoFrame);
    column->addWidget(pnlOfflineMessageListTimelineMessage, 1);
    // The files' grid takes its share of the message panel, and the timeline the height of its box,
    // whenever they change size (the box again when it comes back).
    pnlOfflineMessageListTimelineMessage->installEventFilter(this);
    pnlOfflineMessageListTimeline->viewport()->installEventFilter(this);
    tlnOfflineMessageListTimeline->installEventFilter(this);
    // The view tabs' pages are named after their own stem.
    if (sStem != QLatin1StringView("List")) {
        const QString sOwn = QStringLiteral("OfflineMessage") + sStem;
        const auto rename = [&sOwn](QString sName) {
            return sName.replace(QStringLiteral("OfflineMessageListTimelineMessage"), sOwn + QStringLiteral("Message"))
                .replace(QStringLiteral("OfflineMessageList"), sOwn);
        };
        setObjectName(rename(objectName()));
        for (QObject *child : findChildren<QObject *>())
            child->setObjectName(rename(child->objectName()));
    }
    // The timeline's box looks like the skin's text boxes (by its final name).
    DressAsTextBox(*pnlOfflineMessageListTimeline);
    Clear();
}

MessageTimelinePage::~MessageTimelinePage() = default;

void MessageTimelinePage::SetWindowLanguage()
{
    pnlOfflineMessageListTimelineCollapsed->setText(TextIn(untOfflineMessageTexts::TIMELINE_NAVIGATION, nLanguage));
    pnlOfflineMessageListMessageCollapsed->setText(TextIn(untOfflineMessageTexts::TIMELINE_MESSAGE, nLanguage));
    reply->lbl->setText(TextIn(untOfflineMessageViewTexts::HINT_REPLY, nLanguage));
    forward->lbl->setText(TextIn(untOfflineMessageViewTexts::HINT_FORWARD, nLanguage));
    Show(vMessages);
}

void MessageTimelinePage::Show(const QList<OfflineMessageTimeline::TMessage> &vNewMessages)
{
    vMessages = vNewMessages;
    plan = OfflineMessageTimeline::Plan(vMessages, QDateTime::currentDateTime(), nLanguage);
    tlnOfflineMessageListTimeline->SetBars(plan.vBars);
    if (!plan.vBars.isEmpty())
        tlnOfflineMessageListTimeline->SetShownRange(plan.tFirst, plan.tLast);
    nChosen = -1;
    for (FittedLabel *label : {lines.lblDate, lines.lblFrom, lines.lblSubject, lines.lblTo})
        label->SetFitted(QString(), 0);
    grdOfflineMessageListTimelineMessageInfoAttachment->setRowCount(0);
    ShowFileCount(0);
    // The file count, like Reply and Forward, belongs to a chosen message.
    pnlOfflineMessageListTimelineMessageInfoAttachment->hide();
    memOfflineMessageListTimelineMessage->clear();
    pnlOfflineMessageListTimelineMessage->setEnabled(false);
    // Reply and Forward appear once a message of the timeline is chosen.
    reply->SetVisible(false);
    forward->SetVisible(false);
    // The preview's headers fold from the start (a message not yet chosen expands empty, with no
    // files); a view tab's wait for its first chosen message.
    for (QToolButton *header : {pnlOfflineMessageListTimelineCollapsed, pnlOfflineMessageListMessageCollapsed})
        header->setEnabled(bPreview);
    pnlOfflineMessageListTimeline->show();
    ShowHeaderArrows();
    LayOutSections();
}

void MessageTimelinePage::Clear()
{
    Show({});
}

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
    lines.lblDate->SetFitted(StoredDateShown(message.sDateTime), 220);
    lines.lblFrom->SetFitted(message.sFrom, message.bFromNamed ? (bPreview ? 250 : 100) : (bPreview ? 150 : 0));
    lines.lblSubject->SetFitted(message.sSubject, 100);
    lines.lblTo->SetFitted(message.sTo, 100);
    memOfflineMessageListTimelineMessage->setPlainText(message.sBody);
    memOfflineMessageListTimelineMessage->moveCursor(QTextCursor::Start);
    // Another message's files are never left on show.
    grdOfflineMessageListTimelineMessageInfoAttachment->setRowCount(0);
    ShowFiles(false);
    ShowFileCount(message.nAttachments);
    pnlOfflineMessageListTimelineMessageInfoAttachment->show();
    if (MessageExpanded())
        ReadChosenFiles();
    pnlOfflineMessageListTimelineMessage->setEnabled(true);
    for (QToolButton *header : {pnlOfflineMessageListTimelineCollapsed, pnlOfflineMessageListMessageCollapsed})
        header->setEnabled(true);
    reply->SetVisible(bool(replyOrForward));
    forward->SetVisible(bool(replyOrForward));
    LayOutMessage();
}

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

void MessageTimelinePage::pnlOfflineMessageListTimelineMessageInfoAttachmentClick()
{
    if (!pnlOfflineMessageListTimelineMessageInfoAttachment->isEnabled())
        return;
    if (!MessageExpanded()) {
        imgOfflineMessageListMessageCollapsedActionClick();
        ShowFiles(true);
        return;
    }
    ShowFiles(grdOfflineMessageListTimelineMessageInfoAttachment->isHidden());
}

void MessageTimelinePage::ReadChosenFiles()
{
    QList<QStringList> vFiles;
    const QString sHistID = nChosen >= 0 && nChosen < vMessages.size() ? vMessages.at(nChosen).sHistID : QString();
    if (sHistID.isEmpty() || !readFiles || !readFiles(sHistID, vFiles))
        vFiles.clear();
    AttachmentGrid::Fill(*grdOfflineMessageListTimelineMessageInfoAttachment, vFiles,
                         QStringLiteral("cmdOfflineMessageListTimelineAttachmentOpen"),
                         [this, sHistID](qint64 nFileCod, const QString &sName) {
                             if (openFile)
                                 openFile(sHistID, nFileCod, sName);
                         });
    ShowFileCount(static_cast<int>(vFiles.size()));
}

void MessageTimelinePage::ShowFileCount(int nFiles)
{
    const QString sCount = TextIn(untOfflineMessageTexts::PREVIEW_ATTACHMENTS, nLanguage) + QStringLiteral(" (") +
                           QString::number(nFiles) + QLatin1Char(')');
    pnlOfflineMessageListTimelineMessageInfoAttachment->SetCaption(sCount);
    pnlOfflineMessageListTimelineMessageInfoAttachment->setEnabled(nFiles > 0);
    // The recipients stop short of the count.
    lines.lblTo->SetFitted(lines.lblTo->FullText(), pnlOfflineMessageListTimelineMessageInfoAttachment->width() + 50);
    if (nFiles == 0)
        ShowFiles(false);
}

void MessageTimelinePage::ShowFiles(bool bShown)
{
    grdOfflineMessageListTimelineMessageInfoAttachment->setVisible(bShown);
    // The count stays lit while its files show.
    pnlOfflineMessageListTimelineMessageInfoAttachment->SetPressed(bShown);
    LayOutMessage();
}

void MessageTimelinePage::FitFilesGrid()
{
    // As high as its rows need, else as many whole rows of 25 as half the room under its top allows.
    QTableWidget *grid = grdOfflineMessageListTimelineMessageInfoAttachment;
    const int nNeeded = grid->rowCount() * 25 + 4;
    const int nRoom = static_cast<int>(std::lround((pnlOfflineMessageListTimelineMessage->height() - grid->y()) / 2.0)) - 28;
    grid->setFixedHeight(nNeeded <= nRoom ? nNeeded : std::max(1, nRoom / 25) * 25 + 4);
}

// The chosen message as the preview shows one: Reply and Forward at 15 and
// 130, the date 23 under them and each further line 5 under the one before,
// the count on the recipients' line at the message's right edge; the files
// 25 under the recipients' top while they show; then the divider and the
// message, 15 from the panel's edges.
void MessageTimelinePage::LayOutMessage()
{
    const int nWidth = pnlOfflineMessageListTimelineMessage->width();
    reply->MoveTo(15, 15);
    forward->MoveAfter(*reply, 130, 15);
    PlaceHeaderLines(lines, forward->Bottom() + 23, nWidth);
    QTableWidget *files = grdOfflineMessageListTimelineMessageInfoAttachment;
    int nHeader = lines.lblTo->geometry().bottom() + 1 + 10;
    if (!files->isHidden()) {
        files->setGeometry(15, lines.lblTo->y() + 25, std::max(0, nWidth - 30), files->height());
        FitFilesGrid();
        nHeader = lines.lblTo->y() + files->height() + 35;
    }
    PlaceMessageBody({pnlOfflineMessageListTimelineMessageInfo, imgOfflineMessageListTimelineMessageDiv,
                      memOfflineMessageListTimelineMessage, pnlOfflineMessageListTimelineMessageInfoAttachment},
                     lines, nHeader);
}

void MessageTimelinePage::ShowHeaderArrows()
{
    ShowFolded(*pnlOfflineMessageListTimelineCollapsed, MessageExpanded());
    ShowFolded(*pnlOfflineMessageListMessageCollapsed, !MessageExpanded());
}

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

bool MessageTimelinePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == pnlOfflineMessageListTimeline->viewport())
        FitTimeline();
    // The box scrolls only sideways, so the wheel turns it that way.
    if (event->type() == QEvent::Wheel && watched == tlnOfflineMessageListTimeline) {
        QScrollBar *bar = pnlOfflineMessageListTimeline->horizontalScrollBar();
        if (bar->maximum() > bar->minimum()) {
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    if (watched == pnlOfflineMessageListTimelineMessage && event->type() == QEvent::Resize)
        LayOutMessage();
    return QWidget::eventFilter(watched, event);
}

void MessageTimelinePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] { FitTimeline(); });
}

void MessageTimelinePage::FitTimeline()
{
    // As wide as the bars need, else the room there is; scrolled to the newest.
    const int nRoom = pnlOfflineMessageListTimeline->viewport()->width();
    const int nWidth = std::max(plan.nWidthNeeded, std::max(0, nRoom - 5));
    // Wider than its box, it leaves the room of the box's scroll bar below it.
    const int nBelow = nWidth > nRoom ? 42 : 25;
    tlnOfflineMessageListTimeline->resize(nWidth, std::max(0, pnlOfflineMessageListTimeline->height() - nBelow));
    // The line stands in the middle of the chart's height.
    tlnOfflineMessageListTimeline->SetVerticalMargin(LayoutRules::Half(tlnOfflineMessageListTimeline->height()) - 14);
    pnlOfflineMessageListTimeline->horizontalScrollBar()->setValue(pnlOfflineMessageListTimeline->horizontalScrollBar()->maximum());
}

void MessageTimelinePage::LayOutSections()
{
    // With the timeline shown, it takes the page and the message keeps its
    // compact panel at the bottom; an expanded message takes the page itself.
    auto *column = static_cast<QVBoxLayout *>(layout());
    const bool bExpanded = MessageExpanded();
    column->setStretchFactor(pnlOfflineMessageListTimeline, bExpanded ? 0 : 1);
    column->setStretchFactor(pnlOfflineMessageListTimelineMessage, bExpanded ? 1 : 0);
    // Folded under the timeline, the message shows its header down to its count.
    LayOutMessage();
    const int nCompact = pnlOfflineMessageListTimelineMessageInfoAttachment->geometry().bottom() + 1 + 14;
    pnlOfflineMessageListTimelineMessage->setMinimumHeight(bExpanded ? 0 : nCompact);
    pnlOfflineMessageListTimelineMessage->setMaximumHeight(bExpanded ? QWIDGETSIZE_MAX : nCompact);
    if (bExpanded)
        return;
    FitTimeline();
    // The box takes its new height once the layout has run.
    QTimer::singleShot(0, this, [this] { FitTimeline(); });
}

void MessageTimelinePage::ReplyOrForwardChosen(TOfflineMessage_Action_OPT tAction)
{
    if (!replyOrForward || nChosen < 0 || nChosen >= vMessages.size())
        return;
    // The message answered is given the page first, as the agent finds it on coming back.
    if (!MessageExpanded())
        imgOfflineMessageListMessageCollapsedActionClick();
    replyOrForward(tAction, vMessages.at(nChosen));
}
