/*
 * Picks the look of a spy list item by searching its text for the translated status words, then
 * paints the item without calling the base delegate.
 */
#include "telephony/transfers/SpyItemDelegate.h"

#include "core/records/Translate.h"
#include "telephony/status/ExtensionStatusTexts.h"

#include <QPainter>

using namespace untExtensionStatusTexts;

// The words are matched in the current language, so the item texts must be in it too. Available is
// tested first and wins over a busy word in the same text.
TSpyItemLook SpyItemLook(const QString &sText)
{
    if (sText.contains(Tr(STATUS_AVAILABLE)))
        return {true, QColor(4, 194, 35)};
    for (const TTextTriple *busy : {&STATUS_DIALING, &STATUS_RINGING, &STATUS_IN_SERVICE, &STATUS_DIAL_FAILED,
                                    &STATUS_WRAP_UP})
        if (sText.contains(Tr(*busy)))
            return {true, QColor(64, 103, 163)};
    return {false, QColor(153, 153, 153)};
}

void SpyItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString sText = index.data(Qt::DisplayRole).toString();
    const TSpyItemLook look = SpyItemLook(sText);
    const bool bSelected = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(option.rect, bSelected ? option.palette.highlight() : option.palette.base());
    QFont font = option.font;
    font.setBold(look.bBold);
    painter->setFont(font);
    // A selected item gives up its status colour to stay readable on the highlight, but keeps its
    // weight.
    painter->setPen(bSelected ? option.palette.highlightedText().color() : look.colour);
    painter->drawText(option.rect.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, sText);
    painter->restore();
}
