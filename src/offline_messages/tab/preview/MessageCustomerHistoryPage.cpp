/*
 * Builds and drives the page of a customer's earlier calls, chats and offline messages: four
 * counters, a row of view buttons, and under them a stack with a timeline view and three grids.
 * The widgets that carry data sit in controls, which goes to the current 360 view hooks for
 * building, clearing and a click on a timeline bar. The page itself looks after the frame: which
 * view is up, which section is folded and whether the scrolled body shows. The constructor has to
 * build the parts before ShowView, the clearing or the texts run, because these use the pointers
 * unchecked.
 */
#include "offline_messages/tab/preview/MessageCustomerHistoryPage.h"

#include "core/log/Logger.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/ThemeColours.h"
#include "offline_messages/preview/CustomerTexts.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/labels/KindBlock.h"
#include "offline_messages/tab/labels/SectionHeader.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/controls/TabBaseLine.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

namespace T = untOfflineMessageCustomerTexts;

// BuildTimelineView makes this many caption and value pairs and the clearing walks the same number
// by index, so both loops have to go on using this one constant.
constexpr int nDetailRows = 40;
// The least room the timeline's box takes, its horizontal bar included.
constexpr int nTimelineLeastHeight = 300;

// The position in this list is the view's number: it has to agree with the order of vViewCaptions
// and with the order in which the constructor adds pages to the stack.
const char *const sViewNames[] = {"lblOfflineMessageListCustomerInfoHistoryViewTimeline",
                                  "lblOfflineMessageListCustomerInfoHistoryViewCall",
                                  "lblOfflineMessageListCustomerInfoHistoryViewChat",
                                  "lblOfflineMessageListCustomerInfoHistoryViewOfflineMessage"};
// Pointers to the text triples, not finished strings, so that SetWindowLanguage can look the
// captions up again after a change of language. Three views share their caption with the counter
// of the same service; the first has its own.
const TTextTriple *const vViewCaptions[] = {&T::VIEW_TIMELINE, &T::COUNTER_CALLS, &T::COUNTER_CHATS,
                                            &T::COUNTER_OFFLINE_MESSAGES};
// Runs parallel to vKinds in BuildHeader: entry n is the caption of the block added as number n.
const TTextTriple *const vCounterTexts[] = {&T::COUNTER_TOTAL, &T::COUNTER_CALLS, &T::COUNTER_CHATS,
                                            &T::COUNTER_OFFLINE_MESSAGES};

// The chosen view, and a view under the mouse, reads black, underlined in the theme's button colour; the others
// light grey.
QString ViewSheet()
{
    // The resting border is transparent but already 3px thick, so the caption doesn't jump when
    // the underline takes its colour. The shown selector matches the dynamic property that
    // ShowView sets, and %1 takes the theme colour in its #rrggbb form.
    return QStringLiteral("QPushButton { background: transparent; border: none; border-bottom: 3px solid transparent; "
                          "border-radius: 0; padding: 0 0 3px 0; color: #CCCCCC; font-weight: bold; } "
                          "QPushButton:hover, QPushButton[shown=\"true\"] { color: black; border-bottom-color: %1; }")
        .arg(ThemeColour(MyThemeColors.nButtonNormal).name());
}

// Makes an empty read-only list for one service. It starts with no rows and no columns, as nothing
// in the page sets either; the grid reaches the 360 view hooks through controls.
QTableWidget *Grid(QWidget *parent, const char *sName)
{
    auto *grid = new QTableWidget(0, 0, parent);
    grid->setObjectName(QString::fromLatin1(sName));
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(true);
    // The last column takes up the spare width, so no blank strip stays at the right of the grid.
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace

// The parts are built from top to bottom, and the three calls at the end come last for a reason:
// ShowView needs the stack and the four buttons, the clearing needs the detail rows and the scroll
// area, and SetWindowLanguage needs the title, the kind block and both section headers.
MessageCustomerHistoryPage::MessageCustomerHistoryPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabOfflineMessageListCustomerInfoHistory"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(17, 10, 17, 10);
    column->addWidget(BuildHeader());
    pnlOfflineMessageListCustomerInfoHistoryScroll = new QScrollArea(this);
    pnlOfflineMessageListCustomerInfoHistoryScroll->setObjectName(
        QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryScroll"));
    // The body follows the width of the viewport, so it needs scrolling only where its content
    // asks for more than the room there is.
    pnlOfflineMessageListCustomerInfoHistoryScroll->setWidgetResizable(true);
    pnlOfflineMessageListCustomerInfoHistoryScroll->setFrameShape(QFrame::NoFrame);
    // A bar that is always there keeps the viewport's width the same whether the body is short or
    // long, so folding a section doesn't shift the content sideways.
    pnlOfflineMessageListCustomerInfoHistoryScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *body = new QWidget(pnlOfflineMessageListCustomerInfoHistoryScroll);
    auto *content = new QVBoxLayout(body);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(BuildSelector());
    pgcOfflineMessageListCustomerInfoHistoryView = new QStackedWidget(body);
    pgcOfflineMessageListCustomerInfoHistoryView->setObjectName(
        QStringLiteral("pgcOfflineMessageListCustomerInfoHistoryView"));
    // The order of adding fixes the page numbers: the timeline becomes 0, then the loop below
    // gives calls 1, chats 2 and offline messages 3, the same numbers that the view buttons pass
    // to ShowView.
    pgcOfflineMessageListCustomerInfoHistoryView->addWidget(BuildTimelineView());
    controls.grdCall = Grid(body, "grdOfflineMessageListCustomerInfoHistoryCall");
    controls.grdChat = Grid(body, "grdOfflineMessageListCustomerInfoHistoryChat");
    controls.grdOfflineMessage = Grid(body, "grdOfflineMessageListCustomerInfoHistoryOfflineMessage");
    for (QTableWidget *grid : {controls.grdCall, controls.grdChat, controls.grdOfflineMessage})
        pgcOfflineMessageListCustomerInfoHistoryView->addWidget(grid);
    content->addWidget(pgcOfflineMessageListCustomerInfoHistoryView, 1);
    pnlOfflineMessageListCustomerInfoHistoryScroll->setWidget(body);
    column->addWidget(pnlOfflineMessageListCustomerInfoHistoryScroll, 1);
    // With the body hidden (no message shown) the header keeps to the top.
    column->addStretch(0);
    ShowView(0);
    ClearCustomerHistoryOfflineMessage();
    SetWindowLanguage();
}

void MessageCustomerHistoryPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Half the page, rounded to the nearest pixel, less the header. A page 900 high with a header
    // of 60 gives 450 - 60 = 390 for the timeline's box; a page 600 high gives 300 - 60 = 240,
    // which the lower limit lifts to 300.
    const int nHalf = static_cast<int>(std::lround(height() / 2.0));
    controls.scroll->setFixedHeight(
        std::max(nTimelineLeastHeight, nHalf - pnlOfflineMessageListCustomerInfoHistoryMainInfo->height()));
}

QWidget *MessageCustomerHistoryPage::BuildHeader()
{
    auto *header = new QWidget(this);
    // Kept as a member because resizeEvent takes this widget's height off the half page.
    pnlOfflineMessageListCustomerInfoHistoryMainInfo = header;
    header->setObjectName(QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryMainInfo"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    lblTitle = PlainText::Label(header);
    lblTitle->setObjectName(QStringLiteral("lblOfflineMessageListCustomerInfoHistoryTitle"));
    lblTitle->setStyleSheet(QStringLiteral("font-size:15pt; font-weight:bold; color:#7A7A7A;"));
    row->addSpacing(17);
    row->addWidget(lblTitle, 1);
    auto *counters = new CounterBlocks(header);
    // The four blocks stand one pitch apart, the last description's width.
    counters->SetPitch(CounterBlocks::nLastWidth);
    const char *const vKinds[] = {"Total", "Call", "Chat", "OfflineMessage"};
    // Addresses of the pointers inside controls, in the order of vKinds. The loop writes each new
    // value label through them, and that is how the counters come to be part of what the 360 view
    // hooks receive.
    QLabel **vCounters[] = {&controls.lblIndicatorTotalValue, &controls.lblIndicatorCallValue,
                            &controls.lblIndicatorChatValue, &controls.lblIndicatorOfflineMessageValue};
    for (int n = 0; n < 4; ++n) {
        // The stem ties the three names of a block together: for "Call" the value label becomes
        // lblOfflineMessageListCustomerInfoHistoryCallValue, with matching names for its image and
        // its description.
        const QString sStem = QStringLiteral("OfflineMessageListCustomerInfoHistory") + QLatin1String(vKinds[n]);
        const CounterBlocks::TBlock &block = counters->Add();
        block.image->setObjectName(QStringLiteral("img") + sStem);
        block.description->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("Desc"));
        block.value->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("Value"));
        *vCounters[n] = block.value;
        // The descriptions are kept apart from controls, since their text is the page's own and
        // changes with the language, not with the customer.
        vCounterCaptions[n] = block.description;
    }
    row->addWidget(counters);
    // Fixed after the four blocks are in, so resizeEvent subtracts the same header height whatever
    // size the page takes.
    header->setFixedHeight(counters->height());
    // The kind of the message shown, after the four counters.
    kind = new KindBlock(header, QStringLiteral("OfflineMessageListCustomerInfoHistory"));
    row->addWidget(kind);
    return header;
}

QWidget *MessageCustomerHistoryPage::BuildSelector()
{
    // The bar of views, 40 high: the views stand on its bottom edge, over the base line from 17 to 71 short of its end.
    auto *selector = new QWidget(this);
    selector->setFixedHeight(40);
    AddTabBaseLine(selector, QStringLiteral("imgOfflineMessageListCustomerInfoHistoryViewLine"), 17, 71);
    auto *row = new QHBoxLayout(selector);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    for (int n = 0; n < 4; ++n) {
        auto *view = new QPushButton(selector);
        view->setObjectName(QString::fromLatin1(sViewNames[n]));
        view->setCursor(Qt::PointingHandCursor);
        // n is captured by value, so each button keeps its own view number after the loop has
        // ended; a capture by reference would dangle.
        QObject::connect(view, &QPushButton::clicked, this, [this, n] { ShowView(n); });
        vViews[n] = view;
        row->addWidget(view, 0, Qt::AlignBottom);
    }
    row->addStretch(1);
    return selector;
}

QWidget *MessageCustomerHistoryPage::BuildTimelineView()
{
    // The parent given here is provisional: adding the view to the stack in the constructor moves
    // it under the stack.
    auto *view = new QWidget(this);
    view->setObjectName(QStringLiteral("tabOfflineMessageListCustomerInfoHistoryTimeline"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed =
        SectionHeader(view, QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed"));
    // SectionHeader's button only reports the click. Hiding the box and showing the folded state
    // are both done in the handler.
    QObject::connect(pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed, &QToolButton::clicked, this,
                     [this] { imgOfflineMessageListCustomerInfoHistoryTimelineCollapsedActionClick(); });
    column->addWidget(pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed);
    controls.scroll = new QScrollArea(view);
    controls.scroll->setObjectName(QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryTimeline"));
    controls.scroll->setWidgetResizable(true);
    // The box never shows a vertical bar of its own, as vertical scrolling is left to the page's
    // outer scroll area. The horizontal bar stays at Qt's default and appears when the timeline is
    // wider than the box.
    controls.scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A starting height, in force until the first resizeEvent works out one from the page.
    controls.scroll->setFixedHeight(nTimelineLeastHeight);
    controls.tlnMainGeneral = new ServiceTimeline(controls.scroll);
    controls.tlnMainGeneral->setObjectName(QStringLiteral("tlnOfflineMessageListCustomerInfoHistoryTimeline"));
    controls.scroll->setWidget(controls.tlnMainGeneral);
    QObject::connect(controls.tlnMainGeneral, &ServiceTimeline::BarClicked, this,
                     [this](int nBar) { tlnOfflineMessageListCustomerInfoHistoryTimelineIndicatorClick(nBar); });
    // A double click on a bar folds the timeline away, whichever bar it was, and is ignored while
    // the timeline is disabled. The bars are hidden along with the box, so the section header
    // above is what brings them back.
    QObject::connect(controls.tlnMainGeneral, &ServiceTimeline::BarDoubleClicked, this, [this](int) {
        if (controls.tlnMainGeneral->isEnabled())
            imgOfflineMessageListCustomerInfoHistoryTimelineCollapsedActionClick();
    });
    column->addWidget(controls.scroll);

    pnlOfflineMessageListCustomerInfoHistoryDataCollapsed =
        SectionHeader(view, QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryDataCollapsed"));
    QObject::connect(pnlOfflineMessageListCustomerInfoHistoryDataCollapsed, &QToolButton::clicked, this,
                     [this] { imgOfflineMessageListCustomerInfoHistoryDataCollapsedAcClick(); });
    column->addWidget(pnlOfflineMessageListCustomerInfoHistoryDataCollapsed);
    pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain = new QWidget(view);
    pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain->setObjectName(
        QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain"));
    auto *rows = new QGridLayout(pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain);
    rows->setContentsMargins(17, 10, 17, 10);
    rows->setColumnStretch(1, 1);
    // Caption and value of pair n share grid row n, the ending of their names and index n in the
    // two lists. Both lists have to grow together here, because the clearing reads them with one
    // index.
    for (int n = 0; n < nDetailRows; ++n) {
        auto *caption = PlainText::Label(pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain);
        caption->setObjectName(QStringLiteral("lblOfflineMessageListHistoryField_") + QString::number(n));
        auto *value = new QLineEdit(pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain);
        value->setObjectName(QStringLiteral("txtOfflineMessageListHistoryField_") + QString::number(n));
        // A read-only line edit still lets the agent select and copy a value, which a plain label
        // doesn't do by default.
        value->setReadOnly(true);
        value->setFrame(false);
        rows->addWidget(caption, n, 0);
        rows->addWidget(value, n, 1);
        controls.lblHistoryField.append(caption);
        controls.txtHistoryField.append(value);
    }
    column->addWidget(pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain);
    // The spare height goes below the last section, so the sections stay at the top when one of
    // them is folded.
    column->addStretch(1);
    return view;
}

// Sets again the texts the page owns. Counter values, grid contents and detail rows are left
// alone, and so is the choice of view, which ShowView receives back unchanged.
void MessageCustomerHistoryPage::SetWindowLanguage()
{
    lblTitle->setText(Tr(untOfflineMessageTexts::TITLE_CUSTOMER_HISTORY));
    for (int n = 0; n < 4; ++n) {
        vCounterCaptions[n]->setText(Tr(*vCounterTexts[n]));
        vViews[n]->setText(Tr(*vViewCaptions[n]));
    }
    pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed->setText(Tr(T::SECTION_NAVIGATION));
    kind->SetCaption(Tr(untOfflineMessageTexts::KIND));
    pnlOfflineMessageListCustomerInfoHistoryDataCollapsed->setText(Tr(T::SECTION_DATA));
    // The views' line in the login's button colour.
    ShowView(ShownView());
}

void MessageCustomerHistoryPage::ShowView(int nView)
{
    // A number outside 0 to 3 changes nothing. That covers the -1 which QStackedWidget reports
    // while it has no page, so SetWindowLanguage can pass on ShownView without a check.
    if (nView < 0 || nView > 3)
        return;
    pgcOfflineMessageListCustomerInfoHistoryView->setCurrentIndex(nView);
    // The button colour is the login's theme's.
    for (int n = 0; n < 4; ++n) {
        // The property has to be set before the style is applied again, since the selector in
        // ViewSheet reads it at that moment.
        vViews[n]->setProperty("shown", n == nView);
        vViews[n]->setStyleSheet(ViewSheet());
        // Qt doesn't test property selectors again merely because a dynamic property changed.
        // Taking the style off and putting it back makes the old choice lose its underline and the
        // new one gain it.
        vViews[n]->style()->unpolish(vViews[n]);
        vViews[n]->style()->polish(vViews[n]);
    }
}

int MessageCustomerHistoryPage::ShownView() const
{
    return pgcOfflineMessageListCustomerInfoHistoryView->currentIndex();
}

bool MessageCustomerHistoryPage::CreateCustomerHistoryOfflineMessage(TGenericCustomerHistory &history)
{
    // Hands the three lists, the search mode and the page's controls to the current Create hook.
    // The caller's history object is used directly, including its timeline size.
    const bool bBuilt =
        CallCustomer360View(CurrentCustomer360ViewHooks().Create, "CreateGeneric360ViewHistoryServices",
                            M360VIEW_OFFLINEMESSAGE, history.bSearchByContactID, history.MyCallCustomerHistory,
                            history.MyChatCustomerHistory, history.MyOfflineMessageCustomerHistory, controls,
                            history.nTimelineTotalSize);
    // The body shows whether or not the hook reported success; a failure reaches the caller
    // through the return value alone.
    pnlOfflineMessageListCustomerInfoHistoryScroll->show();
    return bBuilt;
}

bool MessageCustomerHistoryPage::ClearCustomerHistoryOfflineMessage()
{
    // The counters stand above the hidden body: they wait at zero with the
    // timeline and grids. The lists themselves belong to the reads under way.
    TGeneric360ViewHistoryServices calls, chats, messages;
    // The hook gets three empty local lists next to the real controls, so the widgets are reset
    // while the lists in the caller's history keep their contents. Its result isn't looked at, and
    // the method returns true in any case.
    CallCustomer360View(CurrentCustomer360ViewHooks().Clear, "ClearGeneric360ViewHistoryServices", calls, chats,
                        messages, controls);
    pnlOfflineMessageListCustomerInfoHistoryScroll->hide();
    // Only the values are emptied, while value and caption are both hidden. As the constructor
    // runs this too, the rows start out hidden.
    for (int n = 0; n < nDetailRows; ++n) {
        controls.txtHistoryField[n]->clear();
        controls.txtHistoryField[n]->hide();
        controls.lblHistoryField[n]->hide();
    }
    return true;
}

bool MessageCustomerHistoryPage::BodyShown() const
{
    // isHidden tells whether this widget was itself told to hide. isVisible would also turn false
    // whenever the whole page is out of sight, for instance behind another page of the preview.
    return !pnlOfflineMessageListCustomerInfoHistoryScroll->isHidden();
}

void MessageCustomerHistoryPage::imgOfflineMessageListCustomerInfoHistoryTimelineCollapsedActionClick()
{
    // The fold state isn't stored anywhere but read from the box. bFold is the state to come: an
    // open box gives true, gets hidden, and the header is drawn as folded.
    const bool bFold = !controls.scroll->isHidden();
    controls.scroll->setVisible(!bFold);
    ShowFolded(*pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed, bFold);
}

void MessageCustomerHistoryPage::imgOfflineMessageListCustomerInfoHistoryDataCollapsedAcClick()
{
    // Same toggle as for the timeline, on the detail rows. Two calls in a row cancel out, so a
    // caller that wants the section open has to look at its state first.
    const bool bFold = !pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain->isHidden();
    pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain->setVisible(!bFold);
    ShowFolded(*pnlOfflineMessageListCustomerInfoHistoryDataCollapsed, bFold);
}

void MessageCustomerHistoryPage::tlnOfflineMessageListCustomerInfoHistoryTimelineIndicatorClick(int nBar)
{
    const QString sHandler = QStringLiteral("tlnOfflineMessageListCustomerInfoHistoryTimelineIndicatorClick");
    // The work runs inside guarded, with false as the value to fall back on; the handler itself
    // gives no result to the signal.
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        // The lists come from the application's shared state and not from the page, which keeps no
        // copy of what it was built from. They have to be the ones the timeline was built with, or
        // the bar number would point to another service.
        TGenericCustomerHistory &history = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
        int nCtrlID = 0;
        // When the hook reports failure the handler stops here, and the data section stays folded
        // or open as it was.
        if (!CallCustomer360View(CurrentCustomer360ViewHooks().TimelineIndicatorClick,
                                 "TimelineIndicatorClickFor360ViewHistoryServices", controls, nBar,
                                 history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                                 history.MyOfflineMessageCustomerHistory, history.bHasUrlAtTxt, Tr(T::MSG_8013), nCtrlID))
            return false;
        // The chosen service's rows come into view, the data section unfolded.
        if (pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain->isHidden())
            imgOfflineMessageListCustomerInfoHistoryDataCollapsedAcClick();
        return true;
    });
}
