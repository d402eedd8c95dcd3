#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

class IndexedImage;
class QComboBox;

// The telephony tab's action bar: the call buttons left to right, the number
// box, the dial pad and dial/hang-up buttons, and the settings button at the
// right end. The buttons start disabled; the line state and the agent's
// switches enable them.
class TelephonyActionBar : public QWidget
{
public:
    explicit TelephonyActionBar(QWidget *parent);

    // The icons in one row from the go-back panel's right edge, the number
    // box after the twelfth, and the dial pad and dial images after it.
    void SetWindowLanguage(int nGoBackPanelWidth, int nWindowWidth);
    IndexedImage *Image(const QString &sName) const { return images.value(sName); }

    QComboBox *cboTelephonyNumber = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    IndexedImage *AddImage(const char *name, int nLeft, int nImage, const QMap<int, QPixmap> &pictures);

    QMap<QString, IndexedImage *> images;
};
