/*
 * Stands a service timeline on a white plane inside a scroll area and gives it a new height and
 * vertical margin whenever the box is resized.
 */
#include "crm/contact_view/pages/ContactTimelineBox.h"

#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/texts/LayoutRules.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int nTimelineTop = 17;
constexpr int nHeightLess = 42;
constexpr int nWidthLess = 5;

} // namespace

ContactTimelineBox::ContactTimelineBox(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    // No vertical bar is needed: the timeline follows the box's height, and 17 above it plus 42
    // less in height still fits.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    auto *plane = new QWidget;
    plane->setAutoFillBackground(true);
    QPalette palette = plane->palette();
    palette.setColor(QPalette::Window, Qt::white);
    plane->setPalette(palette);
    auto *column = new QVBoxLayout(plane);
    column->setContentsMargins(0, nTimelineTop, nWidthLess, 0);
    column->setSpacing(0);
    timeline = new ServiceTimeline(plane);
    timeline->SetHorizontalMargin(40);
    column->addWidget(timeline, 0, Qt::AlignTop);
    column->addStretch(1);
    setWidget(plane);
}

void ContactTimelineBox::resizeEvent(QResizeEvent *event)
{
    // A box 300 high gives a timeline of 258 and a margin of 129 - 14 = 115. A box under 43 still
    // gets a height of 1.
    const int nHeight = std::max(1, height() - nHeightLess);
    timeline->setFixedHeight(nHeight);
    timeline->SetVerticalMargin(LayoutRules::Half(nHeight) - 14);
    QScrollArea::resizeEvent(event);
}
