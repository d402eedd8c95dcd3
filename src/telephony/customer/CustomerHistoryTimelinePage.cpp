/*
 * Builds a page with a timeline box of fixed height above a scrolling panel of read-only rows,
 * each under a clickable bar. The constructor creates both scroll areas and lets AddSection put a
 * bar and a line into the column ahead of each part. A click on a bar goes through one of the two
 * click methods to Fold, which acts only while EnableSections has the bar enabled. The event
 * filter keeps the value boxes as wide as the panel, and FitDetails shortens the panel to the rows
 * still shown.
 */
#include "telephony/customer/CustomerHistoryTimelinePage.h"

#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "platform/ui/controls/PlainText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int nDetailRows = 40;
constexpr int nTimelineRowStep = 37;
constexpr int nEdge = 17;
constexpr int nValueLeft = 120;

// Forty captions and read-only values, one under the other; the tab's
// language step places and titles them again.
void AddDetailRows(QWidget &data)
{
    int nTop = nEdge;
    for (int n = 0; n < nDetailRows; ++n) {
        auto *label = PlainText::Label(&data);
        // The row number, counted from 0, goes into both the object name and the Tag property, so
        // a caption and its value can be paired by either.
        label->setObjectName(QStringLiteral("lblHistoryField_") + QString::number(n));
        label->setGeometry(nEdge, nTop, 100, label->sizeHint().height());
        label->setProperty("Tag", n);
        auto *box = new QLineEdit(&data);
        box->setObjectName(QStringLiteral("txtHistoryField_") + QString::number(n));
        box->setReadOnly(true);
        box->setGeometry(nValueLeft, nTop - 5, 400, box->sizeHint().height());
        box->setProperty("Tag", n);
        nTop += nTimelineRowStep;
    }
    // After the loop nTop is one step past the last row: 17 + 40 * 37 = 1497, which gives a height
    // of 1514. The rows have no layout, so without this minimum the resizable scroll area would
    // squeeze the panel to its viewport and never scroll.
    data.setMinimumHeight(nTop + nEdge);
}

} // namespace

CustomerHistoryTimelinePage::CustomerHistoryTimelinePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabTelephonyCustomerInfoHistoryTimeline"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    timelineScroll = new QScrollArea(this);
    timelineScroll->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineMain"));
    timelineScroll->setWidgetResizable(true);
    timelineScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    timeline = new ServiceTimeline(timelineScroll);
    timeline->setObjectName(QStringLiteral("tlnTelephonyCustomerInfoHistoryMainGeneral"));
    // Works on both the scroll area and the timeline, so it comes after both are created.
    SetTimelineBoxHeight(nMinimumTimelineHeight);
    timelineScroll->setWidget(timeline);
    // AddSection appends the bar and its line to the column itself, so it has to run before the
    // part is added below them.
    timelineSection = AddSection(*column, QStringLiteral("TelephonyCustomerInfoHistoryTimeline"), timelineScroll);
    column->addWidget(timelineScroll);

    detailScroll = new QScrollArea(this);
    detailScroll->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineData"));
    detailScroll->setWidgetResizable(true);
    detailScroll->setFrameShape(QFrame::NoFrame);
    details = new QWidget(detailScroll);
    details->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineDataMain"));
    AddDetailRows(*details);
    detailScroll->setWidget(details);
    dataSection = AddSection(*column, QStringLiteral("TelephonyCustomerInfoHistoryData"), detailScroll);
    // The stretch of 1 gives the details whatever height the fixed timeline box leaves over.
    column->addWidget(detailScroll, 1);
    // What is left under a folded part stays at the top.
    column->addStretch(0);
    details->installEventFilter(this);
    EnableSections(false);
}

void CustomerHistoryTimelinePage::SetTimelineBoxHeight(int nHeight)
{
    // A box of 300 gives (300 - 42) / 2 = 129 and a margin of 115; one of 301 gives 129.5, which
    // rounds to the even 130, and a margin of 116.
    timelineScroll->setFixedHeight(nHeight);
    // The timeline takes the box less 42 (its horizontal bar and frame).
    timeline->SetVerticalMargin(static_cast<int>(std::nearbyint((nHeight - 42) / 2.0)) - 14);
}

CustomerHistoryTimelinePage::TSection CustomerHistoryTimelinePage::AddSection(QLayout &column, const QString &sName,
                                                                             QWidget *part)
{
    TSection section;
    section.bar = new QWidget(this);
    section.bar->setObjectName(QStringLiteral("pnl") + sName + QStringLiteral("Collapsed"));
    section.bar->setCursor(Qt::PointingHandCursor);
    // 25 pixels here and 2 for the line below make up nSectionHeight.
    section.bar->setFixedHeight(nSectionHeight - 2);
    auto *row = new QHBoxLayout(section.bar);
    row->setContentsMargins(nEdge, 0, nEdge, 0);
    auto *info = PlainText::Label(section.bar);
    info->setObjectName(QStringLiteral("img") + sName + QStringLiteral("CollapsedInfo"));
    info->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(21, 21));
    auto *caption = PlainText::Label(section.bar);
    caption->setObjectName(QStringLiteral("lbl") + sName + QStringLiteral("CollapsedDesc"));
    caption->setStyleSheet(QStringLiteral("color: #777777;"));
    section.arrow = new QToolButton(section.bar);
    section.arrow->setObjectName(QStringLiteral("img") + sName + QStringLiteral("CollapsedAction"));
    section.arrow->setArrowType(Qt::DownArrow);
    section.arrow->setAutoRaise(true);
    row->addWidget(info);
    row->addWidget(caption);
    row->addStretch(1);
    row->addWidget(section.arrow);
    auto *line = new QWidget(this);
    line->setObjectName(QStringLiteral("pnl") + sName + QStringLiteral("Line"));
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background: #E7742A;"));
    column.addWidget(section.bar);
    column.addWidget(line);
    // The part decides which click method is bound, so timelineScroll must be set before the first
    // call. The click goes through the members because the local section is gone by the time
    // anyone clicks.
    const bool bTimeline = part == timelineScroll;
    const auto click = [this, bTimeline] {
        if (bTimeline)
            imgTelephonyCustomerInfoHistoryTimelineCollapsedActionClick();
        else
            imgTelephonyCustomerInfoHistoryDataCollapsedActionClick();
    };
    connect(section.arrow, &QToolButton::clicked, this, click);
    // The info image and the caption pass their clicks on to the bar.
    ClickWatch::On(section.bar, click);
    return section;
}

void CustomerHistoryTimelinePage::Fold(const TSection &section, QWidget &part)
{
    // The click methods are public and can be called without a mouse click, so the bar's state is
    // tested here as well.
    if (!section.bar->isEnabled())
        return;
    // isHidden tells whether the part itself was folded; isVisible would also be false while the
    // whole page is off screen, and the arrow would then turn the wrong way.
    const bool bShow = part.isHidden();
    part.setVisible(bShow);
    section.arrow->setArrowType(bShow ? Qt::DownArrow : Qt::RightArrow);
}

void CustomerHistoryTimelinePage::imgTelephonyCustomerInfoHistoryTimelineCollapsedActionClick()
{
    Fold(timelineSection, *timelineScroll);
}

void CustomerHistoryTimelinePage::imgTelephonyCustomerInfoHistoryDataCollapsedActionClick()
{
    Fold(dataSection, *detailScroll);
}

void CustomerHistoryTimelinePage::EnableSections(bool bEnabled)
{
    // Disabling a bar disables its child widgets too, the arrow button among them.
    timelineSection.bar->setEnabled(bEnabled);
    dataSection.bar->setEnabled(bEnabled);
}

// Watches the detail panel only. A panel 800 wide gives boxes of 800 - 120 - 17 = 663; a very
// narrow one still gives 100.
bool CustomerHistoryTimelinePage::eventFilter(QObject *watched, QEvent *event)
{
    // The values run to the panel's right edge, however wide the window is.
    if (watched == details && event->type() == QEvent::Resize)
        for (QLineEdit *box : details->findChildren<QLineEdit *>())
            box->resize(std::max(100, details->width() - nValueLeft - nEdge), box->height());
    // The base class answers false, so the panel still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void CustomerHistoryTimelinePage::FitDetails()
{
    // With no row shown this stays 0 and the panel shrinks to the edge of 17 pixels.
    int nBottom = 0;
    for (const QLineEdit *box : details->findChildren<QLineEdit *>())
        if (!box->isHidden())
            nBottom = std::max(nBottom, box->geometry().bottom() + 1);
    details->setMinimumHeight(nBottom + nEdge);
}
