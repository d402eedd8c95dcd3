#include "platform/ui/look/IndexedImage.h"

#include "platform/ui/controls/ClickWatch.h"

#include <QMetaMethod>
#include <QPainter>
#include <QStyle>

IndexedImage::IndexedImage(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // An image with a click of its own keeps its button events: otherwise they
    // go on to the parents, whose own handlers (a bar that closes its panels,
    // a header that folds) would undo the click. One without leaves them to the parents.
    click = ClickWatch::On(this, [this] { emit clicked(); });
    click->SetActive(false);
}

void IndexedImage::SetImages(const QMap<int, QPixmap> &newImages)
{
    images = newImages;
    SetImageIndex(nImageIndex);
}

void IndexedImage::SetImageIndex(int nIndex)
{
    nImageIndex = nIndex;
    setPixmap(images.value(nIndex));
}

void IndexedImage::SetShownWhenDisabled(bool bShown)
{
    bShownWhenDisabled = bShown;
    update();
}

void IndexedImage::paintEvent(QPaintEvent *event)
{
    if (isEnabled() || !bShownWhenDisabled) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), alignment(), pixmap());
}

// Once its click is connected the image keeps taking its button events. A
// disconnection is not followed: Qt tells it under the lock of the
// connections, where asking what is still connected would wait on that lock
// for ever, and the program disconnects an image only to free it.
void IndexedImage::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&IndexedImage::clicked))
        click->SetActive(true);
}

#include "moc_IndexedImage.cpp"
