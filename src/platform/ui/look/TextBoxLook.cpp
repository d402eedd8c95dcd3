#include "platform/ui/look/TextBoxLook.h"

#include <QFrame>

void DressAsTextBox(QFrame &box)
{
    // By name, so that what the box holds keeps its own look.
    box.setStyleSheet(QStringLiteral("#%1 { background: #FFFFFF; border: 1px solid #C0B0B4; }").arg(box.objectName()));
}
