#pragma once

#include <QStyledItemDelegate>

// Draws the spy list's items: the colleague's status decides weight and colour.
class SpyItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// How a spy item is drawn: bold or not, and its colour when not selected.
struct TSpyItemLook {
    bool bBold;
    QColor colour;
};
TSpyItemLook SpyItemLook(const QString &sText);
