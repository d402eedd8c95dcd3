#pragma once

#include <QString>

#include <functional>

class IndexedImage;
class QPixmap;
class QWidget;

// An action as an image with its caption beside it (img<stem> and
// lbl<stem>): a click on either runs it. The caption stands 18 pixels right
// of the image and 6 lower.
class ImageAction
{
public:
    ImageAction(QWidget *parent, const QString &sStem, const QPixmap &picture, const std::function<void()> &onClick);

    void MoveTo(int nLeft, int nTop);
    // Places the action at nLeft, or further right when the caption of the
    // action before it would otherwise reach it: captions differ in length
    // between languages.
    void MoveAfter(const ImageAction &before, int nLeft, int nTop);
    void SetVisible(bool bVisible);
    // The lower edge of the image.
    int Bottom() const;

    IndexedImage *img = nullptr;
    IndexedImage *lbl = nullptr;
};
