/*
 * Keeps a label's full text and displays a form shortened to its current room; setting the text,
 * resizing and showing all end in the same refit.
 */
#include "offline_messages/tab/labels/FittedLabel.h"

#include "core/util/Util.h"

#include <algorithm>

FittedLabel::FittedLabel(QWidget *parent, const QString &sName, QWidget *blockIn) : QLabel(parent), block(blockIn)
{
    setObjectName(sName);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(20);
}

void FittedLabel::SetFitted(const QString &sText, int nLessIn)
{
    sFull = sText;
    nLess = nLessIn;
    Refit();
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Refit();
}

void FittedLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    Refit();
}

void FittedLabel::Refit()
{
    // Out of sight the label has no room of its own yet: it is fitted when shown.
    if (sFull.isEmpty() || !isVisible()) {
        setText(sFull);
        return;
    }
    // Once the block is destroyed its guarded pointer is null, and the label's own width decides.
    // With a block of 300, nLess 40 and a label of 280, the text gets min(260, 280) = 260.
    const int nBlock = block ? block->width() - nLess : width();
    setText(TUtil::FitTextToWidth(sFull, std::min(nBlock, width())));
}
