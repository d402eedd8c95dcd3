#include "platform/ui/notices/NoticeBalloon.h"

#include "platform/ui/controls/PlainText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

QPointer<NoticeBalloon> &ShownBalloon()
{
    static QPointer<NoticeBalloon> balloon;
    return balloon;
}

// A box or small window the agent answers: a dialog or a modal window.
bool IsABox(const QWidget *window)
{
    return window->windowType() == Qt::Dialog || window->isModal();
}

// The window the agent works in: the widest shown that is not a box (a box
// the agent is answering is not where the notice stands).
QWidget *OwnerWindow()
{
    QWidget *widest = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (!top->isVisible() || top == ShownBalloon().data() || type == Qt::ToolTip || type == Qt::Popup || IsABox(top))
            continue;
        if (!widest || top->width() > widest->width())
            widest = top;
    }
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
    // Their lines break at "\r", which a label would draw as a space.
    QString sLines = sText.trimmed();
    sLines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    balloon->lblText->setText(sLines);
    balloon->SizeToText();
    balloon->Place();
    balloon->show();
    balloon->raise();
    // Drawn now: a notice that takes the place of another as the program goes
    // on working (the logout's closing steps) showed the old text in the new
    // size, cut, until the loop came back.
    balloon->repaint();
    balloon->hideTimer->start(std::max(1000, nTimeoutMs));
}

// The text is laid out at one width chosen here, and its label takes the
// height its lines need at that width: left to the layout, a wrapped label
// was given the height of a wider line than it got, and lost its last line.
// The width: its longest line, up to 360, but at least the title's and its
// longest word's, so that no word is cut.
void NoticeBalloon::SizeToText()
{
    // Measured with the skin's style and font applied.
    ensurePolished();
    const QFontMetrics metrics = lblText->fontMetrics();
    int nWidth = lblTitle->isHidden() ? 0 : lblTitle->sizeHint().width();
    int nLongestLine = 0;
    for (const QString &sLine : lblText->text().split(u'\n')) {
        nLongestLine = std::max(nLongestLine, metrics.horizontalAdvance(sLine));
        for (const QString &sWord : sLine.split(u' ', Qt::SkipEmptyParts))
            nWidth = std::max(nWidth, metrics.horizontalAdvance(sWord));
    }
    nWidth = std::max(nWidth, std::min(nLongestLine, nTextWidth));
    nWidth += lblText->contentsMargins().left() + lblText->contentsMargins().right();
    // Its bounds first let go: a fixed size keeps the old height's bound while it narrows.
    lblText->setMinimumSize(0, 0);
    lblText->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    lblText->setFixedSize(nWidth, lblText->heightForWidth(nWidth));
    layout()->activate();
    adjustSize();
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

// 12 pixels inside the lower right corner of the agent's window, or of the
// screen without one, above the window's buttons there; clear of every box shown, above it, else below it, else
// to its left, so that it never stands over the buttons the agent answers with;
// always wholly on the screen.
void NoticeBalloon::Place()
{
    const QWidget *owner = OwnerWindow();
    QRect area = owner ? owner->frameGeometry() : QRect();
    const QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    if (!area.isValid())
        area = desk;
    QRect place(QPoint(area.right() - width() - 12, area.bottom() - height() - 12), size());
    // The corner holds the buttons the agent works with (a chat's Send): the
    // notice stands above every one it would cover, so that each stays in sight.
    for (bool bMoved = owner != nullptr; bMoved;) {
        bMoved = false;
        for (const QAbstractButton *button : owner->findChildren<QAbstractButton *>()) {
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (button->isVisible() && place.intersects(at)) {
                place.moveBottom(at.top() - 12);
                bMoved = true;
            }
        }
    }
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top == this || !top->isVisible() || !IsABox(top))
            continue;
        const QRect box = top->frameGeometry();
        if (!place.intersects(box))
            continue;
        if (box.top() - 12 - place.height() >= desk.top())
            place.moveBottom(box.top() - 12);
        else if (box.bottom() + 12 + place.height() <= desk.bottom())
            place.moveTop(box.bottom() + 12);
        else
            place.moveRight(box.left() - 12);
    }
    place.moveRight(std::min(place.right(), desk.right()));
    place.moveBottom(std::min(place.bottom(), desk.bottom()));
    place.moveLeft(std::max(place.left(), desk.left()));
    place.moveTop(std::max(place.top(), desk.top()));
    move(place.topLeft());
}

// A notice whose size changes while shown keeps its place wholly on the screen.
void NoticeBalloon::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (isVisible())
        Place();
}

void NoticeBalloon::MakeWayFor(const QWidget *box)
{
    NoticeBalloon *balloon = Shown();
    if (balloon && box && balloon->frameGeometry().intersects(box->frameGeometry()))
        balloon->Place();
}
