/*
 * Shows the details of a call in two columns of captions and values, with an optional row of queue
 * counters on top. The constructor makes the labels and separators once; SetWindowLanguage resets
 * the values, stores whether the counters are wanted and calls LayOut, which also runs on every
 * resize. LayOut derives the columns from the panel's width and the captions' text, and the rows
 * and the panel's fixed height from the counters switch. Caption texts are not set here, so they
 * should be in place before SetWindowLanguage is called, or the left column is measured without
 * them.
 */
#include "telephony/tab/TelephonyCallInfoPanel.h"
#include "platform/ui/controls/PlainText.h"


#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr int nRowStep = 20;
constexpr int nRowHeight = 17;
constexpr int nValueWidth = 80;

// Values are bold and dark, captions regular and grey. The object name is the label's identifier
// in the widget tree, and is kept equal to the member's name.
QLabel *NamedLabel(QWidget *parent, const char *name, const QString &sText, bool bValue)
{
    auto *label = PlainText::Label(parent, sText);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Open Sans"), 8);
    font.setBold(bValue);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, bValue ? QColor(0x33, 0x33, 0x33) : QColor(0x77, 0x77, 0x77));
    label->setPalette(palette);
    return label;
}

QWidget *Separator(QWidget *parent, const char *name)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    // A plain child widget paints no background of its own, so without this the line would be
    // invisible.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(0xDD, 0xDD, 0xDD));
    line->setPalette(palette);
    return line;
}

} // namespace

TelephonyCallInfoPanel::TelephonyCallInfoPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlTelephonyCallInfo"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    const QString sZeroCount = QStringLiteral("000");
    const QString sZeroTime = QStringLiteral("00:00:00");
    lblTelephonyCallInfoQueueWaitingDesc = NamedLabel(this, "lblTelephonyCallInfoQueueWaitingDesc", {}, false);
    lblTelephonyCallInfoQueueWaiting = NamedLabel(this, "lblTelephonyCallInfoQueueWaiting", sZeroCount, true);
    lblTelephonyCallInfoQueueInfoAbandonedDesc =
        NamedLabel(this, "lblTelephonyCallInfoQueueInfoAbandonedDesc", {}, false);
    lblTelephonyCallInfoQueueInfoAbandoned =
        NamedLabel(this, "lblTelephonyCallInfoQueueInfoAbandoned", sZeroCount, true);
    lblTelephonyCallInfoProtocolDesc = NamedLabel(this, "lblTelephonyCallInfoProtocolDesc", {}, false);
    lblTelephonyCallInfoProtocol = NamedLabel(this, "lblTelephonyCallInfoProtocol", {}, true);
    lblTelephonyCallInfoHistIDDesc = NamedLabel(this, "lblTelephonyCallInfoHistIDDesc", {}, false);
    lblTelephonyCallInfoHistID = NamedLabel(this, "lblTelephonyCallInfoHistID", {}, true);
    lblTelephonyCallInfoCtrlIDDesc = NamedLabel(this, "lblTelephonyCallInfoCtrlIDDesc", {}, false);
    lblTelephonyCallInfoCtrlID = NamedLabel(this, "lblTelephonyCallInfoCtrlID", {}, true);
    lblTelephonyCallInfoQueueDesc = NamedLabel(this, "lblTelephonyCallInfoQueueDesc", {}, false);
    lblTelephonyCallInfoQueue = NamedLabel(this, "lblTelephonyCallInfoQueue", {}, true);
    lblTelephonyCallInfoStartDesc = NamedLabel(this, "lblTelephonyCallInfoStartDesc", {}, false);
    lblTelephonyCallInfoStart = NamedLabel(this, "lblTelephonyCallInfoStart", sZeroTime, true);
    lblTelephonyCallInfoDurationDesc = NamedLabel(this, "lblTelephonyCallInfoDurationDesc", {}, false);
    lblTelephonyCallInfoDuration = NamedLabel(this, "lblTelephonyCallInfoDuration", sZeroTime, true);
    imgTelephonyCallInfoLine2 = Separator(this, "imgTelephonyCallInfoLine2");
    imgTelephonyCallInfoLine4 = Separator(this, "imgTelephonyCallInfoLine4");
    // Comes last because it writes to the labels and lays out the separators made above. The
    // counters stay hidden until a caller passes true.
    SetWindowLanguage(false);
}

// Also wipes the values on display: counters go back to 000, times to 00:00:00 and the identifiers
// to empty, so a call in progress loses its details until they are written again.
void TelephonyCallInfoPanel::SetWindowLanguage(bool bFoneExibirClientesEspera)
{
    bShowQueueCounters = bFoneExibirClientesEspera;
    for (QLabel *value : {lblTelephonyCallInfoQueueWaiting, lblTelephonyCallInfoQueueInfoAbandoned})
        value->setText(QStringLiteral("000"));
    for (QLabel *value : {lblTelephonyCallInfoProtocol, lblTelephonyCallInfoHistID, lblTelephonyCallInfoCtrlID,
                          lblTelephonyCallInfoQueue})
        value->clear();
    for (QLabel *value : {lblTelephonyCallInfoStart, lblTelephonyCallInfoDuration})
        value->setText(QStringLiteral("00:00:00"));
    LayOut();
}

void TelephonyCallInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // LayOut fixes the height and can thereby cause another resize. This ends by itself, because
    // the height depends on the counters switch and not on the size, so the second pass asks for
    // the same height.
    LayOut();
}

// Two columns: captions at 5 with their values after the longest caption,
// and captions just past the middle with their values right-aligned in the
// 80 pixels at the right edge, so no caption runs into its value.
void TelephonyCallInfoPanel::LayOut()
{
    const int nWidth = width();
    // nearbyint rounds halves to the even number in the default rounding mode: a width of 300
    // gives 165, and 301 (150.5) gives 165 as well.
    const int nRightDesc = static_cast<int>(std::nearbyint(nWidth / 2.0)) + 15;
    // The value's 80 pixels plus a margin of 5: at a width of 300 the value runs from 215 to 295.
    const int nRightValue = nWidth - 85;
    int nLeftValue = 55;
    for (QLabel *caption : {lblTelephonyCallInfoQueueWaitingDesc, lblTelephonyCallInfoProtocolDesc,
                            lblTelephonyCallInfoCtrlIDDesc, lblTelephonyCallInfoStartDesc})
        nLeftValue = std::max(nLeftValue, 5 + caption->sizeHint().width() + 6);
    const auto row = [&](QLabel *leftDesc, QLabel *leftValue, QLabel *rightDesc, QLabel *rightValue, int nTop) {
        leftDesc->setGeometry(5, nTop, nLeftValue - 5, nRowHeight);
        leftValue->setGeometry(nLeftValue, nTop, nRightDesc - nLeftValue - 5, nRowHeight);
        rightDesc->setGeometry(nRightDesc, nTop, nWidth - nRightDesc - 5, nRowHeight);
        rightValue->setGeometry(nRightValue, nTop, nValueWidth, nRowHeight);
        rightValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The right caption's box reaches to the same right edge as its value, 165 to 295 against
        // 215 to 295 at a width of 300, so the value has to lie on top.
        rightValue->raise();
    };
    for (QLabel *label : {lblTelephonyCallInfoQueueWaitingDesc, lblTelephonyCallInfoQueueWaiting,
                          lblTelephonyCallInfoQueueInfoAbandonedDesc, lblTelephonyCallInfoQueueInfoAbandoned})
        label->setVisible(bShowQueueCounters);
    // At -15 the hidden counters row still counts in the sums below and moves everything up by 20.
    // Its last 2 pixels would show at the panel's top if its labels were not hidden as well.
    const int nCountersTop = bShowQueueCounters ? 5 : -15;
    row(lblTelephonyCallInfoQueueWaitingDesc, lblTelephonyCallInfoQueueWaiting,
        lblTelephonyCallInfoQueueInfoAbandonedDesc, lblTelephonyCallInfoQueueInfoAbandoned, nCountersTop);
    // The counters' row leaves room for the separator above the protocol.
    const int nProtocolTop = nCountersTop + nRowStep + 10;
    row(lblTelephonyCallInfoProtocolDesc, lblTelephonyCallInfoProtocol, lblTelephonyCallInfoHistIDDesc,
        lblTelephonyCallInfoHistID, nProtocolTop);
    row(lblTelephonyCallInfoCtrlIDDesc, lblTelephonyCallInfoCtrlID, lblTelephonyCallInfoQueueDesc,
        lblTelephonyCallInfoQueue, nProtocolTop + nRowStep);
    // With counters the rows start at 5, 35, 55 and 85; without them the protocol is at 15, the
    // next row at 35 and the start time at 65.
    const int nStartTop = nProtocolTop + 2 * nRowStep + 10;
    row(lblTelephonyCallInfoStartDesc, lblTelephonyCallInfoStart, lblTelephonyCallInfoDurationDesc,
        lblTelephonyCallInfoDuration, nStartTop);
    // Each separator lies 6 pixels above the row it introduces: 29 and 79 with counters. Without
    // them the upper one has nothing to divide and is hidden below.
    imgTelephonyCallInfoLine2->setGeometry(0, nProtocolTop - 6, nWidth, 1);
    imgTelephonyCallInfoLine4->setGeometry(0, nStartTop - 6, nWidth, 1);
    imgTelephonyCallInfoLine2->setVisible(bShowQueueCounters);
    // The last row plus a margin of 5: 85 + 17 + 5 = 107 with counters, 87 without.
    setFixedHeight(nStartTop + nRowHeight + 5);
}
