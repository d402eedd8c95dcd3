#include "core/util/Util.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextEdit>

namespace {

struct TListedWidths {
    // As a list item draws it: text, picture and margins.
    int nItem = 0;
    // As a menu item draws it, with the room a menu keeps at its right.
    int nMenu = 0;
};

// The widest item as the open list draws it, inside the list's frame. A
// fixed choice may open as a menu, whose items take the text's width from
// the rectangle they are given and never come narrower than a menu's least
// width: they are measured wide, less the width added.
TListedWidths WidestListedItem(const QComboBox &combo)
{
    constexpr int nAdded = 1000;
    QAbstractItemView *view = combo.view();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.font = view->font();
    option.decorationSize = combo.iconSize();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QFontMetrics metrics(view->font());
    const auto measured = [&](const QModelIndex &index, int nTextWidth) {
        option.rect = QRect(0, 0, nTextWidth, metrics.height());
        return view->itemDelegate()->sizeHint(option, index).width();
    };
    TListedWidths widest;
    for (int n = 0; n < combo.count(); ++n) {
        const QModelIndex index = combo.model()->index(n, combo.modelColumn(), combo.rootModelIndex());
        const int nText = metrics.horizontalAdvance(combo.itemText(n));
        const int nWide = measured(index, nText + nAdded);
        if (measured(index, nText + 2 * nAdded) != nWide)
            widest.nMenu = std::max(widest.nMenu, nWide - nAdded);
        else
            widest.nItem = std::max(widest.nItem, view->sizeHintForIndex(index).width());
    }
    const int nFrame = 2 * view->frameWidth();
    return {widest.nItem + nFrame, widest.nMenu > 0 ? widest.nMenu + nFrame : 0};
}

} // namespace

void TUtil::SetComboDropDownWidth(QComboBox *combo)
{
    if (combo == nullptr)
        return;
    const QFontMetrics metrics = combo->fontMetrics();
    int nWidest = 0;
    for (int n = 0; n < combo->count(); ++n) {
        int nWidth = metrics.horizontalAdvance(combo->itemText(n)) + 8;
        if (!combo->itemIcon(n).isNull())
            nWidth += combo->iconSize().width() + 4;
        nWidest = std::max(nWidest, nWidth);
    }
    const TListedWidths listed = WidestListedItem(*combo);
    nWidest = std::max(nWidest, listed.nItem);
    if (nWidest <= combo->width())
        return;
    // A list that must widen anyway takes the menu's room too, so that no
    // item of a menu-like list is cut.
    nWidest = std::max(nWidest, listed.nMenu);
    if (combo->count() > combo->maxVisibleItems())
        nWidest += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    combo->view()->setMinimumWidth(nWidest);
}

void TUtil::RoundEditCorners(QWidget *edit)
{
    if (edit == nullptr)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(edit->rect()), 2.5, 2.5);
    edit->setMask(QRegion(path.toFillPolygon().toPolygon()));
    // A one-line edit keeps its full height for the text; only its sides move in.
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->setTextMargins(5, 0, 5, 0);
    else if (auto *text = qobject_cast<QTextEdit *>(edit))
        text->document()->setDocumentMargin(5);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(edit))
        plain->document()->setDocumentMargin(5);
    edit->update();
}

int TUtil::GetLabelLineCount(QLabel *label)
{
    if (label == nullptr || !label->wordWrap())
        return 1;
    const int nLineHeight = label->fontMetrics().height() - 2;
    const int nHeight = label->heightForWidth(label->width());
    if (nLineHeight <= 0 || nHeight <= 0)
        return 1;
    return nHeight / nLineHeight;
}

void TUtil::Uncheck(QAbstractButton *button)
{
    if (button == nullptr || !button->isChecked())
        return;
    const bool bExclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(bExclusive);
}
