#pragma once

#include "crm/datebook/tab/DatebookTabHandlers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

// A double click on a views' entry of a list row, named and tagged as the
// month, day and report views name and tag theirs.
inline void DoubleClickEntry(const char *sPrefix, int nRow)
{
    QLabel entry;
    entry.setObjectName(QString::fromLatin1(sPrefix) + QString::number(nRow));
    entry.setProperty("Tag", nRow);
    entry.installEventFilter(DatebookTabHandlers::DoubleClicks());
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&entry, &click);
}
