#include "telephony/customer/CustomerHistoryTimelinePage.h"

#include "platform/ui/ServiceTimeline.h"
#include "platform/ui/PlainText.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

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
    data.setMinimumHeight(nTop + nEdge);
}

} // namespace

CustomerHistoryTimelinePage::CustomerHistoryTimelinePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabTelephonyCustomerInfoHistoryTimeline"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    timelineScroll = new QScrollArea(this);
    timelineScroll->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineMain"));
    timelineScroll->setWidgetResizable(true);
    timelineScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    timelineScroll->setFixedHeight(nTimelineHeight);
    timeline = new ServiceTimeline(timelineScroll);
    timeline->setObjectName(QStringLiteral("tlnTelephonyCustomerInfoHistoryMainGeneral"));
    timelineScroll->setWidget(timeline);
    column->addWidget(timelineScroll);

    auto *detailScroll = new QScrollArea(this);
    detailScroll->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineData"));
    detailScroll->setWidgetResizable(true);
    detailScroll->setFrameShape(QFrame::NoFrame);
    details = new QWidget(detailScroll);
    details->setObjectName(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineDataMain"));
    AddDetailRows(*details);
    detailScroll->setWidget(details);
    column->addWidget(detailScroll, 1);
    details->installEventFilter(this);
}

bool CustomerHistoryTimelinePage::eventFilter(QObject *watched, QEvent *event)
{
    // The values run to the panel's right edge, however wide the window is.
    if (watched == details && event->type() == QEvent::Resize)
        for (QLineEdit *box : details->findChildren<QLineEdit *>())
            box->resize(std::max(100, details->width() - nValueLeft - nEdge), box->height());
    return QWidget::eventFilter(watched, event);
}

void CustomerHistoryTimelinePage::FitDetails()
{
    int nBottom = 0;
    for (const QLineEdit *box : details->findChildren<QLineEdit *>())
        if (!box->isHidden())
            nBottom = std::max(nBottom, box->geometry().bottom() + 1);
    details->setMinimumHeight(nBottom + nEdge);
}
