/*
 * Builds the four text lines of a message header and sets the geometry of everything around them
 * by hand. The lines must be placed before the body, because the attachment tag takes its vertical
 * position from the recipients' line.
 */
#include "offline_messages/tab/labels/HeaderLines.h"

#include "offline_messages/tab/labels/FittedLabel.h"

#include <QFrame>

#include <algorithm>

THeaderLines BuildHeaderLines(QWidget *header, const QString &sStem)
{
    const auto line = [header, &sStem](const char *sPart, int nPoints, const char *sColour) {
        auto *label = new FittedLabel(header, QStringLiteral("lbl") + sStem + QLatin1StringView(sPart), header);
        label->setStyleSheet(QStringLiteral("font-size:%1pt; color:%2;").arg(nPoints).arg(QLatin1StringView(sColour)));
        return label;
    };
    return {line("InfoDate", 9, "#7A7A7A"), line("InfoFrom", 12, "#7A7A7A"), line("InfoSubject", 12, "#000000"),
            line("InfoTo", 9, "#7A7A7A")};
}

void PlaceHeaderLines(const THeaderLines &lines, int nTop, int nWidth)
{
    for (FittedLabel *line : {lines.lblDate, lines.lblFrom, lines.lblSubject, lines.lblTo}) {
        // The style sheet's font size counts only once the label is polished; without this the
        // height could come from the default font.
        line->ensurePolished();
        line->setGeometry(15, nTop, std::max(20, nWidth - 30), line->fontMetrics().height());
        // QRect's bottom is top + height - 1, hence the 1: a line at 10 that is 14 high ends at
        // 23, and the next starts at 29.
        nTop = line->geometry().bottom() + 1 + 5;
    }
}

QFrame *HeaderDivider(QWidget *panel, const QString &sName)
{
    auto *divider = new QFrame(panel);
    divider->setObjectName(sName);
    divider->setStyleSheet(QStringLiteral("background:#DCDCDC;"));
    return divider;
}

void PlaceMessageBody(const TMessageBody &body, const THeaderLines &lines, int nHeaderHeight)
{
    const QWidget *panel = body.header->parentWidget();
    const int nWidth = panel->width();
    body.header->setGeometry(0, 0, nWidth, nHeaderHeight);
    body.divider->setGeometry(10, nHeaderHeight + 5, std::max(0, nWidth - 20), 1);
    const int nMessageTop = nHeaderHeight + 5 + 1 + 10;
    body.message->setGeometry(15, nMessageTop, std::max(0, nWidth - 30), std::max(0, panel->height() - nMessageTop - 15));
    // The recipients' y is relative to the header, which sits at the panel's origin, so the same
    // number holds in the panel.
    body.tag->move(body.message->geometry().right() + 1 - body.tag->width(), lines.lblTo->y() - 2);
    body.tag->raise();
}
