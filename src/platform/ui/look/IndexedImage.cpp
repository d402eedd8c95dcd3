#include "platform/ui/look/IndexedImage.h"

#include <QMetaMethod>
#include <QMouseEvent>

IndexedImage::IndexedImage(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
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

void IndexedImage::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // An image with a click of its own keeps its release: otherwise the release
    // goes on to the parents, whose own handlers (a bar that closes its panels,
    // a header that folds) would undo the click, and a strip rebuilt by the
    // click would be handed a release through a deleted image.
    if (!isSignalConnected(QMetaMethod::fromSignal(&IndexedImage::clicked)))
        return;
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

#include "moc_IndexedImage.cpp"
