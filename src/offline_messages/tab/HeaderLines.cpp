/*
 * Builds the four labels of a message header and stacks them by hand, with no layout, so
 * PlaceHeaderLines has to run again whenever the header's width changes.
 */
#include "offline_messages/tab/HeaderLines.h"

#include "offline_messages/tab/FittedLabel.h"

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
        // The style sheet's font size must be applied before fontMetrics is read, or the height
        // would be that of the default font.
        line->ensurePolished();
        line->setGeometry(15, nTop, std::max(20, nWidth - 30), line->fontMetrics().height());
        // bottom() is the last pixel row inside the label, so + 1 is the first row below it and +
        // 5 the gap: a line at 10 that is 20 high ends at 29, and the next starts at 35.
        nTop = line->geometry().bottom() + 1 + 5;
    }
}
