/*
 * Searches the whole widget tree below the page by object name and rewinds vertical scroll bars
 * only, so horizontal positions stay.
 */
#include "ui/shell/layout/ScrollBoxReset.h"

#include <QScrollArea>
#include <QScrollBar>

void ScrollBoxesToTop(const QWidget &page, const QString &sNameStart)
{
    for (QScrollArea *box : page.findChildren<QScrollArea *>())
        if (box->objectName().startsWith(sNameStart))
            box->verticalScrollBar()->setValue(0);
}
