#pragma once

#include <QFrame>

class IndexedImage;
class QLabel;

// One module button of the toolbar: a panel holding the module's picture, its
// caption below and, for the buttons that open a menu, a small arrow. The
// panel, picture, caption and arrow answer the mouse as one.
class ModuleButton : public QFrame
{
    Q_OBJECT
public:
    // Names: the panel's, its picture's and its caption's (pnlCmdX, imgCmdX, lblCmdX).
    ModuleButton(QWidget *parent, const QString &sModule);

    // 1 while its module is the one shown, 0 otherwise.
    int Tag = 0;

    // A theme colour (red in the low byte) as the panel's background.
    void SetColour(unsigned nColour);
    unsigned Colour() const { return nColour; }

    // The caption and, when bWithArrow, the arrow; the panel takes the width
    // they need (the picture's or the caption's, whichever is wider, + 8,
    // and nArrowRoom more for the arrow).
    void SetCaption(const QString &sCaption, int nArrowRoom = 0);
    // The picture of the module on or off and the caption's colour to match.
    void SetSwitchedOn(bool bOn, int nOnIndex, unsigned nOffCaptionColour);

    IndexedImage *Image() const { return image; }
    QLabel *Caption() const { return caption; }
    QLabel *AddArrow(const QString &sName);

signals:
    void clicked();
    void entered();
    void left();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void PlaceChildren();

    IndexedImage *image = nullptr;
    QLabel *caption = nullptr;
    QLabel *arrow = nullptr;
    unsigned nColour = 0;
};
