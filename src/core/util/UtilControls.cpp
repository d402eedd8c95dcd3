#include "core/util/Util.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>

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
    if (nWidest <= combo->width())
        return;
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
