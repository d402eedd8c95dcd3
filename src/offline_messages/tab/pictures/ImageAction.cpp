/*
 * Builds an image and a caption that share one click handler, and places them as a pair. The
 * caption's text is not set here, so placement measures it afresh each time.
 */
#include "offline_messages/tab/pictures/ImageAction.h"

#include "platform/ui/look/IndexedImage.h"

#include <QFont>

#include <algorithm>

ImageAction::ImageAction(QWidget *parent, const QString &sStem, const QPixmap &picture,
                         const std::function<void()> &onClick)
    : img(new IndexedImage(parent)), lbl(new IndexedImage(parent))
{
    img->setObjectName(QStringLiteral("img") + sStem);
    img->SetImages({{0, picture}});
    img->SetImageIndex(0);
    img->setFixedSize(picture.size());
    lbl->setObjectName(QStringLiteral("lbl") + sStem);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = lbl->font();
    font.setPointSize(9);
    font.setBold(true);
    lbl->setFont(font);
    lbl->setStyleSheet(QStringLiteral("color:#7A7A7A;"));
    // Each widget is the context of its own connection, so the handler lasts as long as the
    // widget, not as long as this object.
    for (IndexedImage *part : {img, lbl})
        QObject::connect(part, &IndexedImage::clicked, part, onClick);
}

void ImageAction::MoveTo(int nLeft, int nTop)
{
    img->move(nLeft, nTop);
    lbl->adjustSize();
    // A rectangle's right() is its last pixel, hence the 1: an image 20 wide at 10 puts the
    // caption at 48.
    lbl->move(img->geometry().right() + 1 + 18, nTop + 6);
}

// The action before must already be placed, as only its caption's size is refreshed here. If that
// caption ends at pixel 87, this action starts at 104 or at nLeft, whichever is greater.
void ImageAction::MoveAfter(const ImageAction &before, int nLeft, int nTop)
{
    constexpr int nGap = 16;
    before.lbl->adjustSize();
    MoveTo(std::max(nLeft, before.lbl->geometry().right() + 1 + nGap), nTop);
}

void ImageAction::SetVisible(bool bVisible)
{
    img->setVisible(bVisible);
    lbl->setVisible(bVisible);
}

int ImageAction::Bottom() const
{
    return img->geometry().bottom() + 1;
}
