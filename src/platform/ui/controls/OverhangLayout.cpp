#include "platform/ui/controls/OverhangLayout.h"

OverhangLayout::OverhangLayout(QWidget *parent, const QMargins &margins) : QLayout(parent), margins(margins)
{
    setContentsMargins(0, 0, 0, 0);
}

OverhangLayout::~OverhangLayout() = default;

void OverhangLayout::addItem(QLayoutItem *newItem)
{
    // One widget only: a second one takes the first one's place.
    item.reset(newItem);
}

QLayoutItem *OverhangLayout::itemAt(int index) const
{
    return index == 0 ? item.get() : nullptr;
}

QLayoutItem *OverhangLayout::takeAt(int index)
{
    return index == 0 ? item.release() : nullptr;
}

int OverhangLayout::count() const
{
    return item ? 1 : 0;
}

QSize OverhangLayout::sizeHint() const
{
    return item ? item->sizeHint() : QSize();
}

void OverhangLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Placed on the widget itself: a layout item keeps its widget inside the
    // parent's rectangle.
    if (item && item->widget())
        item->widget()->setGeometry(rect.marginsRemoved(margins));
}
