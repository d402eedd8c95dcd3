#include "offline_messages/tab/MessagePreviewPanel.h"

#include "core/records/Variables.h"
#include "offline_messages/pool/PoolTexts.h"
#include "offline_messages/preview/MessageEvents.h"
#include "offline_messages/preview/MessageHistory.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/views/ViewTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *PlainLabel(QWidget *parent, const QString &sName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(sName);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A grid of texts filling its page, the last column stretched.
QTableWidget *ReadOnlyGrid(QWidget *page, const QString &sName, int nColumns)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(17, 17, 17, 17);
    auto *grid = new QTableWidget(0, nColumns, page);
    grid->setObjectName(sName);
    grid->horizontalHeader()->setSectionResizeMode(nColumns - 1, QHeaderView::Stretch);
    grid->setColumnWidth(0, 130);
    grid->setColumnWidth(1, 230);
    if (nColumns == 4)
        grid->setColumnWidth(2, 180);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(grid);
    return grid;
}

const char *const sPreviewPages[] = {"tabOfflineMessageListMain",     "tabOfflineMessageListAttachment",
                                  "tabOfflineMessageListTimeline", "tabOfflineMessageListHistory",
                                  "tabOfflineMessageListEvents",   "tabOfflineMessageListCustomerInfoHistory",
                                  "tabOfflineMessageListCustomerInfoBrowser"};
const char *const sPreviewSideBar[] = {"imgOfflineMessageListMain",     "imgOfflineMessageListAttachment",
                                     "imgOfflineMessageListTimeline", "imgOfflineMessageListHistory",
                                     "imgOfflineMessageListEvents",   "imgOfflineMessageListCustomerInfoHistory",
                                     "imgOfflineMessageListCustomerInfoBrowser"};

const char *const sChannelNames[] = {"", "Email", "SMS", "Formulário", "WS", "PBX", "Facebook", "Twitter", "Instagram"};

} // namespace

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
    auto *grid = new QGridLayout(pnlOfflineMessageListMessageDisplay);
    grid->setContentsMargins(0, 0, 0, 0);
    lblSubject = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoSubject"));
    QFont big = lblSubject->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    lblSubject->setFont(big);
    lblSubject->setWordWrap(true);
    grid->addWidget(lblSubject, 0, 0, 1, 3);
    auto *actions = new QHBoxLayout;
    imgOfflineMessageListMessageReply = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageReply->setObjectName(QStringLiteral("imgOfflineMessageListMessageReply"));
    imgOfflineMessageListMessageForward = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageForward->setObjectName(QStringLiteral("imgOfflineMessageListMessageForward"));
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
    actions->addWidget(imgOfflineMessageListMessageReply);
    actions->addWidget(imgOfflineMessageListMessageForward);
    actions->addWidget(imgOfflineMessageListMessageDelete);
    actions->addStretch(1);
    grid->addLayout(actions, 7, 0, 1, 3);
    lblFromCaption = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoFromCaption"));
    lblFrom = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoFrom"));
    lblToCaption = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoToCaption"));
    lblTo = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoTo"));
    lblDateCaption = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoDateCaption"));
    lblDate = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoDate"));
    lblChannel = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoChannel"));
    grid->addWidget(lblFromCaption, 1, 0);
    grid->addWidget(lblFrom, 1, 1);
    grid->addWidget(lblChannel, 1, 2, Qt::AlignRight);
    grid->addWidget(lblToCaption, 2, 0);
    grid->addWidget(lblTo, 2, 1);
    grid->addWidget(lblDateCaption, 3, 0);
    grid->addWidget(lblDate, 3, 1);
    grid->setColumnStretch(1, 1);
    memOfflineMessageListMessage = new QPlainTextEdit(pnlOfflineMessageListMessageDisplay);
    memOfflineMessageListMessage->setObjectName(QStringLiteral("memOfflineMessageListMessage"));
    memOfflineMessageListMessage->setReadOnly(true);
    grid->addWidget(memOfflineMessageListMessage, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);
    pnlOfflineMessageListMessageInfoAttachment = new QPushButton(pnlOfflineMessageListMessageDisplay);
    pnlOfflineMessageListMessageInfoAttachment->setObjectName(QStringLiteral("pnlOfflineMessageListMessageInfoAttachment"));
    pnlOfflineMessageListMessageInfoAttachment->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    pnlOfflineMessageListMessageInfoAttachment->setFlat(true);
    QObject::connect(pnlOfflineMessageListMessageInfoAttachment, &QPushButton::clicked, this,
                     [this] { imgOfflineMessageListAttachmentClick(); });
    grid->addWidget(pnlOfflineMessageListMessageInfoAttachment, 5, 0, 1, 3, Qt::AlignLeft);
    column->addWidget(pnlOfflineMessageListMessageDisplay, 1);

    auto *attachments = new QWidget(pgcOfflineMessageViewAtList);
    attachments->setObjectName(QString::fromLatin1(sPreviewPages[1]));
    pgcOfflineMessageViewAtList->addWidget(attachments);
    auto *files = new QVBoxLayout(attachments);
    lblOfflineMessageListAttachmentInfo1Value = PlainLabel(attachments, QStringLiteral("lblOfflineMessageListAttachmentInfo1Value"));
    lblOfflineMessageListAttachmentInfo1Value->setFont(big);
    files->addWidget(lblOfflineMessageListAttachmentInfo1Value);
    lblAttachments = PlainLabel(attachments, QStringLiteral("lblOfflineMessageListAttachmentCount"));
    files->addWidget(lblAttachments);
    grdOfflineMessageListMessageInfoAttachment = new QTableWidget(0, 2, attachments);
    grdOfflineMessageListMessageInfoAttachment->setObjectName(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    grdOfflineMessageListMessageInfoAttachment->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdOfflineMessageListMessageInfoAttachment->verticalHeader()->hide();
    grdOfflineMessageListMessageInfoAttachment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOfflineMessageListMessageInfoAttachment->setSelectionMode(QAbstractItemView::NoSelection);
    files->addWidget(grdOfflineMessageListMessageInfoAttachment, 1);
    for (int nPage = 2; nPage < 7; ++nPage) {
        auto *page = new QWidget(pgcOfflineMessageViewAtList);
        page->setObjectName(QString::fromLatin1(sPreviewPages[nPage]));
        pgcOfflineMessageViewAtList->addWidget(page);
        if (nPage == 3)
            grdOfflineMessageListMessageInfoHistory = ReadOnlyGrid(page, QStringLiteral("grdOfflineMessageListMessageInfoHistory"), 3);
        else if (nPage == 4)
            grdOfflineMessageListMessageInfoEvents = ReadOnlyGrid(page, QStringLiteral("grdOfflineMessageListMessageInfoEvents"), 4);
    }
    Clear();
}

void MessagePreviewPanel::SetWindowLanguage()
{
    using namespace untOfflineMessageTexts;
    lblOfflineMessageListNone->setText(TextIn(PREVIEW_NONE, nLanguage));
    lblFromCaption->setText(TextIn(PREVIEW_FROM, nLanguage));
    lblToCaption->setText(TextIn(PREVIEW_TO, nLanguage));
    lblDateCaption->setText(TextIn(PREVIEW_DATE, nLanguage));
    grdOfflineMessageListMessageInfoAttachment->setHorizontalHeaderLabels(
        {TextIn(PREVIEW_ATTACHMENTS, nLanguage), QString()});
    imgOfflineMessageListMessageReply->setText(TextIn(untOfflineMessageViewTexts::HINT_REPLY, nLanguage));
    imgOfflineMessageListMessageForward->setText(TextIn(untOfflineMessageViewTexts::HINT_FORWARD, nLanguage));
    imgOfflineMessageListMessageDelete->setText(TextIn(untOfflineMessagePoolTexts::HINT_DELETE, nLanguage));
    const TTextTriple *const vHints[] = {&untOfflineMessageViewTexts::VIEW_MESSAGE,
                                         &untOfflineMessageViewTexts::VIEW_ATTACHMENTS,
                                         &untOfflineMessageTexts::PREVIEW_TIMELINE,
                                         &untOfflineMessageTexts::PREVIEW_HISTORY,
                                         &untOfflineMessageTexts::PREVIEW_EVENTS,
                                         &untOfflineMessageTexts::PREVIEW_CUSTOMER_HISTORY,
                                         &untOfflineMessageTexts::PREVIEW_CUSTOMER_BROWSER};
    for (int n = 0; n < 7; ++n)
        vSideBar[n]->setToolTip(TextIn(*vHints[n], nLanguage));
    grdOfflineMessageListMessageInfoHistory->setHorizontalHeaderLabels(
        {TextIn(untOfflineMessageTexts::EVENTS_DATE, nLanguage), TextIn(untOfflineMessageTexts::EVENTS_USER, nLanguage),
         TextIn(untOfflineMessageTexts::HISTORY_DIRECTION, nLanguage)});
    grdOfflineMessageListMessageInfoEvents->setHorizontalHeaderLabels(
        {TextIn(untOfflineMessageTexts::EVENTS_DATE, nLanguage), TextIn(untOfflineMessageTexts::EVENTS_USER, nLanguage),
         TextIn(untOfflineMessageTexts::EVENTS_EVENT, nLanguage), TextIn(untOfflineMessageTexts::EVENTS_DATA, nLanguage)});
}

void MessagePreviewPanel::ShowPreview(const TOfflineMessagePreview &preview)
{
    bDeletedShown = preview.bDeleted;
    lblDate->setText(preview.sDate);
    lblFrom->setText(preview.sFrom);
    lblSubject->setText(preview.sSubject);
    lblTo->setText(preview.sTo);
    lblChannel->setText(preview.nChannel >= 0 ? QString::fromUtf8(sChannelNames[preview.nChannel]) : QString());
    memOfflineMessageListMessage->setPlainText(preview.sBody);
    grdOfflineMessageListMessageInfoAttachment->setRowCount(static_cast<int>(preview.vAttachments.size()));
    for (int i = 0; i < preview.vAttachments.size(); ++i) {
        auto *name = new QTableWidgetItem(preview.vAttachments.at(i).value(1));
        name->setData(Qt::UserRole, preview.vAttachments.at(i).value(0));
        grdOfflineMessageListMessageInfoAttachment->setItem(i, 0, name);
        auto *open = new QPushButton(TextIn(untOfflineMessageTexts::PREVIEW_OPEN, nLanguage));
        open->setObjectName(QStringLiteral("cmdOfflineMessageListAttachmentOpen"));
        const qint64 nFileCod = preview.vAttachments.at(i).value(0).toLongLong();
        const QString sStored = preview.vAttachments.at(i).value(1);
        QObject::connect(open, &QPushButton::clicked, this, [this, nFileCod, sStored] {
            if (openAttachment)
                openAttachment(nFileCod, sStored);
        });
        grdOfflineMessageListMessageInfoAttachment->setCellWidget(i, 1, open);
    }
    const QString sCount = QString::number(preview.vAttachments.size()) + QLatin1Char(' ') +
                           TextIn(untOfflineMessageTexts::PREVIEW_ATTACHMENTS, nLanguage);
    lblAttachments->setText(sCount);
    pnlOfflineMessageListMessageInfoAttachment->setText(sCount);
    lblOfflineMessageListAttachmentInfo1Value->setText(lblChannel->text());
    lblOfflineMessageListNone->hide();
    pnlOfflineMessageListMessageDisplay->show();
    for (int n : {0, 1, 3, 4})
        vSideBar[n]->setEnabled(true);
    // A new message's history and events are read when their page is chosen.
    grdOfflineMessageListMessageInfoHistory->setRowCount(0);
    grdOfflineMessageListMessageInfoEvents->setRowCount(0);
    if (pgcOfflineMessageViewAtList->currentIndex() == 3)
        imgOfflineMessageListHistoryClick();
    else if (pgcOfflineMessageViewAtList->currentIndex() == 4)
        imgOfflineMessageListEventsClick();
}

void MessagePreviewPanel::Clear()
{
    for (QLabel *label : {lblDate, lblFrom, lblSubject, lblTo, lblChannel, lblAttachments,
                          lblOfflineMessageListAttachmentInfo1Value})
        label->clear();
    memOfflineMessageListMessage->clear();
    grdOfflineMessageListMessageInfoAttachment->setRowCount(0);
    grdOfflineMessageListMessageInfoHistory->setRowCount(0);
    grdOfflineMessageListMessageInfoEvents->setRowCount(0);
    pnlOfflineMessageListMessageDisplay->hide();
    lblOfflineMessageListNone->show();
    ShowPage(0);
    for (QToolButton *button : vSideBar)
        button->setEnabled(false);
}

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
    QObject::connect(vSideBar[0], &QToolButton::clicked, this, [this] { imgOfflineMessageListMainClick(); });
    QObject::connect(vSideBar[1], &QToolButton::clicked, this, [this] { imgOfflineMessageListAttachmentClick(); });
    QObject::connect(vSideBar[3], &QToolButton::clicked, this, [this] { imgOfflineMessageListHistoryClick(); });
    QObject::connect(vSideBar[4], &QToolButton::clicked, this, [this] { imgOfflineMessageListEventsClick(); });
    return pnlOfflineMessageListSideBar;
}

void MessagePreviewPanel::ShowPage(int nPage)
{
    pgcOfflineMessageViewAtList->setCurrentIndex(nPage);
    for (int n = 0; n < 7; ++n)
        vSideBar[n]->setChecked(n == nPage);
}

void MessagePreviewPanel::imgOfflineMessageListMainClick()
{
    if (vSideBar[0]->isEnabled())
        ShowPage(0);
}

void MessagePreviewPanel::imgOfflineMessageListAttachmentClick()
{
    if (vSideBar[1]->isEnabled())
        ShowPage(1);
}

void MessagePreviewPanel::imgOfflineMessageListHistoryClick()
{
    if (!vSideBar[3]->isEnabled())
        return;
    ShowPage(3);
    QList<QStringList> vHistory;
    if (!readHistory || !readHistory(vHistory))
        vHistory.clear();
    for (QStringList &vRow : vHistory)
        vRow[2] = OfflineMessageHistory::DirectionText(vRow.value(2), nLanguage);
    FillGrid(grdOfflineMessageListMessageInfoHistory, vHistory);
}

void MessagePreviewPanel::imgOfflineMessageListEventsClick()
{
    if (!vSideBar[4]->isEnabled())
        return;
    ShowPage(4);
    QList<QStringList> vEvents;
    if (!readEvents || !readEvents(vEvents))
        vEvents.clear();
    for (QStringList &vEvent : vEvents)
        vEvent[2] = OfflineMessageEvents::EventText(vEvent.value(2), nLanguage);
    FillGrid(grdOfflineMessageListMessageInfoEvents, vEvents);
}

void MessagePreviewPanel::FillGrid(QTableWidget *grid, const QList<QStringList> &vRows)
{
    grid->setRowCount(static_cast<int>(vRows.size()));
    for (int r = 0; r < vRows.size(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(vRows.at(r).value(c)));
}

QString MessagePreviewPanel::ShownPage() const
{
    return vSideBar[0]->isEnabled() ? pgcOfflineMessageViewAtList->currentWidget()->objectName() : QString();
}
