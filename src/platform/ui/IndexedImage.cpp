/*
 * A label that shows one pixmap of a set, chosen by index, and reports left clicks.
 */
#include "platform/ui/IndexedImage.h"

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
    // Shows the current index from the new set; an index it lacks gives an empty pixmap.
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
    // A press dragged off the label before release does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

#include "moc_IndexedImage.cpp"
