/*
 * Makes a named label whose text can be selected with the mouse, and so copied.
 */
#include "offline_messages/tab/PlainLabel.h"

#include "platform/ui/PlainText.h"

#include <QLabel>

QLabel *PlainLabel(QWidget *parent, const QString &sName)
{
    QLabel *label = PlainText::Label(parent);
    label->setObjectName(sName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
