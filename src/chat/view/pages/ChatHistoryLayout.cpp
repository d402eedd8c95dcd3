// The history page's sizes: they follow the page's height and what the
// sections show, so that the page scrolls exactly over its content.
#include "chat/view/pages/ChatHistoryPage.h"

#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/texts/LayoutRules.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int nHistoryEdge = 17;
constexpr int nHistoryCountersHeight = 71;
constexpr int nShortestTimeline = 300;
// Below the data panel and below a list, the content ends this far down.
constexpr int nHistoryBelowData = 40;
constexpr int nHistoryBelowList = 41;
// The timeline leaves room in its box for the box's own scroll bar.
constexpr int nTimelineBelowGap = 42;
constexpr int nTimelineRightGap = 5;
constexpr int nTimelineMarginLess = 14;
constexpr int nMenuLineLess = 54;

// A list as tall as its header and rows, so that it never scrolls itself.
void FitToRows(QTableWidget *grid)
{
    int nHeight = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height() + 1;
    for (int nRow = 0; nRow < grid->rowCount(); ++nRow)
        nHeight += grid->rowHeight(nRow);
    if (grid->horizontalScrollBar()->maximum() > 0)
        nHeight += grid->horizontalScrollBar()->sizeHint().height();
    grid->setFixedHeight(nHeight);
}

} // namespace

void ChatHistoryPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ResizeChatHistory();
}

void ChatHistoryPage::ResizeChatHistory()
{
    guarded(QStringLiteral("TfrmPrincipal.ResizeChatHistory"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("ResizeChatHistory")), false, [&] {
                // The menu's base line stops 54 pixels short of the page's width; the sections and the
                // lists end where it ends, the data panel a pixel further.
                const int nSectionWidth = std::max(0, width() - nMenuLineLess);
                pnlChatViewInfoHistoryActions->SetBaseLineWidth(nSectionWidth);
                for (QWidget *section : {vSectionHeadings[0], vSectionLines[0], static_cast<QWidget *>(controls.scroll),
                                         vSectionHeadings[1], vSectionLines[1], static_cast<QWidget *>(controls.grdCall),
                                         static_cast<QWidget *>(controls.grdChat),
                                         static_cast<QWidget *>(controls.grdOfflineMessage)})
                    section->setFixedWidth(nSectionWidth);
                pnlChatViewInfoHistoryData->setFixedWidth(nSectionWidth + 1);
                // Half the page, to the nearest pixel with halves to the even one, less the counters.
                const int nHalf = static_cast<int>(std::nearbyint(height() / 2.0));
                controls.scroll->setFixedHeight(std::max(nShortestTimeline, nHalf - nHistoryCountersHeight));
                FitDataPanel();
                FitListsToRows();
                FitTimelineToBox();
                ScrollTimelineToLatest();
                ApplyPageHeight();
                return true;
            });
}

void ChatHistoryPage::FitListsToRows()
{
    for (QTableWidget *grid : {controls.grdCall, controls.grdChat, controls.grdOfflineMessage})
        FitToRows(grid);
}

void ChatHistoryPage::FollowListRows()
{
    // The lists take their later rows, and wrap their long texts, after the
    // page was laid out: each change of a row's height fits them again, once
    // per turn of the event loop.
    auto *refit = new QTimer(this);
    refit->setSingleShot(true);
    refit->setInterval(0);
    connect(refit, &QTimer::timeout, this, [this] {
        FitListsToRows();
        ApplyPageHeight();
    });
    for (QTableWidget *grid : {controls.grdCall, controls.grdChat, controls.grdOfflineMessage}) {
        connect(grid->verticalHeader(), &QHeaderView::sectionResized, refit, qOverload<>(&QTimer::start));
        connect(grid->verticalHeader(), &QHeaderView::sectionCountChanged, refit, qOverload<>(&QTimer::start));
    }
}

void ChatHistoryPage::FitDataPanel()
{
    // The data panel reaches 17 pixels under its last shown field (the first when none is).
    const QLineEdit *last = controls.txtHistoryField.value(0);
    for (const QLineEdit *field : controls.txtHistoryField)
        if (!field->isHidden())
            last = field;
    if (!last)
        return;
    pnlChatViewInfoHistoryData->setFixedHeight(last->y() + last->height() + pnlChatViewInfoHistoryDataActions->height() -
                                               1 + nHistoryEdge);
    // The fields' sheet ends with its last shown field, so it never scrolls into the hidden rows.
    last->parentWidget()->setMinimumHeight(last->y() + last->height());
}

void ChatHistoryPage::ApplyPageHeight()
{
    const int nAvailable = height() - nHistoryCountersHeight - nHistoryEdge;
    int nNeeded = 0;
    if (pgcChatViewInfoHistory->currentIndex() == 0) {
        // The timeline's sheet: its two headings, the sections left open and the gap between them.
        nNeeded = nHistoryEdge + vSectionHeadings[0]->height() + nHistoryEdge + vSectionHeadings[1]->height() +
                  2 * nSectionLineHeight + nHistoryBelowData;
        if (!controls.scroll->isHidden())
            nNeeded += controls.scroll->height();
        if (!pnlChatViewInfoHistoryData->isHidden())
            nNeeded += pnlChatViewInfoHistoryData->height();
    } else {
        const QTableWidget *vGrids[] = {controls.grdCall, controls.grdChat, controls.grdOfflineMessage};
        nNeeded = nHistoryEdge + vGrids[pgcChatViewInfoHistory->currentIndex() - 1]->height() + nHistoryBelowList;
    }
    const bool bFits = nNeeded < nAvailable;
    pnlChatViewInfoHistoryScroll->setVerticalScrollBarPolicy(bFits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The sections' tab row, which the menu strip stands for, takes no room here.
    const int nSections = (bFits ? nAvailable : nNeeded) - PageControl::nTabRowHeight;
    pgcChatViewInfoHistory->setFixedHeight(nSections);
    // The body ends with the scroll-range anchor under the sections, as wide as the page less its scroll bar.
    const int nBar = bFits ? 0 : pnlChatViewInfoHistoryScroll->verticalScrollBar()->sizeHint().width();
    pnlChatViewInfoHistoryScroll->widget()->resize(
        std::max(0, pnlChatViewInfoHistoryScroll->width() - nBar),
        pnlChatViewInfoHistoryActions->height() + nSections + txtChatViewInfoHistoryScrollProvideScroll->height());
}

void ChatHistoryPage::FitTimelineToBox()
{
    ServiceTimeline &timeline = *controls.tlnMainGeneral;
    const int nRoom = controls.scroll->width();
    const int nNeeded = timeline.minimumWidth();
    // On this page the timeline is always the box's height less 42.
    const int nHeight = std::max(0, controls.scroll->height() - nTimelineBelowGap);
    timeline.resize(nRoom < nNeeded ? nNeeded : nRoom - nTimelineRightGap, nHeight);
    // Wide margins centre the line in the box; the timeline keeps its bars'
    // and captions' room whatever the margin.
    timeline.SetVerticalMargin(LayoutRules::Half(timeline.height()) - nTimelineMarginLess);
}

void ChatHistoryPage::ScrollTimelineToLatest()
{
    QScrollBar *bar = controls.scroll->horizontalScrollBar();
    const ServiceTimeline &timeline = *controls.tlnMainGeneral;
    const qint64 nRangeDays = timeline.ShownFirst().daysTo(timeline.ShownLast());
    if (timeline.BarCount() == 0 || nRangeDays <= 0) {
        bar->setValue(bar->maximum());
        return;
    }
    QDateTime tLatest = timeline.BarAt(0).tWhen;
    for (int nBar = 1; nBar < timeline.BarCount(); ++nBar)
        tLatest = std::max(tLatest, timeline.BarAt(nBar).tWhen);
    const qint64 nDays = std::max<qint64>(timeline.ShownFirst().daysTo(tLatest) - 1, 1);
    // A day's width on the timeline: its whole width (the scroll range) over its days.
    const qint64 nDayWidth = std::llround(static_cast<double>(timeline.width()) / static_cast<double>(nRangeDays));
    bar->setValue(static_cast<int>(std::clamp<qint64>(nDays * nDayWidth, 0, bar->maximum())));
}
