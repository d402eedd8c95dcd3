#include "offline_messages/tab/PlainLabel.h"

#include <QLabel>

QLabel *PlainLabel(QWidget *parent, const QString &sName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(sName);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
