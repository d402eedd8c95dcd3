/*
 * Shows the service history of the call's customer: counters on top, a foldable search form, and
 * four views, a timeline and three lists. The panel builds the controls and passes them, with the
 * history records kept in MyAppControl, to the 360 view hooks that fill and clear them. A search
 * gathers the form into a request; a refused one only raises a tray warning, an accepted one
 * clears the old history and then starts the read. A click on a timeline bar fills the detail
 * fields under it. Search rows are added and removed at the end of the form, and a resize of the
 * scroll box refits the views.
 */
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"

#include "ui/texts/TypeScale.h"
#include "ui/texts/WindowTextApplier.h"

#include "core/records/ConfigLists.h"
#include "core/records/Customer360ViewControls.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "telephony/customer/CustomerHistoryTimelinePage.h"
#include "telephony/customer/CustomerHistorySearch.h"
#include "telephony/customer/CustomerInfoLayout.h"
#include "telephony/tab/PageHandlerGuard.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/customer/TelephonyCustomerTexts.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "platform/ui/controls/TabBaseLine.h"
#include "ui/shell/layout/LongTextRows.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/HistoryDetailField.h"
#include "ui/texts/TypeScale.h"
#include "ui/texts/WindowTextApplier.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/controls/DateSectionClick.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/controls/TwoColumnGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace T = untTelephonyCustomerTexts;

namespace {

// Becomes null by itself when the panel is destroyed, so the accessor below never hands out a
// dangling pointer.
QPointer<TelephonyCustomerHistoryPanel> currentHistoryPanel;
// Rows beyond the fixed first one, so a search holds at most 40 field and value pairs.
constexpr int nMaxExtraRows = 39;
constexpr int nHistoryWarningSeconds = 2;
// The timeline and a few detail rows under it, each under its heading.
constexpr int nMinimumViewHeight =
    CustomerHistoryTimelinePage::nMinimumTimelineHeight + 2 * CustomerHistoryTimelinePage::nSectionHeight + 120;
// The skin draws every push button as a filled button; the links and the
// view captions of this page are push buttons drawn as text.
const QString sLinkSheet =
    QStringLiteral("QPushButton { background: transparent; border: none; padding: 0; color: blue; text-decoration: underline; }");
// The chosen view is underlined in the theme's button colour.
QString ViewCaptionSheet()
{
    // Built on each call and not kept as a constant, so the underline takes the theme's button
    // colour as it stands at that moment. The shown property that ShowView sets picks the chosen
    // caption.
    return QStringLiteral("QPushButton { background: transparent; border: none; border-bottom: 3px solid transparent; "
                          "border-radius: 0; padding: 0 0 3px 0; color: #CCCCCC; font-weight: bold; } "
                          "QPushButton[shown=\"true\"], QPushButton:hover:enabled { color: black; border-bottom-color: %1; }")
        .arg(ThemeColour(MyThemeColors.nButtonNormal).name());
}

QLabel *NamedHistoryLabel(QLabel *label, const char *sName)
{
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

// The grid starts without rows, and BuildViews passes no headers, so it starts without columns
// too. The stretch of the last section is a header setting and takes effect on whatever columns
// are added later.
QTableWidget *Grid(QWidget *parent, const char *sName, const QStringList &vHeaders)
{
    auto *grid = new QTableWidget(0, static_cast<int>(vHeaders.size()), parent);
    grid->setObjectName(QString::fromLatin1(sName));
    grid->setHorizontalHeaderLabels(vHeaders);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    LongTextRows::Install(*grid);
    return grid;
}

} // namespace

// The order of building matters: the scroll area and its content widget have to exist before
// BuildSearch and BuildViews, which parent their widgets to that content, and the views have to
// exist before ShowView turns to one.
TelephonyCustomerHistoryPanel::TelephonyCustomerHistoryPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabTelephonyCustomerInfoHistory"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(17, 10, 17, 10);
    column->addWidget(BuildHeader());
    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pnlTelephonyCustomerInfoHistoryScroll = new QWidget(scroll);
    auto *content = new QVBoxLayout(pnlTelephonyCustomerInfoHistoryScroll);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(BuildSearch());
    content->addWidget(BuildViews(), 1);
    scroll->setWidget(pnlTelephonyCustomerInfoHistoryScroll);
    column->addWidget(scroll, 1);
    // Installed after the views are built, because a resize seen by the filter runs FitViews,
    // which reads the caption bar, the stack and the timeline page.
    scroll->viewport()->installEventFilter(this);
    // The page opens on the list of calls, index 1, not on the timeline.
    ShowView(1);
}

QWidget *TelephonyCustomerHistoryPanel::BuildHeader()
{
    header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryMainInfo"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = NamedHistoryLabel(PlainText::Label(header, QStringLiteral("Histórico do Cliente")), "lblTelephonyCustomerInfoHistoryTitle");
    title->setStyleSheet(QStringLiteral("font-size:14pt; font-weight:bold;"));
    row->addSpacing(17);
    row->addWidget(title, 0, Qt::AlignTop);
    row->addStretch(1);
    auto *counters = new CounterBlocks(header);
    // The four blocks stand one pitch apart, the last description's width.
    counters->SetPitch(CounterBlocks::nLastWidth);
    const char *const vNames[] = {"Total", "Call", "Chat", "OfflineMessage"};
    const QString vDescriptions[] = {QStringLiteral("Total"), QStringLiteral("Chamadas"), QStringLiteral("Chats"),
                                     QStringLiteral("Mensageria")};
    for (int n = 0; n < 4; ++n) {
        // The stem names the three widgets of a block: for n = 1 they are
        // imgTelephonyCustomerInfoHistoryCall, lblTelephonyCustomerInfoHistoryCallDesc and
        // lblTelephonyCustomerInfoHistoryCall.
        const QString sStem = QStringLiteral("TelephonyCustomerInfoHistory") + QLatin1String(vNames[n]);
        const CounterBlocks::TBlock &block = counters->Add();
        block.image->setObjectName(QStringLiteral("img") + sStem);
        block.description->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("Desc"));
        block.description->setText(vDescriptions[n]);
        block.value->setObjectName(QStringLiteral("lbl") + sStem);
        // Kept in the order total, calls, chats, offline messages; Controls reads them back by
        // these positions.
        vCounters.append(block.value);
    }
    row->addWidget(counters);
    // FitViews takes this height off half the page when it sizes the timeline.
    header->setFixedHeight(counters->height());
    return header;
}

// The outer grid has the dates in row 0, the module in row 1, the classifications in row 2, the
// field and value rows as a nested grid in row 3 and the buttons in row 4. The nested grid can
// therefore grow without moving the others to new row numbers.
QWidget *TelephonyCustomerHistoryPanel::BuildSearch()
{
    auto *search = new QWidget(pnlTelephonyCustomerInfoHistoryScroll);
    search->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistorySearch"));
    auto *column = new QVBoxLayout(search);
    column->setContentsMargins(0, 0, 0, 0);
    // The collapse bar: info image, caption and the arrow that shows the
    // fields open or folded, over the red line; a click on any of them folds.
    searchBar = new QWidget(search);
    searchBar->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistorySearchCollapsed"));
    searchBar->setStyleSheet(QStringLiteral("#pnlTelephonyCustomerInfoHistorySearchCollapsed { background:#EDEDED; }"));
    searchBar->setCursor(Qt::PointingHandCursor);
    auto *barRow = new QHBoxLayout(searchBar);
    barRow->setContentsMargins(4, 2, 4, 2);
    auto *info = NamedHistoryLabel(PlainText::Label(searchBar), "imgTelephonyCustomerInfoHistorySearchCollapsedInfo");
    info->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(21, 21));
    auto *barCaption = NamedHistoryLabel(PlainText::Label(searchBar, QStringLiteral("Pesquisa")),
                                         "lblTelephonyCustomerInfoHistoryCollapsedDesc");
    barCaption->setStyleSheet(QStringLiteral("font-weight:bold;"));
    searchArrow = new QToolButton(searchBar);
    searchArrow->setObjectName(QStringLiteral("imgTelephonyCustomerInfoHistorySearchCollapsedAction"));
    searchArrow->setArrowType(Qt::DownArrow);
    searchArrow->setAutoRaise(true);
    barRow->addWidget(info);
    barRow->addWidget(barCaption);
    barRow->addStretch(1);
    barRow->addWidget(searchArrow);
    column->addWidget(searchBar);
    auto *line = new QWidget(search);
    line->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistorySearchLine"));
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background:#E7742A;"));
    column->addWidget(line);
    ClickWatch::On(searchBar, [this] { imgTelephonyCustomerInfoHistorySearchCollapsedActionClick(); });
    // The arrow is a button and takes its own mouse clicks, so it is connected apart from the bar
    // around it.
    connect(searchArrow, &QToolButton::clicked, this,
            &TelephonyCustomerHistoryPanel::imgTelephonyCustomerInfoHistorySearchCollapsedActionClick);
    auto *fields = searchFields = new QWidget(search);
    fields->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistorySearchFields"));
    auto *grid = new QGridLayout(fields);
    // Only the side margins are replaced; the top and bottom ones stay as the style gives them.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(CustomerInfoLayout::nLabelLeft, margins.top(), CustomerInfoLayout::nLabelLeft,
                             margins.bottom());
    TwoColumnGrid::SetUp(*grid);
    // Column 2 holds the caption of the right hand pair, which gets the right caption treatment;
    // captions in column 0 are placed as they are.
    const auto caption = [&](const QString &sText, const char *sName, int nRow, int nColumn) {
        QLabel *label = NamedHistoryLabel(PlainText::Label(fields, sText), sName);
        grid->addWidget(nColumn == 2 ? TwoColumnGrid::RightCaption(label) : label, nRow, nColumn);
    };
    txtTelephonyCustomerInfoHistorySearchDateBeginValue = new QDateEdit(QDate::currentDate(), fields);
    txtTelephonyCustomerInfoHistorySearchDateEndValue = new QDateEdit(QDate::currentDate(), fields);
    for (QDateEdit *date : {txtTelephonyCustomerInfoHistorySearchDateBeginValue, txtTelephonyCustomerInfoHistorySearchDateEndValue}) {
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        date->setCalendarPopup(true);
        DateSectionClick::Install(date);
    }
    txtTelephonyCustomerInfoHistorySearchDateBeginValue->setObjectName(QStringLiteral("txtTelephonyCustomerInfoHistorySearchDateBeginValue"));
    txtTelephonyCustomerInfoHistorySearchDateEndValue->setObjectName(QStringLiteral("txtTelephonyCustomerInfoHistorySearchDateEndValue"));
    caption(QStringLiteral("Data Início"), "lblTelephonyCustomerInfoHistorySearchDateBeginDesc", 0, 0);
    grid->addWidget(TwoColumnGrid::SharedWidth(txtTelephonyCustomerInfoHistorySearchDateBeginValue), 0, 1);
    caption(QStringLiteral("Data Término"), "lblTelephonyCustomerInfoHistorySearchDateEndDesc", 0, 2);
    grid->addWidget(TwoColumnGrid::SharedWidth(txtTelephonyCustomerInfoHistorySearchDateEndValue), 0, 3);

    cboTelephonyCustomerInfoHistorySearchModuleTypeValue = new QComboBox(fields);
    cboTelephonyCustomerInfoHistorySearchModuleTypeValue->setObjectName(QStringLiteral("cboTelephonyCustomerInfoHistorySearchModuleTypeValue"));
    // Index 0 is the "select" item in this list and in the two classification lists, so an index
    // above 0 means a real choice.
    cboTelephonyCustomerInfoHistorySearchModuleTypeValue->addItems(
        {Tr(T::SELECT), Tr(T::MODULE_TELEPHONY_ITEM), Tr(T::MODULE_CHAT_ITEM), Tr(T::MODULE_OFFLINE_ITEM)});
    caption(QStringLiteral("Módulo"), "lblTelephonyCustomerInfoHistorySearchModuleTypeDesc", 1, 0);
    grid->addWidget(TwoColumnGrid::SharedWidth(cboTelephonyCustomerInfoHistorySearchModuleTypeValue), 1, 1);

    cboTelephonyCustomerInfoHistorySearchClassValue = new QComboBox(fields);
    cboTelephonyCustomerInfoHistorySearchClassValue->setObjectName(QStringLiteral("cboTelephonyCustomerInfoHistorySearchClassValue"));
    cboTelephonyCustomerInfoHistorySearchClassValue->addItem(Tr(T::SELECT));
    cboTelephonyCustomerInfoHistorySearchSubClassValue = new QComboBox(fields);
    cboTelephonyCustomerInfoHistorySearchSubClassValue->setObjectName(QStringLiteral("cboTelephonyCustomerInfoHistorySearchSubClassValue"));
    cboTelephonyCustomerInfoHistorySearchSubClassValue->addItem(Tr(T::SELECT));
    caption(QStringLiteral("Classificação"), "lblTelephonyCustomerInfoHistorySearchClassDesc", 2, 0);
    grid->addWidget(TwoColumnGrid::SharedWidth(cboTelephonyCustomerInfoHistorySearchClassValue), 2, 1);
    caption(QStringLiteral("Sub Classificação"), "lblTelephonyCustomerInfoHistorySearchSubClassDesc", 2, 2);
    grid->addWidget(TwoColumnGrid::SharedWidth(cboTelephonyCustomerInfoHistorySearchSubClassValue), 2, 3);
    // Connected after the first items are in, because adding an item to an empty combo moves its
    // index from -1 to 0 and would already run the handler. The module list shares the handler, so
    // a change of module also rebuilds the sub classifications and drops the one chosen.
    for (QComboBox *combo : {cboTelephonyCustomerInfoHistorySearchClassValue, cboTelephonyCustomerInfoHistorySearchModuleTypeValue})
        connect(combo, &QComboBox::currentIndexChanged, this,
                &TelephonyCustomerHistoryPanel::cboTelephonyCustomerInfoHistorySearchClassValueChange);

    // Each search row takes two grid rows, one for its controls and one for its links: the fixed
    // row uses 0 and 1, the first added row 2 and 3.
    searchRows = new QGridLayout;
    grid->addLayout(searchRows, 3, 0, 1, 4);
    searchRows->addWidget(NamedHistoryLabel(PlainText::Label(fields, Tr(T::SEARCH_ROW_FIELD)), "lblTelephonyCustomerInfoHistorySearchFieldDesc"), 0, 0);
    // Left empty here; FillSearchFields takes an empty list as the sign that it has not run yet.
    cboTelephonyCustomerInfoHistorySearchFieldValue = new QComboBox(fields);
    cboTelephonyCustomerInfoHistorySearchFieldValue->setObjectName(QStringLiteral("cboTelephonyCustomerInfoHistorySearchFieldValue"));
    searchRows->addWidget(TwoColumnGrid::SharedWidth(cboTelephonyCustomerInfoHistorySearchFieldValue), 0, 1);
    searchRows->addWidget(TwoColumnGrid::RightCaption(NamedHistoryLabel(PlainText::Label(fields, Tr(T::SEARCH_ROW_VALUE)),
                                                         "lblTelephonyCustomerInfoHistorySearchValueDesc")),
                          0, 2);
    txtTelephonyCustomerInfoHistorySearchValueValue = new QLineEdit(fields);
    txtTelephonyCustomerInfoHistorySearchValueValue->setObjectName(QStringLiteral("txtTelephonyCustomerInfoHistorySearchValueValue"));
    searchRows->addWidget(TwoColumnGrid::SharedWidth(txtTelephonyCustomerInfoHistorySearchValueValue), 0, 3);
    TwoColumnGrid::SetUp(*searchRows);
    firstLinkLine = LinkLine();
    searchRows->addLayout(firstLinkLine, 1, 3);

    lnkTelephonyCustomerInfoHistorySearchFieldAdd = new QPushButton(QStringLiteral("+ Adicionar"), fields);
    lnkTelephonyCustomerInfoHistorySearchFieldAdd->setObjectName(QStringLiteral("lnkTelephonyCustomerInfoHistorySearchFieldAdd"));
    lnkTelephonyCustomerInfoHistorySearchFieldAdd->setFlat(true);
    lnkTelephonyCustomerInfoHistorySearchFieldAdd->setStyleSheet(sLinkSheet);
    connect(lnkTelephonyCustomerInfoHistorySearchFieldAdd, &QPushButton::clicked, this,
            &TelephonyCustomerHistoryPanel::lnkTelephonyCustomerInfoHistorySearchFieldAddClick);
    // The link starts under the fixed row, and PlaceAddLink moves it whenever the last row
    // changes.
    firstLinkLine->addWidget(lnkTelephonyCustomerInfoHistorySearchFieldAdd);

    // Search is the rightmost button, level with the value fields' right
    // edge, and clear stands to its left.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(17);
    buttons->addStretch(1);
    auto *exec = new QPushButton(QStringLiteral("Pesquisar"), fields);
    exec->setObjectName(QStringLiteral("cmdTelephonyCustomerInfoHistorySearchExec"));
    connect(exec, &QPushButton::clicked, this, &TelephonyCustomerHistoryPanel::cmdTelephonyCustomerInfoHistorySearchExecClick);
    auto *clear = new QPushButton(QStringLiteral("Limpar"), fields);
    clear->setObjectName(QStringLiteral("cmdTelephonyCustomerInfoHistoryClearExec"));
    connect(clear, &QPushButton::clicked, this, &TelephonyCustomerHistoryPanel::cmdTelephonyCustomerInfoHistoryClearExecClick);
    buttons->addWidget(clear);
    buttons->addWidget(exec);
    grid->addLayout(buttons, 4, 0, 1, 4);
    column->addWidget(fields);
    return search;
}

// The pages go into the stack in the order of the captions: 0 timeline, 1 calls, 2 chats, 3
// offline messages. ShowView uses one number for both, so a new view needs the same place in the
// captions, in the stack and in the names ShowView looks up.
QWidget *TelephonyCustomerHistoryPanel::BuildViews()
{
    views = new QWidget(pnlTelephonyCustomerInfoHistoryScroll);
    auto *column = new QVBoxLayout(views);
    column->setContentsMargins(0, 10, 0, 0);
    // The bar of views, 40 high: the views stand on its bottom edge, over the base line from 17 to 71 short of its end.
    auto *bar = viewBar = new QWidget(views);
    bar->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryViewActions"));
    bar->setFixedHeight(40);
    AddTabBaseLine(bar, QStringLiteral("pnlTelephonyCustomerInfoHistoryViewBaseLine"), 17, 71);
    auto *labels = new QHBoxLayout(bar);
    labels->setContentsMargins(0, 0, 0, 0);
    const char *const vNames[] = {"lblTelephonyCustomerInfoHistoryViewTimeline", "lblTelephonyCustomerInfoHistoryViewCall",
                                  "lblTelephonyCustomerInfoHistoryViewChat", "lblTelephonyCustomerInfoHistoryViewOfflineMessage"};
    const QString vCaptions[] = {QStringLiteral("Linha do Tempo"), QStringLiteral("Chamadas"), QStringLiteral("Chats"),
                                 QStringLiteral("Mensageria")};
    for (int n = 0; n < 4; ++n) {
        auto *button = new QPushButton(vCaptions[n], bar);
        button->setObjectName(QString::fromLatin1(vNames[n]));
        button->setFlat(true);
        button->setStyleSheet(ViewCaptionSheet());
        connect(button, &QPushButton::clicked, this, [this, n] { ShowView(n); });
        labels->addWidget(button, 0, Qt::AlignBottom);
    }
    labels->addStretch(1);
    column->addWidget(bar);
    pgcTelephonyCustomerInfoHistoryView = new QStackedWidget(views);
    pgcTelephonyCustomerInfoHistoryView->setObjectName(QStringLiteral("pgcTelephonyCustomerInfoHistoryView"));
    timelinePage = new CustomerHistoryTimelinePage(views);
    connect(timelinePage->Timeline(), &ServiceTimeline::BarClicked, this,
            &TelephonyCustomerHistoryPanel::tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick);
    // A double click on a bar folds the timeline away, as its heading does.
    connect(timelinePage->Timeline(), &ServiceTimeline::BarDoubleClicked, this, [this] {
        if (timelinePage->Timeline()->isEnabled())
            timelinePage->imgTelephonyCustomerInfoHistoryTimelineCollapsedActionClick();
    });
    pgcTelephonyCustomerInfoHistoryView->addWidget(timelinePage);
    grdTelephonyCustomerInfoHistoryCall = Grid(views, "grdTelephonyCustomerInfoHistoryCall", {});
    grdTelephonyCustomerInfoHistoryChat = Grid(views, "grdTelephonyCustomerInfoHistoryChat", {});
    pgcTelephonyCustomerInfoHistoryView->addWidget(grdTelephonyCustomerInfoHistoryCall);
    pgcTelephonyCustomerInfoHistoryView->addWidget(grdTelephonyCustomerInfoHistoryChat);
    grdTelephonyCustomerInfoHistoryOfflineMessage = Grid(views, "grdTelephonyCustomerInfoHistoryOfflineMessage", {});
    pgcTelephonyCustomerInfoHistoryView->addWidget(grdTelephonyCustomerInfoHistoryOfflineMessage);
    // A table gets its mouse presses on its viewport, so the filter has to watch the viewport and
    // not the table.
    for (QTableWidget *grid : {grdTelephonyCustomerInfoHistoryCall, grdTelephonyCustomerInfoHistoryChat,
                               grdTelephonyCustomerInfoHistoryOfflineMessage})
        grid->viewport()->installEventFilter(this);
    column->addWidget(pgcTelephonyCustomerInfoHistoryView, 1);
    // With no service read yet the views are hidden: the labels keep the top.
    column->addStretch(0);
    return views;
}

// Expects 0 to 3, the index of both the page and its caption. It changes only which page is
// current; whether the stack is visible at all is up to ShowContent.
void TelephonyCustomerHistoryPanel::ShowView(int nView)
{
    pgcTelephonyCustomerInfoHistoryView->setCurrentIndex(nView);
    // The timeline and its details come into view together, the search above them.
    if (nView == 0)
        scroll->verticalScrollBar()->setValue(views->y());
    const char *const vNames[] = {"lblTelephonyCustomerInfoHistoryViewTimeline", "lblTelephonyCustomerInfoHistoryViewCall",
                                  "lblTelephonyCustomerInfoHistoryViewChat", "lblTelephonyCustomerInfoHistoryViewOfflineMessage"};
    for (int n = 0; n < 4; ++n)
        if (auto *button = findChild<QPushButton *>(QString::fromLatin1(vNames[n]))) {
            // A style sheet selector on a dynamic property is not evaluated again when the
            // property changes, so the button is unpolished and polished to redraw its underline.
            button->setProperty("shown", n == nView);
            button->setStyleSheet(ViewCaptionSheet());
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
}

// Gathers the pointers afresh on each call, in the form the 360 view hooks take. Nothing changes
// owner: the widgets stay with the page.
TCustomer360ViewControls TelephonyCustomerHistoryPanel::Controls() const
{
    TCustomer360ViewControls c;
    c.lblIndicatorTotalValue = vCounters[0];
    c.lblIndicatorCallValue = vCounters[1];
    c.lblIndicatorChatValue = vCounters[2];
    c.lblIndicatorOfflineMessageValue = vCounters[3];
    c.tlnMainGeneral = timelinePage->Timeline();
    c.scroll = timelinePage->TimelineScroll();
    c.grdCall = grdTelephonyCustomerInfoHistoryCall;
    c.grdChat = grdTelephonyCustomerInfoHistoryChat;
    c.grdOfflineMessage = grdTelephonyCustomerInfoHistoryOfflineMessage;
    // The detail fields are found by object name, from lblHistoryField_0 and txtHistoryField_0 up
    // to number 39. A field that is not found is still appended, as null, so that a position in
    // the list is always the field's number; users of the lists have to check for null.
    for (int n = 0; n < 40; ++n) {
        c.lblHistoryField.append(findChild<QLabel *>(QStringLiteral("lblHistoryField_") + QString::number(n)));
        c.txtHistoryField.append(findChild<QLineEdit *>(QStringLiteral("txtHistoryField_") + QString::number(n)));
    }
    return c;
}

// The hook does the filling, from the three service lists into the controls, and its answer is
// returned as it is.
bool TelephonyCustomerHistoryPanel::ShowLists(TGenericCustomerHistory &history, bool bHasContactID)
{
    const bool bShown = CallCustomer360View(CurrentCustomer360ViewHooks().Create, "CreateGeneric360ViewHistoryServices",
                                            M360VIEW_TELEPHONY, bHasContactID, history.MyCallCustomerHistory,
                                            history.MyChatCustomerHistory, history.MyOfflineMessageCustomerHistory,
                                            Controls(), history.nTimelineTotalSize);
    // The rows are fitted after the hook has run, so that they are fitted to the new texts, and
    // this happens whatever the hook answered.
    for (QTableWidget *grid : {grdTelephonyCustomerInfoHistoryCall, grdTelephonyCustomerInfoHistoryChat,
                               grdTelephonyCustomerInfoHistoryOfflineMessage})
        LongTextRows::Fit(*grid);
    return bShown;
}

// Clears through the hook with the same records and controls that ShowLists fills from. The detail
// boxes under the timeline have their own step, ClearDetails, and a new search runs both.
bool TelephonyCustomerHistoryPanel::ClearLists(TGenericCustomerHistory &history)
{
    return CallCustomer360View(CurrentCustomer360ViewHooks().Clear, "ClearGeneric360ViewHistoryServices",
                               history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                               history.MyOfflineMessageCustomerHistory, Controls());
}

void TelephonyCustomerHistoryPanel::ClearDetails(TGenericCustomerHistory &history)
{
    // The link flags go together with the texts they describe; a flag left set would mark an
    // emptied box as still holding an address.
    history.bHasUrlAtTxt.fill(false);
    // The list is a member of the temporary struct Controls returns; the loop's own reference
    // keeps that whole struct alive until the loop ends.
    for (QLineEdit *box : Controls().txtHistoryField)
        if (box)
            EmptyHistoryDetailField(*box);
}

// The hook finds the service behind the bar and fills the detail fields, working on the history
// kept in MyAppControl, the same one a manual search clears.
void TelephonyCustomerHistoryPanel::tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick(int nBar)
{
    PageHandlerGuard("tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick", [this, nBar] {
        TGenericCustomerHistory &history = MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory;
        int nCtrlID = 0;
        if (CallCustomer360View(CurrentCustomer360ViewHooks().TimelineIndicatorClick,
                                "TimelineIndicatorClickFor360ViewHistoryServices", Controls(), nBar,
                                history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                                history.MyOfflineMessageCustomerHistory, history.bHasUrlAtTxt, Tr(T::MSG_6061), nCtrlID)) {
            // Only when the hook answers true are the details fitted and the sections made
            // foldable; otherwise the page stays as it was. ShowContent(false) takes the folding
            // away again.
            timelinePage->FitDetails();
            timelinePage->EnableSections(true);
        }
    });
}

// Sets the folded state outright where the arrow's click toggles it, so a second call leaves the
// search folded.
void TelephonyCustomerHistoryPanel::ShowFoldedOnTimeline()
{
    searchFields->hide();
    searchArrow->setArrowType(Qt::RightArrow);
    ShowView(0);
}

void TelephonyCustomerHistoryPanel::imgTelephonyCustomerInfoHistorySearchCollapsedActionClick()
{
    PageHandlerGuard("imgTelephonyCustomerInfoHistorySearchCollapsedActionClick", [this] {
        // While the bar is disabled a click leaves the fields as they are.
        if (!searchBar->isEnabled())
            return;
        // isHidden asks whether the fields themselves were hidden. isVisible would also be false
        // while another page of the area is in front, and the toggle would then go the wrong way.
        const bool bShow = searchFields->isHidden();
        searchFields->setVisible(bShow);
        searchArrow->setArrowType(bShow ? Qt::DownArrow : Qt::RightArrow);
    });
}

bool TelephonyCustomerHistoryPanel::eventFilter(QObject *watched, QEvent *event)
{
    // This runs for the list viewports as well as the scroll box, so the scroll area has to exist
    // before any of the filters is installed.
    if (watched == scroll->viewport() && event->type() == QEvent::Resize)
        FitViews();
    // A click on a list closes the panels opened over the tab.
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QTableWidget *>(watched->parent()))
        if (TelephonyTab *tab = CurrentTelephonyTab(); tab && tab->CallPanels())
            tab->CallPanels()->CloseAll();
    // The event is passed on, so a press that closes the panels still selects its cell in the
    // list.
    return QWidget::eventFilter(watched, event);
}

// The outer grid and the nested one hold columns of the same kind but are laid out apart, so they
// are aligned as a pair. The cast relies on BuildSearch having given the fields a QGridLayout.
// Adding a row calls this again, since new captions join the columns.
void TelephonyCustomerHistoryPanel::AlignSearchColumns()
{
    TwoColumnGrid::Align({static_cast<QGridLayout *>(searchFields->layout()), searchRows});
}

// The views take the scroll box's visible height under their captions, so
// that scrolled to them a view fills the screen and nothing of it hides below.
void TelephonyCustomerHistoryPanel::FitViews()
{
    // Top margin, caption bar and the gap below it: 10 + 40 + a spacing of, say, 6 make 56. A
    // viewport 600 high then leaves 544 for the view, unless the minimum is larger.
    const int nCaptions = views->layout()->contentsMargins().top() + viewBar->height() +
                          views->layout()->spacing();
    pgcTelephonyCustomerInfoHistoryView->setFixedHeight(std::max(nMinimumViewHeight, scroll->viewport()->height() - nCaptions));
    // Half the history page less its header, and no less than the minimum.
    const int nHalf = static_cast<int>(std::nearbyint(height() / 2.0)) - header->height();
    // nearbyint in its default mode rounds a half to the even number: a page 801 high gives 400
    // and one 803 high gives 402, before the header is taken off. On a low page the result can
    // even be negative, and the minimum then applies.
    timelinePage->SetTimelineBoxHeight(std::max(CustomerHistoryTimelinePage::nMinimumTimelineHeight, nHalf));
}

// Runs once in effect: when the field list has items it returns at once, so captions passed later
// change neither the list nor the stored ones.
void TelephonyCustomerHistoryPanel::FillSearchFields(const QStringList &vCaptions)
{
    if (cboTelephonyCustomerInfoHistorySearchFieldValue->count() > 0)
        return;
    // The classifications are known once the agent has logged in.
    QComboBox *classes = cboTelephonyCustomerInfoHistorySearchClassValue;
    // Column 2 holds the classification of each row, and value(2) gives an empty list when the
    // column is not there. Names are trimmed, blanks skipped and repeats added once: "A", "A ", ""
    // and "B" add just A and B.
    for (const QString &sDesc : MyClassificacaoConfForHistory.vClassificacao.value(2))
        if (!sDesc.trimmed().isEmpty() && classes->findText(sDesc.trimmed()) < 0)
            classes->addItem(sDesc.trimmed());
    // Kept because the search needs the same captions again to make sense of the chosen rows.
    vCustomCaptions = vCaptions;
    // The fixed fields come first and the custom ones after them. A search row passes on its index
    // as well as its text, so this order is part of what the search receives.
    QStringList vItems;
    for (const TTextTriple &item : T::SEARCH_FIELDS)
        vItems.append(Tr(item));
    // Every custom field a screen pop can hold; the history read filters by each.
    for (int n = 0; n < nSearchableCustomFields; ++n)
        vItems.append(SearchableCustomFieldCaption(vCaptions, n));
    cboTelephonyCustomerInfoHistorySearchFieldValue->addItems(vItems);
    ChoosePhoneField(false);
}

// Walks the list from one end until the phone item's text is met. With that text at 5 and again at
// 8, a fill stops at 5 and Clear at 8.
void TelephonyCustomerHistoryPanel::ChoosePhoneField(bool bLast)
{
    // A custom field may be captioned as the fixed item: a fill takes the
    // first such item, Clear the last.
    QComboBox *fields = cboTelephonyCustomerInfoHistorySearchFieldValue;
    const QString sPhone = Tr(T::SEARCH_FIELDS[5]);
    int nPhone = bLast ? fields->count() - 1 : 0;
    while (nPhone >= 0 && nPhone < fields->count() && fields->itemText(nPhone) != sPhone)
        nPhone += bLast ? -1 : 1;
    // Without a match the forward walk ends at count, which is turned into -1, and the backward
    // walk ends at -1 by itself; both leave nothing chosen. An empty list also ends at -1.
    fields->setCurrentIndex(nPhone < fields->count() ? nPhone : -1);
}

// Hides or shows only the stack, so the captions above it stay in place. Showing it does not make
// the sections foldable; that waits for a click on a timeline bar.
void TelephonyCustomerHistoryPanel::ShowContent(bool bVisible)
{
    pgcTelephonyCustomerInfoHistoryView->setVisible(bVisible);
    // A cleared page has no service chosen: its sections fold no more.
    if (!bVisible)
        timelinePage->EnableSections(false);
}

void TelephonyCustomerHistoryPanel::cmdTelephonyCustomerInfoHistorySearchExecClick()
{
    PageHandlerGuard("cmdTelephonyCustomerInfoHistorySearchExecClick", [this] {
        TCustomerHistorySearchForm form;
        form.tBegin = txtTelephonyCustomerInfoHistorySearchDateBeginValue->date();
        form.tEnd = txtTelephonyCustomerInfoHistorySearchDateEndValue->date();
        // Index 0 is the "select" item and -1 is no choice; both become an empty text, which
        // stands for no filter.
        const auto chosen = [](QComboBox *combo) { return combo->currentIndex() > 0 ? combo->currentText() : QString(); };
        form.sClass = chosen(cboTelephonyCustomerInfoHistorySearchClassValue);
        form.sSubClass = chosen(cboTelephonyCustomerInfoHistorySearchSubClassValue);
        form.sModule = cboTelephonyCustomerInfoHistorySearchModuleTypeValue->currentText();
        // A row with nothing chosen passes an empty field name and index -1 along with whatever
        // its value box holds. The index lets equal captions be told apart.
        const auto row = [](QComboBox *combo, QLineEdit *edit) {
            return TCustomerHistorySearchForm::TRow{combo->currentIndex() >= 0 ? combo->currentText() : QString(),
                                                    edit->text(), combo->currentIndex()};
        };
        // The fixed row goes first and the added ones follow in the order they have on screen.
        form.vRows.append(row(cboTelephonyCustomerInfoHistorySearchFieldValue, txtTelephonyCustomerInfoHistorySearchValueValue));
        for (const TSearchRow &extra : vRows)
            form.vRows.append(row(extra.cboSearchFieldValue, extra.txtSearchValueValue));
        form.vCustomCaptions = vCustomCaptions;
        QString sRefusal;
        const std::optional<TCustomerHistoryRequest> request = CustomerHistorySearch(form, sRefusal);
        // A refusal leaves before anything is cleared, so the history on screen stays as it was
        // and the tray message gives the reason.
        if (!request) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sRefusal, nHistoryWarningSeconds);
            return;
        }
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // The old lists and details go before the read starts, so results of the previous search
        // do not stand beside those of the new one.
        ClearLists(tel.MyGenericCustomerHistory);
        ClearDetails(tel.MyGenericCustomerHistory);
        // Set before the read is asked for, so that the mark is already there when the answer
        // comes.
        tel.bManualSearch = true;
        TValidate::GetTelephonyCustomerHistory(*request);
    });
}

void TelephonyCustomerHistoryPanel::cmdTelephonyCustomerInfoHistoryClearExecClick()
{
    // True takes the last item with the phone caption, which is where this button differs from
    // ResetSearch.
    PageHandlerGuard("cmdTelephonyCustomerInfoHistoryClearExecClick", [this] { ClearFilters(true); });
}

// The same clearing as the button's, but the phone field chosen is the first one with that
// caption, as after a fill.
void TelephonyCustomerHistoryPanel::ResetSearch()
{
    PageHandlerGuard("ResetSearch", [this] { ClearFilters(false); });
}

void TelephonyCustomerHistoryPanel::ClearFilters(bool bLastPhone)
{
    txtTelephonyCustomerInfoHistorySearchDateBeginValue->setDate(QDate::currentDate());
    txtTelephonyCustomerInfoHistorySearchDateEndValue->setDate(QDate::currentDate());
    cboTelephonyCustomerInfoHistorySearchClassValue->setCurrentIndex(0);
    // The sub list is emptied here as well, because setting the class to index 0 signals nothing
    // when it already stands there, and the change handler would then not run.
    cboTelephonyCustomerInfoHistorySearchSubClassValue->clear();
    cboTelephonyCustomerInfoHistorySearchSubClassValue->addItem(Tr(T::SELECT));
    ChoosePhoneField(bLastPhone);
    txtTelephonyCustomerInfoHistorySearchValueValue->clear();
    // Removes from the end, so no values have to be moved up: with three added rows the calls are
    // for 2, 1 and 0.
    while (!vRows.isEmpty())
        lnkTelephonyCustomerInfoHistorySearchFieldDelClick(static_cast<int>(vRows.size()) - 1);
}

void TelephonyCustomerHistoryPanel::lnkTelephonyCustomerInfoHistorySearchFieldAddClick()
{
    PageHandlerGuard("lnkTelephonyCustomerInfoHistorySearchFieldAddClick", [this] {
        // Checked before any widget is made, so a refused click leaves the form untouched.
        if (vRows.size() >= nMaxExtraRows) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_3146), nHistoryWarningSeconds);
            return;
        }
        QWidget *parent = txtTelephonyCustomerInfoHistorySearchValueValue->parentWidget();
        const int n = static_cast<int>(vRows.size());
        TSearchRow row;
        row.lblSearchFieldDesc = PlainText::Label(parent, Tr(T::SEARCH_ROW_FIELD));
        row.cboSearchFieldValue = TwoColumnGrid::SharedWidth(new QComboBox(parent));
        // The choices are copied from the fixed row, so an index means the same field in every
        // row.
        for (int i = 0; i < cboTelephonyCustomerInfoHistorySearchFieldValue->count(); ++i)
            row.cboSearchFieldValue->addItem(cboTelephonyCustomerInfoHistorySearchFieldValue->itemText(i));
        // Adding items has already chosen the first one; -1 undoes that, and a row the user leaves
        // alone names no field.
        row.cboSearchFieldValue->setCurrentIndex(-1);
        row.lblSearchValueDesc = TwoColumnGrid::RightCaption(PlainText::Label(parent, Tr(T::SEARCH_ROW_VALUE)));
        row.txtSearchValueValue = TwoColumnGrid::SharedWidth(new QLineEdit(parent));
        auto *remove = new QPushButton(Tr(T::SEARCH_ROW_REMOVE), parent);
        remove->setFlat(true);
        remove->setStyleSheet(sLinkSheet);
        // The button finds its row by comparing pointers at the time of the click. Deleting drops
        // the last row's controls, so afterwards no later row can match this button and the loop
        // removes one row at most.
        connect(remove, &QPushButton::clicked, this, [this, remove] {
            for (int i = 0; i < vRows.size(); ++i)
                if (vRows[i].lnkSearchFieldDel == remove)
                    lnkTelephonyCustomerInfoHistorySearchFieldDelClick(i);
        });
        row.lnkSearchFieldDel = remove;
        QWidget *const vControls[] = {row.lblSearchFieldDesc, row.cboSearchFieldValue, row.lblSearchValueDesc,
                                      row.txtSearchValueValue};
        for (int c = 0; c < 4; ++c) {
            vControls[c]->setProperty("Tag", n);
            // Row n starts at grid row 2n + 2, below the fixed row's two: n = 0 uses 2 and 3, n =
            // 2 uses 6 and 7. The odd one holds the links, under the value column.
            searchRows->addWidget(vControls[c], 2 * n + 2, c);
        }
        remove->setProperty("Tag", n);
        row.linkLine = LinkLine();
        row.linkLine->addWidget(remove);
        searchRows->addLayout(row.linkLine, 2 * n + 3, 3);
        // Appended before PlaceAddLink, which looks at the last entry to find the line the add
        // link belongs in.
        vRows.append(row);
        PlaceAddLink();
        AlignSearchColumns();
    });
}

void TelephonyCustomerHistoryPanel::lnkTelephonyCustomerInfoHistorySearchFieldDelClick(int nRow)
{
    PageHandlerGuard("lnkTelephonyCustomerInfoHistorySearchFieldDelClick", [this, nRow] {
        // An index outside the list is ignored; ClearFilters and the delete links pass valid ones.
        if (nRow < 0 || nRow >= vRows.size())
            return;
        // The rows after it move up one place, so the last row's controls go.
        for (int j = nRow; j < vRows.size() - 1; ++j) {
            // Only the values move, the widgets stay. With rows A, B and C, deleting row 0 puts B
            // in row 0 and C in row 1, and the controls of row 2 are the ones removed. The grid
            // rows therefore stay without gaps and the next added row can reuse the freed place.
            vRows[j].cboSearchFieldValue->setCurrentIndex(vRows[j + 1].cboSearchFieldValue->currentIndex());
            vRows[j].txtSearchValueValue->setText(vRows[j + 1].txtSearchValueValue->text());
        }
        const TSearchRow last = vRows.takeLast();
        // The add link stands in the last row's line, so it is taken out before that line is
        // deleted.
        last.linkLine->removeWidget(lnkTelephonyCustomerInfoHistorySearchFieldAdd);
        // removeItem only detaches the line from the grid and leaves it to the caller, hence the
        // delete that follows.
        searchRows->removeItem(last.linkLine);
        delete last.linkLine;
        // The row is already out of the list, so the link goes to the new last row, or to the
        // fixed row's line when none is left.
        PlaceAddLink();
        // deleteLater and not delete: when the last row is removed by its own link, that button is
        // still in the middle of its clicked signal.
        for (QWidget *control : {last.lnkSearchFieldDel, static_cast<QWidget *>(last.lblSearchFieldDesc),
                                 static_cast<QWidget *>(last.cboSearchFieldValue),
                                 static_cast<QWidget *>(last.lblSearchValueDesc),
                                 static_cast<QWidget *>(last.txtSearchValueValue)})
            control->deleteLater();
    });
}

// A line under a value field whose links end at the field's right edge; the
// last one also holds the add link, 15 right of that row's delete link.
QHBoxLayout *TelephonyCustomerHistoryPanel::LinkLine()
{
    // Made without a parent, so the caller has to add it to a grid, which then owns it. The
    // stretch in front pushes the links to the right edge.
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(15);
    line->addStretch(1);
    return line;
}

void TelephonyCustomerHistoryPanel::PlaceAddLink()
{
    QHBoxLayout *line = vRows.isEmpty() ? firstLinkLine : vRows.last().linkLine;
    // Which line holds the link is not recorded, so it is removed from all of them; removeWidget
    // does nothing on a layout that does not contain the widget.
    firstLinkLine->removeWidget(lnkTelephonyCustomerInfoHistorySearchFieldAdd);
    for (const TSearchRow &row : vRows)
        row.linkLine->removeWidget(lnkTelephonyCustomerInfoHistorySearchFieldAdd);
    line->addWidget(lnkTelephonyCustomerInfoHistorySearchFieldAdd);
}

void TelephonyCustomerHistoryPanel::cboTelephonyCustomerInfoHistorySearchClassValueChange()
{
    PageHandlerGuard("cboTelephonyCustomerInfoHistorySearchClassValueChange", [this] {
        QComboBox *sub = cboTelephonyCustomerInfoHistorySearchSubClassValue;
        // Emptied before any check, so that even an early return leaves just the "select" item and
        // no sub classification of the class chosen before.
        sub->clear();
        sub->addItem(Tr(T::SELECT));
        const QString sClass = cboTelephonyCustomerInfoHistorySearchClassValue->currentText();
        const QList<QStringList> &vList = MyClassificacaoConfForHistory.vClassificacao;
        // Columns 2 and 5 are read below, so the table needs at least six columns.
        if (cboTelephonyCustomerInfoHistorySearchClassValue->currentIndex() < 0 || vList.size() < 6)
            return;
        // The two columns run in parallel, one classification and one sub classification per row;
        // value(r) gives an empty text if column 5 is shorter. With rows Sales/New, Sales/New and
        // Support/Fault, choosing Sales adds New once.
        for (qsizetype r = 0; r < vList[2].size(); ++r) {
            const QString sSub = vList[5].value(r).trimmed();
            if (vList[2][r].trimmed() == sClass && !sSub.isEmpty() && sub->findText(sSub) < 0)
                sub->addItem(sSub);
        }
        sub->setCurrentIndex(0);
        // More than one item means at least one real sub classification; only then does the list
        // drop open for the user to choose from.
        if (sub->count() > 1)
            DroppedList::Open(sub);
    });
}

// Null until a panel has been set and again after that panel is destroyed, so callers have to
// check it.
TelephonyCustomerHistoryPanel *CurrentCustomerHistoryPanel()
{
    return currentHistoryPanel;
}

// Keeps a reference without taking ownership; a later call replaces the panel set before.
void SetCurrentCustomerHistoryPanel(TelephonyCustomerHistoryPanel *panel)
{
    currentHistoryPanel = panel;
}
