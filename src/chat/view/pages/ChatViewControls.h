#pragma once

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QString>

class IndexedImage;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The small makers the chat view's parts share: a coloured panel, a label in
// the view's type, an image of a picture list, a flat button.
namespace ChatViewControls {

QFrame *ColourPanel(QWidget *parent, const QColor &colour);
QLabel *Label(QWidget *parent, int nPointSize, const QColor &colour, bool bBold, const QString &sText = {});
IndexedImage *Image(QWidget *parent, const QMap<int, QPixmap> &images, int nIndex);
QPushButton *Button(QWidget *parent);
// The button back at rest: no colour tone, its caption in #777777.
void ButtonAtRest(QPushButton *button);

} // namespace ChatViewControls
