/*
 * Builds the module's page and passes between its widgets and the global ValidateOfflineMessage.
 * The page stacks two views: the lists with their action bar and preview, and the open message
 * tabs. What the agent clicks goes out as calls on ValidateOfflineMessage, which is tested for
 * null at the time of the call; methods such as ShowGroup, MarkSelected and ShowPreview bring
 * results onto the widgets. The list number indexes the switches, the list pages and the groups
 * alike, and the chosen list and rows are kept in MyAppControl.MyOfflineMessageInfo.
 * BuildOfflineMessageTab makes the tab once and registers it, and the destructor takes the
 * registration back.
 */
#include "offline_messages/tab/OfflineMessageTab.h"

#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "core/util/Util.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/ActionBarPlaces.h"
#include "offline_messages/tab/preview/MessageCustomerHistoryPage.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "offline_messages/tab/list/GroupOverlay.h"
#include "offline_messages/tab/list/MessageGroupPanel.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/preview/MessageTimelinePage.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/NewMessageImage.h"
#include "offline_messages/tab/list/SearchDateBox.h"
#include "offline_messages/tab/list/SearchStrip.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "platform/ui/controls/PlainText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace untOfflineMessageTexts;

// A QPointer turns null by itself when the tab is deleted with its parent page, so a later
// BuildOfflineMessageTab builds a new one instead of returning a dead pointer.
QPointer<OfflineMessageTab> currentTab;

constexpr int nListWidth = 346;
constexpr int nBusyBarHeight = 3;

// Indexed by the list number. The same word ends the object names of a list's switch, page and
// panel, so the order has to follow TOfflineMessage_List_OPT.
const char *const sListNames[] = {"In", "Out", "Search"};
// In the order of the day groups from OFFLINEMESSAGE_PARENT_TODAY on; the search names below count
// from OFFLINEMESSAGE_PARENT_IN.
const char *const sDayGroups[] = {"Today", "Yesterday", "Week", "Month", "Old"};
const char *const sSearchGroups[] = {"In", "Out"};

// A timeline's chosen message reads and opens its own files, by its own id.
void GiveTimelineItsFiles(MessageTimelinePage &timeline, bool bAtView)
{
    // Returns false without touching vFiles when the read fails or there is no
    // ValidateOfflineMessage. bAtView is captured by value, as the function outlives this call.
    timeline.readFiles = [bAtView](const QString &sHistID, QList<QStringList> &vFiles) {
        TOfflineMessageListAttachment files;
        if (!ValidateOfflineMessage || !ValidateOfflineMessage->ReadTimelineAttachments(sHistID, files, bAtView))
            return false;
        vFiles = files.vAttachments;
        return true;
    };
    timeline.openFile = [](const QString &sHistID, qint64 nFileCod, const QString &sName) {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->OpenMessageAttachment(sHistID, nFileCod, sName);
    };
}

struct TFilterImage {
    const char *sName;
    QStyle::StandardPixmap tIcon;
    const TTextTriple *hint;
};

// The order carries meaning: Filters() reads the buttons by position, and the divider in
// BuildActionBar goes before the fifth. A row moved here would switch a different filter without
// any error.
const TFilterImage vFilterImages[] = {
    {"imgOfflineMessageListFilterAttachment", QStyle::SP_FileIcon, &HINT_FILTER_ATTACHMENT},
    {"imgOfflineMessageListFilterImportant", QStyle::SP_MessageBoxWarning, &HINT_FILTER_IMPORTANT},
    {"imgOfflineMessageListFilterNewMessage", QStyle::SP_FileDialogNewFolder, &HINT_FILTER_UNREAD},
    {"imgOfflineMessageListFilterUnhandled", QStyle::SP_DialogHelpButton, &HINT_FILTER_UNHANDLED},
    {"imgOfflineMessageListFilterEMail", QStyle::SP_MessageBoxInformation, &HINT_FILTER_EMAIL},
    {"imgOfflineMessageListFilterWS", QStyle::SP_DriveNetIcon, &HINT_FILTER_WS},
    {"imgOfflineMessageListFilterPBX", QStyle::SP_ComputerIcon, &HINT_FILTER_PBX},
};

// Same order as sDayGroups, so that caption g belongs to the group built with name g.
const TTextTriple *const vDayGroupNames[] = {&GROUP_TODAY, &GROUP_YESTERDAY, &GROUP_WEEK, &GROUP_MONTH, &GROUP_OLD};
const TTextTriple *const vSwitchHints[] = {&HINT_LIST_IN, &HINT_LIST_OUT, &HINT_LIST_SEARCH};

QFrame *Divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFixedHeight(26);
    line->setStyleSheet(QStringLiteral("color:#D0D0D0;"));
    return line;
}

// The Tag property holds the filter's state, not the button's check mark. A null filter counts as
// off, which is what vFilters.value() gives for a position past the end.
bool On(const QToolButton *filter)
{
    return filter && TUtil::StrToBoolEx(QString::number(filter->property("Tag").toInt()));
}

QToolButton *ImageButton(QWidget *parent, const QString &sName, QStyle::StandardPixmap tIcon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(sName);
    button->setIcon(parent->style()->standardIcon(tIcon));
    button->setIconSize({24, 24});
    button->setAutoRaise(true);
    return button;
}

} // namespace

OfflineMessageTab::OfflineMessageTab(QWidget &tabOfflineMessage) : QWidget(&tabOfflineMessage)
{
    setObjectName(QStringLiteral("pnlOfflineMessageTab"));
    // The page handed in must not have a layout yet, because Qt does not replace an existing one.
    auto *pageLayout = new QVBoxLayout(&tabOfflineMessage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcOfflineMessage = new QStackedWidget(this);
    pgcOfflineMessage->setObjectName(QStringLiteral("pgcOfflineMessage"));
    // The lists are page 0 and the view tabs page 1; BuildTab fetches its parent as widget(1), so
    // this order must stay.
    pgcOfflineMessage->addWidget(BuildListPage());
    auto *views = new QWidget(pgcOfflineMessage);
    views->setObjectName(QStringLiteral("tabOfflineMessageView"));
    vViewPages = new QStackedLayout(views);
    pgcOfflineMessage->addWidget(views);
    layout->addWidget(pgcOfflineMessage);
    // Comes last, since it writes to the filters, the switches, the groups and the preview, which
    // all have to exist. Until then they have no hints or captions.
    SetWindowLanguage();
}

QWidget *OfflineMessageTab::BuildListPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabOfflineMessageList"));
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildActionBar(), 0, 0, 1, 2);
    layout->addWidget(BuildListColumn(), 1, 0);
    pnlOfflineMessageListMessageInfo = new MessagePreviewPanel(this);
    // The callbacks capture nothing and look ValidateOfflineMessage up on each call, so it may be
    // set after the tab is built and may be null at any click.
    pnlOfflineMessageListMessageInfo->openAttachment = [](qint64 nFileCod, const QString &sName) {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->OpenAttachment(nFileCod, sName);
    };
    pnlOfflineMessageListMessageInfo->replyOrForward = [](TOfflineMessage_Action_OPT tAction, bool bDeleted) {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->ReplyOrForwardSelected(tAction, bDeleted);
    };
    // The read callbacks answer false when there is no ValidateOfflineMessage, just as when the
    // read itself reports failure.
    pnlOfflineMessageListMessageInfo->readEvents = [](QList<QStringList> &vEvents) {
        return ValidateOfflineMessage && ValidateOfflineMessage->GetOfflineMessageListEvents(vEvents);
    };
    pnlOfflineMessageListMessageInfo->readTimeline = [](QList<OfflineMessageTimeline::TMessage> &vMessages) {
        return ValidateOfflineMessage && ValidateOfflineMessage->GetOfflineMessageListTimeline(vMessages);
    };
    pnlOfflineMessageListMessageInfo->readHistory = [](QList<QStringList> &vHistory) {
        return ValidateOfflineMessage && ValidateOfflineMessage->GetOfflineMessageListHistory(vHistory);
    };
    pnlOfflineMessageListMessageInfo->deleteMessage = [](bool bDeleted) {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->DeleteMessageAsked(bDeleted);
    };
    // The list is read from the shared state when the button is pressed, not when the callback is
    // set, so it is the one ShowList stored last.
    pnlOfflineMessageListMessageInfo->timelineReplyOrForward = [](TOfflineMessage_Action_OPT tAction,
                                                                  const OfflineMessageTimeline::TMessage &message) {
        const TOfflineMessage_List_OPT tList = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->OfflineMessageViewAtTimelineList(
                tAction, OFFLINEMESSAGE_TYPE_MAIL, TValidateOfflineMessage::SelectedPosition(tList), tList, message);
    };
    pnlOfflineMessageListMessageInfo->runIntegration = [](bool bDeleted) {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->IntegratorClick(bDeleted);
    };
    // Also takes list and row at the moment of the click. The last argument is true from the
    // preview, while the entries' own callback in BuildList passes false.
    pnlOfflineMessageListMessageInfo->openLinked = [](bool bLead) {
        const TOfflineMessage_List_OPT tList = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->OpenLinkedRecord(bLead, tList, TValidateOfflineMessage::SelectedPosition(tList), true);
    };
    // False marks the preview's timeline; BuildTab passes true for the timeline of a view tab.
    GiveTimelineItsFiles(*pnlOfflineMessageListMessageInfo->TimelinePage(), false);
    layout->addWidget(pnlOfflineMessageListMessageInfo, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    return page;
}

// Each registration is taken back only if it still names this tab, so another object registered
// since then stays in place.
OfflineMessageTab::~OfflineMessageTab()
{
    if (CurrentOfflineMessageListView() == this)
        SetCurrentOfflineMessageListView(nullptr);
    if (CurrentOfflineMessageViewHost() == this)
        SetCurrentOfflineMessageViewHost(nullptr);
}

QWidget *OfflineMessageTab::BuildActionBar()
{
    pnlOfflineMessageListActions = new QWidget(this);
    pnlOfflineMessageListActions->setObjectName(QStringLiteral("pnlOfflineMessageListActions"));
    pnlOfflineMessageListActions->setFixedHeight(47);
    // The busy bar lies outside the row layout, so eventFilter has to place it again whenever the
    // action bar is resized.
    pnlOfflineMessageListActions->installEventFilter(this);
    auto *row = new QHBoxLayout(pnlOfflineMessageListActions);
    // The images stand in one row from the go-back arrow's right edge, each
    // as wide as the first; a divider takes its own width.
    row->setContentsMargins(0, 0, ActionBarPlaces::nEndImageGap, 0);
    row->setSpacing(0);
    imgOfflineMessageListNewOfflineMessage = new NewMessageImage(pnlOfflineMessageListActions);
    imgOfflineMessageListNewOfflineMessage->setFixedWidth(ActionBarPlaces::nActionWidth);
    imgOfflineMessageListNewOfflineMessage->mniOfflineMessageNewEMailClick = [] {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->CreateNewMailMessage(QString());
    };
    row->addWidget(imgOfflineMessageListNewOfflineMessage);
    row->addWidget(Divider(pnlOfflineMessageListActions));
    for (const TFilterImage &image : vFilterImages) {
        QToolButton *filter = ImageButton(pnlOfflineMessageListActions, QString::fromLatin1(image.sName), image.tIcon);
        filter->setCheckable(true);
        filter->setFixedWidth(ActionBarPlaces::nActionWidth);
        filter->setProperty("Tag", 0);
        QObject::connect(filter, &QToolButton::clicked, this, [this, filter] { FilterClick(filter); });
        // The channel filters stand apart from the message filters.
        if (vFilters.size() == 4)
            row->addWidget(Divider(pnlOfflineMessageListActions));
        // Appended after the test above, so the size there counts the filters already in the row:
        // at 4 the divider goes in before imgOfflineMessageListFilterEMail.
        vFilters.append(filter);
        row->addWidget(filter);
    }
    row->addStretch(1);
    // The refresh image stands at the bar's right end, the strip of open tabs before it.
    auto *refresh = ImageButton(pnlOfflineMessageListActions, QStringLiteral("imgOfflineMessageListRefresh"),
                                QStyle::SP_BrowserReload);
    refresh->setFixedWidth(ActionBarPlaces::nEndImageWidth);
    QObject::connect(refresh, &QToolButton::clicked, this, [this] { imgOfflineMessageListRefreshClick(); });
    listStripPlace = new QHBoxLayout;
    listStripPlace->setSpacing(0);
    listStripPlace->addWidget(refresh);
    row->addLayout(listStripPlace);
    BuildBusyBar();
    return pnlOfflineMessageListActions;
}

// Makes a background strip with a bar inside it, colours both from the theme and leaves them
// hidden, the bar with no width.
void OfflineMessageTab::BuildBusyBar()
{
    pnlOfflineMessageListProgressBack = new QWidget(pnlOfflineMessageListActions);
    pnlOfflineMessageListProgressBack->setObjectName(QStringLiteral("pnlOfflineMessageListProgressBack"));
    auto *bar = new QWidget(pnlOfflineMessageListProgressBack);
    bar->setObjectName(QStringLiteral("pnlOfflineMessageListProgressBar"));
    for (const auto &[panel, nColour] : {std::pair{pnlOfflineMessageListProgressBack, MyThemeColors.nProgressBarBackground},
                                         std::pair{bar, MyThemeColors.nProgressBarBar}}) {
        panel->setAutoFillBackground(true);
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, ThemeColour(nColour));
        panel->setPalette(colours);
        // Both are hidden on their own: a child hidden this way stays hidden when its parent is
        // shown, so the inner bar needs its own show.
        panel->hide();
    }
    bar->setGeometry(0, 0, 0, nBusyBarHeight);
    PlaceBusyBar();
}

// Lays the strip along the bottom edge over the full width: with the bar 47 high and the strip 3,
// its top is at 44. Raising it keeps it above the images in the row.
void OfflineMessageTab::PlaceBusyBar()
{
    pnlOfflineMessageListProgressBack->setGeometry(0, pnlOfflineMessageListActions->height() - nBusyBarHeight,
                                                   pnlOfflineMessageListActions->width(), nBusyBarHeight);
    pnlOfflineMessageListProgressBack->raise();
}

QWidget *OfflineMessageTab::BuildListColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("pnlOfflineMessageListMainMessageList"));
    column->setFixedWidth(nListWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *search = new QHBoxLayout;
    search->setContentsMargins(4, 4, 4, 0);
    cboOfflineMessageListInOutSearch = new QComboBox(column);
    cboOfflineMessageListInOutSearch->setObjectName(QStringLiteral("cboOfflineMessageListInOutSearch"));
    txtOfflineMessageListInOutSearch = new QLineEdit(column);
    txtOfflineMessageListInOutSearch->setObjectName(QStringLiteral("txtOfflineMessageListInOutSearch"));
    txtOfflineMessageListInOutSearchDate = new SearchDateBox(column);
    // The text field and the date box share one place in the strip; the handler below shows one
    // and hides the other.
    txtOfflineMessageListInOutSearchDate->hide();
    auto *find = ImageButton(column, QStringLiteral("imgOfflineMessageListInOutSearch"), QStyle::SP_FileDialogContentsView);
    QObject::connect(find, &QToolButton::clicked, this, [this] { imgOfflineMessageListInOutSearchClick(); });
    // The kind is recognised by its displayed text, so the comparison has to use the language the
    // box was filled in. Choosing the date kind swaps the fields and opens the calendar at once.
    QObject::connect(cboOfflineMessageListInOutSearch, &QComboBox::currentTextChanged, this, [this](const QString &sKind) {
        const bool bDate = sKind == TextIn(SEARCH_DATE, nLanguage);
        txtOfflineMessageListInOutSearch->setVisible(!bDate);
        txtOfflineMessageListInOutSearchDate->setVisible(bDate);
        if (bDate)
            txtOfflineMessageListInOutSearchDate->OpenCalendar();
    });
    search->addWidget(new SearchStrip(column, *txtOfflineMessageListInOutSearch, *txtOfflineMessageListInOutSearchDate,
                                      *cboOfflineMessageListInOutSearch, *find));
    layout->addLayout(search);

    auto *switches = new QHBoxLayout;
    const QStyle::StandardPixmap vIcons[] = {QStyle::SP_ArrowDown, QStyle::SP_ArrowUp, QStyle::SP_FileDialogDetailedView};
    for (int i = 0; i < 3; ++i) {
        vSwitches[i] = ImageButton(column, QStringLiteral("imgOfflineMessageList") + QString::fromLatin1(sListNames[i]), vIcons[i]);
        vSwitches[i]->setCheckable(true);
        switches->addWidget(vSwitches[i]);
    }
    // The received, sent and search images stand at 5, 57 and 109.
    switches->setContentsMargins(5, 0, 4, 0);
    // The gap is what is left of a step of 52 after the button: one 32 wide gives a gap of 20, so
    // the second starts at 5 + 32 + 20 = 57 and the third at 109.
    switches->setSpacing(52 - vSwitches[0]->sizeHint().width());
    switches->addStretch(1);
    // The search list cannot be chosen until EnableSearchSwitch() is called.
    vSwitches[2]->setEnabled(false);
    QObject::connect(vSwitches[0], &QToolButton::clicked, this, [this] { imgOfflineMessageListInClick(); });
    QObject::connect(vSwitches[1], &QToolButton::clicked, this, [this] { imgOfflineMessageListOutClick(); });
    QObject::connect(vSwitches[2], &QToolButton::clicked, this, [this] { imgOfflineMessageListSearchClick(); });
    layout->addLayout(switches);

    lblOfflineMessageListNoQueue = PlainText::Label(column);
    lblOfflineMessageListNoQueue->setObjectName(QStringLiteral("lblOfflineMessageListNoQueue"));
    lblOfflineMessageListNoQueue->setWordWrap(true);
    lblOfflineMessageListNoQueue->hide();
    layout->addWidget(lblOfflineMessageListNoQueue);

    pgcOfflineMessageList = new QStackedWidget(column);
    pgcOfflineMessageList->setObjectName(QStringLiteral("pgcOfflineMessageList"));
    // Pages go in by list number, so ShowList can use that number as the stack's index.
    for (int i = 0; i < 3; ++i)
        pgcOfflineMessageList->addWidget(BuildList(static_cast<TOfflineMessage_List_OPT>(i), QString::fromLatin1(sListNames[i])));
    layout->addWidget(pgcOfflineMessageList, 1);
    // Needs the switches, the stack and the groups, so it stands after all of them are built.
    ShowList(OFFLINEMESSAGE_LIST_IN);
    return column;
}

// Builds one list: a scroll page holding a column of foldable groups, five by day for the received
// and sent lists and two for the search.
QWidget *OfflineMessageTab::BuildList(TOfflineMessage_List_OPT tList, const QString &sName)
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tabOfflineMessageList") + sName);
    // The inner panel follows the page's width, which lets the groups fit without a horizontal
    // bar.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::StrongFocus);
    // Lets eventFilter take Up and Down before the scroll area uses them for scrolling.
    scroll->installEventFilter(this);
    auto *groups = new QWidget(scroll);
    groups->setObjectName(QStringLiteral("pnlOfflineMessageList") + sName);
    auto *column = new QVBoxLayout(groups);
    // The first header stands 15 below the top; each header follows the
    // open list, or the folded header, before it.
    column->setContentsMargins(0, 15, 0, 0);
    column->setSpacing(0);
    const bool bSearch = tList == OFFLINEMESSAGE_LIST_SEARCH;
    const int nGroups = bSearch ? 2 : 5;
    const TOfflineMessage_Parent_OPT tFirst = bSearch ? OFFLINEMESSAGE_PARENT_IN : OFFLINEMESSAGE_PARENT_TODAY;
    for (int g = 0; g < nGroups; ++g) {
        // The group's number is the first one plus its place: place 1 is the group named Yesterday
        // in a day list and the one named Out in the search list.
        const auto tGroup = static_cast<TOfflineMessage_Parent_OPT>(tFirst + g);
        // The callbacks go by position: row chosen, page changed, linked record opened. List and
        // group are captured by value because the loop moves on, and vListPages is looked up only
        // at the click, since its entry is set at the end of this method.
        MessageGroupPanel::Callbacks callbacks{
            [this, tList](int nRow) {
                // The list takes the keyboard, so Up and Down go on from the entry clicked.
                vListPages[tList]->setFocus();
                if (ValidateOfflineMessage)
                    ValidateOfflineMessage->OfflineMessageSelect(tList, nRow, false);
            },
            [this, tList, tGroup](int nPage) { ChangePage(tList, tGroup, nPage); },
            [tList](int nRow, bool bLead) {
                if (ValidateOfflineMessage)
                    ValidateOfflineMessage->OpenLinkedRecord(bLead, tList, nRow, false);
            }};
        auto *group = new MessageGroupPanel(groups, sName,
                                            QString::fromLatin1(bSearch ? sSearchGroups[g] : sDayGroups[g]), callbacks);
        vGroups[tList].append(group);
        column->addWidget(group);
    }
    // Keeps the groups at the top when they do not fill the page.
    column->addStretch(1);
    scroll->setWidget(groups);
    // Stands after the loop, so that the overlay is given the complete set of groups.
    new GroupOverlay(*scroll, sName, vGroups[tList]);
    vListPages[tList] = scroll;
    return scroll;
}

// Does more than set texts: it also switches all filters off, empties the search fields and
// returns the search kind to the subject. The lists are not read again here.
void OfflineMessageTab::SetWindowLanguage()
{
    // The window's go-back arrow stands over the bar's left end.
    const QWidget *goBack = window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    // With no arrow found in the window, the row starts at the bar's left edge.
    pnlOfflineMessageListActions->layout()->setContentsMargins(goBack ? goBack->width() : 0, 0, ActionBarPlaces::nEndImageGap, 0);
    for (std::size_t i = 0; i < std::size(vFilterImages); ++i) {
        vFilters[static_cast<qsizetype>(i)]->setToolTip(TextIn(*vFilterImages[i].hint, nLanguage));
        // Check mark and Tag have to be reset together: On() looks at the Tag alone, so a cleared
        // mark by itself would leave the filter working.
        vFilters[static_cast<qsizetype>(i)]->setChecked(false);
        vFilters[static_cast<qsizetype>(i)]->setProperty("Tag", 0);
    }
    for (int i = 0; i < 3; ++i)
        vSwitches[i]->setToolTip(TextIn(*vSwitchHints[i], nLanguage));
    // The refresh and search images are not kept as members, so they are found by the object names
    // given when they were built.
    if (auto *refresh = findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListRefresh")))
        refresh->setToolTip(TextIn(HINT_REFRESH, nLanguage));
    if (auto *find = findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListInOutSearch")))
        find->setToolTip(TextIn(SEARCH_PROMPT, nLanguage));
    // Refilling the box changes its text, so if the date kind was chosen, the handler from
    // BuildListColumn hides the date box and shows the text field again.
    cboOfflineMessageListInOutSearch->clear();
    cboOfflineMessageListInOutSearch->addItems({TextIn(SEARCH_SUBJECT, nLanguage), TextIn(SEARCH_TO, nLanguage),
                                                TextIn(SEARCH_FROM, nLanguage), TextIn(SEARCH_DATE, nLanguage)});
    cboOfflineMessageListInOutSearch->setCurrentIndex(0);
    // The open list is as wide as its longest kind, however narrow the box.
    cboOfflineMessageListInOutSearch->view()->setMinimumWidth(cboOfflineMessageListInOutSearch->view()->sizeHintForColumn(0));
    txtOfflineMessageListInOutSearch->clear();
    txtOfflineMessageListInOutSearch->setPlaceholderText(TextIn(SEARCH_PROMPT, nLanguage));
    txtOfflineMessageListInOutSearchDate->clear();
    // The received and sent lists share the day captions; the search list has its own two, set
    // after the loop.
    for (int g = 0; g < 5; ++g) {
        vGroups[OFFLINEMESSAGE_LIST_IN][g]->SetCaption(TextIn(*vDayGroupNames[g], nLanguage));
        vGroups[OFFLINEMESSAGE_LIST_OUT][g]->SetCaption(TextIn(*vDayGroupNames[g], nLanguage));
    }
    vGroups[OFFLINEMESSAGE_LIST_SEARCH][0]->SetCaption(TextIn(GROUP_IN, nLanguage));
    vGroups[OFFLINEMESSAGE_LIST_SEARCH][1]->SetCaption(TextIn(GROUP_OUT, nLanguage));
    lblOfflineMessageListNoQueue->setText(TextIn(NO_QUEUE, nLanguage));
    imgOfflineMessageListNewOfflineMessage->SetWindowLanguage();
    pnlOfflineMessageListMessageInfo->SetWindowLanguage();
}

// The lists are asked for first; showing the received list then checks the remembered selection
// against the entries its groups hold at that moment.
void OfflineMessageTab::FirstVisit()
{
    imgOfflineMessageListRefreshClick();
    imgOfflineMessageListInClick();
}

// Reads the received and sent lists from their first step. The search list is left out, as it has
// its own search image. The first argument is false here and true when a filter was clicked.
void OfflineMessageTab::imgOfflineMessageListRefreshClick()
{
    if (!ValidateOfflineMessage)
        return;
    const TOfflineMessageFilters f = Filters();
    ValidateOfflineMessage->OfflineMessageListIn(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                                 OFFLINEMESSAGE_READ_FIRSTSTEP);
    ValidateOfflineMessage->OfflineMessageListOut(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                                  OFFLINEMESSAGE_READ_FIRSTSTEP);
}

// Brings a list forward and settles its selection. The page, the switches and the shared state
// change even without ValidateOfflineMessage; only the selection needs it.
void OfflineMessageTab::ShowList(TOfflineMessage_List_OPT tList)
{
    // MoveSelection works on the list remembered here.
    tShown = tList;
    pgcOfflineMessageList->setCurrentIndex(tList);
    for (int i = 0; i < 3; ++i)
        vSwitches[i]->setChecked(i == tList);
    // The preview's callbacks read this to learn which list their message belongs to.
    MyAppControl.MyOfflineMessageInfo.tSelectedMessageList = tList;
    if (!ValidateOfflineMessage)
        return;
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Each list remembers its own selected row, so changing between the lists does not lose it.
    const int nSelected = tList == OFFLINEMESSAGE_LIST_IN    ? info.nSelectedMessageInPos
                          : tList == OFFLINEMESSAGE_LIST_OUT ? info.nSelectedMessageOutPos
                                                             : info.nSelectedMessageSearchPos;
    // The remembered row counts only if some group still has an entry for it. With row 4
    // remembered and no entry for row 4 in the list, bLive stays false and the selection is
    // cleared; a negative row is not looked up at all.
    bool bLive = false;
    for (const MessageGroupPanel *group : vGroups[tList])
        bLive = bLive || (nSelected >= 0 && group->Entry(nSelected));
    // The last argument is true for a selection brought back here; a click on an entry and the
    // arrow keys pass false.
    if (bLive)
        ValidateOfflineMessage->OfflineMessageSelect(tList, nSelected, true);
    else
        ValidateOfflineMessage->ClearSelection(tList);
}

void OfflineMessageTab::imgOfflineMessageListInClick()
{
    ShowList(OFFLINEMESSAGE_LIST_IN);
}

void OfflineMessageTab::imgOfflineMessageListOutClick()
{
    ShowList(OFFLINEMESSAGE_LIST_OUT);
}

// A disabled button sends no click, so the second branch matters only when this is called from
// elsewhere; it keeps the switch unchecked.
void OfflineMessageTab::imgOfflineMessageListSearchClick()
{
    if (vSwitches[2]->isEnabled())
        ShowList(OFFLINEMESSAGE_LIST_SEARCH);
    else
        vSwitches[2]->setChecked(false);
}

// Reads only the search list. The kind and the text are not passed as arguments; SearchKind() and
// SearchText() give them.
void OfflineMessageTab::imgOfflineMessageListInOutSearchClick()
{
    if (!ValidateOfflineMessage)
        return;
    const TOfflineMessageFilters f = Filters();
    ValidateOfflineMessage->OfflineMessageListSearch(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                                     OFFLINEMESSAGE_READ_FIRSTSTEP);
}

// Turns the filter over and then sets the check mark from the Tag, so the two agree whatever Qt's
// own toggle did. A Tag of 0 becomes 1 and the button is checked; the next click takes both back.
void OfflineMessageTab::FilterClick(QToolButton *filter)
{
    filter->setProperty("Tag", On(filter) ? 0 : 1);
    filter->setChecked(On(filter));
    if (!ValidateOfflineMessage)
        return;
    const TOfflineMessageFilters f = Filters();
    // A filter applies to all three lists, so all three are called, with true as the first
    // argument.
    ValidateOfflineMessage->OfflineMessageListIn(true, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                                 OFFLINEMESSAGE_READ_FIRSTSTEP);
    ValidateOfflineMessage->OfflineMessageListOut(true, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                                  OFFLINEMESSAGE_READ_FIRSTSTEP);
    ValidateOfflineMessage->OfflineMessageListSearch(true, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                                     OFFLINEMESSAGE_READ_FIRSTSTEP);
}

// When the change of page is refused, the list keeps its scroll position.
void OfflineMessageTab::ChangePage(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup, int nPage)
{
    if (!ValidateOfflineMessage || !ValidateOfflineMessage->OfflineMessageListChangePage(tList, tGroup, nPage))
        return;
    // The new page is read from its top.
    if (auto *scroll = qobject_cast<QScrollArea *>(vListPages[tList]))
        scroll->verticalScrollBar()->setValue(0);
}

// Moves the selection of the shown list by nStep entries. The entries of the open groups are
// joined into one row, so a step passes from one group to the next and leaves folded groups out.
void OfflineMessageTab::MoveSelection(int nStep)
{
    QList<MessageEntry *> vShown;
    for (const MessageGroupPanel *group : vGroups[tShown])
        if (group->Expanded())
            vShown += group->Entries();
    if (vShown.isEmpty() || !ValidateOfflineMessage)
        return;
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const int nSelected = tShown == OFFLINEMESSAGE_LIST_IN    ? info.nSelectedMessageInPos
                          : tShown == OFFLINEMESSAGE_LIST_OUT ? info.nSelectedMessageOutPos
                                                              : info.nSelectedMessageSearchPos;
    // Stays -1 when the selected entry is in a folded group or nothing is selected.
    qsizetype nAt = -1;
    for (qsizetype i = 0; i < vShown.size(); ++i)
        if (vShown.at(i)->Row() == nSelected)
            nAt = i;
    // With no entry to start from, either key goes to the first one. Otherwise the step stops at
    // the ends: of five entries, Down at index 4 gives 5, held to 4, and Up at 0 stays at 0. The
    // test for an empty list above keeps the upper bound from falling below 0.
    const qsizetype nNext = nAt < 0 ? 0 : std::clamp<qsizetype>(nAt + nStep, 0, vShown.size() - 1);
    ValidateOfflineMessage->OfflineMessageSelect(tShown, vShown.at(nNext)->Row(), false);
    // The entry moved to may lie outside the visible part, so the page scrolls until it is seen.
    if (auto *scroll = qobject_cast<QScrollArea *>(vListPages[tShown]))
        scroll->ensureWidgetVisible(vShown.at(nNext));
}

// Watches the action bar, for its size, and the three list pages, for the arrow keys. A resize is
// only noticed and goes on to its widget.
bool OfflineMessageTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlOfflineMessageListActions && event->type() == QEvent::Resize)
        PlaceBusyBar();
    if (event->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent *>(event)->key();
        if (nKey == Qt::Key_Up || nKey == Qt::Key_Down) {
            MoveSelection(nKey == Qt::Key_Up ? -1 : 1);
            // The key ends here; passed on, it would also scroll the page.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Fills the result by position, so the order has to match the fields of TOfflineMessageFilters.
// The e-mail filter at 4 is followed by two values fixed at false, and the last two buttons, 5 and
// 6, come after them.
TOfflineMessageFilters OfflineMessageTab::Filters() const
{
    return {On(vFilters.value(0)), On(vFilters.value(1)), On(vFilters.value(2)), On(vFilters.value(3)),
            On(vFilters.value(4)), false, false, On(vFilters.value(5)), On(vFilters.value(6))};
}

// A list number past the three lists is ignored, as there is no page for it.
void OfflineMessageTab::SetListEnabled(TOfflineMessage_List_OPT tList, bool bEnabled)
{
    if (tList < 3)
        vListPages[tList]->setEnabled(bEnabled);
}

// Turns a group number into its place in vGroups. Day groups are used as they are; search groups
// are counted from OFFLINEMESSAGE_PARENT_IN, which itself gives place 0. A number that does not
// fit the list gives null, so callers have to test the result.
MessageGroupPanel *OfflineMessageTab::Group(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup) const
{
    const int g = tList == OFFLINEMESSAGE_LIST_SEARCH ? tGroup - OFFLINEMESSAGE_PARENT_IN : tGroup;
    return vGroups[tList].value(g);
}

// A group the list does not have is passed over without an error.
void OfflineMessageTab::ShowGroup(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup,
                                  const TOfflineMessageGroupPage &page, const QList<TOfflineMessageEntry> &vEntries)
{
    if (MessageGroupPanel *group = Group(tList, tGroup))
        group->Show(page, vEntries);
}

void OfflineMessageTab::ExpandGroup(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup)
{
    // Toggle() only turns the state over, so without the test an open group would be folded.
    if (MessageGroupPanel *group = Group(tList, tGroup); group && !group->Expanded())
        group->Toggle();
}

void OfflineMessageTab::FoldGroups(TOfflineMessage_List_OPT tList)
{
    for (MessageGroupPanel *group : vGroups[tList])
        if (group->Expanded())
            group->Toggle();
}

// Goes through all entries, not just the new one, because the earlier mark has to be taken off. A
// row that no entry has leaves the list without a mark.
void OfflineMessageTab::MarkSelected(TOfflineMessage_List_OPT tList, int nRow)
{
    for (const MessageGroupPanel *group : vGroups[tList])
        for (MessageEntry *entry : group->Entries())
            entry->SetSelected(entry->Row() == nRow);
}

void OfflineMessageTab::ShowPreview(const TOfflineMessagePreview &preview)
{
    pnlOfflineMessageListMessageInfo->ShowPreview(preview);
}

void OfflineMessageTab::ClearPreview()
{
    pnlOfflineMessageListMessageInfo->Clear();
}

void OfflineMessageTab::ClearCustomerHistory()
{
    pnlOfflineMessageListMessageInfo->CustomerHistoryPage()->ClearCustomerHistoryOfflineMessage();
}

bool OfflineMessageTab::CreateCustomerHistory(TGenericCustomerHistory &history)
{
    return pnlOfflineMessageListMessageInfo->CustomerHistoryPage()->CreateCustomerHistoryOfflineMessage(history);
}

// Loading about:blank leaves the agent where he is; other addresses first bring the module and its
// lists to the front, so that the page can be seen. The result is the preview panel's.
bool OfflineMessageTab::BrowserNavigate(const QString &sURL)
{
    // A web page brings the module and its browser page forward.
    if (sURL != QLatin1StringView("about:blank")) {
        // The navigation click is left out when the tab is already visible.
        if (frmPrincipal && frmPrincipal->navigation && !isVisible())
            frmPrincipal->navigation->cmdOfflineMessageClick();
        ShowLists();
    }
    return pnlOfflineMessageListMessageInfo->BrowserNavigate(sURL);
}

// The group holding the row is not known here, so each is asked; those without it give null.
void OfflineMessageTab::MarkRead(TOfflineMessage_List_OPT tList, int nRow)
{
    for (const MessageGroupPanel *group : vGroups[tList])
        if (MessageEntry *entry = group->Entry(nRow))
            entry->ShowRead();
}

// bInPreview tells whether the preview is to show the deletion too; the entry in the list is
// marked in either case.
void OfflineMessageTab::MarkDeleted(TOfflineMessage_List_OPT tList, int nRow, bool bInPreview)
{
    for (const MessageGroupPanel *group : vGroups[tList])
        if (MessageEntry *entry = group->Entry(nRow))
            entry->ShowDeleted();
    if (bInPreview)
        pnlOfflineMessageListMessageInfo->ShowDeleted();
}

void OfflineMessageTab::ShowNoQueue()
{
    lblOfflineMessageListNoQueue->show();
}

bool OfflineMessageTab::OfflineTabShown() const
{
    // True only while the page and everything around it are shown, so it is false when another
    // module's page is in front.
    return isVisible();
}

// Gives the displayed text in the window's language, not a number; compare it with the same texts
// the box was filled from.
QString OfflineMessageTab::SearchKind() const
{
    return cboOfflineMessageListInOutSearch->currentText();
}

QString OfflineMessageTab::SearchText() const
{
    // isVisibleTo asks whether the date box would be seen if this tab were shown. isVisible would
    // be false while the module is hidden and give the text field's content for a date search.
    return txtOfflineMessageListInOutSearchDate->isVisibleTo(this) ? txtOfflineMessageListInOutSearchDate->text()
                                                                   : txtOfflineMessageListInOutSearch->text();
}

void OfflineMessageTab::EnableSearchSwitch()
{
    vSwitches[2]->setEnabled(true);
}

// Makes the view tab of a slot. A slot outside the array, or one that already has a tab, gives
// false and changes nothing.
bool OfflineMessageTab::BuildTab(int nSlot, const TOfflineMessageViewPrefill &fill)
{
    if (nSlot < 0 || nSlot >= static_cast<int>(vViewTabs.size()) || vViewTabs[nSlot])
        return false;
    // Matched to the struct by position. Apart from going back, the callbacks receive the slot
    // from the tab that calls them, so they do not capture it.
    MessageViewTab::Callbacks callbacks{
        [this] { ShowLists(); },
        [](int nTab) {
            if (ValidateOfflineMessage)
                ValidateOfflineMessage->CancelMessageAsked(nTab);
        },
        [](int nTab, const TOfflineMessageComposed &composed, const ComposeFiles &files) {
            return ValidateOfflineMessage ? ValidateOfflineMessage->SendMessageOfTab(nTab, composed, files)
                                          : TComposeField::None;
        },
        [](int nTab, ComposeFiles &files, const QString &sPath, int nRow) {
            // The sign of nRow chooses the action: -1 adds the file at sPath, while 2 removes row
            // 2.
            return ValidateOfflineMessage &&
                   ValidateOfflineMessage->EditAttachmentList(
                       nTab, files, nRow < 0 ? OFFLINE_ATTACHMENT_ADD : OFFLINE_ATTACHMENT_DEL, sPath, nRow);
        },
        [](int nTab, QList<OfflineMessageTimeline::TMessage> &vMessages) {
            return ValidateOfflineMessage && ValidateOfflineMessage->GetOfflineMessageViewTimeline(nTab, vMessages);
        },
        [](int nTab, QList<QStringList> &vHistory) {
            return ValidateOfflineMessage && ValidateOfflineMessage->GetOfflineMessageViewHistory(nTab, vHistory);
        },
        [](int nTab, QList<QStringList> &vEvents) {
            return ValidateOfflineMessage && ValidateOfflineMessage->GetOfflineMessageViewEvents(nTab, vEvents);
        },
        [](int nTab, TOfflineMessage_Action_OPT tAction, const OfflineMessageTimeline::TMessage &message) {
            if (ValidateOfflineMessage)
                ValidateOfflineMessage->OfflineMessageViewAtTimelineView(tAction, OFFLINEMESSAGE_TYPE_MAIL, nTab, message);
        }};
    vViewTabs[nSlot] = new MessageViewTab(pgcOfflineMessage->widget(1), nSlot, fill, callbacks);
    GiveTimelineItsFiles(*vViewTabs[nSlot]->TimelinePage(), true);
    // The first tab added becomes the current one by itself; later ones do not change the page
    // shown.
    vViewPages->addWidget(vViewTabs[nSlot]);
    return true;
}

// Null before the tab is built and again after it is destroyed.
OfflineMessageTab *CurrentOfflineMessageTab()
{
    return currentTab;
}

// Later calls return the tab that already exists, whatever window they pass.
OfflineMessageTab *BuildOfflineMessageTab(TfrmPrincipal &window)
{
    if (currentTab)
        return currentTab;
    // Without this page in the window nothing is built or registered, and the caller gets null.
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabOfflineMessage"));
    if (!page)
        return nullptr;
    // The page becomes the parent and so deletes the tab with itself.
    auto *tab = new OfflineMessageTab(*page);
    currentTab = tab;
    // Registered only once the constructor is through, so nobody reaches a half-built tab this
    // way; the destructor undoes both registrations.
    SetCurrentOfflineMessageListView(tab);
    SetCurrentOfflineMessageViewHost(tab);
    return tab;
}
