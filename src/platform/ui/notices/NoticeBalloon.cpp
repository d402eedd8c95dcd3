#include "platform/ui/notices/NoticeBalloon.h"

#include "platform/ui/controls/PlainText.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

QPointer<NoticeBalloon> &ShownBalloon()
{
    static QPointer<NoticeBalloon> balloon;
    return balloon;
}

// The window the agent works in: the active one, else the widest shown.
QWidget *OwnerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *widest = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != ShownBalloon().data() && (!widest || top->width() > widest->width()))
            widest = top;
    return widest;
}

} // namespace

// It lets every click through to the window under it: a notice never takes the agent's click.
NoticeBalloon::NoticeBalloon() : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    setObjectName(QStringLiteral("frmNoticeBalloon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("#frmNoticeBalloon { background: #FFFFE1; border: 1px solid #767676; }"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    imgPicture = PlainText::Label(this);
    lblTitle = PlainText::Label(this);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblText = PlainText::Label(this);
    lblText->setWordWrap(true);
    lblText->setMaximumWidth(360);
    grid->addWidget(imgPicture, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblText, 1, 1);
    hideTimer = new QTimer(this);
    hideTimer->setSingleShot(true);
    connect(hideTimer, &QTimer::timeout, this, &QWidget::close);
}

void NoticeBalloon::Show(QStyle::StandardPixmap tPicture, const QString &sTitle, const QString &sText, int nTimeoutMs)
{
    QPointer<NoticeBalloon> &balloon = ShownBalloon();
    if (!balloon)
        balloon = new NoticeBalloon;
    balloon->imgPicture->setPixmap(balloon->style()->standardIcon(tPicture).pixmap(32, 32));
    balloon->lblTitle->setText(sTitle);
    balloon->lblTitle->setHidden(sTitle.isEmpty());
    // The notices' texts open with a blank line for the tray's balloon; here the title stands over them.
    balloon->lblText->setText(sText.trimmed());
    balloon->adjustSize();
    balloon->Place();
    balloon->show();
    balloon->raise();
    balloon->hideTimer->start(std::max(1000, nTimeoutMs));
}

NoticeBalloon *NoticeBalloon::Shown()
{
    return ShownBalloon().data();
}

QString NoticeBalloon::Title() const
{
    return lblTitle->text();
}

QString NoticeBalloon::Text() const
{
    return lblText->text();
}

// 12 pixels inside the lower right corner of the agent's window, or of the screen without one.
void NoticeBalloon::Place()
{
    const QWidget *owner = OwnerWindow();
    QRect area = owner ? owner->frameGeometry() : QRect();
    if (!area.isValid())
        area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 800, 600);
    move(area.right() - width() - 12, area.bottom() - height() - 12);
}
