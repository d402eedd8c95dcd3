/*
 * Builds panels, labels, images and buttons with one typeface and palette handling, so the page
 * builders only add names, places and behaviour. Each maker passes the given parent on, and the Qt
 * parent then deletes the widget.
 */
#include "chat/view/pages/ChatViewControls.h"

#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ChatViewControls {

QFrame *ColourPanel(QWidget *parent, const QColor &colour)
{
    auto *panel = new QFrame(parent);
    // A plain frame does not paint its Window colour unless auto-fill is on.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

QLabel *Label(QWidget *parent, int nPointSize, const QColor &colour, bool bBold, const QString &sText)
{
    auto *label = PlainText::Label(parent, sText);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPointSize);
    font.setBold(bBold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

IndexedImage *Image(QWidget *parent, const QMap<int, QPixmap> &images, int nIndex)
{
    auto *image = new IndexedImage(parent);
    image->SetImages(images);
    image->SetImageIndex(nIndex);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

QPushButton *Button(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(9);
    button->setFont(font);
    // A new button gets its look from the same place as one that is put back to rest.
    ButtonAtRest(button);
    return button;
}

void ButtonAtRest(QPushButton *button)
{
    // The sheet goes first, since a style sheet's colours would win over the palette set below.
    button->setStyleSheet(QString());
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x77, 0x77, 0x77));
    button->setPalette(palette);
}

} // namespace ChatViewControls
