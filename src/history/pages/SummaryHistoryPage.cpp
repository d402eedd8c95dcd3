/*
 * Shows the day's figures on four inner pages: a timeline under four counters, and a page for each
 * of three channels with a counter grid above a grid of services. The constructor builds it all
 * and puts the timeline, the service grids and the counter labels into controls; Show fills only
 * the three counter grids, each through FillCounters from one summary record. ShowInnerPage
 * changes the page and keeps the switches lit to match. The user info box is laid out by hand and
 * refilled by SetWindowLanguage.
 */
#include "history/pages/SummaryHistoryPage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/util/time/RegionalFormat.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTexts.h"
#include "history/pages/InnerTabBar.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "platform/ui/controls/PlainText.h"
#include "ui/shell/layout/LongTextRows.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

namespace H = untHistoryTexts;

// In TInnerPage order, as the values of that enum pick the page by index.
const char *const sInnerPageNames[] = {"Timeline", "Call", "Chat", "OfflineMessage"};

// One value column of a counter grid: the total, the outgoing or the incoming side.
struct TCounterColumn {
    // Shown only when nCount is above 0; LastDate ignores it otherwise.
    QDateTime tLast;
    qint64 nACW = 0;
    qint64 nCount = 0;
    qint64 nTMA = 0;
    qint64 nDuration = 0;
};

// Holds pointers to text entries, not translated text, so the language is chosen when the grid is
// filled.
struct TRowTitles {
    const TTextTriple *last;
    const TTextTriple *since;
    const TTextTriple *total;
};

QString LastDate(const TCounterColumn &column)
{
    // A side with nothing counted has no last date to show, whatever tLast holds.
    return column.nCount > 0 ? RegionalFormat().toString(column.tLast, QLocale::ShortFormat) : QStringLiteral("-");
}

// Rows 1 to 5 under the titles (1 to 3 without durations), columns total, outgoing, incoming.
void FillCounters(QTableWidget &grid, const TRowTitles &titles, const std::array<TCounterColumn, 3> &values,
                  bool bDurations)
{
    // Painting stays off until the last line, so the half-built grid is not drawn; a return added
    // in between would leave the grid frozen.
    grid.setUpdatesEnabled(false);
    // clear() drops items and headings but keeps the grid's size, so the size and the headings are
    // set after it.
    grid.clear();
    grid.horizontalHeader()->show();
    const int nRows = bDurations ? 5 : 3;
    grid.setColumnCount(4);
    grid.setRowCount(nRows);
    grid.setHorizontalHeaderLabels({QString(), Tr(H::TOTAL), Tr(H::SUMMARY_OUTGOING), Tr(H::SUMMARY_INCOMING)});
    const int nWidth = qRound(grid.viewport()->width() / 4.0);
    for (int c = 0; c < 4; ++c) {
        grid.horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
        grid.setColumnWidth(c, nWidth);
    }
    // setItem hands the new item to the grid, which owns it. Column 0 holds the row titles, set
    // apart in bold on grey.
    const auto put = [&grid](int nRow, int nColumn, const QString &sText) {
        auto *item = new QTableWidgetItem(sText);
        if (nColumn == 0) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setBackground(QColor(0xF1, 0xF1, 0xF1));
        }
        grid.setItem(nRow, nColumn, item);
    };
    // These row numbers are repeated in the value loop below; a row moved here has to move there
    // too.
    put(0, 0, Tr(*titles.last));
    put(1, 0, Tr(*titles.since));
    put(2, 0, Tr(*titles.total));
    if (bDurations) {
        put(3, 0, Tr(H::SUMMARY_TMA));
        put(4, 0, Tr(H::SUMMARY_TTA));
    }
    for (int c = 0; c < 3; ++c) {
        const TCounterColumn &v = values[static_cast<std::size_t>(c)];
        put(0, c + 1, LastDate(v));
        put(1, c + 1, TUtil::SecondsToHMS(v.nACW));
        put(2, c + 1, QString::number(v.nCount));
        if (bDurations) {
            put(3, c + 1, TUtil::SecondsToHMS(v.nTMA));
            put(4, c + 1, TUtil::SecondsToHMS(v.nDuration));
        }
    }
    grid.setEnabled(true);
    grid.setUpdatesEnabled(true);
}

QPixmap CounterPicture(QStyle::StandardPixmap tIcon)
{
    return QApplication::style()->standardIcon(tIcon).pixmap(32, 32);
}

// Counter k stands at 34 + k quarters of the panel's width, its image 34
// from the panel's top and its caption 2 higher.
class CounterCells : public QObject
{
public:
    // Being the panel's child, the object dies with it, so its panel pointer stays valid and
    // nothing else need hold it.
    explicit CounterCells(QWidget *panel) : QObject(panel), panel(panel) { panel->installEventFilter(this); }
    void Add(QWidget *cell)
    {
        // Cells need the panel as their parent, as Place sets them in its coordinates. The order
        // of adding is the order from left to right.
        vCells.append(cell);
        Place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == panel && event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    void Place()
    {
        // A quarter is rounded once, a half to the even pixel.
        const int nQuarter = static_cast<int>(std::nearbyint(panel->width() / 4.0));
        // A panel 1010 wide has a quarter of 252.5, rounded to the even 252: four cells start at
        // 34, 286, 538 and 790. The last would end at 1042 and is cut to 1010, so it is 220 wide.
        for (int k = 0; k < vCells.size(); ++k) {
            const int nLeft = 34 + k * nQuarter;
            const int nRight = std::min(panel->width(), 34 + (k + 1) * nQuarter);
            // A panel narrower than 34 or lower than 32 would give a negative size; it becomes 0.
            vCells[k]->setGeometry(nLeft, 32, std::max(0, nRight - nLeft), std::max(0, panel->height() - 32));
        }
    }

    QWidget *panel;
    QList<QWidget *> vCells;
};

} // namespace

// The order matters: the pages exist before ChannelPage fills them, and the bar and its callbacks
// exist before ShowInnerPage uses them at the end.
SummaryHistoryPage::SummaryHistoryPage(QWidget &tabHistorySummary) : QWidget(&tabHistorySummary)
{
    setObjectName(QStringLiteral("pnlHistorySummaryHistoryMain"));
    auto *pageLayout = new QVBoxLayout(&tabHistorySummary);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("pnlHistorySummaryHistoryMainInfo"));
    auto *infoLayout = new QVBoxLayout(info);
    // The title at (17, 17), as far from the header's bottom as from its top.
    infoLayout->setContentsMargins(17, 17, 17, 17);
    infoLayout->addWidget(HistoryPageParts::NamedLabel(info, "lblHistorySummaryHistoryTitle"));
    layout->addWidget(info);
    // The box is a child of the header but in none of its layouts, so its contents and size are
    // set by hand.
    BuildUserInfo(info);

    pgcHistorySummaryHistory = new PageControl(this);
    pgcHistorySummaryHistory->setObjectName(QStringLiteral("pgcHistorySummaryHistory"));
    pgcHistorySummaryHistory->tabBar()->hide();
    pgcHistorySummaryHistory->SetKeyboardPaging(false);
    pgcHistorySummaryHistory->setDocumentMode(true);
    QList<InnerTabBar::TNames> vNames;
    for (const char *sInnerPage : sInnerPageNames) {
        const QString sName = QString::fromLatin1(sInnerPage);
        vNames.append({QStringLiteral("lblHistorySummaryHistory") + sName,
                       QStringLiteral("pnlHistorySummaryHistory") + sName + QStringLiteral("Line")});
        auto *page = new QWidget(pgcHistorySummaryHistory);
        page->setObjectName(QStringLiteral("tabHistorySummaryHistory") + sName);
        pgcHistorySummaryHistory->addTab(page, page->objectName());
    }
    bar = new InnerTabBar(this, QStringLiteral("pnlHistorySummaryHistoryMainActions"),
                          QStringLiteral("pnlHistorySummaryHistoryMainMainLine"), vNames);
    bar->clicked = [this](int n) { ShowInnerPage(static_cast<TInnerPage>(n)); };
    bar->shown = [this] { return static_cast<int>(ActiveInnerPage()); };
    for (std::size_t n = 0; n < labels.size(); ++n)
        labels[n] = bar->labels[n];
    layout->addWidget(bar);
    layout->addWidget(pgcHistorySummaryHistory, 1);

    auto *timelinePage = pgcHistorySummaryHistory->widget(PAGE_TIMELINE);
    auto *timelineLayout = new QVBoxLayout(timelinePage);
    timelineLayout->setContentsMargins(0, 0, 0, 0);
    timelineLayout->setSpacing(0);
    timelineLayout->addWidget(CounterPanel());
    auto *box = new QScrollArea(timelinePage);
    box->setObjectName(QStringLiteral("pnlHistorySummaryHistoryTimeline"));
    box->setWidgetResizable(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selector names the box, so the white does not cascade to the widgets inside it.
    box->setStyleSheet(QStringLiteral("#pnlHistorySummaryHistoryTimeline { background: #FFFFFF; }"));
    // The timeline sits 17 down in its box, 5 narrower and 25 lower than it.
    auto *sheet = new QWidget(box);
    sheet->setAutoFillBackground(true);
    QPalette white = sheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(white);
    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 17, 5, 8);
    auto *timeline = new ServiceTimeline(sheet);
    timeline->setObjectName(QStringLiteral("tlnHistorySummaryHistoryMainGeneral"));
    sheetLayout->addWidget(timeline);
    // The sheet has its layout before it is handed over; from here the scroll area owns it.
    box->setWidget(sheet);
    auto *boxFrame = new QVBoxLayout;
    boxFrame->setContentsMargins(17, 17, 17, 17);
    boxFrame->addWidget(box);
    timelineLayout->addLayout(boxFrame, 1);
    controls.tlnMainGeneral = timeline;
    controls.scroll = box;

    ChannelPage(pgcHistorySummaryHistory->widget(PAGE_CALL), QStringLiteral("Call"), grdHistorySummaryHistoryCall,
                controls.grdCall);
    ChannelPage(pgcHistorySummaryHistory->widget(PAGE_CHAT), QStringLiteral("Chat"), grdHistorySummaryHistoryChat,
                controls.grdChat);
    ChannelPage(pgcHistorySummaryHistory->widget(PAGE_OFFLINE_MESSAGE), QStringLiteral("OfflineMessage"),
                grdHistorySummaryHistoryOfflineMessage, controls.grdOfflineMessage);
    // At 25 a row, 5 x 25 = 125 leaves 28 of the 153 for titles and frame, and the messages' 3 x
    // 25 = 75 leaves the same 28 of 103. A row added in FillCounters needs 25 more here.
    grdHistorySummaryHistoryCall->setFixedHeight(153);
    grdHistorySummaryHistoryChat->setFixedHeight(153);
    grdHistorySummaryHistoryOfflineMessage->setFixedHeight(103);
    ShowInnerPage(PAGE_TIMELINE);
}

QWidget *SummaryHistoryPage::CounterPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlHistorySummaryHistoryIndicator"));
    // CounterCells starts the cells 32 down, which leaves them 51 high.
    panel->setFixedHeight(32 + 51);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#pnlHistorySummaryHistoryIndicator { background: #FFFFFF; }"));
    auto *cells = new CounterCells(panel);
    // Pairs each name and icon with the label member of controls that is to hold its value; the
    // order gives the places from left to right.
    const struct {
        const char *sName;
        QStyle::StandardPixmap tIcon;
        QLabel *TCustomer360ViewControls::*value;
    } vCounters[] = {{"Total", QStyle::SP_FileDialogInfoView, &TCustomer360ViewControls::lblIndicatorTotalValue},
                     {"Call", QStyle::SP_DriveNetIcon, &TCustomer360ViewControls::lblIndicatorCallValue},
                     {"Chat", QStyle::SP_MessageBoxInformation, &TCustomer360ViewControls::lblIndicatorChatValue},
                     {"OfflineMessage", QStyle::SP_DirIcon, &TCustomer360ViewControls::lblIndicatorOfflineMessageValue}};
    for (const auto &counter : vCounters) {
        const QString sStem = QStringLiteral("HistorySummaryHistoryIndicator") + QLatin1String(counter.sName);
        auto *cell = new QWidget(panel);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setSpacing(10);
        auto *image = PlainText::Label(cell);
        image->setObjectName(QStringLiteral("img") + sStem);
        image->setPixmap(CounterPicture(counter.tIcon));
        // The picture 2 under the caption's top.
        image->setContentsMargins(0, 2, 0, 0);
        image->setFixedSize(32, 34);
        cellLayout->addWidget(image, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto *caption = PlainText::Label(cell);
        caption->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("Desc"));
        auto *value = PlainText::Label(cell, QStringLiteral("0"));
        value->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("Value"));
        texts->addWidget(caption);
        texts->addWidget(value);
        texts->addStretch(1);
        cellLayout->addLayout(texts);
        cellLayout->addStretch(1);
        cells->Add(cell);
        // Stores the label in the member this entry points at, so the count can be written through
        // controls. The label itself belongs to its cell.
        controls.*(counter.value) = value;
    }
    return panel;
}

// Builds one channel's page: the counter grid on top, the services grid taking the rest of the
// height. Both pointers are set through references, so the caller can use its grids only after
// this call.
void SummaryHistoryPage::ChannelPage(QWidget *page, const QString &sChannel, QTableWidget *&counters,
                                      QTableWidget *&services)
{
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(17, 17, 17, 17);
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("pnlHistorySummaryHistory") + sChannel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(17);
    counters = HistoryPageParts::Grid(panel, QStringLiteral("grdHistorySummaryHistory") + sChannel);
    counters->setSelectionMode(QAbstractItemView::NoSelection);
    // Five rows of counters under the titles fit the grid's 153 pixels without a scroll bar.
    counters->verticalHeader()->setDefaultSectionSize(25);
    counters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    services = HistoryPageParts::Grid(panel, QStringLiteral("grdHistorySummaryServiceHistory") + sChannel);
    // The day's services keep one row height, as the customer's history
    // does, but for a long text that needs more lines.
    services->verticalHeader()->setDefaultSectionSize(24);
    LongTextRows::Install(*services);
    panelLayout->addWidget(counters);
    panelLayout->addWidget(services, 1);
    pageLayout->addWidget(panel);
}

void SummaryHistoryPage::BuildUserInfo(QWidget *header)
{
    auto *box = new QWidget(header);
    box->setObjectName(QStringLiteral("pnlHistorySummaryHistoryUserInfo"));
    const char *const sNames[] = {"Team", "Sup", "Agent"};
    const auto label = [box](const QString &sName) {
        auto *named = PlainText::Label(box);
        named->setObjectName(sName);
        return named;
    };
    int nTop = 17;
    // Rows stand 37 apart: captions at 17, 54 and 91, the edit boxes 5 higher at 12, 49 and 86.
    // FillUserInfo takes the value labels' height from the boxes by adding the 5 back.
    for (std::size_t n = 0; n < userValues.size(); ++n) {
        const QString sName = QString::fromLatin1(sNames[n]);
        label(QStringLiteral("lblHistorySummaryHistory") + sName + QStringLiteral("Desc"))->move(17, nTop);
        // Names from the database, shown as they are.
        userValues[n] = label(QStringLiteral("lblHistorySummaryHistory") + sName + QStringLiteral("Value"));
        // A label left on automatic format would draw a name as markup if it looked like it.
        userValues[n]->setTextFormat(Qt::PlainText);
        userBoxes[n] = new QLineEdit(box);
        userBoxes[n]->setObjectName(QStringLiteral("txtHistorySummaryHistory") + sName + QStringLiteral("Value"));
        userBoxes[n]->setReadOnly(true);
        userBoxes[n]->move(120, nTop - 5);
        nTop += 37;
    }
    box->hide();
}

void SummaryHistoryPage::FillUserInfo()
{
    const TLoginConf &l = MyLoginConf;
    // In the order of sNames in BuildUserInfo. A team Sales with code 12 reads Sales (12); the
    // middle value carries no code.
    const QString sValues[] = {l.sEquipeDesc + QStringLiteral(" (") + QString::number(l.nEquipeCod) + u')',
                               l.sEquipeRespDesc, l.sAgenteDesc + QStringLiteral(" (") + l.sAgenteCod + u')'};
    QWidget *box = userBoxes[0]->parentWidget();
    // Three rows of 37 under the 17 at the top make 128. The width is read from the tab at this
    // moment, so a later resize takes effect at the next call.
    box->resize(parentWidget() ? parentWidget()->width() : width(), 17 + 3 * 37);
    for (std::size_t n = 0; n < userValues.size(); ++n) {
        userValues[n]->setText(sValues[n]);
        // A label outside a layout keeps its old size when its text changes, so it is fitted here.
        userValues[n]->adjustSize();
        userValues[n]->move(qRound(box->width() / 2.0) + 17, userBoxes[n]->y() + 5);
        userBoxes[n]->setText(sValues[n]);
        // A box 1000 wide gives 863, with 120 on the left and 17 on the right taken off; below 237
        // the width stays at 100.
        userBoxes[n]->resize(std::max(box->width() - 120 - 17, 100), 27);
    }
}

// Goes back to the timeline and writes the user info again from MyLoginConf, at the tab's present
// width. FillCounters translates its titles as it runs, so the counter grids take the new language
// at the next Show.
void SummaryHistoryPage::SetWindowLanguage()
{
    ShowInnerPage(PAGE_TIMELINE);
    FillUserInfo();
}

void SummaryHistoryPage::Show(const TCallHistorySummary &c, const TChatHistorySummary &h,
                              const TOfflineMessageHistorySummary &m)
{
    // The values of each side are matched to TCounterColumn by position: date, ACW, count, TMA,
    // duration. The last four share one type, so a swapped pair would compile and show wrong
    // figures. The sides go total, outgoing, incoming, as in the grid's headings.
    FillCounters(*grdHistorySummaryHistoryCall, {&H::SUMMARY_LAST_CALL, &H::SUMMARY_SINCE_CALL, &H::SUMMARY_TOTAL_CALLS},
                 {{{c.tTotalLastCallDate, c.nTotalACW, c.nTotalTotalCalls, c.nTotalTMA, c.nTotalTotalDuration},
                   {c.tOutgoingLastCallDate, c.nOutgoingACW, c.nOutgoingTotalCalls, c.nOutgoingTMA,
                    c.nOutgoingTotalDuration},
                   {c.tIncomingLastCallDate, c.nIncomingACW, c.nIncomingTotalCalls, c.nIncomingTMA,
                    c.nIncomingTotalDuration}}},
                 true);
    FillCounters(*grdHistorySummaryHistoryChat, {&H::SUMMARY_LAST_CHAT, &H::SUMMARY_SINCE_CHAT, &H::SUMMARY_TOTAL_CHATS},
                 {{{h.tTotalLastChatDate, h.nTotalACW, h.nTotalTotalChats, h.nTotalTMA, h.nTotalTotalDuration},
                   {h.tOutgoingLastChatDate, h.nOutgoingACW, h.nOutgoingTotalChats, h.nOutgoingTMA,
                    h.nOutgoingTotalDuration},
                   {h.tIncomingLastChatDate, h.nIncomingACW, h.nIncomingTotalChats, h.nIncomingTMA,
                    h.nIncomingTotalDuration}}},
                 true);
    // Messages are shown without durations: with false the grid stops after the count row, and the
    // two zeros are not displayed.
    FillCounters(*grdHistorySummaryHistoryOfflineMessage,
                 {&H::SUMMARY_LAST_MESSAGE, &H::SUMMARY_SINCE_MESSAGE, &H::SUMMARY_TOTAL_MESSAGES},
                 {{{m.tTotalLastOfflineMessageDate, m.nTotalACW, m.nTotalTotalOfflineMessages, 0, 0},
                   {m.tOutgoingLastOfflineMessageDate, m.nOutgoingACW, m.nOutgoingTotalOfflineMessages, 0, 0},
                   {m.tIncomingLastOfflineMessageDate, m.nIncomingACW, m.nIncomingTotalOfflineMessages, 0, 0}}},
                 false);
}

void SummaryHistoryPage::ShowWaiting()
{
    // Only the counter grids are touched; the timeline and the service grids stay as they are.
    for (QTableWidget *grid : {grdHistorySummaryHistoryCall, grdHistorySummaryHistoryChat,
                               grdHistorySummaryHistoryOfflineMessage})
        HistoryGrid::ShowWaiting(*grid, Tr(H::SUMMARY_WAITING));
}

void SummaryHistoryPage::ShowInnerPage(TInnerPage tPage)
{
    // The page goes first, since bar->shown reads the current index through ActiveInnerPage.
    pgcHistorySummaryHistory->setCurrentIndex(tPage);
    bar->Light();
}

SummaryHistoryPage::TInnerPage SummaryHistoryPage::ActiveInnerPage() const
{
    return static_cast<TInnerPage>(pgcHistorySummaryHistory->currentIndex());
}
