/*
 * Builds a page heading as a grid of two columns on a panel of its own. HeadingLabel makes the
 * labels, and PageHeading names, places and returns them as a TPageHeading. Only the panel and the
 * kind's label are handed back; the title and the caption get no text here and have to be found by
 * object name.
 */
#include "offline_messages/tab/PageHeading.h"

#include "offline_messages/tab/PlainLabel.h"

#include <QGridLayout>
#include <QLabel>

namespace {

QLabel *HeadingLabel(QWidget *parent, const QString &sName, int nPointSize, const char *sColour)
{
    QLabel *label = PlainLabel(parent, sName);
    label->setStyleSheet(QStringLiteral("font-size:%1pt; color:%2;").arg(nPointSize).arg(QLatin1String(sColour)));
    return label;
}

} // namespace

TPageHeading PageHeading(QWidget *parent, const QString &sStem)
{
    TPageHeading heading;
    heading.pnlHeading = new QWidget(parent);
    heading.pnlHeading->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Heading"));
    auto *grid = new QGridLayout(heading.pnlHeading);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    // The title spans both rows, so it stands centred beside the caption and the kind.
    grid->addWidget(HeadingLabel(heading.pnlHeading, QStringLiteral("lbl") + sStem + QStringLiteral("Title"), 16, "#7A7A7A"),
                    0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(HeadingLabel(heading.pnlHeading, QStringLiteral("lbl") + sStem + QStringLiteral("Info1Desc"), 8, "#777777"),
                    0, 1);
    heading.lblKind = HeadingLabel(heading.pnlHeading, QStringLiteral("lbl") + sStem + QStringLiteral("Info1Value"), 16, "#7A7A7A");
    grid->addWidget(heading.lblKind, 1, 1);
    // The title's column takes the spare width, which keeps the kind block, at least 110 wide, at
    // the right.
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 110);
    return heading;
}
