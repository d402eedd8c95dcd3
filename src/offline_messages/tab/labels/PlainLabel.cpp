/*
 * Makes a named label whose text can be selected and copied with the mouse.
 */
#include "offline_messages/tab/labels/PlainLabel.h"

#include "platform/ui/controls/PlainText.h"

#include <QLabel>

QLabel *PlainLabel(QWidget *parent, const QString &sName)
{
    QLabel *label = PlainText::Label(parent);
    label->setObjectName(sName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
