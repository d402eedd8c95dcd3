/*
 * Shows the line state as text on a coloured bar, with an optional caller's name beneath it and a
 * wait picture and duration at the right. The status label has two arrangements: large and centred
 * when alone, smaller and raised to the top when the caller's line shows. ShowCallerLine and
 * HideCallerLine switch between them, and resizeEvent keeps whichever is in force, judging by
 * whether the caller's label is hidden. ShowStatus changes text and colours without touching that
 * arrangement.
 */
#include "telephony/tab/TelephonyStatusPanel.h"

#include "core/util/Util.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/look/QueueWaitImages.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr int nStatusHeight = 50;
constexpr int nStatusFontSize = 16;
constexpr int nRaisedStatusFontSize = 14;

// palette() hands out a copy for changing, so the label shows the colour only once the palette is
// set again.
void SetFontColour(QLabel &label, const QColor &colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// Through the label's own style sheet, as the skin's sheet would otherwise
// set the font of every label.
void SetPointSize(QLabel &label, int nSize)
{
    label.setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: bold;").arg(nSize));
    // The height follows the new font while the width stays as resizeEvent set it. The label keeps
    // its top edge, so callers have to place it again afterwards.
    label.resize(label.width(), label.sizeHint().height());
}

} // namespace

TelephonyStatusPanel::TelephonyStatusPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlTelephonyCallStatus"));
    setAutoFillBackground(true);

    lblTelephonyCallInfoStatus = PlainText::Label(this);
    lblTelephonyCallInfoStatus->setObjectName(QStringLiteral("lblTelephonyCallInfoStatus"));
    lblTelephonyCallInfoStatus->setFont(QFont(QStringLiteral("Open Sans")));
    SetFontColour(*lblTelephonyCallInfoStatus, Qt::white);
    SetPointSize(*lblTelephonyCallInfoStatus, nStatusFontSize);

    lblTelephonyCallInfoFromAgent = PlainText::Label(this);
    lblTelephonyCallInfoFromAgent->setObjectName(QStringLiteral("lblTelephonyCallInfoFromAgent"));
    lblTelephonyCallInfoFromAgent->hide();

    imgTelephonyCallInfoAnswerDuration = new IndexedImage(this);
    imgTelephonyCallInfoAnswerDuration->setObjectName(QStringLiteral("imgTelephonyCallInfoAnswerDuration"));
    imgTelephonyCallInfoAnswerDuration->SetImages(QueueWaitImages());
    imgTelephonyCallInfoAnswerDuration->setCursor(Qt::ArrowCursor);
    imgTelephonyCallInfoAnswerDuration->resize(23, 23);
    imgTelephonyCallInfoAnswerDuration->hide();

    lblTelephonyCallInfoAnswerDuration = PlainText::Label(this, QStringLiteral("00:00:00"));
    lblTelephonyCallInfoAnswerDuration->setObjectName(QStringLiteral("lblTelephonyCallInfoAnswerDuration"));
    lblTelephonyCallInfoAnswerDuration->setFont(QFont(QStringLiteral("Open Sans"), 8));
    lblTelephonyCallInfoAnswerDuration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetFontColour(*lblTelephonyCallInfoAnswerDuration, Qt::white);
    lblTelephonyCallInfoAnswerDuration->hide();

    // Comes after the four child controls are built, as resizeEvent uses all of them without a
    // null check.
    setFixedHeight(nStatusHeight);
    ShowStatus(QString(), Qt::black, true);
}

void TelephonyStatusPanel::ShowStatus(const QString &sStatus, const QColor &clPanel, bool bWhiteFont)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, clPanel);
    setPalette(palette);
    lblTelephonyCallInfoStatus->setText(sStatus);
    if (bWhiteFont)
        SetFontColour(*lblTelephonyCallInfoStatus, Qt::white);
}

void TelephonyStatusPanel::ShowCallerLine(const QString &sName)
{
    // Shrinks the status before moving it, so it leaves room for the name, whose line starts at 27
    // in a bar 50 high.
    SetPointSize(*lblTelephonyCallInfoStatus, nRaisedStatusFontSize);
    lblTelephonyCallInfoStatus->move(lblTelephonyCallInfoStatus->x(), 2);
    // Fitted to the label's width at this moment, which resizeEvent sets from the panel's width.
    lblTelephonyCallInfoFromAgent->setText(TUtil::FitTextToWidth(sName, lblTelephonyCallInfoFromAgent->width()));
    // Copies the status colour as it is now; a later change of that colour does not reach the name
    // by itself.
    SetFontColour(*lblTelephonyCallInfoFromAgent,
                  lblTelephonyCallInfoStatus->palette().color(QPalette::WindowText));
    lblTelephonyCallInfoFromAgent->show();
}

void TelephonyStatusPanel::HideCallerLine()
{
    SetPointSize(*lblTelephonyCallInfoStatus, nStatusFontSize);
    // Has to follow the font change, because centring uses the label's new height.
    CentreStatus();
    lblTelephonyCallInfoFromAgent->hide();
}

bool TelephonyStatusPanel::CallerLineShown() const
{
    // isHidden tells whether the label itself was hidden, so the answer holds even while the whole
    // tab is out of sight; isVisible would then say false.
    return !lblTelephonyCallInfoFromAgent->isHidden();
}

void TelephonyStatusPanel::CentreStatus()
{
    // In a bar 50 high, a label of 28 goes to 11. A half is rounded to the even number under the
    // default rounding mode: a label of 25 gives 12.5 and goes to 12.
    lblTelephonyCallInfoStatus->move(
        3, static_cast<int>(std::nearbyint((height() - lblTelephonyCallInfoStatus->height()) / 2.0)));
}

void TelephonyStatusPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int nWidth = width();
    // At a width of 274 the picture of 23 starts at 237 and the duration below it spans 189 to
    // 269, so both stay at the right edge.
    imgTelephonyCallInfoAnswerDuration->move(nWidth - imgTelephonyCallInfoAnswerDuration->width() - 14, 3);
    lblTelephonyCallInfoAnswerDuration->setGeometry(nWidth - 85, 27, 80, 18);
    lblTelephonyCallInfoFromAgent->setGeometry(4, 27, nWidth - 65, 18);
    lblTelephonyCallInfoStatus->resize(nWidth - 6, lblTelephonyCallInfoStatus->height());
    // A raised status stays at the top; centring it here would push it onto the caller's name.
    if (!CallerLineShown())
        CentreStatus();
}
