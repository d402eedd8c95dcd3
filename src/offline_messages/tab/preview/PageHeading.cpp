/*
 * Builds a row with the title on the left and the kind block on the right, and returns pointers to
 * the row's widget and to the block. Both belong to the Qt parent, so the struct frees nothing.
 */
#include "offline_messages/tab/preview/PageHeading.h"

#include "offline_messages/tab/labels/KindBlock.h"
#include "offline_messages/tab/labels/PlainLabel.h"

#include <QHBoxLayout>
#include <QLabel>

TPageHeading PageHeading(QWidget *parent, const QString &sStem)
{
    TPageHeading heading;
    heading.pnlHeading = new QWidget(parent);
    // The stem "List" gives pnlListHeading here and lblListTitle below.
    heading.pnlHeading->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Heading"));
    auto *row = new QHBoxLayout(heading.pnlHeading);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel *title = PlainLabel(heading.pnlHeading, QStringLiteral("lbl") + sStem + QStringLiteral("Title"));
    title->setStyleSheet(QStringLiteral("font-size:16pt; color:#7A7A7A;"));
    // The title keeps to the page's top-left corner however high the kind block stands.
    row->addWidget(title, 1, Qt::AlignLeft | Qt::AlignTop);
    // Added without stretch, so the title's stretch of 1 takes the spare width and keeps this
    // block at the right edge.
    heading.kind = new KindBlock(heading.pnlHeading, sStem);
    row->addWidget(heading.kind);
    return heading;
}
