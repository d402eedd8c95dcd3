#pragma once

#include <QLabel>
#include <QMap>
#include <QPixmap>

class ClickWatch;

// An image that shows one picture of a shared image list by its index
// (-1 or an index without a picture shows nothing), with a hint, and reports
// its clicks (ClickWatch).
class IndexedImage : public QLabel
{
    Q_OBJECT
public:
    explicit IndexedImage(QWidget *parent = nullptr);

    void SetImages(const QMap<int, QPixmap> &images);
    void SetImageIndex(int nIndex);
    int ImageIndex() const { return nImageIndex; }
    // A disabled image shows its picture as it is, not greyed, where the
    // picture itself tells a state the agent must see.
    void SetShownWhenDisabled(bool bShown);

signals:
    void clicked();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ClickWatch *click = nullptr;
    QMap<int, QPixmap> images;
    int nImageIndex = -1;
    bool bShownWhenDisabled = false;
};
